#include "objects/lights/LightWall.h"

#include "app/services/Logger.h"

namespace
{
constexpr int kLightWallType = 136;
} // namespace

bool LightWall::init()
{
	const bool ok = DefaultWorldObject::init();
	_wall = getFixtureByName("WallFixture");
	if (_wall)
		_solidFilter = _wall->GetFilterData();
	else
		Logger::getInstance()->log("LightWall " + getName() + " has no WallFixture; it stays as it is");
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
}

void LightWall::setPassable()
{
	if (_wall)
		_wall->SetFilterData(_passableFilter);
}
