#include "player/PlayerLightAura.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "level/world/BaseLevelWorld.h"
#include "world/display/SkeletonAnimationBody.h"

bool PlayerLightAura::init()
{
	DefaultWorldObject::init();
	_mainBody = getBodyByTypeName("MainBody");
	return true;
}

bool PlayerLightAura::createView()
{
	DefaultWorldObject::createView();
	_auraNode = findSkeletonAnimationByTypeName("AuraImage");
	if (_world)
		_space = _world->getLayer("MAIN_LAYER");
	if (_auraNode)
	{
		_auraNode->setMix("Light", "Empty", 0.2f);
		_auraNode->setMix("Empty", "Light", 0.2f);
		_auraNode->setCompleteListener([this](int, int) {
			if (_auraState != Lighting)
				return;
			_auraState = Idle;
			_auraNode->setAnimation(0, "Empty", true);
		});
	}
	if (_auraState != Idle)
	{
		_auraState = Idle;
		if (_auraNode)
			_auraNode->setAnimation(0, "Empty", true);
	}
	return true;
}

void PlayerLightAura::startLight()
{
	if (_auraState == Lighting)
		return;
	_auraState = Lighting;
	if (_auraNode)
		_auraNode->setAnimation(0, "Light", false);
}

float PlayerLightAura::getRadius()
{
	if (!_auraNode || !_space)
		return 0.0f;
	return spineBoneDistance(_auraNode, _space, "root", "wave");
}
