#pragma once

#include "level/logic/TwoChapterPlanetLevelLogic.h"

#include <memory>
#include <vector>

class BaseSound;
class BreakableBarrier;
class BrickTrap;
class Dog;
class EventBody;
class Gate;
class Headless;
class HeadlessFast;
class Level12BreakBridge;
class OtherBro;
class PhysicsParticles;
class PrismaticButton;
class SawMotors;
class SawPlatform;
class Tardis;
class TimeIncreaser;
class Trap;
class TrapRope;
class WorldObject;

// The script of level 12: a cave with a left way through monsters and a right way through traps,
// music mixed by the zones the hero walks through, the Other breaking the bridge under the hero,
// and the church whose bells raise the spine lift.
class Level12Logic final : public TwoChapterPlanetLevelLogic
{
public:
	explicit Level12Logic(BaseLevelWorld* world);
	~Level12Logic() override;
	Level12Logic(const Level12Logic&) = delete;
	Level12Logic& operator=(const Level12Logic&) = delete;

	void setupLevel() override;
	/// Acting on the waiting church: the bells, the greeting, the darkening.
	void finishLevel() override;

	// IStateble: {"MusicConfig": int}.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// 0 silent, 1 the cave, 2 the monsters, 3 the traps, 4 out of the cave; other values are
	/// never applied.
	void applyMusicConfig(int config);
	bool updateMusicMix(float dt);
	/// Every "FirstDog" and every "Headless1" dead (true when there are none).
	bool areFirstMonstersDead() const;
	/// The six monsters of the left way all dead; a missing one counts as alive.
	bool isMonstersWayCleared() const;

	void runOtherBridgeSequence();
	void onTrapEvent();
	void dropCeilingTrap();
	void cutTrapChains();
	/// A checkpoint from before the fall, loaded after it: the trap hangs where it was saved, held
	/// there without its chains until its tripwire lets it go.
	void holdTrapUp();
	void onMonstersWayEnd();
	void onTrapsWayEnd();

	/// Pairs the i-th platform with the i-th saw up to the smaller count and starts those saws.
	static void pairSaws(const std::vector<SawMotors*>& saws, const std::vector<SawPlatform*>& platforms);

	int getMusicConfig() const { return _musicConfig; }
	float getDrumsValue() const { return _drumsValue; }
	float getChoirValue() const { return _choirValue; }
	float getDbValue() const { return _dbValue; }
	BaseSound* getLevelMusic() const { return _levelMusic; }
	bool isMonstersWayDone() const { return _monstersWayDone; }
	bool isTrapsWayDone() const { return _trapsWayDone; }
	bool isBridgeBroken() const { return _bridgeBroken; }
	bool hasPlayerLandedInGrass() const { return _landedInGrass; }
	bool isContinued() const { return _continued; }

private:
	void setupMusicZones();
	void setupTraps();
	void setupExitGate();
	void setupBridgeAndOther();
	void findWayMonsters();
	void setupSaws();
	void setupWayAchievements();
	void onZone(int zone);
	void otherAppears();
	bool breakBridgeWhenWaveReaches();
	bool onPlayerLandedInGrass();
	/// Restarts the ramp from its parameter's last value: in over 3 s, out over 1 s.
	static void fade(TimeIncreaser* ramp, float from, bool in);

	BaseSound* _levelMusic = nullptr;
	int _musicConfig = 0;
	/// A configuration the state file gave before the set-up made the music; the set-up applies it.
	int _loadedMusicConfig = -1;
	bool _loadedBeforeSetup = false;
	/// Built from the state file: the opening is not played again.
	bool _continued = false;
	std::unique_ptr<TimeIncreaser> _drumsRamp;
	std::unique_ptr<TimeIncreaser> _choirRamp;
	std::unique_ptr<TimeIncreaser> _dbRamp;
	float _drumsValue = 0.0f;
	float _choirValue = 0.0f;
	float _dbValue = 0.0f;
	EventBody* _enterCaveEvent1 = nullptr;
	EventBody* _enterMonstersZoneEvent = nullptr;
	EventBody* _enterTrapZoneEvent = nullptr;
	EventBody* _enterCaveEvent2 = nullptr;
	EventBody* _exitCaveEvent1 = nullptr;
	std::vector<WorldObject*> _firstDogs;
	std::vector<WorldObject*> _firstHeadless;

	Level12BreakBridge* _breakBridge = nullptr;
	PhysicsParticles* _playerFallGrassParticles = nullptr;
	OtherBro* _other = nullptr;
	EventBody* _otherEventBody = nullptr;
	bool _bridgeBroken = false;
	bool _landedInGrass = false;

	EventBody* _trapEventBody = nullptr;
	Trap* _trap = nullptr;
	TrapRope* _trapRope = nullptr;
	BreakableBarrier* _brickBreakableBarrier = nullptr;
	BrickTrap* _brickTrap1 = nullptr;
	BrickTrap* _brickTrap2 = nullptr;
	Gate* _gateExit = nullptr;
	PrismaticButton* _gateButton = nullptr;
	HeadlessFast* _headlessFast1 = nullptr;
	Headless* _headless1 = nullptr;
	Headless* _headless2 = nullptr;
	Headless* _headless3 = nullptr;
	Dog* _dog1 = nullptr;
	Dog* _dog2 = nullptr;
	EventBody* _monstersAchiEventBody = nullptr;
	EventBody* _trapsAchiEventBody = nullptr;
	bool _monstersWayDone = false;
	bool _trapsWayDone = false;
	// The ceiling trap's chains are cut: it fell, and a reload keeps it down.
	bool _trapDropped = false;
	/// Set by a load from before the fall: the trap's own physics record loads after the level's,
	/// so the hold waits for the next update.
	bool _trapHoldPending = false;
	Tardis* _tardis = nullptr;
	bool _endStarted = false;
};
