#pragma once

class b2Fixture;

/// Something that dims a light's lens flare while its fixture covers the light (the player, a cart).
class LensFlareOverlapObject
{
public:
	virtual ~LensFlareOverlapObject() = default;
	virtual b2Fixture* getOverlapFixture() = 0;
};
