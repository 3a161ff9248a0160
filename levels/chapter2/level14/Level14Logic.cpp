/*
 * Wires the level's named objects together with callbacks, some of which start timed acts.
 * Lowering the cage door ends the barking and sends the dogs out; the lever drives the shocker,
 * the button the pit bridge, the stone the island bridge and the painter's colour the light wall.
 * Dog sequences go through runDogAct, so that a load can cancel those still waiting before it
 * starts new ones. The music is a ramp chosen by a configuration and copied into the sound by a
 * driver act. The zombie's fate decides between two achievements, checked at its death and at the
 * finish.
 */
#include "levels/chapter2/level14/Level14Logic.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "bosses/larva/BossLarva.h"
#include "bosses/larva/states/BossLarvaLieStateController.h"
#include "content/WorldContent.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBarkStateController.h"
#include "creatures/dog/DogHandler.h"
#include "level/creatures/DogLevelSetup.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessEvent.h"
#include "level/creatures/HeadlessSetup.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/FrontLayer.h"
#include "levels/tools/PainterPuzzle.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/cowardly/Church.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/damagers/Shocker.h"
#include "objects/doors/KageDoor.h"
#include "objects/explosives/Dynamite2.h"
#include "objects/lights/LightWall.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/pits/PitBridge.h"
#include "objects/receivers/SacuraStone.h"
#include "objects/setpieces/Painter.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "content/statistics/GameStatistics.h"
#include "view/camera/PlayerCameraHandler.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/behaviours/CustomBeforeAfterPlayerActionBehavior.h"

#include <box2d/box2d.h>
#include <json/json.h>

namespace
{
using Level14Shader = CommonShaderEffectHelper::Parameter;
// This achievement and the next exclude each other: before unlocking one, the code checks that the
// other has not been achieved.
constexpr int kLevel14NotKillZombie = 16;
constexpr int kLevel14KillZombie = 17;
constexpr int kLevel14Green = 2;
// The behaviour state releaseCageDogs gives to the dogs' handlers; until then they are set to
// Idle.
constexpr int kLevel14DogHunts = 7;
// Distance in physics world units between the blast body and the hero's main body. The test is
// strict, so at exactly 14.5 he is not thrown.
constexpr float kLevel14BlastReach = 14.5f;
} // namespace

Level14Logic::Level14Logic(BaseLevelWorld* world) : TwoChapterPlanetLevelLogic(world) {}

// The sound is owned here: it is stopped, taken out of the manager and only then deleted, so the
// manager keeps no dangling pointer.
Level14Logic::~Level14Logic()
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

// The ramp comes before the driver act, which uses it unchecked, and before applyMusicConfig,
// which does nothing but store the number without it. The caged dogs are collected before
// setupAct2Props, as afterAct2Props makes them bark.
void Level14Logic::setupLevel()
{
	TwoChapterPlanetLevelLogic::setupLevel();
	setupChurchCrows();
	setupTeleports();
	setupSpineLift();
	setupPlayerAppearance();
	// Level 14 plays level 13's music.
	if (SoundManager* sounds = SoundManager::getInstance())
		_musicSound = sounds->createSound("LEVEL_13_MUSIC", SoundGroup::Game);
	_musicRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	runAct(new ConditionAct([this](float dt) { return updateMusicParameter(dt); }));
	if (_musicSound)
		_musicSound->start();
	applyMusicConfig(0);
	setupCageDogs();
	HeadlessSetup::setupHeadlessEnemies(this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	restoreDefaultControls();
	setupLarva();
	setupKageDoor();
	setupIslandBridge();
	setupCorpseWall();
	setupImportantHeadless();
	_musicEventBody = findNamed<EventBody>("MusicEvent");
	if (_musicEventBody)
		_musicEventBody->enterHook = [this]() { onMusicEvent(); };
	setupDynamite();
	setupPainter();
	setupShockerAndBridge();
	setupAct2Props();
}

// ---- music and the saved state ----

bool Level14Logic::updateMusicParameter(float dt)
{
	_musicRamp->update(dt);
	_musicValue = _musicRamp->getValue();
	if (_musicSound)
		_musicSound->setParameterValue("level14", _musicValue);
	// False keeps the act going, so the sound follows the ramp for as long as the level runs.
	return false;
}

// Configuration 0 fades to 0 over 0.5 s and 1 rises to 1 over 4 s, each from the present value: a
// switch to 0 at 0.6 falls from 0.6 without a jump. Other numbers are stored and saved but start
// no ramp. A number that arrives before the set-up made the ramp is replaced by the set-up's own
// 0.
void Level14Logic::applyMusicConfig(int config)
{
	_musicConfig = config;
	if (!_musicRamp)
		return;
	if (config == 0)
		_musicRamp->start(0.5f, _musicValue, 0.0f);
	else if (config == 1)
		_musicRamp->start(4.0f, _musicValue, 1.0f);
}

void Level14Logic::onMusicEvent()
{
	// Switched off so that a second pass does not start the rise again.
	if (_musicEventBody)
		_musicEventBody->setActive(false);
	applyMusicConfig(1);
}

ObjectState* Level14Logic::save()
{
	Json::Value state(Json::objectValue);
	state["_larvaDiveDown"] = _larvaDiveDown;
	state["_doCageDogsBark"] = _doCageDogsBark;
	state["MusicConfig"] = _musicConfig;
	return new ObjectState(state, &getStateKey());
}

// Each key is optional: one that is missing or of the wrong type keeps the present value. The bark
// flag must be read before the dog acts are rebuilt, because it decides whether the barking starts
// again. The result is true even for an unusable state.
bool Level14Logic::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject())
	{
		logSkipped("a level state that is no object keeps the level as it is");
		return true;
	}
	if (value["_larvaDiveDown"].isBool())
		_larvaDiveDown = value["_larvaDiveDown"].asBool();
	if (value["_doCageDogsBark"].isBool())
		_doCageDogsBark = value["_doCageDogsBark"].asBool();
	// Every dog sequence still waiting belongs to the time before the reload.
	for (BaseAct* act : _dogActs)
		removeLogicHandler(act);
	// Emptied together with the removals, so the next load does not try to remove the same acts
	// again.
	_dogActs.clear();
	if (_doCageDogsBark)
		startCageDogsBarking();
	if (value["MusicConfig"].isInt())
		applyMusicConfig(value["MusicConfig"].asInt());
	return true;
}

// ---- the caged dogs and the cage door ----

void Level14Logic::setupCageDogs()
{
	// Missing dogs leave no gap in the list. The delays go by list position, so without CageDog2
	// the third dog takes the second one's turn.
	for (const char* name : {"CageDog1", "CageDog2", "CageDog3"})
		if (Dog* dog = findNamed<Dog>(name))
			_cageDogs.push_back(dog);
	// Without a player there are no handlers and so no release, but the dogs are already in the
	// list and can still bark.
	if (!_player)
		return;
	for (Dog* dog : _cageDogs)
	{
		auto* handler = new DogHandler(dog, _player);
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(handler);
		addLogicHandler(handler);
		bindDogEffects(*this, dog);
		handler->setBehaviourState(DogHandler::Idle);
		_cageDogHandlers.push_back(handler);
	}
}

// Runs a dog sequence and keeps it in _dogActs until it ends. The act is entered in the set after
// runAct, so it must not finish inside that call, or it would stay in the set for good; the
// sequences used here begin with a delay of at least 0.5 s.
void Level14Logic::runDogAct(BaseAct* act)
{
	runAct(act);
	// A finished sequence is forgotten, so a reload only cancels the ones still waiting.
	act->onFinished = [this, act]() {
		// Erased first, so the set no longer names the act when the handler list gives it up.
		_dogActs.erase(act);
		removeLogicHandler(act);
	};
	_dogActs.insert(act);
}

// Staggers the barking by half a second per dog: three dogs start after 1.0, 1.5 and 2.0 s. Each
// sequence can be cancelled by a load until it has run.
void Level14Logic::startCageDogsBarking()
{
	for (size_t i = 0; i < _cageDogs.size(); ++i)
	{
		Dog* dog = _cageDogs[i];
		runDogAct(new SequenceAct({
		    new DelayAct(1.0f + 0.5f * static_cast<float>(i)),
		    new SimpleAct([dog]() { dog->setState(new DogBarkStateController()); }),
		}));
	}
}

void Level14Logic::afterAct2Props()
{
	startCageDogsBarking();
}

void Level14Logic::setupKageDoor()
{
	_kageDoor = findNamed<KageDoor>("KageDoor");
	if (!_kageDoor)
		return;
	_kageDoor->moveToLowerLimit();
	// Attached after the starting move is ordered, so a report made during that call would not let
	// the dogs out.
	_kageDoor->lowerLimitCallback = [this]() { onKageDoorLowered(); };
}

void Level14Logic::onKageDoorLowered()
{
	// Cleared so that a state saved from now on does not start the barking again when it is
	// loaded.
	_doCageDogsBark = false;
	releaseCageDogs();
}

// The dogs go out one by one, after 0.5, 1.0 and 1.5 s for three handlers.
void Level14Logic::releaseCageDogs()
{
	for (size_t i = 0; i < _cageDogHandlers.size(); ++i)
	{
		DogHandler* handler = _cageDogHandlers[i];
		runDogAct(new SequenceAct({
		    new DelayAct(0.5f + 0.5f * static_cast<float>(i)),
		    new SimpleAct([handler]() { handler->setBehaviourState(kLevel14DogHunts); }),
		}));
	}
}

// ---- the zombie and the larva ----

void Level14Logic::setupImportantHeadless()
{
	_importantHeadless = findNamed<Headless>("ImportantHeadless");
	if (_importantHeadless)
		_importantHeadless->onDeath = [this]() { onImportantHeadlessKilled(); };
}

// Once the sparing achievement is held, the kill changes nothing here: no unlock, no karma and no
// save. Otherwise the state is saved at once, after the karma has been added.
void Level14Logic::onImportantHeadlessKilled()
{
	SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance();
	if (achievements->isAchieved(kLevel14NotKillZombie))
		return;
	achievements->unlock(kLevel14KillZombie);
	if (GameStatistics* statistics = GameStatistics::getInstance())
		statistics->addKarma("KillZombie", 1);
	saveState();
}

// Counterpart of onImportantHeadlessKilled for a zombie still alive at the end. A missing zombie
// earns nothing, and neither does a living one if the kill was already achieved, for example in an
// earlier run.
void Level14Logic::applyZombieRuleAtFinish()
{
	if (!_importantHeadless || _importantHeadless->getStateId() == HeadlessStateId::Dead)
		return;
	SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance();
	if (!achievements->isAchieved(kLevel14KillZombie))
		achievements->unlock(kLevel14NotKillZombie);
}

void Level14Logic::setupLarva()
{
	_larvaDiveDownBody = findNamed<EventBody>("LarvaDiveDown");
	_larva = findNamed<BossLarva>("Larva");
	if (_larva)
		_larva->setState(new BossLarvaLieStateController());
	if (_larvaDiveDownBody)
		_larvaDiveDownBody->enterHook = [this]() { onLarvaDiveDownBody(); };
}

// Sends the larva down once; _larvaDiveDown is saved and blocks later entries.
void Level14Logic::onLarvaDiveDownBody()
{
	if (_larvaDiveDown || !_larva)
		return;
	// Undoes what onLarvaDivedUnder did. A load can set the flag back to false after a finished
	// dive, and the larva would then still be inactive, hidden and out of the entity manager.
	_larva->setActive(true);
	if (SkeletonAnimationBody* skeleton = _larva->getSkeleton())
		skeleton->setVisible(true);
	EntityManager::getInstance()->add(_larva);
	_larvaDiveDown = true;
	_larva->commandDiveDown();
	_larva->onDiveDownComplete = [this]() { onLarvaDivedUnder(); };
}

// The larva is put away, not deleted: the pointer stays valid for another dive after a load.
void Level14Logic::onLarvaDivedUnder()
{
	if (!_larva)
		return;
	_larva->setActive(false);
	if (SkeletonAnimationBody* skeleton = _larva->getSkeleton())
		skeleton->setVisible(false);
	EntityManager::getInstance()->remove(_larva);
}

// ---- the painter's wall ----

void Level14Logic::setupPainter()
{
	auto* painter = findNamed<Painter>("Painter");
	if (!painter)
		return;
	// A continue has already started the painter's change into its saved colour.
	if (painter->getPainterState() < 0)
		painter->setBlue();
	auto* skyBody = findNamed<DefaultWorldObject>("SkyBody");
	SpriteBodyImage* sky = skyBody ? skyBody->findSprite("Sky1") : nullptr;
	if (skyBody && !sky)
		logSkipped("SkyBody has no sprite Sky1: the sky keeps its colour");
	if (sky)
		sky->setColor(engine::Color3B(205, 209, 255));
	painter->onColor = [sky](int red, int green, int blue) { PainterPuzzle::tintSky(sky, red, green, blue); };
	if (auto* button = findNamed<ButtonCatcher>("ButtonPainter"))
	{
		button->setOn();
		button->onPushedOn = [painter](ButtonCatcher*) { PainterPuzzle::advancePainter(painter); };
	}
	LightWall* wall = findNamed<LightWall>("LeftLightWall");
	painter->onStep = [this, wall](Painter* settled) { updateLightWall(wall, settled); };
}

// Made solid first, so the wall closes again as soon as the painter settles on a colour other than
// state 2. A null painter also leaves it solid.
void Level14Logic::updateLightWall(LightWall* wall, Painter* painter)
{
	if (!wall)
		return;
	wall->setSolid();
	if (painter && painter->getPainterState() == kLevel14Green)
		wall->setPassable();
}

// ---- the shocker, the pit bridge, the dynamite, the island bridge, the corpse wall ----

void Level14Logic::setupShockerAndBridge()
{
	// The lever and the shocker form a loop: turning the lever on starts the shocker, and the
	// shocker's finish turns the lever off again. The callbacks test the other object when they
	// run, so either may be missing.
	_shockLever = findNamed<Lever>("ShockLever");
	if (_shockLever)
		_shockLever->setOff();
	auto* sparks = findNamed<PhysicsParticles>("Sparks");
	_shocker = findNamed<Shocker>("Shocker");
	if (_shocker)
	{
		_shocker->sparksParticles = sparks;
		_shocker->dischargeCallback = [this]() { onShock(); };
		_shocker->finishedCallback = [this]() {
			if (_shockLever)
				_shockLever->turnOff();
		};
	}
	if (_shockLever)
	{
		_shockLever->onTurnedOn = [this]() {
			if (_shocker)
				_shocker->turnOn();
		};
		auto behaviour = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
		// The lever can be used only while the shocker is off, which prevents a second start
		// during a discharge. Without a shocker it cannot be used at all.
		behaviour->condition = [this]() { return canUseShockLever(); };
		_shockLever->behaviour = std::move(behaviour);
	}
	_bridgeButton = findNamed<PrismaticButton>("BridgeButton");
	_pitBridge = findNamed<PitBridge>("PitBridge");
	if (_bridgeButton)
	{
		_bridgeButton->onPushed = [this](PrismaticButton*) { onBridgeButtonPressed(); };
		_bridgeButton->onReleased = [this](PrismaticButton*) { onBridgeButtonReleased(); };
	}
}

bool Level14Logic::canUseShockLever() const
{
	return _shocker && !_shocker->isOn();
}

void Level14Logic::onShock()
{
	runShaderParamRise(0.2f, 0.3f, 0.2f);
	if (_frontLayer)
		_frontLayer->flashWhiteTo(0.2f, 0.4f, 0.2f, 0.6f, false);
}

// Orders a lowering unless the bridge is in state 0 or 1, and the release orders a raising unless
// it is in 2 or 3. So a press in state 2 lowers it and a release in state 1 raises it, while
// repeated presses give no second order.
void Level14Logic::onBridgeButtonPressed()
{
	if (!_pitBridge || _pitBridge->getState() == 0 || _pitBridge->getState() == 1)
		return;
	_pitBridge->lower();
}

void Level14Logic::onBridgeButtonReleased()
{
	if (!_pitBridge || _pitBridge->getState() == 2 || _pitBridge->getState() == 3)
		return;
	_pitBridge->raise();
}

void Level14Logic::setupDynamite()
{
	_dynamite = findNamed<Dynamite2>("Dynamite");
	if (!_dynamite)
		return;
	// The shake started by the blast is endless and has to be stopped here, 0.4 s later.
	_dynamite->onExploded = [this]() {
		runAct(new SequenceAct({
		    new SimpleAct([this]() { runDynamiteBlast(); }),
		    new DelayAct(0.4f),
		    new SimpleAct([this]() { stopCameraActions(); }),
		}));
	};
}

// Throws the hero only if he is alive and in reach: at 14 units he falls, at 15 he does not. He
// falls away from the blast, backward when facing it and forward otherwise. The camera shakes in
// either case.
void Level14Logic::runDynamiteBlast()
{
	b2Body* blast = _dynamite ? _dynamite->getBodyInfo("ExplosionBody").first : nullptr;
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (blast && body && !_player->isDead() &&
	    (blast->GetPosition() - body->GetPosition()).Length() < kLevel14BlastReach)
	{
		BodyMovementController* movement = _player->getMovementController();
		if (movement && _player->getDirectionTo(blast) == movement->facing)
			_player->fallBackward(1.0f, 1.0f);
		else
			_player->fallForward(1.0f, 1.0f);
	}
	startEndlessCameraShake(12.0f, 1.0f);
}

void Level14Logic::setupIslandBridge()
{
	_sacuraStone = findNamed<SacuraStone>("SacuraStone");
	_islandBridge = findNamed<PlayerPlatform>("IslandBridge");
	if (_islandBridge)
	{
		// The bridge is told that it stands at its start and is then sent to its end; lighting the
		// stone calls it back to the start.
		_islandBridge->onReachedStart();
		_islandBridge->moveToEnd();
	}
	if (_sacuraStone)
		_sacuraStone->onLit = [this]() {
			if (_islandBridge)
				_islandBridge->moveToStart();
		};
}

void Level14Logic::setupCorpseWall()
{
	auto* bones = findNamed<PhysicsParticles>("CorpseBones");
	_corpseWall = findNamed<CorpseWall>("CorpseWall");
	if (!_corpseWall)
		return;
	_corpseWall->setBonesParticles(bones);
	// The grab hands the camera back through onCorpseWallGrab.
	_corpseWall->onEatingPlayer = [this]() { onCorpseWallGrab(); };
}

void Level14Logic::onCorpseWallGrab()
{
	// The wall's own camera hold ends: the player camera follows again.
	setCameraHandler(getPlayerCameraHandler());
}

// ---- the end ----

void Level14Logic::finishLevel()
{
	if (_endStarted)
		return;
	// Set before anything else, so a repeated call neither judges the zombie twice nor starts a
	// second ending.
	_endStarted = true;
	// Judged at the call itself, before the act that takes control away and rings the bells.
	applyZombieRuleAtFinish();
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    setControlMode(0);
		    if (_church && _church->getAura())
			    _church->getAura()->resetSystem();
		    // The three ramps run side by side over 4 s, and the bells ring as they begin.
		    rampShader(static_cast<int>(Level14Shader::Vignette), 1.5f, 4.0f);
		    rampShader(static_cast<int>(Level14Shader::Noise), 6.0f, 4.0f);
		    rampShader(static_cast<int>(Level14Shader::Grayscale), 0.5f, 4.0f);
		    if (_church)
			    _church->ringBells();
	    }),
	}));
}
