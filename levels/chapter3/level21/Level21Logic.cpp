/*
 * Runs the boss fight of level 21 from the first meeting to the closing video. The set-up creates
 * the sounds and ramps, gives each bomb and the boss a handler, and hangs callbacks on the two
 * event bodies, the battle handler and the boss. Control then passes along those callbacks: the
 * player's event body starts the approach, the threat body the dialog and the knife, and the
 * finished knife leads to startFight, which saves a checkpoint. During the fight the callbacks
 * change music phase, shake the camera and ramp the shader, until the dead hit starts the finale.
 * Timed steps run as acts, with TimeIncreaser members carrying values from frame to frame.
 */
#include "levels/chapter3/level21/Level21Logic.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombHandler.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroBattleHandler.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyNormalStateController.h"
#include "bosses/otherbro/scripted/OtherBroTakeKnifeStateController.h"
#include "bosses/otherbro/states/OtherBroMovingStateController.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Node.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "media/video/VideoScene.h"
#include "objects/triggers/CustomEventBody.h"
#include "objects/triggers/EventBody.h"
#include "platform/skeleton/AnimationState.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "level/dialogs/DialogLayer.h"
#include "view/camera/BaseCameraHandler.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>

namespace
{
using Level21Shader = CommonShaderEffectHelper::Parameter;

// Takes the pointer by reference and nulls it, so a second call does nothing. The sound leaves the
// manager before it is deleted, otherwise the manager would be left holding a dangling pointer.
void level21DropSound(BaseSound*& sound)
{
	if (!sound)
		return;
	SoundManager::getInstance()->removeSound(sound);
	delete sound;
	sound = nullptr;
}

void level21Start(BaseSound* sound)
{
	if (sound)
		sound->start();
}

/// A ramp from where a value stands to the target; a zero duration lands at once.
void level21Restart(TimeIncreaser& ramp, float from, float to, float seconds)
{
	ramp.start(seconds, from, to);
}

// Acts on the scheduler, so it slows whatever the scheduler drives and not just the boss;
// runFinale, by contrast, slows the player's skeleton alone.
void level21SetTimeScale(float scale)
{
	if (engine::Director* director = engine::Director::getInstance())
		if (engine::Scheduler* scheduler = director->getScheduler())
			scheduler->setTimeScale(scale);
}
} // namespace

Level21Logic::Level21Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

// The logic owns its three sounds. The music is stopped while the object still exists, then each
// sound is unregistered and deleted.
Level21Logic::~Level21Logic()
{
	if (_music)
		_music->stop();
	level21DropSound(_music);
	level21DropSound(_portalInSound);
	level21DropSound(_portalDestroySound);
}

// Looks a name up once and remembers the answer, even a null one, so an object asked for before it
// exists stays null for this logic. The cache keeps the base pointer and the cast is made on each
// call; a wrong type therefore gives null without spoiling the entry for another type.
template <typename T>
T* Level21Logic::findNamed(const std::string& name)
{
	auto known = _named.find(name);
	if (known == _named.end())
	{
		WorldObject* found = findNamedObject(name);
		known = _named.emplace(name, found).first;
	}
	return dynamic_cast<T*>(known->second);
}

// The order matters: the ramps must exist before the music act runs, because updateMusicPhases
// uses them unchecked, and setupBombs must come before setupBoss, which passes the collected bombs
// to the battle handler.
void Level21Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		_music = sounds->createSound("LEVEL_21_MUSIC", SoundGroup::Game);
		_portalInSound = sounds->createSound("PORTAL_IN", SoundGroup::Game);
		_portalDestroySound = sounds->createSound("PORTAL_DESTROY", SoundGroup::Game);
	}
	_phase2Ramp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_phase3Ramp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	// Polled through the whole level, since updateMusicPhases returns false and a ConditionAct
	// ends on true.
	runAct(new ConditionAct([this](float dt) { return updateMusicPhases(dt); }));
	// A start from the state file loaded the fight's config before the music existed: it holds.
	const int config = _configPending ? _musicConfig : 0;
	// The pending mark is used up here, so a later load applies its config directly. Without a
	// pending load the music starts from config 0, which means stopped.
	_configPending = false;
	_musicConfig = config;
	applyMusicConfig(config);
	setupPlayerAppearance();
	setupBombs();
	setupBoss();
	setupEventBodies();
	restoreDefaultControls();
	if (_player)
	{
		_player->ashEmitters[0] = findNamed<PhysicsParticles>("PlayerAshesLeft");
		_player->ashEmitters[1] = findNamed<PhysicsParticles>("PlayerAshesRight");
	}
	setupAct3HomeDoor(std::string());
}

// Returns a newly allocated state for the caller to own. The music config is its whole content;
// the fight's progress is stored by the battle handler, which is registered with the storage
// separately.
ObjectState* Level21Logic::save()
{
	Json::Value state(Json::objectValue);
	state["MusicConfig"] = _musicConfig;
	return new ObjectState(state, &getStateKey());
}

bool Level21Logic::load(ObjectState* state)
{
	const Json::Value& saved = state ? state->getState() : Json::Value::nullSingleton();
	// A null state, a state that is not an object and a config that is not an integer each fall
	// back to 0. The object test comes first because indexing another kind of Json value by key is
	// an error.
	_musicConfig = saved.isObject() && saved["MusicConfig"].isInt() ? saved["MusicConfig"].asInt() : 0;
	if (!_music || !_phase2Ramp)
	{
		// Too early: the set-up applies it.
		_configPending = true;
		return true;
	}
	if (_musicConfig >= 0 && _musicConfig <= 3)
		applyMusicConfig(_musicConfig);
	else
		Logger::getInstance()->log("Level21Logic - music config " + std::to_string(_musicConfig) +
		                           " is none of 0 to 3; the music keeps its state");
	return true;
}

// Records the config before applying it, so the next save carries the current phase;
// applyMusicConfig alone leaves the recorded value as it was.
void Level21Logic::setMusicPhase(int config)
{
	_musicConfig = config;
	applyMusicConfig(config);
}

// Turns a config into targets for the two music parameters. Each ramp starts from the value
// reached so far, so a change in mid-ramp makes no jump: if phase2 stands at 0.4 when config 3
// arrives, it goes from 0.4 to 1.0 in 1.5 seconds.
void Level21Logic::applyMusicConfig(int config)
{
	if (!_phase2Ramp || !_phase3Ramp)
		return;
	switch (config)
	{
	case 0:
		if (_music)
			_music->stop();
		break;
	case 1:
		// Configs 1 and up can be applied repeatedly; this check keeps music that is already
		// playing from starting over when startFight sets config 1 a second time.
		if (_music && !_music->isPlaying())
			_music->start();
		level21Restart(*_phase2Ramp, _phase2Value, 0.0f, 0.5f);
		level21Restart(*_phase3Ramp, _phase3Value, 0.0f, 0.5f);
		break;
	case 2:
		level21Restart(*_phase2Ramp, _phase2Value, 1.0f, 1.5f);
		level21Restart(*_phase3Ramp, _phase3Value, 0.0f, 0.5f);
		break;
	case 3:
		level21Restart(*_phase2Ramp, _phase2Value, 1.0f, 1.5f);
		level21Restart(*_phase3Ramp, _phase3Value, 1.0f, 1.5f);
		break;
	default:
		break;
	}
}

// Advances both ramps and copies their values into the members, which serve as the start of the
// next ramp as well as the numbers sent to the music.
bool Level21Logic::updateMusicPhases(float dt)
{
	_phase2Ramp->update(dt);
	_phase3Ramp->update(dt);
	_phase2Value = _phase2Ramp->getValue();
	_phase3Value = _phase3Ramp->getValue();
	if (_music)
	{
		_music->setParameterValue("lvl21_phase2", _phase2Value);
		_music->setParameterValue("lvl21_phase3", _phase3Value);
	}
	return false;
}

// Collects the bombs and gives each one its own handler, which is registered with the state
// storage when there is one. _bombs keeps the base pointers, so setupBoss casts them again.
void Level21Logic::setupBombs()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	_bombs = content ? content->findObjectsByType("BossOtherBomb") : std::vector<WorldObject*>();
	for (WorldObject* object : _bombs)
		if (auto* bomb = dynamic_cast<BossOtherBomb*>(object))
		{
			auto* handler = new BossOtherBombHandler(bomb, _player, getLightAura());
			if (StateFileStorage* storage = getStateStorage())
				storage->addObject(handler);
			addLogicHandler(handler);
		}
}

void Level21Logic::setupBoss()
{
	auto* blood = findNamed<PhysicsParticles>("OtherBlood");
	auto* aura = findNamed<PhysicsParticles>("OtherFinalAura");
	_otherBro = findNamed<OtherBro>("OtherBro");
	// Created before the early return, so the ramps exist even when the boss is not found.
	_timeScaleRamp = std::make_unique<TimeIncreaser>(0.0f, 1.0f, 1.0f);
	_slowMoRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	if (!_otherBro)
		return;
	_otherBro->setFinalAuraObject(aura);
	_finalAuraParticles = aura ? aura->findParticles("FinalAura") : nullptr;
	_otherBro->setBloodParticles(blood);
	std::vector<BossOtherBomb*> bombs;
	for (WorldObject* object : _bombs)
		if (auto* bomb = dynamic_cast<BossOtherBomb*>(object))
			bombs.push_back(bomb);
	// The handler gets the typed list, so an object that is not a BossOtherBomb drops out here.
	_battleHandler = new OtherBroBattleHandler(_otherBro, _player, bombs);
	if (StateFileStorage* storage = getStateStorage())
		storage->addObject(_battleHandler);
	addLogicHandler(_battleHandler);
	if (isContinued())
	{
		// The Other would fight a hero still stepping out of the home door.
		removeLogicHandler(_battleHandler);
		// The handler is taken out of the running logic but stays alive and registered for saving;
		// resumeHeldFight adds the same object back later.
		_fightHeld = true;
		runAct(new ConditionAct([this](float) { return resumeHeldFight(); }));
	}
	// The hooks are set on a held fight too, so nothing needs wiring again when it resumes.
	_battleHandler->onPhaseTwoStarted = [this]() { setMusicPhase(2); };
	_battleHandler->onPhaseThreeStarted = [this]() { setMusicPhase(3); };
	_battleHandler->onPhaseBlast = [this]() { onBossReturn(); };
	_battleHandler->onBossDefeated = [this]() { onBossDefeated(); };
	_otherBro->onWeakHit = [this]() { onWeakHit(); };
	_otherBro->onStrongHit = [this]() { onStrongHit(); };
	_otherBro->onDeadHit = [this]() { runFinale(); };
}

void Level21Logic::setupEventBodies()
{
	_threatEventBody = findNamed<CustomEventBody>("OthearThreatEventBody");
	_playerEventBody = findNamed<EventBody>("PlayerEventBody");
	if (_playerEventBody)
		_playerEventBody->enterHook = [this]() { onPlayerEventBody(); };
	// The touching fixture is ignored: whichever contact is reported first starts the threat, and
	// _threatStarted stops the later ones.
	if (_threatEventBody)
		_threatEventBody->beginContactHook = [this](b2Fixture*) { onThreatEventBody(); };
}

// Polled each frame after a continue. It returns false until the controls are in mode 1, the
// player may steer and his state is no longer one of the idle ones below, then puts the handler
// back and returns true, which ends the act.
bool Level21Logic::resumeHeldFight()
{
	// Once released, a further call must not add the handler a second time.
	if (!_fightHeld)
		return true;
	DefaultControllerListener* controls = getDefaultControllerListener();
	if (!_player || !controls || controls->mode != 1 || !isPlayerControlEnabled())
		return false;
	switch (_player->getStateType())
	{
	// Standing and looking around do not count as a first move, so the boss keeps waiting through
	// them.
	case PlayerStateTypeId::Standing:
	case PlayerStateTypeId::Other:
	case PlayerStateTypeId::LookingDown:
	case PlayerStateTypeId::LookingUp:
		return false;
	default:
		break;
	}
	_fightHeld = false;
	// Its start sets the timers anew: the checkpoint's run of the fight is put back over them.
	std::unique_ptr<ObjectState> kept(_battleHandler->save());
	// The state has to be taken before this call and loaded after it, because adding the handler
	// starts it and resets its timers. The unique_ptr frees the temporary state.
	addLogicHandler(_battleHandler);
	_battleHandler->load(kept.get());
	return true;
}

// ---- meeting and threat ----

void Level21Logic::onPlayerEventBody()
{
	// The body is switched off below, so entering it again ends here and the meeting plays once.
	if (_playerEventBody && !_playerEventBody->isActive())
		return;
	if (DialogLayer* dialogs = getDialogLayer())
	{
		// The dialog frames stay up across the separate dialogs of the meeting; startFight clears
		// the mark and hides them.
		dialogs->keepFrames = true;
		dialogs->showFrames();
	}
	if (_playerEventBody)
		_playerEventBody->setActive(false);
	if (_otherBro)
		_otherBro->setState(new OtherBroMovingStateController(2, 5));
	if (_player)
		_player->stopMovement();
	// Mode 0 lasts until startFight sets mode 1, the same value resumeHeldFight waits for.
	if (DefaultControllerListener* listener = getDefaultControllerListener())
		listener->mode = 0;
}

// Plays the threat: the boss stands still, half a second passes, the dialog runs, and then the
// music enters phase 1 as he takes the knife. The flag is set before the sequence starts, so
// repeated contacts cannot stack a second one.
void Level21Logic::onThreatEventBody()
{
	if (_threatStarted)
		return;
	_threatStarted = true;
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_otherBro)
			    _otherBro->setState(new OtherBroStandingEmptyNormalStateController());
	    }),
	    new DelayAct(0.5f),
	    new DialogAct(getDialogLayer(), getDialog(scriptwords::level21::OTHER_THREAT)),
	    new SimpleAct([this]() {
		    setMusicPhase(1);
		    if (_otherBro)
			    _otherBro->setState(new OtherBroTakeKnifeStateController());
	    }),
	}));
	// Set after the sequence is launched but in time for its use, since the delay and the dialog
	// come before the knife state.
	if (_otherBro)
		_otherBro->onTakeKnifeFinished = [this]() { onKnifeTaken(); };
}

// The second dialog has to end before the fight begins, so startFight is the last step of the
// sequence and not a direct call.
void Level21Logic::onKnifeTaken()
{
	runAct(new SequenceAct({new DialogAct(getDialogLayer(), getDialog(scriptwords::level21::OTHER_THREAT_FUCK)),
	                        new SimpleAct([this]() { startFight(); })}));
}

// Opens the fight and undoes what the meeting imposed: the controls return to mode 1 and the
// frames go away. The save comes last, so the checkpoint holds the battle handler already in state
// 1.
void Level21Logic::startFight()
{
	setMusicPhase(1);
	if (_battleHandler)
		_battleHandler->setState(1);
	if (DefaultControllerListener* listener = getDefaultControllerListener())
		listener->mode = 1;
	if (DialogLayer* dialogs = getDialogLayer())
	{
		dialogs->keepFrames = false;
		dialogs->hideFrames();
	}
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

// ---- fight reactions ----

void Level21Logic::rampShader(int parameter, float target, float seconds)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<Level21Shader>(parameter), target, seconds);
}

void Level21Logic::onWeakHit()
{
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::create(0.1f, 5.0f, 1.2f));
}

// A stronger shake than the weak hit's, speed 17.5 against 5, plus a short flash of the shader.
// The ramps take 0.2 seconds and the delay 0.3, so the changed picture holds for about 0.1 seconds
// before noise returns to 12 and grayscale to 0.
void Level21Logic::onStrongHit()
{
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::create(0.1f, 17.5f, 1.2f));
	runAct(new SequenceAct({new SimpleAct([this]() {
		                        rampShader(static_cast<int>(Level21Shader::Noise), 6.0f, 0.2f);
		                        rampShader(static_cast<int>(Level21Shader::Grayscale), 0.5f, 0.2f);
	                        }),
	                        new DelayAct(0.3f), new SimpleAct([this]() {
		                        rampShader(static_cast<int>(Level21Shader::Noise), 12.0f, 0.2f);
		                        rampShader(static_cast<int>(Level21Shader::Grayscale), 0.0f, 0.2f);
	                        })}));
}

// Hooked to the battle handler's phase blast. The delay equals the first ramps' length, so the
// picture turns back as soon as it reaches its extreme, and the whole effect takes about two
// seconds.
void Level21Logic::onBossReturn()
{
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::create(0.3f, 17.5f, 2.2f));
	runAct(new SequenceAct({new SimpleAct([this]() {
		                        rampShader(static_cast<int>(Level21Shader::Vignette), 1.5f, 1.0f);
		                        rampShader(static_cast<int>(Level21Shader::Noise), 6.0f, 1.0f);
		                        rampShader(static_cast<int>(Level21Shader::Grayscale), 0.5f, 1.0f);
	                        }),
	                        new DelayAct(1.0f), new SimpleAct([this]() {
		                        rampShader(static_cast<int>(Level21Shader::Noise), 12.0f, 1.0f);
		                        rampShader(static_cast<int>(Level21Shader::Vignette), 0.05f, 1.0f);
		                        rampShader(static_cast<int>(Level21Shader::Grayscale), 0.0f, 1.0f);
	                        })}));
}

void Level21Logic::onBossDefeated()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    rampShader(static_cast<int>(Level21Shader::Vignette), 1.5f, 4.0f);
		    rampShader(static_cast<int>(Level21Shader::Noise), 6.0f, 4.0f);
		    rampShader(static_cast<int>(Level21Shader::Grayscale), 0.5f, 1.0f);
		    _timeScaleRamp->start(0.1f, 1.0f, 0.2f);
		    _slowMoRamp->start(0.4f, 0.0f, 1.0f);
	    }),
	    new ConditionAct([this](float dt) {
		    _timeScaleRamp->update(dt);
		    _slowMoRamp->update(dt);
		    level21SetTimeScale(_timeScaleRamp->getValue());
		    if (_music)
			    _music->setParameterValue("slowmo", _slowMoRamp->getValue());
		    // Waits for the slower of the two ramps. Ending on the time scale alone would leave
		    // the music parameter partway, because the next step no longer updates it.
		    return !_timeScaleRamp->isRunning() && !_slowMoRamp->isRunning();
	    }),
	    new SimpleAct([this]() { _timeScaleRamp->start(1.7f, 0.2f, 1.0f); }),
	    new ConditionAct([this](float dt) {
		    _timeScaleRamp->update(dt);
		    level21SetTimeScale(_timeScaleRamp->getValue());
		    return !_timeScaleRamp->isRunning();
	    }),
	}));
}

// ---- the finale ----

void Level21Logic::placeFinalAura()
{
	auto* aura = _otherBro ? dynamic_cast<PhysicsParticles*>(_otherBro->getFinalAuraObject()) : nullptr;
	b2Body* body = _otherBro ? _otherBro->getMainBody() : nullptr;
	if (aura && body)
		aura->setPosition(body->GetPosition(), body->GetAngle());
	if (_finalAuraParticles)
		_finalAuraParticles->resetSystem();
}

void Level21Logic::runFinale()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() { _timeScaleRamp->start(0.1f, 1.0f, 0.2f); }),
	    new ConditionAct([this](float dt) {
		    _timeScaleRamp->update(dt);
		    SkeletonAnimationBody* skeleton = _player ? _player->getSkeleton() : nullptr;
		    if (skeleton && skeleton->getState())
			    skeleton->getState()->setTimeScale(_timeScaleRamp->getValue());
		    return !_timeScaleRamp->isRunning();
	    }),
	}));
	runAct(new SequenceAct({new SimpleAct([this]() {
		level21Start(_portalInSound);
		if (engine::Node* camera = getCameraNode())
			camera->runAction(PerlinShakeAction::createEndless(5.0f, 1.2f));
		placeFinalAura();
	})}));
	runAct(new SequenceAct({
	    new SimpleAct([this]() { openPortal(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { setPortalShake(10.0f, 2.2f); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { setPortalShake(12.5f, 3.2f); }),
	    new DelayAct(2.1f),
	    new SimpleAct([this]() { shrinkIntoPortal(); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() {
		    engine::Node* camera = getCameraNode();
		    if (camera && _portalShake)
			    camera->stopAction(_portalShake);
		    // Cleared along with the stop, because the camera may free the action then;
		    // setPortalShake does nothing from here on.
		    _portalShake = nullptr;
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { destroyPortal(); }),
	    new DelayAct(2.2f),
	    new SimpleAct([this]() { endLevel(); }),
	}));
}

// Changes the running shake in place, so it grows without a restart. Without a camera no shake was
// made, and the call is skipped.
void Level21Logic::setPortalShake(float speed, float strength)
{
	if (!_portalShake)
		return;
	_portalShake->setSpeed(speed);
	_portalShake->setStrength(strength);
}

void Level21Logic::openPortal()
{
	setCameraHandler(getBaseCameraHandler());
	level21Start(_portalInSound);
	if (engine::Node* camera = getCameraNode())
	{
		// The pointer is kept so that the later steps can strengthen this shake and finally stop
		// it.
		_portalShake = PerlinShakeAction::createEndless(5.0f, 1.2f);
		camera->runAction(_portalShake);
	}
	placeFinalAura();
}

// Shrinks the player, the aura and the boss to a hundredth of their size within 0.1 seconds and
// raises the portal's shake to its peak for the second before it stops.
void Level21Logic::shrinkIntoPortal()
{
	if (SkeletonAnimationBody* skeleton = _player ? _player->getSkeleton() : nullptr)
		skeleton->runAction(engine::ScaleTo::create(0.1f, 0.01f));
	if (_finalAuraParticles)
		_finalAuraParticles->runAction(engine::ScaleTo::create(0.1f, 0.01f));
	if (SkeletonAnimationBody* other = _otherBro ? _otherBro->getSkeleton() : nullptr)
		other->runAction(engine::ScaleTo::create(0.1f, 0.01f));
	setPortalShake(17.5f, 5.2f);
}

void Level21Logic::destroyPortal()
{
	level21Start(_portalDestroySound);
	if (_finalAuraParticles)
	{
		// The aura was shrunk to 0.01 earlier, so growing to 5.5 within half a second makes it
		// burst out from almost nothing.
		_finalAuraParticles->runAction(engine::ScaleTo::create(0.5f, 5.5f));
		_finalAuraParticles->setEndRadius(1500.0f);
		_finalAuraParticles->setTotalParticles(1500);
		// The burst throws its sparks far and fast.
		_finalAuraParticles->setSpeed(120.0f);
	}
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::createEndless(12.5f, 4.0f));
	if (_frontLayer)
		_frontLayer->flashWhite(8.0f);
}

// The last step of the finale: the achievement and the finished report are noted while the level
// still runs, then the level is stopped and the video takes over.
void Level21Logic::endLevel()
{
	if (SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance())
		achievements->unlock(kAchievementOtherKiller);
	// The vision video after the fight leads on to the next level.
	PlayReport::get().noteFinished();
	stopLevel();
	if (VideoScene* video = getVideoScene())
		video->showVideo(kVisionVideo, 1);
}
