#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <functional>
#include <vector>

class PlayerLightAura;
class WorldObject;

/// The base of the third chapter's levels: the player's light aura repairs what it reaches.
class ThirdChapterPlanetLevelLogic : public PlanetLevelLogic
{
public:
	explicit ThirdChapterPlanetLevelLogic(BaseLevelWorld* world);
	~ThirdChapterPlanetLevelLogic() override;

	/// The planet set-up, then the aura ("PlayerLightAura") and its handler over every
	/// repairable object. A level without the aura gets neither.
	void setupLevel() override;
	/// The level's end; levels with an end sequence override it.
	virtual void finishLevel() {}

	/// The player's light flashed: an idle aura shows its light and the hook is told; an aura
	/// already lit ignores it.
	void onLightFlash();

	PlayerLightAura* getLightAura() const { return _lightAura; }

	/// Called after the light aura flashes.
	std::function<void()> lightFlashHook;

protected:
	std::vector<WorldObject*> _princessStatues;
	PlayerLightAura* _lightAura = nullptr;
	std::vector<WorldObject*> _spiders;
	WorldObject* _home = nullptr;
	WorldObject* _homeCameraPoint = nullptr;
	WorldObject* _homeLanternLight = nullptr;
	WorldObject* _act3HomeDoor = nullptr;
};
