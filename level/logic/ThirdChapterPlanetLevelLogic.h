#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Act3HomeDoor;
class Home;
class ParticlesBody;
class PlayerLightAura;
class PrincessStatue;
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

	/// Finds "Home", "HomeCameraPoint" and "HomeLanternLight"; the lantern goes dark and acting
	/// on the waiting home door runs the level's finish once.
	void setupHome();
	/// The walk home: the view dims, the dialog (or 2 s when the name is empty), the home lights,
	/// the player goes in, a white flash and the next level. Only while the home still waits.
	void runLevelEndSequence(const std::string& dialogName);
	/// The player steps out of "Act3HomeDoor" at its feet; controls come back and the checkpoint
	/// saves after the dialog (or 0.3 s when the name is empty).
	void setupAct3HomeDoor(const std::string& dialogName);
	/// Every "PrincessStatue": giving hands the player the light when it holds none, taking
	/// takes it when it holds it.
	void setupPrincessStatues();
	/// The spiders a level script collected (the wiring lives with the spiders).
	void setSpiders(std::vector<WorldObject*> spiders) { _spiders = std::move(spiders); }

	Home* getHome() const;
	Act3HomeDoor* getAct3HomeDoor() const;
	const std::vector<WorldObject*>& getPrincessStatues() const { return _princessStatues; }
	bool isLevelEndRunning() const { return _levelEndRunning; }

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

private:
	void setControls(bool enabled);
	void restart(ParticlesBody* particles);

	bool _levelEndRunning = false;
};
