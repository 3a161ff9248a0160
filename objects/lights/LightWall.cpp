/*
 * Switches a wall between blocking and letting everything through by swapping the Box2D filter of
 * one fixture, and fades the object's main node to match. init has to run before either switch,
 * because it keeps the filter the fixture was built with and setSolid puts that one back.
 */
#include "objects/lights/LightWall.h"

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"

namespace
{
constexpr int kLightWallType = 136;
constexpr int kFadeTag = 0x11a7;
constexpr float kFadeTime = 0.4f;
} // namespace

bool LightWall::init()
{
	const bool ok = DefaultWorldObject::init();
	_wall = getFixtureByName("WallFixture");
	if (_wall)
		_solidFilter = _wall->GetFilterData();
	// With group 0 Box2D decides by category and mask, and zeros there match nothing.
	_passableFilter.categoryBits = 0;
	_passableFilter.maskBits = 0;
	_passableFilter.groupIndex = 0;
	return ok;
}

int LightWall::getType()
{
	return kLightWallType;
}

void LightWall::setSolid()
{
	if (_wall)
		_wall->SetFilterData(_solidFilter);
	fadeTo(255);
}

void LightWall::setPassable()
{
	if (_wall)
		_wall->SetFilterData(_passableFilter);
	fadeTo(0);
}

bool LightWall::isPassable() const
{
	if (!_wall)
		return false;
	const b2Filter& filter = _wall->GetFilterData();
	return filter.categoryBits == 0 && filter.maskBits == 0;
}

void LightWall::fadeTo(int opacity)
{
	// A wall the hero can walk through must not look like one that stops him.
	engine::Node* node = getMainNode();
	if (!node)
		return;
	// Drops a fade still running, so two quick switches don't pull the opacity both ways.
	node->stopActionByTag(kFadeTag);
	engine::Action* fade = engine::FadeTo::create(kFadeTime, static_cast<GLubyte>(opacity));
	fade->setTag(kFadeTag);
	node->runAction(fade);
}
