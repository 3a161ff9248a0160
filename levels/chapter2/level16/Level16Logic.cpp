/*
 * Wires level 16 together: the boss's arrival, the fight, the floodlights, the broods, the music
 * and the ending. setupLevel() finds the objects and attaches callbacks; reaching the event body
 * starts the arrival, a chain of boss callbacks that ends in startBossFight(), where
 * BossLarvaHandler takes over. The boss's blows come back through its ground hit callbacks, which
 * shake the camera, switch floodlights off and knock the player down. Its death runs a slow motion
 * and then the closing scene that completes the level. Saved values can arrive before or after the
 * set-up, and applyLoadedState() runs once both are there.
 */
#include "levels/chapter2/level16/Level16Logic.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "bosses/larva/BossLarva.h"
#include "bosses/larva/BossLarvaEvent.h"
#include "bosses/larva/states/BossLarvaAttackSmashStateController.h"
#include "bosses/larva/states/BossLarvaCrawlStateController.h"
#include "bosses/larva/states/BossLarvaDiveDownStateController.h"
#include "bosses/larva/states/BossLarvaGrowlStateController.h"
#include "bosses/larva/states/BossLarvaUnderGroundStateController.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/scripted/OtherBroDarkWaveEmptyStateController.h"
#include "bosses/otherbro/scripted/OtherBroTeleportOutEmptyStateController.h"
#include "content/WorldContent.h"
#include "creatures/larvafly/LarvaFly.h"
#include "creatures/larvafly/LarvaFlyHandler.h"
#include "creatures/larvasmall/LarvaSmall.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter2/level16/BossLarvaHandler.h"
#include "levels/chapter2/level16/SmallLarvaHandler.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/damagers/CrossingRays.h"
#include "objects/lights/LanternLight.h"
#include "objects/receivers/Candle.h"
#include "objects/receivers/FloverGrave.h"
#include "objects/ruins/ColoumnHolder.h"
#include "objects/scenery/Floodlight.h"
#include "objects/switches/Lever.h"
#include "objects/triggers/EventBody.h"
#include "platform/skeleton/AnimationState.h"
#include "player/Player.h"
#include "player/states/StandingStateController.h"
#include "level/dialogs/DialogLayer.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/lights/BodyOverlap.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/ContactFixtures.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/behaviours/CustomBeforeAfterPlayerActionBehavior.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <cmath>

namespace
{
using Level16Shader = CommonShaderEffectHelper::Parameter;
// A floodlight in either of these two states no longer answers its lever.
constexpr int kLevel16FloodlightBreaking = 8;
constexpr int kLevel16FloodlightBroken = 9;
constexpr int kLevel16LeverOff = 3;
constexpr float kLevel16FloodlightReach = 20.0f;
constexpr int kLarvaKillerAchievement = 20;

/// 1 when the point lies on the body's negative local x side, 2 on the positive side, 0 on its axis.
int level16SideOf(b2Body* body, const b2Vec2& point)
{
	const b2Vec2 d = point - body->GetPosition();
	const float a = body->GetAngle();
	const float dot = d.x * std::cos(a) + d.y * std::sin(a);
	// Unlike larvaFightSide(), a point exactly on the axis gives 0. That equals neither facing, so
	// a caller comparing the two takes its "not facing" branch.
	return dot < 0.0f ? 1 : (dot > 0.0f ? 2 : 0);
}

void level16Stop(BaseSound* sound)
{
	if (sound)
		sound->stop();
}

// The sound leaves the manager before it is deleted, so the manager is not left with a dead
// pointer. The caller's pointer is cleared through the reference, which makes a second release
// harmless.
void level16Release(BaseSound*& sound)
{
	if (!sound)
		return;
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->removeSound(sound);
	delete sound;
	sound = nullptr;
}

/// The floodlights and levers in the order the boss's blows visit them.
template <typename Visit>
void level16EachFloodlight(const std::array<Level16Logic::FloodlightGroup, 3>& groups, Visit visit)
{
	for (const Level16Logic::FloodlightGroup& group : groups)
	{
		visit(group.leftFloodlight, group.leftLever);
		visit(group.rightFloodlight, group.rightLever);
	}
}
} // namespace

Level16Logic::Level16Logic(BaseLevelWorld* world) : TwoChapterPlanetLevelLogic(world) {}

Level16Logic::~Level16Logic()
{
	// The unique_ptr destroys the handler after this body but before the base destructor runs, so
	// the base must have let go of it by then.
	if (_bossHandler)
	{
		removeLogicHandler(_bossHandler.get());
		disownLogicHandler(_bossHandler.get());
	}
	level16Stop(_larvaAppearingSound);
	level16Stop(_larvaDeadIdleSound);
	level16Stop(_levelMusic);
	level16Release(_larvaAppearingSound);
	level16Release(_larvaDeadIdleSound);
	level16Release(_levelMusic);
}

// ---- set-up ----

void Level16Logic::setupLevel()
{
	TwoChapterPlanetLevelLogic::setupLevel();
	setupChurchCrows();
	restoreDefaultControls();
	setupMusic();
	_timeScaleRamp16 = std::make_unique<TimeIncreaser>(0.0f, 1.0f, 1.0f);
	_slowmoRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	// The order matters: the small larvae's handlers are given _boss, and setupBoss() copies both
	// larva lists into the fight's handler, so the boss is found first and wired after the lists
	// are filled.
	_boss = findNamed<BossLarva>("Larva");
	setupSmallLarvae();
	setupFlyLarvae();
	setupBoss();
	setupCandlesAndLanterns();
	setupFloodlights();
	setupLarvaWallEvent();
	_otherBro = findNamed<OtherBro>("OtherBro");
	// Kept inactive until showOtherBro() brings him in for the ending.
	if (_otherBro)
		_otherBro->setActive(false);
	setupAct2Props();
	// Set only now, because applying a saved state needs the music ramps, the boss and its
	// handler.
	_setupDone = true;
	if (_loadPending)
		applyLoadedState();
}

void Level16Logic::setupMusic()
{
	SoundManager* sounds = SoundManager::getInstance();
	if (sounds)
	{
		_levelMusic = sounds->createSound("LEVEL_16_MUSIC", SoundGroup::Game);
		_larvaDeadIdleSound = sounds->createSound("BOSS_LARVA_DEAD_IDLE", SoundGroup::Game);
	}
	// Created even without a sound manager, and before the act below, since updateMusicPhases()
	// uses both ramps unchecked.
	_musicPhase2Ramp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_musicPhase3Ramp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	// Never finishes: the parameters follow the ramps for the level's whole life.
	runAct(new ConditionAct([this](float dt) { return updateMusicPhases(dt); }));
	if (sounds)
		_larvaAppearingSound = sounds->createSound("BOSS_LARVA_APPEARING", SoundGroup::Game);
	// The sound is registered only if it can save its state; the cast gives null otherwise.
	if (_larvaAppearingSound && _stateStorage)
		if (auto* stateble = dynamic_cast<IStateble*>(_larvaAppearingSound))
			_stateStorage->addObject(stateble);
}

bool Level16Logic::updateMusicPhases(float dt)
{
	_musicPhase2Ramp->update(dt);
	_musicPhase3Ramp->update(dt);
	// The reached values are kept so that setMusicConfig() can begin a new ramp where the old one
	// stands. A change at 0.4 goes on from 0.4 without a jump.
	_musicPhase2Value = _musicPhase2Ramp->getValue();
	_musicPhase3Value = _musicPhase3Ramp->getValue();
	if (_levelMusic)
	{
		_levelMusic->setParameterValue("phase_2", _musicPhase2Value);
		_levelMusic->setParameterValue("phase_3", _musicPhase3Value);
	}
	return false;
}

// Each start() takes a duration, a from value and a to value. Configuration 0 stops the music and
// drops both parameters at once, 1 fades both out, 2 raises only phase_2 and 3 raises both. Rising
// takes 2.5 seconds and falling 0.5. A call before setupMusic() does nothing.
void Level16Logic::setMusicConfig(int config)
{
	if (!_musicPhase2Ramp || !_musicPhase3Ramp)
		return;
	switch (config)
	{
	case 0:
		level16Stop(_levelMusic);
		_musicPhase2Ramp->start(0.0f, 0.0f, 0.0f);
		_musicPhase3Ramp->start(0.0f, 0.0f, 0.0f);
		break;
	case 1:
		_musicPhase2Ramp->start(0.5f, _musicPhase2Value, 0.0f);
		_musicPhase3Ramp->start(0.5f, _musicPhase3Value, 0.0f);
		break;
	case 2:
		_musicPhase2Ramp->start(2.5f, _musicPhase2Value, 1.0f);
		_musicPhase3Ramp->start(0.5f, _musicPhase3Value, 0.0f);
		break;
	case 3:
		_musicPhase2Ramp->start(2.5f, _musicPhase2Value, 1.0f);
		_musicPhase3Ramp->start(2.5f, _musicPhase3Value, 1.0f);
		break;
	default:
		Logger::getInstance()->log("Level16Logic - music configuration " + std::to_string(config) + " refused");
		break;
	}
}

// Runs after advancePhase() has raised the phase, so it reads the new one. Phase 0 maps to
// configuration 1 and phase 2 to 3, leaving 0 for stopped music. The value is stored for save().
void Level16Logic::onBossPhaseChanged()
{
	if (!_bossHandler)
		return;
	const int phase = _bossHandler->getPhase();
	if (phase < 0 || phase > 2)
		return;
	_musicConfig = phase + 1;
	setMusicConfig(_musicConfig);
}

void Level16Logic::onBossCrawlHit()
{
	auto* act = new SequenceAct({
	    new SimpleAct([this]() { startEndlessCameraShake(6.0f, 1.0f); }),
	    new DelayAct(0.3f),
	    new SimpleAct([this]() { stopCameraActions(); }),
	});
	// Kept so that applyLoadedState() can take the act off and its remaining steps do not run into
	// the restored level.
	_cameraShakeAct = act;
	runAct(act);
}

// Raises the shift to 1 and brings it back to 0, so a pulse during a growl also clears the growl's
// 0.3. The times are captured by value because the steps run after this call has returned.
void Level16Logic::pulseRgbShift(float rampUp, float hold, float rampDown)
{
	runAct(new SequenceAct({
	    new SimpleAct([this, rampUp]() { rampShader(static_cast<int>(Level16Shader::RgbShift), 1.0f, rampUp); }),
	    new DelayAct(hold),
	    new SimpleAct([this, rampDown]() { rampShader(static_cast<int>(Level16Shader::RgbShift), 0.0f, rampDown); }),
	}));
}

// ---- saved state ----

ObjectState* Level16Logic::save()
{
	// Holds only the level's own progress; the fight's handler is registered with the storage by
	// itself and saves its own record.
	Json::Value state(Json::objectValue);
	state["_introFinished"] = _introFinished;
	state["MusicConfig"] = _musicConfig;
	return new ObjectState(state, &getStateKey());
}

// Returns true even when nothing could be read, and the present values then stay. Each field is
// checked for its type, so a damaged one does not spoil the other.
bool Level16Logic::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject())
	{
		Logger::getInstance()->log("Level16Logic - the saved state is not an object: nothing restored");
		return true;
	}
	if (value["MusicConfig"].isInt())
		_musicConfig = value["MusicConfig"].asInt();
	if (value["_introFinished"].isBool())
		_introFinished = value["_introFinished"].asBool();
	// A load before the set-up only keeps the values: the set-up applies them.
	_loadPending = true;
	if (_setupDone)
		applyLoadedState();
	return true;
}

// Clears what an arrival under way may have left running, then puts the level either before the
// boss's arrival or into the fight, depending on _introFinished.
void Level16Logic::applyLoadedState()
{
	_loadPending = false;
	removeLogicHandler(_cameraShakeAct);
	removeLogicHandler(_bossAppearanceAct);
	removeLogicHandler(_larvaCrawlAct);
	// A number outside 0 to 3 leaves the music as it is.
	if (_musicConfig >= 0 && _musicConfig <= 3)
		setMusicConfig(_musicConfig);
	stopCameraActions();
	level16Stop(_larvaAppearingSound);
	// Gives the controls back, as appearanceShakePlayer() may have taken them and the step that
	// returns them has just been removed.
	setControlMode(1);
	if (!_introFinished)
	{
		// The handler has to come off before the arrival hooks go on: both use many of the same
		// callbacks, and its clearHooks() would empty them.
		if (_bossHandler)
			removeLogicHandler(_bossHandler.get());
		setupBossIntroHooks();
	}
	else if (_bossHandler && !isHandlerRunning(_bossHandler.get()))
	{
		// A continue into the fight: the new level has not started the handler yet.
		addLogicHandler(_bossHandler.get());
		disownLogicHandler(_bossHandler.get());
	}
	// Fades out a shift that a growl or pulse left up, since its own closing step may not come.
	rampShader(static_cast<int>(Level16Shader::RgbShift), 0.0f, 0.5f);
}

bool Level16Logic::isHandlerRunning(LogicHandler* handler) const
{
	const std::vector<LogicHandler*>& running = getRunningHandlers();
	return std::find(running.begin(), running.end(), handler) != running.end();
}

// ---- the boss's arrival ----

void Level16Logic::setupCandlesAndLanterns()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByType("Candle"))
		if (auto* candle = dynamic_cast<Candle*>(object))
			_candles.push_back(candle);
	for (WorldObject* object : content->findObjectsByType("LanternLight"))
		if (auto* lantern = dynamic_cast<LanternLight*>(object))
			_lanternLights.push_back(lantern);
}

void Level16Logic::setupLarvaWallEvent()
{
	_larvaWallEventBody = findNamed<BaseWorldObject>("LarvaWallEventBody");
	_eventBody = findNamed<EventBody>("EventBody");
	if (_eventBody)
		_eventBody->enterHook = [this]() { onEventBodyReached(); };
}

void Level16Logic::onEventBodyReached()
{
	if (!_eventBody || !_eventBody->isActive())
		return;
	// Switched off before the wait begins, so entering the body again within the 0.1 seconds does
	// not start a second arrival.
	_eventBody->setActive(false);
	runAct(new SequenceAct({
	    new DelayAct(0.1f),
	    new SimpleAct([this]() { runBossAppearance(); }),
	}));
}

// The hooks go on before the DiveUp event, because the rest of the arrival hangs on the callbacks
// that follow it. Counted from the event, the player is shaken and loses control at 0.4 seconds,
// the lights fail and control returns at 2.9, and the lanterns stop at 6.4.
void Level16Logic::runBossAppearance()
{
	setupBossIntroHooks();
	auto* act = new SequenceAct({
	    new SimpleAct([this]() {
		    if (_larvaAppearingSound)
			    _larvaAppearingSound->start();
		    if (_boss)
			    _boss->sendEvent(BossLarvaEvent::DiveUp);
	    }),
	    new DelayAct(0.4f),
	    new SimpleAct([this]() { appearanceShakePlayer(); }),
	    new DelayAct(2.5f),
	    new SimpleAct([this]() { appearanceDimLights(); }),
	    new DelayAct(3.5f),
	    new SimpleAct([this]() { appearanceLightsOff(); }),
	});
	_bossAppearanceAct = act;
	runAct(act);
}

void Level16Logic::appearanceShakePlayer()
{
	setControlMode(0);
	if (_player)
	{
		_player->stopMovement();
		_player->shake(2.5f);
	}
	if (_levelMusic)
		_levelMusic->start();
	// Stored as well as applied, so that a save made from here on records the running music.
	_musicConfig = 1;
	setMusicConfig(1);
}

// Ends the 2.5 seconds without control. The lanterns are only broken here; appearanceLightsOff()
// stops them 3.5 seconds later.
void Level16Logic::appearanceDimLights()
{
	setControlMode(1);
	for (Candle* candle : _candles)
		candle->extinguish();
	for (LanternLight* lantern : _lanternLights)
		lantern->setBroken();
}

void Level16Logic::appearanceLightsOff()
{
	for (LanternLight* lantern : _lanternLights)
		lantern->stop();
}

// Links the arrival step by step: the dive up ends in a growl, the growl in a crawl to the wall,
// the crawl in a smash, the smash in a dive down, and that dive starts the fight.
// BossLarvaHandler::start() later replaces most of these callbacks, so nothing the fight needs may
// rely on them.
void Level16Logic::setupBossIntroHooks()
{
	if (!_boss)
		return;
	_boss->onDiveUpStart = [this]() { startEndlessCameraShake(6.0f, 1.0f); };
	_boss->onDiveUpGroundHit = [this]() {
		stopCameraActions();
		startEndlessCameraShake(12.0f, 3.0f);
		if (_princessGrave)
			_princessGrave->bossAppears();
	};
	_boss->onDiveUpComplete = [this]() {
		stopCameraActions();
		_boss->setState(new BossLarvaGrowlStateController());
	};
	_boss->onSmashGroundHit = [this]() { breakColumnHolders(); };
	_boss->onSmashComplete = [this]() { onIntroSmashFinished(); };
	_boss->onDiveDownGroundHit = [this]() { startEndlessCameraShake(9.0f, 2.0f); };
	_boss->onDiveDownComplete = [this]() {
		stopCameraActions();
		// If there is no fight handler, these hooks stay on the boss, and the flag then keeps a
		// later dive from starting the fight again.
		if (!_introFinished)
			startBossFight();
	};
	_boss->onGrowlComplete = [this]() { onIntroGrowlFinished(); };
}

// Waits 0.4 seconds, crawls until the boss's body overlaps the wall marker, then smashes.
void Level16Logic::onIntroGrowlFinished()
{
	auto* act = new SequenceAct({
	    new DelayAct(0.4f),
	    new SimpleAct([this]() { _boss->setState(new BossLarvaCrawlStateController()); }),
	    new ConditionAct([this](float) {
		    b2Body* wall = _larvaWallEventBody ? _larvaWallEventBody->getMainBody() : nullptr;
		    // Without the wall marker the crawl ends at once rather than never.
		    return !wall || bodiesOverlap(_boss->getMainBody(), wall);
	    }),
	    new SimpleAct([this]() { _boss->setState(new BossLarvaAttackSmashStateController()); }),
	});
	// Remembered so that a load can remove it; otherwise it would go on waiting for the overlap
	// and force a smash on the restored boss.
	_larvaCrawlAct = act;
	runAct(act);
}

void Level16Logic::breakColumnHolders()
{
	auto* left = findNamed<ColoumnHolder>("LeftColoumnHolder");
	auto* right = findNamed<ColoumnHolder>("RightColoumnHolder");
	if (left)
		left->disableContact();
	if (right)
		right->disableContact();
	// Each holder gives way by itself, but the sound needs both: the left one plays it on the
	// right one's body.
	if (left && right && right->getMainBody())
		left->playSoundOnBody(right->getMainBody(), "LVL_16_COLUMN_BREAK", true);
}

void Level16Logic::onIntroSmashFinished()
{
	runAct(new SequenceAct({
	    new DelayAct(0.1f),
	    new SimpleAct([this]() { _boss->setState(new BossLarvaDiveDownStateController()); }),
	}));
}

// Does nothing for a dead player, so _introFinished stays false and a load goes back to before the
// arrival.
void Level16Logic::startBossFight()
{
	if (_player && _player->isDead())
		return;
	// Set before either saveState(), so the record carries it and a continue goes straight into
	// the fight.
	_introFinished = true;
	// The fight's handler does not replace this callback as it does the others, so without this
	// line each later smash would break the columns again.
	if (_boss)
		_boss->onSmashGroundHit = nullptr;
	if (_bossHandler)
	{
		addLogicHandler(_bossHandler.get());
		// The level keeps the handler: it is not one of the handlers the base deletes.
		disownLogicHandler(_bossHandler.get());
		// The fight is saved once the larva lies under the ground, where a continue puts it; saved
		// in the last moments of its dive, it would come back in another state than it was kept.
		BossLarvaHandler* handler = _bossHandler.get();
		runAct(new ConditionAct([this, handler](float) {
			// A hero killed in the meantime is not saved dead.
			if (_player && _player->isDead())
				return true;
			if (!handler->isBossUnderground())
				return false;
			saveState();
			return true;
		}));
	}
	else
		saveState();
}

// ---- the boss ----

void Level16Logic::setupBoss()
{
	if (!_boss)
		return;
	// The fight needs somewhere to surface and a head to aim with: without them it is not wired.
	if (_boss->isInert() || _boss->getPlaceBodies().empty() || !_boss->getPart(1, BossLarva::Head))
	{
		Logger::getInstance()->log("Level16Logic - the larva has no Place or head body: the boss fight is not wired");
		// _bossHandler stays null from here on, which is why its users test it before use.
		return;
	}
	_boss->setBlood(findNamed<PhysicsParticles>("BossLarvaBlood"));
	_boss->setHeartBlood(findNamed<PhysicsParticles>("BossLarvaHeartBlood"));
	// A continue has given the larva back the state, facing and place it was saved in; only a
	// state it does not keep (a stun, a birth) starts over under the ground.
	if (!isContinued())
		_boss->setFacing(1);
	if (!isContinued() || !_boss->getCurrentState())
		_boss->setState(new BossLarvaUnderGroundStateController());
	_boss->onGroundHit = [this]() { onBossGroundHit(); };
	// The three rage blows differ in what they do to the floodlights near the head: blow 1
	// switches off those in front, blow 2 those behind, and blow 3 breaks those on both sides.
	_boss->onRageGroundHit2 = [this]() {
		pulseRgbShift(0.3f, 0.2f, 0.1f);
		onRageGroundHitBack();
	};
	_boss->onRageGroundHit1 = [this]() {
		pulseRgbShift(0.3f, 0.2f, 0.1f);
		onRageGroundHitFront();
	};
	_boss->onRageGroundHit3 = [this]() {
		pulseRgbShift(0.3f, 0.2f, 0.1f);
		onRageGroundHitBreak();
	};
	_boss->onGrowlStart = [this]() { rampShader(static_cast<int>(Level16Shader::RgbShift), 0.3f, 0.5f); };
	_boss->onGrowlStop = [this]() { rampShader(static_cast<int>(Level16Shader::RgbShift), 0.0f, 0.5f); };
	_boss->onCrawlHit = [this]() { onBossCrawlHit(); };
	_princessGrave = findNamed<FloverGrave>("PrincessGrave");
	// A continued level's grave keeps the state it was saved in: only a grave still in its roots
	// gets its flowers.
	if (_princessGrave && _princessGrave->getState() == 0)
		_princessGrave->setFlovers();
	// Built here but not yet running: startBossFight() or applyLoadedState() adds it once the
	// arrival is over. Until then the boss's callbacks belong to the arrival.
	_bossHandler = std::make_unique<BossLarvaHandler>(_boss, _player, _smallLarvae, _flyLarvae, _cameraNode);
	_bossHandler->levelHook = [this]() { onBossPhaseChanged(); };
	if (_stateStorage)
		_stateStorage->addObject(_bossHandler.get());
	// The achievement does not depend on the player being alive: onBossDeathFinished() returns
	// early for a dead one, and the unlock still follows.
	_boss->onDeathComplete = [this]() {
		onBossDeathFinished();
		SteamAchievementsManager::getInstance()->unlock(kLarvaKillerAchievement);
	};
	_boss->onHeartWeakHit = [this]() {
		if (_cameraNode)
			_cameraNode->runAction(PerlinShakeAction::create(0.1f, 5.0f, 1.2f));
		runShaderParamsDip(0.1f, 0.2f, 0.1f, 0.3f);
	};
	_boss->onHeartStrongHit = [this]() {
		if (_cameraNode)
			_cameraNode->runAction(PerlinShakeAction::create(0.1f, 17.5f, 1.2f));
		runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
	};
	_boss->onKilled = [this]() { onBossKilled(); };
	_boss->onBiteDiveRoar = [this]() { pulseRgbShift(0.3f, 0.2f, 0.1f); };
	_boss->onFlyBirthRoar = [this]() { pulseRgbShift(0.3f, 0.2f, 0.1f); };
}

// Acts on the floodlights within 20 units of the boss's head and on their levers. A side of 0
// takes them all, 1 only those in front of the boss and 2 only those behind it. Without a head
// body nothing happens.
void Level16Logic::hitFloodlights(int side, bool breakThem)
{
	b2Body* head = _boss ? _boss->getHeadBody() : nullptr;
	if (!head)
		return;
	level16EachFloodlight(_floodlightGroups, [&](Floodlight* light, Lever* lever) {
		if (!light || !light->getMainBody())
			return;
		const b2Vec2 at = light->getMainBody()->GetPosition();
		if ((at - head->GetPosition()).Length() > kLevel16FloodlightReach)
			return;
		if (side != 0)
		{
			const float a = head->GetAngle();
			const b2Vec2 d = at - head->GetPosition();
			// With the boss facing 2, a light on the positive x side gives lightSide 2 and counts
			// as in front: side 1 goes on to hit it, and side 2 skips it.
			const int lightSide = d.x * std::cos(a) + d.y * std::sin(a) >= 0.0f ? 2 : 1;
			const bool inFront = lightSide == _boss->getFacing();
			if ((side == 1) != inFront)
				return;
		}
		// Without breaking, only states 6 and 7 are sent back, each by its own way; a light in
		// another state is left as it is.
		if (breakThem)
			light->breakDown();
		else if (light->getFloodlightState() == 6)
			light->setLeftToWait();
		else if (light->getFloodlightState() == 7)
			light->setRightToWait();
		// The lever goes off whatever state its light was in, so the player has to switch it on
		// again. Its own callback then skips a light that is breaking or broken.
		if (lever)
			lever->turnOff();
	});
}

// Throws the player down unless he is dead, too far away or already falling, lying or getting up,
// so that quick blows do not restart his fall.
void Level16Logic::knockPlayerDown()
{
	if (!_player || !_boss || _player->isDead())
		return;
	engine::Node* playerNode = _player->getMainNode();
	engine::Node* bossNode = _boss->getMainNode();
	if (playerNode && bossNode)
	{
		const engine::Vec2 d = playerNode->getPosition() - bossNode->getPosition();
		// This distance is between the drawn nodes, so it is in their units and not in the physics
		// units used for the floodlights. If a node is missing, the range is not tested.
		if (std::sqrt(d.x * d.x + d.y * d.y) > 900.0f)
			return;
	}
	switch (_player->getStateType())
	{
	case PlayerStateTypeId::FallingBackward:
	case PlayerStateTypeId::FallingForward:
	case PlayerStateTypeId::LyingForward:
	case PlayerStateTypeId::LyingBackward:
	case PlayerStateTypeId::GettingUpBackward:
	case PlayerStateTypeId::GettingUpForward:
		return;
	default:
		break;
	}
	b2Body* body = _player->getMainBody();
	b2Body* bossBody = _boss->getMainBody();
	if (!body || !bossBody)
		return;
	// The side on which the boss lies, seen from the player. If he faces it, he falls backward,
	// away from the boss; with his back to it he falls forward, which is also away.
	const int dir = level16SideOf(body, bossBody->GetPosition());
	_player->stopMovement();
	if (dir == _player->getFacing())
		_player->fallBackward(0.5f, 0.0f);
	else
		_player->fallForward(0.5f, 0.0f);
}

// The plain blow reaches the floodlights on both sides. The shake is endless, so the act has to
// end it after half a second.
void Level16Logic::onBossGroundHit()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startEndlessCameraShake(12.0f, 3.0f); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { stopCameraActions(); }),
	}));
	hitFloodlights(0, false);
	knockPlayerDown();
}

void Level16Logic::onRageGroundHitFront()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startEndlessCameraShake(12.0f, 3.0f); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { stopCameraActions(); }),
	}));
	hitFloodlights(1, false);
	knockPlayerDown();
}

void Level16Logic::onRageGroundHitBack()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startEndlessCameraShake(12.0f, 3.0f); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { stopCameraActions(); }),
	}));
	hitFloodlights(2, false);
	knockPlayerDown();
}

// This shake is not the endless kind, so it needs no act to stop it.
void Level16Logic::onRageGroundHitBreak()
{
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::create(0.1f, 17.5f, 1.2f));
	hitFloodlights(0, true);
	knockPlayerDown();
}

// ---- floodlights ----

void Level16Logic::setupFloodlights()
{
	PhysicsParticles* sparks[6];
	for (int i = 0; i < 6; ++i)
		sparks[i] = findNamed<PhysicsParticles>("Sparks" + std::to_string(i + 1));
	// Numbers start at 0 in the arrays but at 1 in the names. For pair 2 the names end in 3, and
	// the sparks at 4 and 5 are "Sparks5" and "Sparks6".
	for (int pair = 0; pair < 3; ++pair)
	{
		FloodlightGroup& group = _floodlightGroups[static_cast<size_t>(pair)];
		const std::string n = std::to_string(pair + 1);
		group.leftLever = findNamed<Lever>("Lever" + n + "Left");
		group.rightLever = findNamed<Lever>("Lever" + n + "Right");
		group.leftFloodlight = findNamed<Floodlight>("Floodlight" + n + "Left");
		group.rightFloodlight = findNamed<Floodlight>("Floodlight" + n + "Right");
		group.crossingRays = findNamed<CrossingRays>("CrossingRays" + n);
		Floodlight* leftLight = group.leftFloodlight;
		Floodlight* rightLight = group.rightFloodlight;
		if (leftLight)
			leftLight->setSparks(sparks[pair * 2]);
		if (rightLight)
			rightLight->setSparks(sparks[pair * 2 + 1]);
		// Keeps a lever from moving a floodlight that is breaking or broken. The check runs at
		// each pull and not just at set-up, since the boss can break the light in between; it also
		// covers a missing light.
		auto usable = [](Floodlight* light) {
			return light && light->getFloodlightState() != kLevel16FloodlightBreaking &&
			       light->getFloodlightState() != kLevel16FloodlightBroken;
		};
		if (Lever* lever = group.leftLever)
		{
			// The left lever only goes on by hand; the boss's blows put it off.
			auto wrap = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
			wrap->condition = [lever]() { return lever->getState() == kLevel16LeverOff; };
			lever->behaviour = std::move(wrap);
			// A continued lever stands as it was saved, and its floodlight with it.
			if (!isContinued())
				lever->setOff();
			// Attached after setOff(), so putting the levers off at the start of a level does not
			// reach the floodlights.
			lever->onTurnedOn = [leftLight, usable]() {
				if (usable(leftLight))
					leftLight->setWaitToRight();
			};
			lever->onTurnedOff = [leftLight, usable]() {
				if (usable(leftLight))
					leftLight->setRightToWait();
			};
		}
		if (Lever* lever = group.rightLever)
		{
			if (!isContinued())
				lever->setOff();
			// Mirrors the left lever: the left light turns to the right and the right one to the
			// left, which is how their beams come to cross.
			lever->onTurnedOn = [rightLight, usable]() {
				if (usable(rightLight))
					rightLight->setWaitToLeft();
			};
			lever->onTurnedOff = [rightLight, usable]() {
				if (usable(rightLight))
					rightLight->setLeftToWait();
			};
		}
		const size_t index = static_cast<size_t>(pair);
		// The act outlives this loop, so it captures the index by value and looks the group up
		// again at each step.
		runAct(new ConditionAct([this, index](float) { return updateCrossingRays(_floodlightGroups[index]); }));
	}
}

// The rays are on only while the left light is in state 7 and the right one in state 6, so one
// lever going off is enough to end them. False keeps the act running for the next change.
bool Level16Logic::updateCrossingRays(const FloodlightGroup& group)
{
	if (!group.crossingRays)
		return false;
	const bool crossing = group.leftFloodlight && group.rightFloodlight &&
	                      group.leftFloodlight->getFloodlightState() == 7 &&
	                      group.rightFloodlight->getFloodlightState() == 6;
	// Written only on a change, so setEnabled() is not called at each step.
	if (crossing != group.crossingRays->isEnabled())
		group.crossingRays->setEnabled(crossing);
	if (crossing)
		burnHatchlingsIn(group.crossingRays);
	return false;
}

void Level16Logic::burnHatchlingsIn(CrossingRays* rays)
{
	// A sensor deals its damage as a contact begins, and a hatchling still being born or turning
	// takes none: one laid in the dark beams, or born in the lit ones, would crawl out of them
	// unburnt. So the lit beams burn every step whatever hatchling they touch.
	b2Body* body = rays->getMainBody();
	std::vector<b2Fixture*> hatchlings;
	// Only fixtures owned by a LarvaSmall are kept, so this repeated damage passes over anything
	// else that touches the rays.
	for (b2Fixture* fixture : DamageDamageableContactManager::sensorOverlaps(body))
		if (dynamic_cast<LarvaSmall*>(ContactFixtures::ownerOf(fixture)))
			hatchlings.push_back(fixture);
	DamageDamageableContactManager::applyToTouching(body, hatchlings);
}

// ---- broods ----

void Level16Logic::setupSmallLarvae()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByType("LarvaSmall"))
		if (auto* larva = dynamic_cast<LarvaSmall*>(object))
			_smallLarvae.push_back(larva);
	auto* blood = findNamed<PhysicsParticles>("SmallLarvaBlood");
	for (LarvaSmall* larva : _smallLarvae)
	{
		// A continued hatchling is as its record left it: hidden in the pool or out in the fight.
		if (!isContinued())
			larva->setEnabled(false);
		larva->hitParticles = blood;
		// Not disowned like the boss's handler, so the base deletes these. The boss may be null
		// here if the level has none.
		auto* handler = new SmallLarvaHandler(larva, _player, _boss);
		if (_stateStorage)
			_stateStorage->addObject(handler);
		addLogicHandler(handler);
	}
	// The first four by name get fry particles of their own; any other hatchling is left without a
	// change.
	for (int i = 1; i <= 4; ++i)
	{
		const std::string n = std::to_string(i);
		auto* larva = findNamed<LarvaSmall>("LarvaSmall" + n);
		auto* fry = findNamed<PhysicsParticles>("SmallLarvaFryBlood" + n);
		if (larva)
			larva->fryParticles = fry;
	}
}

// All flies of the type join the pool for births, but only those named LarvaFly1 to LarvaFly6 get
// particles and a handler. A gap in the numbers is skipped.
void Level16Logic::setupFlyLarvae()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByType("LarvaFly"))
		if (auto* fly = dynamic_cast<LarvaFly*>(object))
			_flyLarvae.push_back(fly);
	for (int i = 1; i <= 6; ++i)
	{
		const std::string n = std::to_string(i);
		auto* fly = findNamed<LarvaFly>("LarvaFly" + n);
		if (!fly)
			continue;
		fly->birthAwakeParticles = findNamed<PhysicsParticles>("LarvaFlyBirthAwake" + n);
		fly->birthParticles = findNamed<PhysicsParticles>("LarvaFlyBirth" + n);
		fly->deathParticles = findNamed<PhysicsParticles>("LarvaFlyDeath" + n);
		createFlyHandler(fly);
	}
}

// The returned pointer is for use only: the level's base owns the handler once it is added.
LarvaFlyHandler* Level16Logic::createFlyHandler(LarvaFly* fly)
{
	auto* handler = new LarvaFlyHandler(fly, _player);
	if (_stateStorage)
		_stateStorage->addObject(handler);
	addLogicHandler(handler);
	return handler;
}

// ---- the end ----

void Level16Logic::onBossKilled()
{
	for (LarvaFly* fly : _flyLarvae)
	{
		if (!fly->hasState())
			continue;
		const int id = fly->getStateId();
		// States 0, 5 and 6 are those BossLarvaHandler counts as free, so only flies out in the
		// fight are killed along with the boss.
		if (id != 0 && id != 5 && id != 6)
			fly->setDeathState();
	}
	// The effects must come first, because they start the two ramps: the first condition would
	// find neither running and end at once.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startBossDeathEffects(); }),
	    new ConditionAct([this](float dt) { return updateSlowMotionIn(dt); }),
	    new SimpleAct([this]() { _timeScaleRamp16->start(1.7f, 0.2f, 1.0f); }),
	    new ConditionAct([this](float dt) { return updateSlowMotionOut(dt); }),
	}));
}

// Throws the player away from the heart, using the part that belongs to the boss's present facing.
// A missing body only skips the throw; the shake, shaders and slow motion still start.
void Level16Logic::startBossDeathEffects()
{
	b2Body* heart = _boss ? _boss->getPart(_boss->getFacing(), BossLarva::Heart) : nullptr;
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (heart && body)
	{
		const int side = level16SideOf(body, heart->GetPosition());
		if (side == _player->getFacing())
			_player->fallBackward(14.0f, 1.0f);
		else
			_player->fallForward(14.0f, 1.0f);
	}
	startEndlessCameraShake(12.0f, 2.2f);
	rampShader(static_cast<int>(Level16Shader::Vignette), 1.5f, 4.0f);
	rampShader(static_cast<int>(Level16Shader::Noise), 6.0f, 4.0f);
	rampShader(static_cast<int>(Level16Shader::Grayscale), 0.5f, 1.0f);
	// The time scale falls from 1 to 0.2 in 0.1 seconds, while the music's slowmo value takes 0.4
	// to reach 1.
	_timeScaleRamp16->start(0.1f, 1.0f, 0.2f);
	_slowmoRamp->start(0.4f, 0.0f, 1.0f);
	if (_larvaDeadIdleSound)
		_larvaDeadIdleSound->start();
}

bool Level16Logic::updateSlowMotionIn(float dt)
{
	_timeScaleRamp16->update(dt);
	_slowmoRamp->update(dt);
	engine::Director::getInstance()->getScheduler()->setTimeScale(_timeScaleRamp16->getValue());
	if (_levelMusic)
		_levelMusic->setParameterValue("slowmo", _slowmoRamp->getValue());
	// Waits for the longer of the two ramps, so the game stays slow until the music has followed.
	return !_timeScaleRamp16->isRunning() && !_slowmoRamp->isRunning();
}

// Ends the endless shake of startBossDeathEffects() and brings the speed back up from 0.2 to 1.
// The time scale belongs to the shared scheduler, so this act has to reach its end for the game to
// run at full speed again.
bool Level16Logic::updateSlowMotionOut(float dt)
{
	_timeScaleRamp16->update(dt);
	stopCameraActions();
	engine::Director::getInstance()->getScheduler()->setTimeScale(_timeScaleRamp16->getValue());
	return !_timeScaleRamp16->isRunning();
}

// The dark wave check runs beside the scene and not within it, so it can strike the player while
// the scene's delays count down. After the dialog there are 1.5 seconds, then the player's
// animation is slowed to a fifth, and after another 1.5 the exit begins.
void Level16Logic::onBossDeathFinished()
{
	if (_player && _player->isDead())
		return;
	runAct(new ConditionAct([this](float dt) { return updateDarkWaveHit(dt); }));
	runAct(new SequenceAct({
	    new DelayAct(2.5f),
	    new SimpleAct([this]() { showOtherBro(); }),
	    new DialogAct(_dialogLayer, getDialog("OTHER_APPEARING")),
	    new SimpleAct([this]() {
		    if (_otherBro)
			    _otherBro->setState(new OtherBroDarkWaveEmptyStateController());
	    }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() {
		    if (_player && _player->getSkeleton() && _player->getSkeleton()->getState())
			    _player->getSkeleton()->getState()->setTimeScale(0.2f);
	    }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { runLevelExit(); }),
	}));
}

void Level16Logic::showOtherBro()
{
	if (_dialogLayer)
		_dialogLayer->showFrames();
	setControlMode(0);
	if (!_otherBro || !_player)
		return;
	_player->stopMovement();
	_otherBro->setActive(true);
	if (BodyMovementController* movement = _otherBro->getMovementController())
		movement->facing = 1;
	b2Body* body = _player->getMainBody();
	b2Body* broBody = _otherBro->getMainBody();
	const PhysicsWorld* world = body ? PhysicsWorld::of(body) : nullptr;
	if (body && broBody && world)
	{
		const b2Vec2 g = world->getGravity();
		const b2Vec2 c = body->GetWorldCenter();
		// Finds the player's direction from the gravity point and goes 10 degrees round from it.
		// With the player at g + (0, 10), the angle is 1.5692 - 0.1745 = 1.3947, which puts the
		// brother at about g + (1.75, 9.85), on the player's positive x side and at the same
		// distance r.
		const float a = std::atan2(g.y - c.y, g.x - c.x) + 3.14f - 0.1745329f;
		const float r = (c - g).Length();
		broBody->SetTransform(g + r * b2Vec2(std::cos(a), std::sin(a)), body->GetAngle());
		resetBodyInterpolation(BodyUserData::of(broBody));
	}
	_otherBro->setState(new OtherBroTeleportOutEmptyStateController());
	// Turns the player to the newcomer, who was given facing 1 above. It is done after the
	// placement, because the side depends on it; a result of 0 counts as 2.
	if (body && broBody)
		if (BodyMovementController* movement = _player->getMovementController())
			movement->facing = level16SideOf(body, broBody->GetPosition()) == 1 ? 1 : 2;
	_player->setState(new StandingStateController());
}

// Knocks the player down once the wave has come as far as he stands: at a distance of 6, a wave of
// 4 passes and one of 6 strikes. It works only in the other's state 3 and leaves a player in state
// 0 or 6 to 9 alone. It returns false throughout, so the act keeps watching.
bool Level16Logic::updateDarkWaveHit(float)
{
	if (!_player || !_otherBro || _player->isDead())
		return false;
	const int t = static_cast<int>(_player->getStateType());
	if (_otherBro->getStateId() != 3 || t == 0 || (t >= 6 && t <= 9))
		return false;
	b2Body* body = _player->getMainBody();
	b2Body* broBody = _otherBro->getMainBody();
	if (!body || !broBody)
		return false;
	const float d = (body->GetPosition() - broBody->GetPosition()).Length();
	if (_otherBro->getDarkWaveDistance() < d)
		return false;
	if (_player->getDirectionTo(broBody) == _player->getFacing())
		_player->fallBackward(1.0f, 0.0f);
	else
		_player->fallForward(1.0f, 0.0f);
	return false;
}

// Flashes and shakes for 3.5 seconds before leaving; leaveLevel() has to stop this endless shake.
void Level16Logic::runLevelExit()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_frontLayer)
			    _frontLayer->flashWhite(10.0f);
		    startEndlessCameraShake(12.0f, 2.2f);
	    }),
	    new DelayAct(3.5f),
	    new SimpleAct([this]() { leaveLevel(); }),
	}));
}

void Level16Logic::leaveLevel()
{
	stopCameraActions();
	// Tested again because the player may have died since the boss did; a dead one does not
	// complete the level.
	if (_player && _player->isDead())
		return;
	completeLevel();
}
