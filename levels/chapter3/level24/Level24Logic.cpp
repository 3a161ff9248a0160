/*
 * Runs a level of fights and a spider gate that ends in a scripted encounter, where each stage
 * sets off the next. Entering the event body takes the input away and starts a dialogue, and 2.5 s
 * later forceAttack makes the player strike. That blow arrives in onFinishingBlow through a hook
 * replaced for it, the Other goes into its death state, and the end of that state calls
 * startEnding, which stops the level and plays a video. Until then bites on the bell work towards
 * the gate, and kills bring a slow motion.
 */
#include "levels/chapter3/level24/Level24Logic.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/StateFileStorage.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/scripted/OtherBroDeathEmptyStateController.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyStateController.h"
#include "content/WorldContent.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "level/creatures/ArmorMonsterSetup.h"
#include "creatures/flymonster/FlyMonster.h"
#include "level/creatures/FlyMonsterSetup.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "creatures/spider/Spider.h"
#include "level/creatures/SpiderLevelSetup.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/acts/SpawnAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter3/ChapterThreeScriptSteps.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "media/video/VideoScene.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/receivers/Bell.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/states/StandingStateController.h"
#include "player/states/attacks/PlayerKnifeStrongAttackStateController.h"
#include "player/states/scripted/PlayerHospitalFallStateController.h"
#include "level/dialogs/DialogLayer.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PerlinShakeAction.h"
#include "view/camera/PlayerCameraHandler.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/ParticlesBody.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

namespace
{
using Level24Shader = CommonShaderEffectHelper::Parameter;
constexpr int kLevel24FacingLeft = 1;
constexpr int kLevel24FacingRight = 2;
// The damage type that counts towards the spider gate; other blows on the bell only call the
// spiders.
constexpr int kLevel24SpiderBite = 16;
// Gate states from this one up count as opened when the level is set up.
constexpr int kLevel24GateOpening = 4;
constexpr int kLevel24KnifeSkin = 2;
constexpr int kLevel24VisionVideo = 2;
constexpr int kLevel24VideoThenNextLevel = 1;

// Takes the pointer by reference so that the caller's field becomes null as well; a second call
// then returns at once. The sound leaves the manager before it is deleted, so that no pointer to
// freed memory stays there.
void level24FreeSound(BaseSound*& sound)
{
	if (!sound)
		return;
	sound->stop();
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->removeSound(sound);
	delete sound;
	sound = nullptr;
}

void level24Restart(ParticlesBody* particles)
{
	if (particles)
		particles->resetSystem();
}
} // namespace

Level24Logic::Level24Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

Level24Logic::~Level24Logic()
{
	level24FreeSound(_music);
	level24FreeSound(_portalInSound);
	level24FreeSound(_portalDestroySound);
	if (_player)
	{
		// These lambdas capture this, whether set in setupLevel or in forceAttack, and must be
		// gone before the logic is.
		_player->hooks[Player::onKnifeStrongGroundHit] = nullptr;
		_player->hooks[Player::onKnifeWeakGroundHit] = nullptr;
	}
}

// Both hits and misses are remembered, while the cast is made afresh on each call: a missing
// object and one of another type both give null. The map does not own the objects.
template <typename T>
T* Level24Logic::findNamed(const std::string& name)
{
	// Looked up once: a missing object is named once, however many steps use it.
	auto known = _named.find(name);
	if (known == _named.end())
	{
		WorldObject* found = findNamedObject(name);
		known = _named.emplace(name, found).first;
	}
	return dynamic_cast<T*>(known->second);
}

void Level24Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	// Made before any callback can fire, because onFinishingBlow uses the ramp without testing it
	// for null.
	_slowmoMusicRamp = std::make_unique<TimeIncreaser>(1.0f, 0.0f, 1.0f);
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		_music = sounds->createSound("LEVEL_22_MUSIC", SoundGroup::Game);
		_music->setParameterValue("level_24", 1.0f);
		_music->start();
		// The two portal sounds are only prepared here; startEnding starts them, so they stay null
		// and silent when there is no sound manager.
		_portalInSound = sounds->createSound("PORTAL_IN", SoundGroup::Game);
		_portalDestroySound = sounds->createSound("PORTAL_DESTROY", SoundGroup::Game);
	}
	setupPlayerAppearance();
	// A blow on the bell calls these spiders to it.
	const std::vector<Spider*> spiders = collectSpiders(*this);
	// Copied element by element, since a vector of Spider pointers does not convert to one of
	// WorldObject pointers. onSpiderBellHit casts them back.
	setSpiders(std::vector<WorldObject*>(spiders.begin(), spiders.end()));
	setupSpiderBell();
	setupSpiderHandlers(*this);
	ArmorMonsterSetup::setupArmorMonsters(this);
	FlyMonsterSetup::setupFlyMonsters(this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	_otherCameraPoint = findNamed<BaseCameraPoint>("OtherCameraPoint");
	restoreDefaultControls();
	setupOther();
	setupCreatures();
	if (_player)
	{
		if (BodyMovementController* movement = _player->getMovementController())
			movement->facing = kLevel24FacingRight;
		_player->setState(new StandingStateController());
		_player->hooks[Player::onKnifeWeakGroundHit] = [this]() { onKnifeGroundHit(false); };
		// Only the strong hook is replaced later: forceAttack points it at onFinishingBlow for the
		// last blow.
		_player->hooks[Player::onKnifeStrongGroundHit] = [this]() { onKnifeGroundHit(true); };
	}
	// Both monsters get the same pair of reactions, and the strong blow uses larger values than
	// the weak one: 17.5 against 5.0 in the shake, and a longer shader rise. The camera is asked
	// for at each blow, so a missing one only drops the shake.
	for (const char* name : {"ArmorMonster1", "ArmorMonster2"})
		if (auto* monster = findNamed<ArmorMonster>(name))
		{
			monster->weakGroundHitCallback = [this]() {
				if (engine::Node* camera = getCameraNode())
					camera->runAction(PerlinShakeAction::create(0.1f, 5.0f, 1.2f));
				runShaderParamRise(0.1f, 0.2f, 0.1f);
			};
			monster->strongGroundHitCallback = [this]() {
				if (engine::Node* camera = getCameraNode())
					camera->runAction(PerlinShakeAction::create(0.1f, 17.5f, 1.2f));
				runShaderParamRise(0.2f, 0.3f, 0.2f);
			};
		}
	runAct(ChapterThreeScriptSteps::lightExitOpening(*this, std::string()));
}

// ---- the spider bell and its gate ----

void Level24Logic::setupSpiderBell()
{
	std::vector<EyeLock*> eyeLocks;
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		for (WorldObject* object : content->findObjectsByName("EyeLock"))
			if (auto* eyeLock = dynamic_cast<EyeLock*>(object))
				eyeLocks.push_back(eyeLock);
	if (eyeLocks.empty())
		Logger::getInstance()->log("Level24Logic - no object EyeLock: the spider gate opens from no bite");
	_spiderBell = findNamed<Bell>("SpiderBell");
	_spiderGate = findNamed<Gate>("SpiderGate");
	// A continue has restored the gate already: one the spiders opened stays open and its opener
	// counts as done, so a restored "opened" never sits beside a shut gate with no way through.
	const bool openedBefore = _spiderGate && _spiderGate->getState() >= kLevel24GateOpening;
	// A gate restored in state 3 is shut again, one in state 4 or above is left alone.
	if (_spiderGate && !openedBefore)
		_spiderGate->close();
	_eyeLockOpener = new SpiderEyeLockGateOpener(eyeLocks, 0);
	// onOpened is still empty here and is set only at the end, so marking the opener as done does
	// not open the gate a second time.
	_eyeLockOpener->setOpened(openedBefore);
	addLogicHandler(_eyeLockOpener);
	if (StateFileStorage* storage = getStateStorage())
		storage->addObject(_eyeLockOpener);
	// Set even when the gate or the eye locks are missing, because a blow on the bell must still
	// call the spiders.
	if (_spiderBell)
		_spiderBell->onStruck = [this](DamageInfo* info) { onSpiderBellHit(info); };
	_eyeLockOpener->onOpened = [this]() {
		if (_spiderGate)
			_spiderGate->open();
	};
}

void Level24Logic::onSpiderBellHit(DamageInfo* info)
{
	if (!info)
		return;
	// Only a spider's bite adds its damage to the opener, but each blow, the player's too, goes on
	// to the alarm below. A bite of 10 is therefore registered as 10 and also calls the spiders.
	if (info->getType() == kLevel24SpiderBite && _eyeLockOpener)
		_eyeLockOpener->registerHit(info->getDamage());
	// Without a body there is no place to call the spiders to; a bite has been counted by then all
	// the same.
	b2Body* bell = _spiderBell ? _spiderBell->getMainBody() : nullptr;
	if (!bell)
		return;
	// All spiders are sent to the position of the bell's body, not to whoever struck it.
	for (WorldObject* object : _spiders)
		if (auto* spider = dynamic_cast<Spider*>(object))
			spider->raiseAlarm(bell->GetPosition().x, bell->GetPosition().y);
}

// ---- combat ----

void Level24Logic::setupCreatures()
{
	// Without content the three lists stay empty, so the loops below and the shock wave have
	// nothing to work on.
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (content)
	{
		if (_player)
			_player->parts = findNamedParticles("PlayerParts");
		_headlessFastEnemies = content->findObjectsByType("HeadlessFast");
		_flyMonsters = content->findObjectsByType("FlyMonster");
		_armorMonsters = content->findObjectsByType("ArmorMonster");
	}
	// The lists come by type name, so the cast guards against an object of another class. Fliers
	// and armour monsters report through killedCallback, the fast headless through onDeath, and
	// all end in onCreatureKilled.
	for (WorldObject* object : _flyMonsters)
		if (auto* flier = dynamic_cast<FlyMonster*>(object))
			flier->killedCallback = [this]() { onCreatureKilled(); };
	for (WorldObject* object : _armorMonsters)
		if (auto* monster = dynamic_cast<ArmorMonster*>(object))
			monster->killedCallback = [this]() { onCreatureKilled(); };
	for (WorldObject* object : _headlessFastEnemies)
		if (auto* fast = dynamic_cast<HeadlessFast*>(object))
			fast->onDeath = [this]() { onCreatureKilled(); };
}

void Level24Logic::onKnifeGroundHit(bool heavy)
{
	ChapterThreeScriptSteps::knifeImpact(*this, heavy);
	// Only the strong blow sends a wave: the delay calls the tick for its 0.4 s and then the act
	// is over.
	if (heavy)
		runAct(new SequenceAct({new DelayAct(0.4f, [this](float) { shockWaveTick(); })}));
}

void Level24Logic::shockWaveTick()
{
	// The spiders are not among the targets, so a shock wave leaves them unharmed.
	ChapterThreeScriptSteps::shockWaveTick(_player, {&_headlessFastEnemies, &_flyMonsters, &_armorMonsters});
}

void Level24Logic::onCreatureKilled()
{
	runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
	// The music is handed over to be slowed with the game, unlike in onFinishingBlow, which passes
	// none and runs its own ramp.
	runSlowMotion(_music, 0.1f, 0.2f, 0.1f, 0.4f);
}

// ---- the Other ----

void Level24Logic::setupOther()
{
	if ((_other = findNamed<OtherBro>("Other")))
	{
		if (BodyMovementController* movement = _other->getMovementController())
			movement->facing = kLevel24FacingLeft;
		_other->setState(new OtherBroStandingEmptyStateController());
		_other->setBloodParticles(findNamedParticles("OtherBlood"));
	}
	if ((_otherEvent = findNamed<EventBody>("OtherEvent")))
		_otherEvent->enterHook = [this]() { onOtherEvent(); };
}

void Level24Logic::onOtherEvent()
{
	if (!_otherEvent || !_otherEvent->isActive())
		return;
	// Spends the trigger, so walking through it again does not restart the encounter, which would
	// hook and strike anew.
	_otherEvent->setActive(false);
	// The first step prepares the scene; then the dialogue and the timer run side by side. The
	// blow therefore falls 2.5 s after the dialogue begins, whether or not the talk is over.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_otherCameraPoint)
			    _otherCameraPoint->setActive(true);
		    if (_dialogLayer)
		    {
			    _dialogLayer->keepFrames = true;
			    _dialogLayer->showFrames();
		    }
		    if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		    {
			    shader->rampTo(Level24Shader::Vignette, 1.5f, 5.0f);
			    shader->rampTo(Level24Shader::Noise, 6.0f, 5.0f);
		    }
		    if (_player)
		    {
			    // The command to move right sits between two stops in the same step, so the player
			    // is not left walking. The strength is a local passed by address and is valid only
			    // during this step.
			    _player->stopMovement();
			    float strength = 1.0f;
			    ChapterThreeScriptSteps::sendCommand(_player, PlayerCommandId::MoveRight, &strength);
			    _player->stopMovement();
		    }
		    // Input stays off to the end of the level.
		    setPlayerControlEnabled(false);
	    }),
	    new SpawnAct({
	        new DialogAct(_dialogLayer, getDialog(scriptwords::level24::HERO_RAGE_OTHER)),
	        new SequenceAct({new DelayAct(2.5f), new SimpleAct([this]() { forceAttack(); })}),
	    }),
	}));
	// The link from the blow to the ending: onFinishingBlow puts the Other into its death state,
	// and the end of that state calls back here. Without the Other the ending is not reached this
	// way.
	if (_other)
		_other->onDeathEmptyFinished = [this]() { startEnding(); };
}

void Level24Logic::forceAttack()
{
	// Gives the view back to the camera that follows the player, after the encounter had switched
	// on the Other's camera point.
	if (PlayerCameraHandler* camera = getPlayerCameraHandler())
		setCameraHandler(camera);
	if (!_player)
		return;
	// Only the knife's strong blow raises the ground hit the encounter waits for: with another
	// weapon in hand, input off and no blow coming, the level would wait for ever.
	if (_player->getSkinMode() != kLevel24KnifeSkin)
		Logger::getInstance()->log("Level24Logic - the player does not hold the knife: its strong blow is forced all the same");
	_player->setState(new PlayerKnifeStrongAttackStateController());
	// Takes the place of the hook from setupLevel, so this blow goes to onFinishingBlow alone and
	// brings neither the usual impact nor a shock wave.
	_player->hooks[Player::onKnifeStrongGroundHit] = [this]() { onFinishingBlow(); };
}

void Level24Logic::onFinishingBlow()
{
	// No music is passed, because the act below drives the "slowmo" parameter itself and two
	// sources would fight over it.
	runSlowMotion(nullptr, 0.2f, 0.2f, 0.2f, 0.3f);
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::create(0.1f, 17.5f, 1.2f));
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
	{
		shader->rampTo(Level24Shader::Blur, 35.0f, 1.5f);
		shader->rampTo(Level24Shader::Grayscale, 0.5f, 1.5f);
	}
	if (_other)
		_other->setState(new OtherBroDeathEmptyStateController());
	// The ramp is started anew, then moved on by each update until it reaches 1. The value is
	// written before the test, so the music also receives the final one: at 0.5 it is written and
	// the act goes on, at 1.0 it is written and the act ends. Without music the ramp still runs
	// out.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { _slowmoMusicRamp->start(1.0f, 0.0f, 1.0f); }),
	    new ConditionAct([this](float dt) {
		    _slowmoMusicRamp->update(dt);
		    if (_music)
			    _music->setParameterValue("slowmo", _slowmoMusicRamp->getValue());
		    return _slowmoMusicRamp->getValue() >= 1.0f;
	    }),
	}));
}

void Level24Logic::startEnding()
{
	if (_endingRunning)
		return;
	// Keeps a second end of the death state from starting another ending; it is not cleared in
	// this class.
	_endingRunning = true;
	// The fixed delays add up to 2 + 2.5 + 0.5 + 3 = 8 s, with the dialogue's own length on top.
	// From the player's fall to the stop of the level it is 6 s. Objects are looked at when their
	// step runs, so a missing one drops its effect but not the timing.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_other)
			    level24Restart(_other->getDeadAura());
	    }),
	    new DelayAct(2.0f),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level24::OTHER_EXCUSE)),
	    new SimpleAct([this]() {
		    if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
			    shader->rampTo(Level24Shader::Vignette, 4.5f, 7.0f);
		    // An endless shake: no later step of this sequence stops it, so it goes on beneath the
		    // flash.
		    if (engine::Node* camera = getCameraNode())
			    camera->runAction(PerlinShakeAction::createEndless(12.0f, 2.2f));
		    if (_portalInSound)
			    _portalInSound->start();
		    if (_player)
			    _player->setState(new PlayerHospitalFallStateController());
	    }),
	    new DelayAct(2.5f),
	    new SimpleAct([this]() {
		    if (_other)
			    level24Restart(_other->getFinalAura());
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    // The sound and the white flash share one step so that they start together; the 3 s
		    // that follow let both play before the level stops.
		    if (_portalDestroySound)
			    _portalDestroySound->start();
		    if (_frontLayer)
			    _frontLayer->flashWhiteTo(0.2f, 4.0f, 0.2f, 1.0f, true);
	    }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() {
		    // The vision video leads on to the next level.
		    PlayReport::get().noteFinished();
		    // The level is stopped before the video begins, so the two do not run over each other.
		    stopLevel();
		    if (VideoScene* video = getVideoScene())
			    video->play(kLevel24VisionVideo, kLevel24VideoThenNextLevel);
	    }),
	}));
}
