/*
 * Runs the shared part of the level's script: building it, saving and continuing it, its music,
 * the screen effects and the comet waves. setupLevel looks up the named objects, runs the set-up
 * steps and starts the opening; a record that arrives earlier waits in _pendingRecord and is
 * applied at the end of the set-up. Timed work goes to runAct as acts that capture this, and
 * condition acts advance the ramps. The value each music ramp last reached is kept in a member, so
 * the next ramp begins where the sound stands instead of jumping.
 */
#include "levels/chapter3/level25/Level25Logic.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"
#include "bosses/otherbro/scripted/OtherBroTeleportOutEmptyStateController.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessComet.h"
#include "bosses/princess/BossPrincessHandler.h"
#include "creatures/princess/PrincessHandler.h"
#include "creatures/unborn/UnbornHandler.h"
#include "content/WorldContent.h"
#include "creatures/princess/PrincessFog.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "objects/receivers/Womb.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
using Level25Shader = CommonShaderEffectHelper::Parameter;

// Takes the pointer by reference so that the caller's member is cleared too, which makes a second
// call harmless. The sound leaves the manager before it is deleted, so the manager is not left
// holding a dead pointer. Without a manager it is still deleted.
void level25DropSound(BaseSound*& sound)
{
	if (!sound)
		return;
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->removeSound(sound);
	delete sound;
	sound = nullptr;
}

/// Restarts a ramp from where it stands now to the target.
void level25Restart(TimeIncreaser& ramp, float from, float target, float duration)
{
	// The ramp takes its duration first, whereas this helper takes it last.
	ramp.start(duration, from, target);
}
} // namespace

Level25Logic::Level25Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

// Defined here and not in the header because the unique_ptr members hold TimeIncreaser, which the
// header only forward-declares; deleting them needs the full type.
Level25Logic::~Level25Logic()
{
	// The music must stop before level25DropSound deletes it and clears the pointer.
	if (_music)
		_music->stop();
	level25DropSound(_music);
	level25DropSound(_introFallingSound);
	level25DropSound(_transformationSound);
}

WorldObject* Level25Logic::findObject(const char* name)
{
	// Looked up once: a missing object is named once, however many steps use it.
	auto known = _named.find(name);
	if (known == _named.end())
	{
		// A null result is stored as well, so a name that is missing on the first call stays
		// missing for this logic's lifetime, even if such an object appears later.
		WorldObject* found = findNamedObject(name);
		known = _named.emplace(name, found).first;
	}
	return known->second;
}

// The order matters. The base set-up goes first, the ramps and named objects come before the steps
// that use them, and runOpening follows setupOther because introStart works on _other. The pending
// record is applied last, when the music, the handlers and the Other are there to receive it.
void Level25Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	setupPlayerAppearance();
	setupTeleports();
	// Idle until a step starts them.
	_finalSlowMoRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_slowMoRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	_musicVolumeRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	// Both ends are 1, normal speed, while the ramps above have 0 at both ends. onBossFatalHit
	// feeds this one to the scheduler's time scale.
	_finalTimeScaleRamp = std::make_unique<TimeIncreaser>(0.0f, 1.0f, 1.0f);
	// The sounds are only created here; the steps of the princess's fall start them. Without a
	// manager they stay null, and level25StartSound accepts that.
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		_introFallingSound = sounds->createSound("PRINCESS_INTRO_FALLING", SoundGroup::Game);
		_transformationSound = sounds->createSound("PRINCESS_TRANSFORMATION", SoundGroup::Game);
	}
	// findNamed gives null both for a missing object and for one of another type, so later steps
	// test these pointers before using them.
	_darkCore = findNamed<InventoryObject>("DarkCore");
	_bossPrincessCameraPoint = findNamed<BaseCameraPoint>("BossPrincessCameraPoint");
	_playerPosition1 = findNamed<WorldObject>("PlayerPosition1");
	_playerPosition2 = findNamed<WorldObject>("PlayerPosition2");
	_princessPosition = findNamed<WorldObject>("PrincessPosition");
	if ((_princessFog = findNamed<PrincessFog>("PrincessFog")))
		_princessFog->setEmptyState();
	_pileLeft = findNamed<WorldObject>("PileLeft");
	_pileRight = findNamed<WorldObject>("PileRight");
	_womb1 = findNamed<Womb>("Womb1");
	_womb2 = findNamed<Womb>("Womb2");
	if (_player)
	{
		_player->hardLandingKills = false;
		// Mode 0 is the look for the walk up to the battle; placeForBattle changes it to 2.
		_player->setSkinMode(0);
		_player->applySkin();
	}
	setupMusic();
	restoreDefaultControls();
	setupPrincessHuman();
	setupUnborns();
	setupOther();
	setupBossBattle();
	runOpening();
	if (_player)
	{
		_player->knifeGroundHit = findNamed<PhysicsParticles>("PlayerKnifeGroundHit");
		_player->knifeWeakGroundHit = findNamed<PhysicsParticles>("PlayerKnifeWeakGroundHit");
		_player->knifeScratchLeft = findNamed<PhysicsParticles>("PlayerKnifeWeakGroundScratchLeft");
		_player->knifeScratchRight = findNamed<PhysicsParticles>("PlayerKnifeWeakGroundScratchRight");
		_player->screamFall = findNamed<PhysicsParticles>("PlayerScreamFall");
		// The hooks capture this, so the player must not call them once this logic has been
		// destroyed.
		_player->hooks[Player::onKnifeWeakGroundHit] = [this]() { onKnifeWeakGroundHit(); };
		_player->hooks[Player::onKnifeStrongGroundHit] = [this]() { onKnifeStrongGroundHit(); };
		_player->ashEmitters[0] = findNamed<PhysicsParticles>("PlayerAshesLeft");
		_player->ashEmitters[1] = findNamed<PhysicsParticles>("PlayerAshesRight");
	}
	// From here on load applies a record directly instead of keeping it.
	_setUp = true;
	// A continue restores the checkpoint before these steps exist: its record waits for them.
	if (_hasPendingRecord)
	{
		_hasPendingRecord = false;
		// applyRecord has to run before the check below, because it sets _musicConfig. setupMusic
		// has just reset that to 0 and startBattle makes it 1, so a non-zero value from the record
		// marks a checkpoint taken in the battle.
		applyRecord(_pendingRecord);
		restoreLateHandlers();
		// The battle's checkpoint: the set-up has hidden the monster and the opening plays again,
		// so the fight waits for the opening to end (resumeSavedBattle).
		if (_musicConfig != 0 && _bossPrincessHandler)
		{
			_savedBattleHeld = true;
			_bossPrincessHandler->setHeld(true);
		}
	}
}

// Reads the whole checkpoint file again and gives each object the record stored under its key.
// Null objects are skipped, and an object without a record keeps its present state. Without a
// storage or a file nothing happens.
void Level25Logic::loadFromCheckpoint(const std::vector<IStateble*>& objects,
                                      const std::function<void(const Json::Value&)>& otherRecord)
{
	StateFileStorage* storage = getStateStorage();
	if (!storage || !storage->fileExists())
		return;
	std::map<std::string, ObjectState*> records = storage->readStates(storage->getFilePath());
	for (IStateble* object : objects)
	{
		if (!object)
			continue;
		auto record = records.find(object->getStateKey());
		if (record != records.end())
			object->load(record->second);
	}
	// The Other's record is handed over as plain JSON, not loaded into him, so the caller decides
	// which part of it to use. The check on _other here also covers the callback, which uses him
	// without testing.
	if (otherRecord && _other)
	{
		auto record = records.find(_other->getStateKey());
		if (record != records.end())
			otherRecord(record->second->getState());
	}
	// The map holds raw pointers that belong to this method, so neither a load nor otherRecord may
	// keep one after returning.
	for (auto& record : records)
		delete record.second;
}

void Level25Logic::restoreLateHandlers()
{
	// The battle's handlers join the storage after it was read: their records are read again.
	loadFromCheckpoint({_unbornHandler1, _unbornHandler2, _princessHandler, _bossPrincessHandler}, nullptr);
}

// The opening calls this on every run, and it does nothing unless a battle checkpoint was
// continued. The flag stays set here because releaseSavedBattle still needs it a second later to
// let the monster go.
void Level25Logic::resumeSavedBattle()
{
	if (!_savedBattleHeld)
		return;
	// The set-up and the opening moved the monster, her handler and the Other on: the checkpoint
	// puts them back as they stood when it was written.
	loadFromCheckpoint({_bossPrincess, _bossPrincessHandler}, [this](const Json::Value& record) {
		// The Other was still coming out beside the hero when the battle's checkpoint was taken.
		if (record["State"].isInt() && record["State"].asInt() == OtherBroStateId::TeleportOutEmpty)
			_other->setState(new OtherBroTeleportOutEmptyStateController());
	});
}

void Level25Logic::releaseSavedBattle()
{
	if (!_savedBattleHeld)
		return;
	_savedBattleHeld = false;
	if (_bossPrincessHandler)
		_bossPrincessHandler->setHeld(false);
}

void Level25Logic::setupMusic()
{
	if (SoundManager* sounds = SoundManager::getInstance())
		_music = sounds->createSound("LEVEL_25_MUSIC", SoundGroup::Game);
	if (_music)
		_music->setParameterValue("volume", 1.0f);
	// Made before the act below is queued, because that act uses the ramp without a null check.
	_phase2Ramp = std::make_unique<TimeIncreaser>(0.0f, _phase2Value, _phase2Value);
	_musicConfig = 0;
	if (_music)
		_music->stop();
	// Returning false each time keeps this act running. applyMusicConfig therefore only has to
	// restart the ramp, and this act carries the value to the music.
	runAct(new ConditionAct([this](float dt) {
		_phase2Ramp->update(dt);
		_phase2Value = _phase2Ramp->getValue();
		if (_music)
			_music->setParameterValue("phase2", _phase2Value);
		return false;
	}));
}

void Level25Logic::applyMusicConfig(int config)
{
	// Stored before the value is checked, so save writes a number other than 0, 1 or 2 as well,
	// though such a number changes nothing in the sound.
	_musicConfig = config;
	if (config == 0)
	{
		if (_music)
			_music->stop();
		return;
	}
	if (config != 1 && config != 2)
		return;
	// Starting only a stopped track lets a change from 1 to 2 go on within the same music instead
	// of beginning it again.
	if (_music && _music->isStopped())
		_music->start();
	// Config 1 leads phase2 to 0 and config 2 to 1, over two seconds from the current value. A
	// switch to 2 made at 0.4 runs from 0.4 to 1, without a jump.
	if (_phase2Ramp)
		level25Restart(*_phase2Ramp, _phase2Value, config == 1 ? 0.0f : 1.0f, 2.0f);
}

void Level25Logic::rampMusicParameters(float duration, float slowMo, float volume)
{
	if (!_slowMoRamp || !_musicVolumeRamp)
		return;
	runAct(new SequenceAct({
	    new SimpleAct([this, duration, slowMo, volume]() {
		    // The start values are read when this step runs, not when the method was called, so
		    // they match what the music is playing at that moment.
		    level25Restart(*_slowMoRamp, _slowMoMusicValue, slowMo, duration);
		    level25Restart(*_musicVolumeRamp, _musicVolume, volume, duration);
	    }),
	    new ConditionAct([this](float dt) {
		    _slowMoRamp->update(dt);
		    _musicVolumeRamp->update(dt);
		    _slowMoMusicValue = _slowMoRamp->getValue();
		    _musicVolume = _musicVolumeRamp->getValue();
		    if (_music)
		    {
			    _music->setParameterValue("slowmo", _slowMoMusicValue);
			    _music->setParameterValue("volume", _musicVolume);
		    }
		    // The values are pushed before this test, so the music has received both end values by
		    // the time the act finishes.
		    return _slowMoRamp->getState() == TimeIncreaser::kFinished &&
		           _musicVolumeRamp->getState() == TimeIncreaser::kFinished;
	    }),
	}));
}

// The hold is counted from the start of the rise, not from its end. With 0.5, 0.5 and 1.0 the
// shift reaches full strength just as the fall begins, and the whole pulse takes 1.5 seconds.
void Level25Logic::pulseRgbShift(float rise, float hold, float fall)
{
	runAct(new SequenceAct({
	    new SimpleAct([this, rise]() { rampShader(static_cast<int>(Level25Shader::RgbShift), 1.0f, rise); }),
	    new DelayAct(hold),
	    new SimpleAct([this, fall]() { rampShader(static_cast<int>(Level25Shader::RgbShift), 0.0f, fall); }),
	}));
}

void Level25Logic::launchNextCometWave()
{
	launchCometWave(_cometWaveIndex);
	// Cycles through patterns 0 to 4: after 4, (4 + 1) % 5 gives 0 again. The index moves on even
	// when no comet could be launched.
	_cometWaveIndex = (_cometWaveIndex + 1) % 5;
}

// Lines the idle comets up on an arc around the gravity point, placed by the hero's angle to it,
// and launches them. The pattern only changes how far out each one starts.
void Level25Logic::launchCometWave(int pattern)
{
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	const PhysicsWorld* physics = playerBody ? PhysicsWorld::of(playerBody) : nullptr;
	if (!playerBody || !physics)
		return;
	const b2Vec2 c = physics->getGravity();
	const float base = bodyAngleToPoint(playerBody, engine::Vec2(c.x, c.y), 3.14f);
	const int n = static_cast<int>(_comets.size());
	const int h = n / 2;
	int i = 0;
	for (BossPrincessComet* comet : _comets)
	{
		// A busy or null comet takes no slot, because i grows only on a launch, so the arc has no
		// gaps. n still counts the whole list.
		if (!comet || comet->getState() != BossPrincessComet::State::Idle)
			continue;
		int k = 0;
		// With eleven comets, n is 11 and h is 5. Pattern 0 goes from k = 11 down to 1, pattern 1
		// from 0 up to 10, patterns 2 and 3 alternate 2 and 4, and pattern 4 falls from 5 to 0 at
		// the middle and rises to 5 again.
		switch (pattern)
		{
		case 0: k = n - i; break;
		case 1: k = i; break;
		case 2: k = i % 2 == 0 ? 2 : 4; break;
		case 3: k = i % 2 == 0 ? 4 : 2; break;
		case 4: k = i < h ? h - i : i - h; break;
		default: break;
		}
		// Each step of k adds 42 to the radius: k = 0 gives 88, k = 2 gives 172 and k = 4 gives
		// 256.
		const float r = 88.0f + 42.0f * static_cast<float>(k);
		// 1.2076924 is five steps of 0.24153848, so the comet with i = 5 lies exactly at the base
		// angle and the others spread to both sides.
		const float a = static_cast<float>(i) * 0.24153848f + base - 1.2076924f;
		// Adds a quarter turn, by way of degrees, since a body at angle 0 stands straight above
		// the centre: a = 0 puts the comet at (c.x, c.y + r).
		const float direction = (a * 57.29578f + 90.0f) * 0.017453292f;
		comet->setTransform(c.x + r * std::cos(direction), c.y + r * std::sin(direction), a);
		comet->launch();
		++i;
	}
}

void Level25Logic::unlockEndAchievements()
{
	SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance();
	if (!achievements)
		return;
	achievements->unlock(29);
	// The second achievement comes on top of the first. Missing settings count as not hardcore.
	if (GameSettings* settings = GameSettings::getInstance(); settings && settings->isHardcore())
		achievements->unlock(36);
}

// Karma below 4 and above 8 both fall through to the empty ending, so 3 and 9 give the same video.
int Level25Logic::endingVideoForKarma(int karma)
{
	if (karma >= 4 && karma <= 6)
		return kVideoPeace;
	if (karma == 7 || karma == 8)
		return kVideoNewLight;
	return kVideoEmpty;
}

// The phase2 value is not stored, because applyMusicConfig ramps to it again from MusicConfig on
// loading.
ObjectState* Level25Logic::save()
{
	Json::Value state(Json::objectValue);
	state["MusicConfig"] = _musicConfig;
	state["PrincessMode"] = _princessMode;
	state["SlowMoMusicValue"] = _slowMoMusicValue;
	state["MusicVolume"] = _musicVolume;
	return new ObjectState(state, &getStateKey());
}

bool Level25Logic::load(ObjectState* state)
{
	// A null state becomes a null JSON value, which fails the object test and so leads to a fresh
	// start.
	const Json::Value record = state ? state->getState() : Json::Value();
	if (!record.isObject())
	{
		Logger::getInstance()->log("Level25Logic - the saved record is not an object: the level starts fresh");
		return true;
	}
	if (!_setUp)
	{
		// A copy is kept, so the record outlives the state it came from. A second early record
		// replaces the first.
		_pendingRecord = record;
		_hasPendingRecord = true;
		return true;
	}
	applyRecord(record);
	return true;
}

// Expects a JSON object, which load has checked. A field that is missing or of the wrong type
// falls back to its default: config 0, princess mode off, slow motion 0 and volume 1.
void Level25Logic::applyRecord(const Json::Value& record)
{
	_musicConfig = record["MusicConfig"].isInt() ? record["MusicConfig"].asInt() : 0;
	_princessMode = record["PrincessMode"].isBool() && record["PrincessMode"].asBool();
	applyMusicConfig(_musicConfig);
	// The screen comes back to its normal look after a reload.
	rampShader(static_cast<int>(Level25Shader::Vignette), 0.05f, 0.1f);
	rampShader(static_cast<int>(Level25Shader::Noise), 12.0f, 0.1f);
	rampShader(static_cast<int>(Level25Shader::Grayscale), 0.0f, 0.1f);
	rampShader(static_cast<int>(Level25Shader::Blur), defaultBlur(), 0.8f);
	const float slowMo = record["SlowMoMusicValue"].isNumeric() ? record["SlowMoMusicValue"].asFloat() : 0.0f;
	const float volume = record["MusicVolume"].isNumeric() ? record["MusicVolume"].asFloat() : 1.0f;
	rampMusicParameters(1.0f, slowMo, volume);
	// On a continue into the battle, resumeSavedBattle may later replace this state with the
	// teleport-out one.
	if (_other)
		_other->setState(new OtherBroStandingEmptyStateController());
}

// ---- small helpers ----

void Level25Logic::sendPlayerCommand(int id, void* argument)
{
	if (_player && _player->getCurrentState())
		_player->sendCommand(id, argument);
}

void Level25Logic::rampShader(int parameter, float target, float seconds)
{
	// Without shader effects the level plays the same, only unfiltered.
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<Level25Shader>(parameter), target, seconds);
}

void Level25Logic::setShader(int parameter, float value)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->setValue(static_cast<Level25Shader>(parameter), value);
}

float Level25Logic::defaultBlur() const
{
	// Without a world, 3 stands in as the normal blur.
	return _world ? _world->defaultBlur : 3.0f;
}

void Level25Logic::shake(float duration, float speed, float strength)
{
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::create(duration, speed, strength));
}

// Starts an endless shake and ends it through stopCamera, which stops whatever else is running on
// the camera node at that moment too.
void Level25Logic::shakeFor(float seconds, float speed, float strength)
{
	runAct(new SequenceAct({
	    new SimpleAct([this, speed, strength]() {
		    if (_cameraNode)
			    _cameraNode->runAction(PerlinShakeAction::createEndless(speed, strength));
	    }),
	    new DelayAct(seconds),
	    new SimpleAct([this]() { stopCamera(); }),
	}));
}

void Level25Logic::stopCamera()
{
	if (!_cameraNode)
		return;
	_cameraNode->stopAllActions();
	// A zoom pulse stopped mid-ease would leave the view shrunk or mirrored.
	if (_cameraZoomed)
	{
		_cameraNode->setScale(_cameraScale);
		_cameraZoomed = false;
	}
}

void Level25Logic::knockPlayerDown(bool backward, float push, float lie)
{
	if (!_player)
		return;
	if (backward)
		_player->fallBackward(push, lie);
	else
		_player->fallForward(push, lie);
}

bool Level25Logic::playerCanFall() const
{
	return _player && !_player->isDead() && !_player->isLying() && !_player->isFalling() &&
	       !_player->isTeleporting();
}
