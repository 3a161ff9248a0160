/*
 * Runs a level with a layered music mix, a bridge scene, a ceiling trap, paired saws and two rival
 * routes. Zones and event bodies call hooks, which change the state at once or queue act
 * sequences; three endless acts drive the mix, watch the first monsters and hold up a loaded trap.
 * Loading may come before the set-up: the music ramps do not exist then, so the mix is put aside
 * and the set-up applies it. The chosen mix and the fallen trap are what gets saved, and each
 * route's achievement shuts out the other's.
 */
#include "levels/chapter2/level12/Level12Logic.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/store/SteamAchievementsManager.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/OtherBroStateController.h"
#include "bosses/otherbro/scripted/OtherBroDarkWaveEmptyStateController.h"
#include "bosses/otherbro/scripted/OtherBroTeleportOutEmptyStateController.h"
#include "content/WorldContent.h"
#include "creatures/dog/Dog.h"
#include "level/creatures/DogLevelSetup.h"
#include "creatures/dog/DogStateController.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "level/creatures/HeadlessSetup.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastEvent.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/breakables/BreakableBarrier.h"
#include "objects/breakables/Level12BreakBridge.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/BrickTrap.h"
#include "objects/damagers/Trap.h"
#include "objects/damagers/TrapRope.h"
#include "objects/doors/Gate.h"
#include "objects/receivers/Candle.h"
#include "levels/tools/SawContinueHold.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/setpieces/Tardis.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "player/states/PlayerFallingHardStateController.h"
#include "content/statistics/GameStatistics.h"
#include "view/particles/PhysicsParticles.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <json/value.h>

#include <algorithm>

namespace
{
constexpr float kLevel12FadeInTime = 3.0f;
constexpr float kLevel12FadeOutTime = 1.0f;
// The wave has to pass this distance, not just equal it: at 1.5 the bridge still stands, at 1.6 it
// breaks.
constexpr float kLevel12BridgeReach = 1.5f;
constexpr float kLevel12SawSpeed = 4.0f;
constexpr int kLevel12FacingRight = 2;
constexpr int kLevel12SawStopped = 3;
// "LVL12_LEFT_WAY_MONSTERS" and "LVL12_RIGHT_WAY_TRAPS" in the achievements table.
constexpr int kLevel12LeftWayMonsters = 13;
constexpr int kLevel12RightWayTraps = 14;

// Collects the objects of one name that are also of type T, in the order the content gives them.
// Others of that name are dropped silently, and null content gives an empty list. The order
// matters to pairSaws, which matches two such lists by index.
template <typename T>
std::vector<T*> level12ObjectsNamed(WorldContent* content, const std::string& name)
{
	std::vector<T*> found;
	if (!content)
		return found;
	for (WorldObject* object : content->findObjectsByName(name))
		if (T* typed = dynamic_cast<T*>(object))
			found.push_back(typed);
	return found;
}
} // namespace

Level12Logic::Level12Logic(BaseLevelWorld* world) : TwoChapterPlanetLevelLogic(world) {}

Level12Logic::~Level12Logic()
{
	// The sound is stopped and leaves the manager before the delete, so that the manager keeps no
	// pointer to freed memory.
	if (_levelMusic)
	{
		_levelMusic->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_levelMusic);
		delete _levelMusic;
		_levelMusic = nullptr;
	}
}

void Level12Logic::setupLevel()
{
	TwoChapterPlanetLevelLogic::setupLevel();
	setupChurchCrows();
	setupTeleports();
	setupSpineLift();
	setupPlayerAppearance();
	if (_player)
	{
		// The opening crash bursts the appearing particles on the player.
		_player->appearing = findNamed<WorldObject>("PlayerAppearing");
		if (_player->appearing)
			_player->initAppearing();
		_player->setDisappearing(findNamed<WorldObject>("PlayerDisappearing"));
	}
	HeadlessSetup::setupHeadlessEnemies(this);
	setupDogEnemies(*this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	// Found before a loaded mix is applied: the monsters' zone asks whether they are dead.
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
	{
		_firstDogs = content->findObjectsByName("FirstDog");
		_firstHeadless = content->findObjectsByName("Headless1");
	}
	if (SoundManager* sounds = SoundManager::getInstance())
		_levelMusic = sounds->createSound("LEVEL_12_MUSIC", SoundGroup::Game);
	// The ramps must exist before any mix is applied. Until then applyMusicConfig only remembers
	// the number, and load takes their absence as the sign of a continue.
	_drumsRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_choirRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_dbRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	// The state file is read before the music exists: a configuration it gave is applied now,
	// and a continue inside the cave brings the music back (the cave's entry zone stays spent).
	_continued = _loadedBeforeSetup;
	// The remembered mix is taken once and cleared to -1, so it cannot be applied a second time.
	// For example, a saved 3 starts the music and raises "db_param", while a saved 0 or no load at
	// all gives silence.
	const int loaded = _loadedMusicConfig;
	_loadedMusicConfig = -1;
	if (loaded >= 1 && loaded <= 4)
	{
		if (_levelMusic)
			_levelMusic->start();
		_musicConfig = loaded;
		applyMusicConfig(loaded);
	}
	else
	{
		_musicConfig = 0;
		applyMusicConfig(0);
	}
	restoreDefaultControls();
	setupTraps();
	setupExitGate();
	// These drivers never finish: they run for the level's whole life.
	runAct(new ConditionAct([this](float dt) { return updateMusicMix(dt); }));
	// Mix 2 keeps the drums up while the first monsters live. Once they are dead it is applied
	// again, and this time the drums fade out from their current value. This repeats for as long
	// as the mix stays 2.
	runAct(new ConditionAct([this](float) {
		if (_musicConfig == 2 && areFirstMonstersDead())
			applyMusicConfig(2);
		return false;
	}));
	// A load asks for the hold, and it is done from an act, when the set-up has already looked up
	// the trap. The flag is cleared whether or not the trap needed holding, so one load leads to
	// one attempt.
	runAct(new ConditionAct([this](float) {
		if (_trapHoldPending)
			holdTrapUp();
		_trapHoldPending = false;
		return false;
	}));
	setupMusicZones();
	setupBridgeAndOther();
	findWayMonsters();
	setupSaws();
	setupWayAchievements();
	// The tardis is a rare guest, not a part of the level: its absence is not worth a line.
	_tardis = dynamic_cast<Tardis*>(findNamedObject("Tardis"));
	if (_tardis)
		_tardis->tryAppear();
	// Every start plays the crash out of the bones, a continue too: the bones come to the hero
	// wherever the checkpoint stood him.
	setupAct2Props();
}

// ---- music ----

void Level12Logic::fade(TimeIncreaser* ramp, float from, bool in)
{
	// The ramp starts from the value heard now, so a change in the middle of a fade does not jump.
	// Drums at 0.4 that are told to fade out go from 0.4 to 0 in 1 second; a rise to 1 takes 3
	// seconds however far it has to go.
	if (ramp)
		ramp->start(in ? kLevel12FadeInTime : kLevel12FadeOutTime, from, in ? 1.0f : 0.0f);
}

void Level12Logic::applyMusicConfig(int config)
{
	// Numbers outside 0 to 4 change nothing, neither the ramps nor the remembered mix.
	if (config < 0 || config > 4)
		return;
	// The load may come before the set-up made the ramps: the set-up applies it then.
	if (!_drumsRamp || !_choirRamp || !_dbRamp)
	{
		_loadedMusicConfig = config;
		return;
	}
	// Each mix from 1 to 4 sends all three layers somewhere, so nothing lingers from the one
	// before: 1 silences them all, 2 raises the drums, 3 "db_param" and 4 the choir. Only 0 stops
	// the sound itself and drops the ramps to zero without a fade. Starting the sound is left to
	// the caller.
	switch (config)
	{
	case 0:
		if (_levelMusic)
			_levelMusic->stop();
		_drumsRamp->start(0.0f, 0.0f, 0.0f);
		_choirRamp->start(0.0f, 0.0f, 0.0f);
		_dbRamp->start(0.0f, 0.0f, 0.0f);
		break;
	case 1:
		fade(_drumsRamp.get(), _drumsValue, false);
		fade(_choirRamp.get(), _choirValue, false);
		fade(_dbRamp.get(), _dbValue, false);
		break;
	case 2:
		// With the first monsters already dead the drums go down instead of up, so coming back to
		// a cleared cave stays quiet.
		fade(_drumsRamp.get(), _drumsValue, !areFirstMonstersDead());
		fade(_choirRamp.get(), _choirValue, false);
		fade(_dbRamp.get(), _dbValue, false);
		break;
	case 3:
		fade(_drumsRamp.get(), _drumsValue, false);
		fade(_choirRamp.get(), _choirValue, false);
		fade(_dbRamp.get(), _dbValue, true);
		break;
	default:
		fade(_drumsRamp.get(), _drumsValue, false);
		fade(_choirRamp.get(), _choirValue, true);
		fade(_dbRamp.get(), _dbValue, false);
		break;
	}
}

bool Level12Logic::updateMusicMix(float dt)
{
	// The ramps advance first, then their values are copied to the members and sent to the sound.
	// Those copies are where the next fade starts from, so they are kept up to date even without a
	// sound. The ramps are used unchecked, as this act is queued after they are made.
	_drumsRamp->update(dt);
	_choirRamp->update(dt);
	_dbRamp->update(dt);
	_drumsValue = _drumsRamp->getValue();
	_choirValue = _choirRamp->getValue();
	_dbValue = _dbRamp->getValue();
	if (_levelMusic)
	{
		_levelMusic->setParameterValue("drums_shakers", _drumsValue);
		_levelMusic->setParameterValue("choir", _choirValue);
		_levelMusic->setParameterValue("db_param", _dbValue);
	}
	return false;
}

bool Level12Logic::areFirstMonstersDead() const
{
	// One living dog or headless is enough for false. Objects that are not of the expected type
	// are passed over, and two empty lists count as dead, so a scene without these monsters never
	// raises the drums.
	for (WorldObject* object : _firstDogs)
	{
		auto* dog = dynamic_cast<Dog*>(object);
		if (dog && dog->getStateId() != DogStateId::SimpleDeath)
			return false;
	}
	for (WorldObject* object : _firstHeadless)
	{
		auto* headless = dynamic_cast<Headless*>(object);
		if (headless && headless->getStateId() != HeadlessStateId::Dead)
			return false;
	}
	return true;
}

void Level12Logic::setupMusicZones()
{
	_enterCaveEvent1 = findNamed<EventBody>("EnterCaveEvent1");
	_enterMonstersZoneEvent = findNamed<EventBody>("EnterMonstersZoneEvent");
	_enterTrapZoneEvent = findNamed<EventBody>("EnterTrapZoneEvent");
	_enterCaveEvent2 = findNamed<EventBody>("EnterCaveEvent2");
	_exitCaveEvent1 = findNamed<EventBody>("ExitCaveEvent1");
	// The place in this array is the zone number that onZone switches on, so the two must change
	// together. A missing zone leaves a gap but does not shift the others.
	EventBody* zones[] = {_enterCaveEvent1, _enterMonstersZoneEvent, _enterTrapZoneEvent, _enterCaveEvent2,
	                      _exitCaveEvent1};
	for (int zone = 0; zone < 5; ++zone)
		if (zones[zone])
			zones[zone]->enterHook = [this, zone]() { onZone(zone); };
}

void Level12Logic::onZone(int zone)
{
	// Zones 0, 1 and 2 switch themselves off and work once. Zones 3 and 4 stay active and swap
	// between mixes 2 and 4 as the hero goes in and out; comparing with the current mix keeps a
	// repeated entry from restarting the fades.
	switch (zone)
	{
	case 0:
		_enterCaveEvent1->setActive(false);
		// The sound has to be running before its layers can be heard: mix 1 only moves the ramps,
		// and none of the mixes starts playback.
		if (_levelMusic)
			_levelMusic->start();
		_musicConfig = 1;
		applyMusicConfig(1);
		break;
	case 1:
		_enterMonstersZoneEvent->setActive(false);
		_musicConfig = 2;
		applyMusicConfig(2);
		break;
	case 2:
		_enterTrapZoneEvent->setActive(false);
		_musicConfig = 3;
		applyMusicConfig(3);
		break;
	case 3:
		if (_musicConfig != 2)
		{
			_musicConfig = 2;
			applyMusicConfig(2);
		}
		break;
	default:
		if (_musicConfig != 4)
		{
			_musicConfig = 4;
			applyMusicConfig(4);
		}
		break;
	}
}

// ---- the Other and the bridge ----

void Level12Logic::setupBridgeAndOther()
{
	_breakBridge = findNamed<Level12BreakBridge>("BreakBridge");
	if (_breakBridge)
		_breakBridge->particles = findNamed<PhysicsParticles>("BridgeParticles");
	_playerFallGrassParticles = findNamed<PhysicsParticles>("PlayerFallGrassParticles");
	_other = findNamed<OtherBro>("Other");
	// The Other stays inactive until otherAppears wakes him.
	if (_other)
		_other->setActive(false);
	_otherEventBody = findNamed<EventBody>("OtherEventBody");
	// Without the Other or the bridge the scene would wait for a wave that never comes, with the
	// controls off: the meeting is left out instead.
	if (_otherEventBody && _other && _breakBridge)
		_otherEventBody->enterHook = [this]() { runOtherBridgeSequence(); };
}

void Level12Logic::runOtherBridgeSequence()
{
	if (!_otherEventBody->isActive())
		return;
	// The body is switched off before the sequence is queued, so another entry finds it inactive
	// and cannot start the scene twice.
	_otherEventBody->setActive(false);
	runAct(new SequenceAct({
	    new DelayAct(0.1f),
	    new SimpleAct([this]() { otherAppears(); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { _other->setState(new OtherBroDarkWaveEmptyStateController()); }),
	    new ConditionAct([this](float) { return breakBridgeWhenWaveReaches(); }),
	    new ConditionAct([this](float) {
		    // Waits until nothing is under the hero any more, which means he has begun to fall
		    // through the broken bridge. Without a player or a movement controller there is
		    // nothing to wait for and the scene moves on.
		    BodyMovementController* movement = _player ? _player->getMovementController() : nullptr;
		    return !movement || !movement->hitBelow;
	    }),
	    new SimpleAct([this]() {
		    if (!_player)
			    return;
		    // Lethal hard landings are switched off before the fall begins and back on only after
		    // the landing has been seen, so this scripted drop does not kill the hero.
		    _player->hardLandingKills = false;
		    _player->setState(new PlayerFallingHardStateController());
	    }),
	    new ConditionAct([this](float) { return onPlayerLandedInGrass(); }),
	    new SimpleAct([this]() {
		    if (_player)
			    _player->hardLandingKills = true;
	    }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() {
		    // Gives back the control mode that otherAppears set to 0. The save follows it, once
		    // the whole scene is over.
		    setControlMode(1);
		    saveState();
	    }),
	}));
}

void Level12Logic::otherAppears()
{
	// The facing and the teleport state are set while he is still inactive, so he is already in
	// them when he becomes active.
	if (BodyMovementController* movement = _other->getMovementController())
		movement->facing = kLevel12FacingRight;
	_other->setState(new OtherBroTeleportOutEmptyStateController());
	_other->setActive(true);
	if (OtherBroStateController* state = _other->getState())
	{
		// The event gets the address of a local, which is good only for the length of this call.
		int argument = 1;
		state->handleEvent(2, &argument);
	}
	setControlMode(0);
	if (_player)
	{
		// The turn needs a current state to act on, so it is skipped without one. The short move
		// is ended at once and all movement stopped after it, leaving the hero standing.
		if (_player->getCurrentState())
		{
			// Turns the hero round to face the Other.
			_player->moveLeft(0.5f);
			_player->stopMoveLeft();
		}
		_player->stopMovement();
	}
}

bool Level12Logic::breakBridgeWhenWaveReaches()
{
	// Asked again and again until true. The wave state must have begun, the player must be in a
	// state other than PlayerStateTypeId::Other, and the wave must be beyond the reach. The bridge
	// breaks on the first call that passes all three, and returning true ends the wait.
	if (_other->getStateId() != OtherBroStateId::DarkWaveEmpty)
		return false;
	if (!_player || !_player->getCurrentState() || _player->getStateType() == PlayerStateTypeId::Other)
		return false;
	if (_other->getDarkWaveDistance() <= kLevel12BridgeReach)
		return false;
	_breakBridge->breakBridge(10.0f, 1.0f);
	_bridgeBroken = true;
	return true;
}

bool Level12Logic::onPlayerLandedInGrass()
{
	// Polled until the hard landing state shows up, so the grass, the sound and the candles with
	// ids 9 to 11 come together with the touch-down. Without a player it goes on waiting.
	if (!_player || _player->getStateType() != PlayerStateTypeId::LandingHard)
		return false;
	_landedInGrass = true;
	if (_playerFallGrassParticles)
	{
		placeOnPlayer(_playerFallGrassParticles);
		_playerFallGrassParticles->emit(1.0f);
	}
	_player->playSoundOnBody(_player->getMainBody(), "PLAYER_LANDING_GRASS_HARD", true);
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		for (WorldObject* object : content->findObjectsByTypeInIdRange(9, 11, "Candle"))
			if (auto* candle = dynamic_cast<Candle*>(object))
				candle->extinguish();
	return true;
}

// ---- traps, gate and saws ----

void Level12Logic::setupTraps()
{
	_trapEventBody = findNamed<EventBody>("TrapEventBody");
	_trap = findNamed<Trap>("Trap");
	// A trap that fell before the checkpoint lies where it fell: its chains stay cut.
	if (_trapDropped)
		cutTrapChains();
	_trapRope = findNamed<TrapRope>("TrapRope");
	if (_trap)
		_trap->setParticles(findNamed<PhysicsParticles>("TrapParticles"));
	// The hook needs only the event body. The trap and its rope are checked when the drop happens,
	// so either may be missing.
	if (_trapEventBody)
		_trapEventBody->enterHook = [this]() { onTrapEvent(); };
	_brickBreakableBarrier = findNamed<BreakableBarrier>("BrickBreakableBarrier");
	_brickTrap1 = findNamed<BrickTrap>("BrickTrap1");
	_brickTrap2 = findNamed<BrickTrap>("BrickTrap2");
	if (_brickTrap1)
		_brickTrap1->setLandingParticles(findNamed<PhysicsParticles>("TrapBrick1Particles"));
	if (_brickTrap2)
		_brickTrap2->setLandingParticles(findNamed<PhysicsParticles>("TrapBrick2Particles"));
	if (_brickBreakableBarrier)
		_brickBreakableBarrier->onBroken = [this]() {
			if (_brickTrap1)
				_brickTrap1->playSound("ROCK_FALL", true);
		};
}

void Level12Logic::onTrapEvent()
{
	// Switching the body off first makes the drop happen once, even if the hero enters again
	// during the short delay.
	if (!_trapEventBody->isActive())
		return;
	_trapEventBody->setActive(false);
	runAct(new SequenceAct({
	    new DelayAct(0.1f),
	    new SimpleAct([this]() { dropCeilingTrap(); }),
	}));
}

void Level12Logic::dropCeilingTrap()
{
	// The chains go first, since a joint still in place would hold the trap back. The body may
	// have been made static by holdTrapUp, so it has to become dynamic and be woken before it can
	// fall.
	cutTrapChains();
	if (b2Body* body = _trap ? _trap->getMainBody() : nullptr)
	{
		body->SetType(b2_dynamicBody);
		body->SetAwake(true);
	}
	if (_trap)
		_trap->playSound("CEILING_TRAP_FALL", true);
	if (_trapRope)
		_trapRope->startAction();
}

void Level12Logic::cutTrapChains()
{
	// The flag is set even when the trap has not been found yet. A load before the set-up gets
	// just this far, and setupTraps calls again once it has the trap. Repeated calls do no harm,
	// because a joint that is already gone is not found.
	_trapDropped = true;
	if (!_trap)
		return;
	for (const char* name : {"jointChainTrap1", "jointChainTrap2"})
	{
		if (b2Joint* chain = _trap->getJointByName<b2Joint>(name))
			_trap->destroyJoint(chain);
	}
}

void Level12Logic::holdTrapUp()
{
	b2Body* body = _trap ? _trap->getMainBody() : nullptr;
	// A trap that still has its first chain hangs by itself and is left alone. Without that chain
	// it would drop as soon as the level ran, so its motion is cleared and it is frozen as a
	// static body until dropCeilingTrap releases it.
	if (!body || _trap->getJointByName<b2Joint>("jointChainTrap1"))
		return;
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	body->SetAngularVelocity(0.0f);
	body->SetType(b2_staticBody);
}

void Level12Logic::setupExitGate()
{
	_gateExit = findNamed<Gate>("GateExit");
	_gateButton = findNamed<PrismaticButton>("GateButton");
	// A continue keeps the gate as the state file left it: the trap may still hold the button.
	if (_gateExit && !_continued)
		_gateExit->close();
	// The lambdas use the gate unchecked, so they are set only when both objects were found.
	if (!_gateButton || !_gateExit)
		return;
	// The gate stays open only while something holds the button down.
	_gateButton->onPushed = [this](PrismaticButton*) { _gateExit->open(); };
	_gateButton->onReleased = [this](PrismaticButton*) { _gateExit->close(); };
}

void Level12Logic::pairSaws(const std::vector<SawMotors*>& saws, const std::vector<SawPlatform*>& platforms)
{
	// Saw and platform are matched by index up to the shorter list. With 3 saws and 2 platforms
	// the third saw is not started here.
	const size_t pairs = std::min(saws.size(), platforms.size());
	for (size_t i = 0; i < pairs; ++i)
	{
		SawMotors* saw = saws[i];
		platforms[i]->setMotors(saw);
		saw->start();
		saw->setSlideSpeed(kLevel12SawSpeed);
		saw->setSlideSpeedStatus(0);
		// A saw in state 3 gets its platform and its speed but no push. For the others the sign of
		// the motor speed gives the direction: state 1 runs at -4, any other state at 4.
		if (saw->getState() == kLevel12SawStopped)
			continue;
		if (b2PrismaticJoint* slide = saw->getSlideJoint())
			slide->SetMotorSpeed(saw->getState() == 1 ? -kLevel12SawSpeed : kLevel12SawSpeed);
	}
}

void Level12Logic::setupSaws()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	const std::vector<SawMotors*> saws = level12ObjectsNamed<SawMotors>(content, "SawMotor");
	const std::vector<SawPlatform*> platforms = level12ObjectsNamed<SawPlatform>(content, "SawPlatform");
	// Only a shortage of saws is logged, since it leaves platforms without motors. Surplus saws
	// pass without a line.
	if (saws.size() < platforms.size())
		logSkipped("fewer saws (" + std::to_string(saws.size()) + ") than saw platforms (" +
		           std::to_string(platforms.size()) + "), the platforms left over");
	pairSaws(saws, platforms);
	SawContinueHold::holdThroughOpening(*this, saws);
}

// ---- the two ways ----

void Level12Logic::findWayMonsters()
{
	_headlessFast1 = findNamed<HeadlessFast>("HeadlessFast1");
	_headless1 = findNamed<Headless>("Headless1");
	_headless2 = findNamed<Headless>("Headless2");
	_headless3 = findNamed<Headless>("Headless3");
	_dog1 = findNamed<Dog>("Dog1");
	_dog2 = findNamed<Dog>("Dog2");
}

bool Level12Logic::isMonstersWayCleared() const
{
	// Stricter than areFirstMonstersDead: here a missing creature counts as not beaten, so a scene
	// lacking one of the six can never clear this way. Dogs count as soon as they are dying, the
	// headless only when dead.
	if (!_headlessFast1 || _headlessFast1->getStateId() != HeadlessFastStateId::Dead)
		return false;
	for (Headless* headless : {_headless1, _headless2, _headless3})
		if (!headless || headless->getStateId() != HeadlessStateId::Dead)
			return false;
	for (Dog* dog : {_dog1, _dog2})
		if (!dog || !dog->isDying())
			return false;
	return true;
}

void Level12Logic::setupWayAchievements()
{
	_monstersAchiEventBody = findNamed<EventBody>("MonstersAchiEventBody");
	_trapsAchiEventBody = findNamed<EventBody>("TrapsAchiEventBody");
	if (_monstersAchiEventBody)
		_monstersAchiEventBody->enterHook = [this]() { onMonstersWayEnd(); };
	if (_trapsAchiEventBody)
		_trapsAchiEventBody->enterHook = [this]() { onTrapsWayEnd(); };
}

void Level12Logic::onMonstersWayEnd()
{
	// The body stays active while the monsters are not all beaten, so the hero can go back, finish
	// them and enter again. If the traps way was completed first, this one is closed.
	if (!_monstersAchiEventBody->isActive() || _trapsWayDone || !isMonstersWayCleared())
		return;
	_monstersAchiEventBody->setActive(false);
	_monstersWayDone = true;
	SteamAchievementsManager::getInstance()->unlock(kLevel12LeftWayMonsters);
	GameStatistics::getInstance()->addKarma("MonstersSide", 1);
	saveState();
}

void Level12Logic::onTrapsWayEnd()
{
	// Nothing but the arrival is asked for here, as long as the monsters way has not been counted
	// already. The flag set below then shuts that way out in turn.
	if (!_trapsAchiEventBody->isActive() || _monstersWayDone)
		return;
	_trapsAchiEventBody->setActive(false);
	_trapsWayDone = true;
	SteamAchievementsManager::getInstance()->unlock(kLevel12RightWayTraps);
}

// ---- the end ----

void Level12Logic::finishLevel()
{
	// The flag keeps repeated calls from queueing a second ending over the first. The church is
	// looked at when the act runs, so without one the dialog and the closing effects still follow.
	if (_endStarted)
		return;
	_endStarted = true;
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_church)
			    _church->ringBells();
	    }),
	    new DialogAct(_dialogLayer, getDialog("HELLO_WORLD")),
	    new SimpleAct([this]() { endLevelEffects(); }),
	}));
}

// ---- state ----

ObjectState* Level12Logic::save()
{
	// These names and types have to match what load reads: a number for the mix and a bool for the
	// trap.
	Json::Value state(Json::objectValue);
	state["MusicConfig"] = _musicConfig;
	state["TrapDropped"] = _trapDropped;
	return new ObjectState(state, &getStateKey());
}

bool Level12Logic::load(ObjectState* state)
{
	// Before the set-up the ramps are not made yet: this is a continue from the state file.
	if (!_drumsRamp)
		_loadedBeforeSetup = true;
	const Json::Value value = state ? state->getState() : Json::Value();
	// A missing state, a missing key or a value that is not an integer gives mix 1, where the
	// music plays with its three layers faded down. A number such as 7 is ignored by
	// applyMusicConfig, and a set-up that follows falls back to 0.
	const bool has = value.isObject() && value.isMember("MusicConfig") && value["MusicConfig"].isInt();
	_musicConfig = has ? value["MusicConfig"].asInt() : 1;
	applyMusicConfig(_musicConfig);
	// Reading an absent key from a constant Json value gives null, which is not a bool, so an
	// older or empty state means the trap has not fallen.
	_trapDropped = value.isObject() && value["TrapDropped"].isBool() && value["TrapDropped"].asBool();
	if (_trapDropped)
		cutTrapChains();
	else
		_trapHoldPending = true;
	return true;
}
