/*
 * Switches the light wave between a looping "Empty" animation and single runs of "Light", and
 * measures its reach from the skeleton's bones. The body comes from init, the skeleton and layer
 * from createView. Until those last two exist, both measurements return 0.
 */
#include "player/PlayerLightAura.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "level/world/BaseLevelWorld.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_body.h>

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
		// A looping "Empty" completes on each pass too; the state check ignores those.
		_auraNode->setCompleteListener([this](int, int) {
			if (_auraState != Lighting)
				return;
			_auraState = Idle;
			_auraNode->setAnimation(0, "Empty", true);
		});
	}
	// Also true when startLight ran before the view existed: that request is dropped and the aura
	// starts idle.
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

void PlayerLightAura::moveTo(float x, float y, float angle)
{
	if (!_auraNode || !_mainBody)
		return;
	b2Body* body = _mainBody;
	// Box2D forbids SetTransform during a world step, so the move is deferred. The captured raw
	// body pointer must stay valid until then.
	_auraNode->runAction(engine::Sequence::create(
		engine::DelayTime::create(0.01f), engine::CallFunc::create([body, x, y, angle]() {
			body->SetTransform(b2Vec2(x, y), angle);
		}),
		nullptr));
}

float PlayerLightAura::getDistanceTo(b2Body* body)
{
	if (!_auraNode || !_space || !body)
		return 0.0f;
	const engine::Vec2 centre = spineBonePositionByName(_auraNode, "root", _space);
	return (body->GetPosition() - b2Vec2(centre.x, centre.y)).Length();
}
