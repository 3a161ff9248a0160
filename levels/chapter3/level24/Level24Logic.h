#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"
#include "levels/tools/EyeLockGateOpener.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BaseCameraPoint;
class BaseSound;
class Bell;
class DamageInfo;
class EventBody;
class Gate;
class OtherBro;
class TimeIncreaser;

// The script of level 24, played with the knife: heavy knife blows with a shock wave and slow
// kills, a bell whose spider bite lights the eye lock of the spider gate, and the Other, struck
// down by one forced blow, whose death opens a portal that ends the level in a vision.
class Level24Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	explicit Level24Logic(BaseLevelWorld* world);
	~Level24Logic() override;

	Level24Logic(const Level24Logic&) = delete;
	Level24Logic& operator=(const Level24Logic&) = delete;

	void setupLevel() override;

	/// The bell took a blow: a spider's bite feeds the eye locks; every blow calls the spiders.
	void onSpiderBellHit(DamageInfo* info);
	void onKnifeGroundHit(bool heavy);
	void shockWaveTick();
	/// A creature of the three kinds died: a short slow motion and a darkening pulse.
	void onCreatureKilled();
	/// The player reached the Other: the dialog, then the forced blow (once).
	void onOtherEvent();
	/// 2.5 s into the dialog: the player's strong knife blow, whatever weapon it held.
	void forceAttack();
	/// The knife's blow struck the ground before the Other.
	void onFinishingBlow();
	/// The Other's death played through: the portal, the flash and the vision.
	void startEnding();

	BaseSound* getMusic() const { return _music; }
	OtherBro* getOther() const { return _other; }
	SpiderEyeLockGateOpener* getEyeLockOpener() const { return _eyeLockOpener; }
	bool isEndingRunning() const { return _endingRunning; }
	TimeIncreaser* getSlowmoMusicRamp() const { return _slowmoMusicRamp.get(); }

private:
	template <typename T>
	T* findNamed(const std::string& name);

	void setupSpiderBell();
	void setupCreatures();
	void setupOther();

	BaseSound* _music = nullptr;
	OtherBro* _other = nullptr;
	EventBody* _otherEvent = nullptr;
	BaseCameraPoint* _otherCameraPoint = nullptr;
	std::unique_ptr<TimeIncreaser> _slowmoMusicRamp;
	BaseSound* _portalInSound = nullptr;
	BaseSound* _portalDestroySound = nullptr;
	std::vector<WorldObject*> _headlessFastEnemies;
	std::vector<WorldObject*> _flyMonsters;
	std::vector<WorldObject*> _armorMonsters;

	Bell* _spiderBell = nullptr;
	Gate* _spiderGate = nullptr;
	/// Owned by the level logic once added as a handler.
	SpiderEyeLockGateOpener* _eyeLockOpener = nullptr;
	bool _endingRunning = false;
	std::map<std::string, WorldObject*> _named;
};
