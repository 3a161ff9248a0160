/*
 * Finds the level's objects by name, hangs callbacks on them and lets those callbacks start timed
 * acts. Objects that are not found have their part of the script left out. The music runs apart
 * from this: the trigger body and a load pick a configuration, which sets a ramp going, and a
 * driver act copies the ramp's value into the sound. The light walls follow the colour the painter
 * settles on, while the gas tubes' blasts shake the camera and the long one also throws the hero.
 * The music configuration is the whole of the saved level state.
 */
#include "levels/chapter2/level13/Level13Logic.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBreakableDoorHandler.h"
#include "creatures/dog/DogHandler.h"
#include "level/creatures/DogLevelSetup.h"
#include "level/creatures/HeadlessSetup.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "levels/tools/PainterPuzzle.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/breakables/BreakableDoor.h"
#include "objects/cowardly/Church.h"
#include "objects/doors/Gate.h"
#include "objects/draggables/DogPile.h"
#include "objects/gas/GasTube.h"
#include "objects/gas/LongGasTube.h"
#include "objects/lights/LightWall.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/setpieces/Painter.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"

#include <json/json.h>

namespace
{
using Level13Shader = CommonShaderEffectHelper::Parameter;
constexpr int kLevel13GasTubeAchievement = 15;
// Seconds between starting the endless camera shake and stopping it, the same for both gas tubes.
constexpr float kLevel13BlastShake = 0.4f;
// Painter colours the light walls answer to.
constexpr int kLevel13Blue = 0;
constexpr int kLevel13Green = 2;
constexpr int kLevel13Red = 4;
// Indices into _lightWalls; they have to keep the order of the names array in setupPainter.
enum Level13Wall : size_t
{
	LeftWall = 0,
	RightWall = 1,
	Up1Wall = 2,
	Up2Wall = 3
};
} // namespace

Level13Logic::Level13Logic(BaseLevelWorld* world) : TwoChapterPlanetLevelLogic(world) {}

// The logic owns its music. The sound leaves the manager before the delete, so the manager is not
// left with a pointer to freed memory.
Level13Logic::~Level13Logic()
{
	if (_musicSound)
	{
		_musicSound->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_musicSound);
		delete _musicSound;
		_musicSound = nullptr;
	}
}

// The order matters in two places: the ramp is made before the driver act and applyMusicConfig use
// it, and the doors are found before the dogs, because the first dog's handler is given the first
// door.
void Level13Logic::setupLevel()
{
	TwoChapterPlanetLevelLogic::setupLevel();
	setupChurchCrows();
	setupTeleports();
	setupSpineLift();
	setupPlayerAppearance();
	if (SoundManager* sounds = SoundManager::getInstance())
		_musicSound = sounds->createSound("LEVEL_13_MUSIC", SoundGroup::Game);
	if (_musicSound)
		_musicSound->start();
	// The driver reads the ramp without a null check, so it must exist before the act runs. Its
	// existence is also how applyMusicConfig tells that the set-up has come this far.
	_musicRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	// The driver never finishes: it runs for the level's whole life.
	runAct(new ConditionAct([this](float dt) { return updateMusicParameter(dt); }));
	// A "MusicConfig" loaded before this point was only kept: the level starts quiet.
	applyMusicConfig(0);
	HeadlessSetup::setupHeadlessEnemies(this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	restoreDefaultControls();
	setupPainter();
	setupDogPile();
	setupGasTubes();
	setupBreakableDoors();
	setupDogs();
	_musicEventBody = findNamed<EventBody>("MusicEventBody");
	if (_musicEventBody)
		_musicEventBody->enterHook = [this]() { onMusicEventBody(); };
	_gate = findNamed<Gate>("Gate");
	if (_gate)
		_gate->setClosed();
	setupAct2Props();
}

// ---- music ----

bool Level13Logic::updateMusicParameter(float dt)
{
	// Advances the ramp first, then reads it, so the sound gets this update's value. The value is
	// kept in _musicValue as the starting point for the next ramp.
	_musicRamp->update(dt);
	_musicValue = _musicRamp->getValue();
	if (_musicSound)
		_musicSound->setParameterValue("level13", _musicValue);
	return false;
}

void Level13Logic::applyMusicConfig(int config)
{
	_musicConfig = config;
	// Loaded before the set-up made the ramp: the number is kept and the set-up decides.
	if (!_musicRamp)
		return;
	// Both ramps start from the present value, so a change in the middle of a ramp makes no jump:
	// configuration 0 at a value of 0.6 goes from 0.6 down to 0 over 1 s.
	if (config == 0)
		_musicRamp->start(1.0f, _musicValue, 0.0f);
	else if (config == 1)
		_musicRamp->start(2.0f, _musicValue, 1.0f);
}

// The body is switched off first, so that walking through it again does not restart the ramp.
void Level13Logic::onMusicEventBody()
{
	if (_musicEventBody)
		_musicEventBody->setActive(false);
	applyMusicConfig(1);
}

// Stores the configuration number and not the ramp's value: after a load the music ramps again
// towards the configuration's level from wherever it stands.
ObjectState* Level13Logic::save()
{
	Json::Value state(Json::objectValue);
	state["MusicConfig"] = _musicConfig;
	return new ObjectState(state, &getStateKey());
}

bool Level13Logic::load(ObjectState* state)
{
	// A null state becomes a JSON null, which fails the isObject test and takes the logging path.
	// The value is const, so looking up a missing key gives null instead of adding the key.
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject() && value["MusicConfig"].isInt())
		applyMusicConfig(value["MusicConfig"].asInt());
	else
		logSkipped("a level state without MusicConfig keeps the music as it is");
	// An unusable state still counts as loaded; the log line is its only trace.
	return true;
}

// ---- the painter and the light walls ----

void Level13Logic::setupPainter()
{
	auto* painter = findNamed<Painter>("Painter");
	if (!painter)
		return;
	// A painter a continue brought back keeps its colour; only a fresh one starts white.
	if (painter->getPainterState() < 0)
		painter->setWhite();
	// The sky pointer is captured by the colour callback below, so it is looked up once here and
	// not on each colour change.
	auto* skyBody = findNamed<DefaultWorldObject>("SkyBody");
	SpriteBodyImage* sky = skyBody ? skyBody->findSprite("Sky1") : nullptr;
	if (skyBody && !sky)
		logSkipped("SkyBody has no sprite Sky1: the sky keeps its colour");
	painter->onColor = [sky](int red, int green, int blue) { PainterPuzzle::tintSky(sky, red, green, blue); };
	if (auto* button = findNamed<ButtonCatcher>("ButtonPainter"))
	{
		button->setOn();
		button->onPushedOn = [painter](ButtonCatcher*) { PainterPuzzle::advancePainter(painter); };
	}
	// Same order as Level13Wall, since updateLightWalls picks walls by those indices. A wall that
	// is not found stays null and is skipped there.
	const char* const names[] = {"LeftLightWall", "RightLightWall", "Up1LightWall", "Up2LightWall"};
	for (size_t i = 0; i < _lightWalls.size(); ++i)
		_lightWalls[i] = findNamed<LightWall>(names[i]);
	painter->onStep = [this](Painter* settled) { updateLightWalls(settled); };
}

// Closes all four walls before opening the ones that match, so nothing stays open from the
// previous colour. With state 2 the left and first upper walls open while the right and second
// upper stay solid; a null painter counts as -1 and leaves all of them solid.
void Level13Logic::updateLightWalls(Painter* painter)
{
	for (LightWall* wall : _lightWalls)
		if (wall)
			wall->setSolid();
	auto open = [this](size_t index) {
		if (_lightWalls[index])
			_lightWalls[index]->setPassable();
	};
	switch (painter ? painter->getPainterState() : -1)
	{
	case kLevel13Green:
		open(LeftWall);
		open(Up1Wall);
		break;
	case kLevel13Red:
		open(RightWall);
		break;
	case kLevel13Blue:
		open(Up2Wall);
		break;
	default:
		break;
	}
}

// ---- the dog pile ----

void Level13Logic::setupDogPile()
{
	auto* pile = findNamed<DogPile>("DogPile");
	const std::array<RopeDeadDog*, 3> ropes{findNamed<RopeDeadDog>("RopeToCut1"), findNamed<RopeDeadDog>("RopeToCut2"),
	                                        findNamed<RopeDeadDog>("RopeToCut3")};
	// The ropes are captured by value, because the local array is gone by the time the pile falls.
	if (pile)
		pile->onFallen = [this, ropes](DogPile*) { onDogPileFallen(ropes); };
}

void Level13Logic::onDogPileFallen(const std::array<RopeDeadDog*, 3>& ropes)
{
	runAct(new SequenceAct({
	    new SimpleAct([this, ropes]() { cutRope(ropes[0]); }),
	    new DelayAct(0.2f),
	    new SimpleAct([this, ropes]() { cutRope(ropes[1]); }),
	    new DelayAct(0.2f),
	    new SimpleAct([this, ropes]() { cutRope(ropes[2]); }),
	}));
}

void Level13Logic::cutRope(RopeDeadDog* rope)
{
	if (!rope || !rope->getCutJoint())
		return;
	rope->destroyJoint(rope->getCutJoint());
	// Clearing the pointer makes a second call return early, so the joint is not destroyed twice
	// and the crack is not played again.
	rope->setCutJoint(nullptr);
	rope->playSound("DOG_BONE_CRACK", true);
}

// ---- the gas tubes ----

void Level13Logic::setupGasTubes()
{
	auto* explosion = findNamed<PhysicsParticles>("GasTubeExplosion");
	if (auto* tube = findNamed<GasTube>("GasTube1"))
	{
		tube->setExplosionParticles(explosion);
		tube->onExploded = [this](GasTube*) { onGasTubeExploded(); };
	}
	auto* longExplosion = findNamed<PhysicsParticles>("LongGasTubeExplosion");
	_longGasTube = findNamed<LongGasTube>("LongGasTube");
	if (_longGasTube)
	{
		_longGasTube->setExplosionParticles(longExplosion);
		_longGasTube->onExploded = [this](LongGasTube*) { onLongGasTubeExploded(); };
	}
}

// The shake has no end of its own, so the sequence must reach stopCameraActions 0.4 s later.
void Level13Logic::onGasTubeExploded()
{
	SteamAchievementsManager::getInstance()->unlock(kLevel13GasTubeAchievement);
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startEndlessCameraShake(10.0f, 2.0f); }),
	    new DelayAct(kLevel13BlastShake),
	    new SimpleAct([this]() { stopCameraActions(); }),
	}));
}

void Level13Logic::onLongGasTubeExploded()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() { runLongGasTubeBlast(); }),
	    new DelayAct(kLevel13BlastShake),
	    new SimpleAct([this]() { stopCameraActions(); }),
	}));
}

// Throws the hero away from the bomb: facing it he falls backward, with his back to it forward.
// Without a movement controller he counts as not facing it. The shake, the slow motion and the
// shader pulse run even when the hero or the bomb is missing.
void Level13Logic::runLongGasTubeBlast()
{
	b2Body* bomb = _longGasTube ? _longGasTube->getBombBody() : nullptr;
	if (_player && bomb)
	{
		const int side = _player->getDirectionTo(bomb);
		BodyMovementController* movement = _player->getMovementController();
		const bool inFront = movement && side == movement->facing;
		if (inFront)
			_player->fallBackward(8.0f, 2.0f);
		else
			_player->fallForward(8.0f, 2.0f);
	}
	startEndlessCameraShake(10.0f, 2.0f);
	// The music is passed along with the slow motion.
	runSlowMotion(_musicSound, 0.2f, 0.2f, 0.2f, 0.3f);
	runShaderParamRise(0.2f, 0.3f, 0.2f);
}

// ---- doors and dogs ----

void Level13Logic::setupBreakableDoors()
{
	auto* firstParticles = findNamed<PhysicsParticles>("FirstBreakableDoorParticles");
	auto* secondParticles = findNamed<PhysicsParticles>("SecondBreakableDoorParticles");
	_firstBreakableDoor = findNamed<BreakableDoor>("FirstBreakableDoor");
	if (_firstBreakableDoor)
	{
		_firstBreakableDoor->setExplosionParticles(firstParticles);
		_firstBreakableDoor->onBroken = []() {};
	}
	_secondBreakableDoor = findNamed<BreakableDoor>("SecondBreakableDoor");
	if (_secondBreakableDoor)
		_secondBreakableDoor->setExplosionParticles(secondParticles);
}

void Level13Logic::setupDogs()
{
	// A handler is made only when both the dog and the player exist, as it is given both. It is
	// registered twice: with the storage for its saved state and with the logic to be run.
	_dog1 = findNamed<Dog>("Dog1");
	if (_dog1 && _player)
	{
		bindDogEffects(*this, _dog1);
		_dog1Handler = new DogBreakableDoorHandler(_dog1, _player, _firstBreakableDoor);
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(_dog1Handler);
		addLogicHandler(_dog1Handler);
	}
	_dog2 = findNamed<Dog>("Dog2");
	if (_dog2 && _player)
	{
		bindDogEffects(*this, _dog2);
		_dog2Handler = new DogHandler(_dog2, _player);
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(_dog2Handler);
		addLogicHandler(_dog2Handler);
	}
}

// ---- the end ----

void Level13Logic::finishLevel()
{
	if (_endStarted)
		return;
	// Set before the act starts, so a repeated call while the ending runs does not ring the bells
	// or ramp the shaders again.
	_endStarted = true;
	// All of this happens in one step: the bells ring as the darkening begins, not after its 2 s.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    setControlMode(0);
		    if (_church && _church->getAura())
			    _church->getAura()->resetSystem();
		    rampShader(static_cast<int>(Level13Shader::Vignette), 1.5f, 2.0f);
		    rampShader(static_cast<int>(Level13Shader::Noise), 6.0f, 2.0f);
		    rampShader(static_cast<int>(Level13Shader::Grayscale), 0.5f, 2.0f);
		    if (_church)
			    _church->ringBells();
	    }),
	}));
}
