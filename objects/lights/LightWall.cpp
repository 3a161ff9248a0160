#include "objects/lights/LightWall.h"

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
