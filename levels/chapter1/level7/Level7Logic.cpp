/*
 * Runs the level's script from the opening to the last flash. setupLevel finds the named objects
 * and hangs callbacks on the boss, the catchers, their buttons and the comet; from then on those
 * callbacks drive the fight. A catch starts the battle, a button push overloads the catcher, and
 * its explosion takes a life from the boss. The push at the last life starts the final grab, which
 * leads through the fall and the crawl to the ending. Timed steps are sequences of acts, and three
 * flags guard the checkpoint, the grab and the ending.
 */
#include "levels/chapter1/level7/Level7Logic.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "bosses/moon/BossMoon.h"
#include "bosses/moon/BossMoonComet.h"
#include "bosses/moon/BossMoonCometBoom.h"
#include "bosses/moon/BossMoonEvent.h"
#include "bosses/moon/CatcherBossMoonProcessHandler.h"
#include "bosses/moon/states/BossMoonAttackCatcherStateController.h"
#include "bosses/moon/states/BossMoonFallingStateController.h"
#include "bosses/moon/states/BossMoonTakeDamageStateController.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter1/level7/BossMoonHandler.h"
#include "levels/chapter1/level7/Level7GrabbedState.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "media/vibration/ControllerVibration.h"
#include "objects/batteries/BatteryFactoryObject.h"
#include "objects/moons/Catcher.h"
#include "objects/scenery/AnimatedGrass.h"
#include "objects/spikes/Spike.h"
#include "objects/switches/ButtonCatcher.h"
#include "platform/skeleton/Event.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateController.h"
#include "player/PlayerStateTypeId.h"
#include "player/states/CustomStateController.h"
#include "player/states/FallStateController.h"
#include "player/states/StandingStateController.h"
#include "player/states/climbing/CrawlingRightStateController.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "level/dialogs/DialogLayer.h"
#include "view/camera/BaseCameraHandler.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PlayerCameraHandler.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/WorldObjectProperties.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <cfloat>
#include <cmath>

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

constexpr int kAchievementMoonKiller = 10;
constexpr int kFacingLeft = 1;
constexpr int kFacingRight = 2;
constexpr int kInventoryCarried = 2;
constexpr int kFactoryOpenedEmpty = 4;
// These four are compared with Catcher::getState and must stay in step with the ids it returns,
// like the boss ids below with getStateId.
constexpr int kCatcherWait = 1;
constexpr int kCatcherOverload = 3;
constexpr int kCatcherOff = 2;
constexpr int kCatcherHold = 7;
constexpr int kBossSleep = 2;
constexpr int kBossAwake = 3;
constexpr int kBossGrowl = 4;
// The three distances are in physics world units, as they are compared with lengths between body
// positions.
constexpr float kOtherWalkStop = 7.0f;
constexpr float kCometKnockDown = 10.0f;
constexpr float kCometShake = 20.0f;
// Other stands on the player's circle about the planet, a sixth of a half turn away.
constexpr float kOtherOffset = 0.5235988f;

void level7Log(const std::string& line)
{
	Logger::getInstance()->log("Level7Logic - " + line);
}

// Tells whether a catcher is in a state where a smash may free the boss from it; the two smash
// handlers skip the release in any other state.
bool catcherCanLetGo(int state)
{
	return state == kCatcherWait || state == kCatcherOverload || state == kCatcherOff || state == kCatcherHold;
}
} // namespace

Level7Logic::Level7Logic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

// The vibration is stopped here because startShake leaves it running until someone stops it, and
// the level may be torn down in the middle of a shake.
Level7Logic::~Level7Logic()
{
	SoundManager::freeSound(_mainMusic);
	SoundManager::freeSound(_battleMusic);
	SoundManager::freeSound(_endingMusic);
	if (_bossVibration)
		_bossVibration->stop();
}

template <typename T>
T* Level7Logic::findNamed(const std::string& name)
{
	// Two misses are told apart: an object of the wrong kind is logged here, while an absent one
	// gives null without a line from this method. Callers must take null in both cases.
	WorldObject* object = findNamedObject(name);
	T* found = dynamic_cast<T*>(object);
	if (object && !found)
		level7Log(name + " is not of the kind the script needs: its steps are skipped");
	return found;
}

// Null has two sources: a catcher that is not in the map, and one that setupCatchers stored with a
// null button because none matched its id.
ButtonCatcher* Level7Logic::getButtonOf(Catcher* catcher) const
{
	auto found = _catcherButtons.find(catcher);
	return found == _catcherButtons.end() ? nullptr : found->second;
}

CatcherBossMoonProcessHandler* Level7Logic::getHandlerOf(Catcher* catcher) const
{
	auto found = _catcherHandlers.find(catcher);
	return found == _catcherHandlers.end() ? nullptr : found->second;
}

// Drops the command when the player is missing or has no state yet, so a state must be set before
// commanding a fresh player. Callers pass the address of a local as value, so it is good only for
// the length of the call.
void Level7Logic::sendCommand(Player* player, int id, float* value)
{
	if (player && player->getCurrentState())
		player->sendCommand(id, value);
}

// A missing player, or one without a state, counts as not dead, so a false answer does not prove
// that _player may be used.
bool Level7Logic::isPlayerDead() const
{
	return _player && _player->getCurrentState() &&
	       _player->getCurrentState()->getStateType() == PlayerStateTypeId::Dead;
}

void Level7Logic::rampShader(int parameter, float target, float seconds)
{
	// Without shader effects the level plays the same, only unfiltered.
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<Shader>(parameter), target, seconds);
}

void Level7Logic::setShader(int parameter, float value)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->setValue(static_cast<Shader>(parameter), value);
}

// Does nothing before the battle music is created, which lets load call it ahead of setupLevel.
void Level7Logic::setBattleTransition(float value)
{
	if (_battleMusic)
		_battleMusic->setParameterValue("transition", value);
}

// ---- set-up ----

void Level7Logic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	// The hero's record keeps the way his picture faced, not the way he walks: a continue turns
	// him back to it, or his first step would flip him round.
	if (isContinued() && _player && _player->getSkeleton() && _player->getMovementController())
		_player->getMovementController()->facing = _player->getSkeleton()->getScaleX() < 0.0f ? kFacingLeft : kFacingRight;
	setupPlayerAppearance();
	restoreDefaultControls();
	// The boss must be found before setupCatchers, which builds a process handler for each catcher
	// only when _boss is set. The spikes must be listed before setSpikesCommanded further down, or
	// it would walk an empty list.
	setupBossMoon();
	setupSpikes();
	setupCatcherButtons();
	setupBatteryFactory();
	setupCatchers();
	setupGrass();
	setupOther();
	setupComet();
	// The opening turns the hero out of the light to the left; a continue leaves him as he was kept.
	if (!isContinued())
	{
		float one = 1.0f;
		sendCommand(_player, PlayerCommandId::MoveLeft, &one);
	}
	// Made after setupBossMoon since it hangs on the boss's body; without a body it stays null and
	// the shakes move the camera alone.
	if (_boss && _boss->getMainBody())
		_bossVibration =
		    _boss->createVibrationOnBody(_boss->getMainBody(), FLT_MAX, false, 10000.0f, 10000.0f, 10000.0f, 10000.0f);
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		// Three tracks are created now but only the main one plays. The battle and ending tracks
		// are held stopped until startBattle and beginFinalGrab start them.
		_mainMusic = sounds->createSound("LEVEL_7_MAIN", SoundGroup::Game);
		if (_mainMusic)
			_mainMusic->start();
		_battleMusic = sounds->createSound("LEVEL_7_BATTLE", SoundGroup::Game);
		_endingMusic = sounds->createSound("LEVEL_7_ENDING", SoundGroup::Game);
		if (_battleMusic)
			_battleMusic->stop();
		if (_endingMusic)
			_endingMusic->stop();
	}
	// Registered once they exist, so the storage is never given a null track.
	if (StateFileStorage* storage = getStateStorage())
		for (BaseSound* music : {_battleMusic, _endingMusic, _mainMusic})
			if (music)
				storage->addObject(music);
	// A continue at the boss's last life: what the load could not reach yet is applied now.
	if (_checkpointBeforeFinalGrab)
		setSpikesCommanded(true);
	// Comes last because its acts use the player, the shaders and the storage that the steps above
	// have prepared.
	runIntro();
}

void Level7Logic::runIntro()
{
	// A continue brings the hero back where his checkpoint kept him, on his feet and in play: the
	// light he first steps out of belongs to the level's opening only.
	if (isContinued())
		return;
	setPlayerControlEnabled(false);
	const float rest = _world ? _world->defaultBlur : 3.0f;
	// The waits add up to 4 s: the aura bursts at 2.0, the hero emerges at 2.5, the dust bursts at
	// 3.0, and control returns at 4.0. The shader ramps begin at 2.5 and last 1.5 s, so they end
	// just as control comes back.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_player)
		    {
			    if (BodyMovementController* movement = _player->getMovementController())
				    movement->facing = kFacingLeft;
			    _player->setState(new PlayerLightExitStateController());
		    }
		    setShader(static_cast<int>(Shader::Blur), 35.0f);
		    setShader(static_cast<int>(Shader::Vignette), 1.5f);
		    setShader(static_cast<int>(Shader::Noise), 6.0f);
		    setShader(static_cast<int>(Shader::Grayscale), 0.5f);
	    }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { sendCommand(_player, PlayerCommandId::LightAuraBurst, nullptr); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this, rest]() {
		    rampShader(static_cast<int>(Shader::Blur), rest, 1.5f);
		    rampShader(static_cast<int>(Shader::Vignette), 0.05f, 1.5f);
		    rampShader(static_cast<int>(Shader::Noise), 12.0f, 1.5f);
		    rampShader(static_cast<int>(Shader::Grayscale), 0.0f, 1.5f);
		    sendCommand(_player, PlayerCommandId::EmergeFromLight, nullptr);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { sendCommand(_player, PlayerCommandId::LightDustBurst, nullptr); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() {
		    // The light exit gives no input back by itself.
		    setPlayerControlEnabled(true);
		    // Saved after control is given back, so the opening's checkpoint is not taken with the
		    // hero's input still shut off.
		    if (StateFileStorage* storage = getStateStorage())
			    storage->save();
	    }),
	}));
}

void Level7Logic::setupBossMoon()
{
	_bossViewPoint = findNamed<PlayerViewPoint>("BossViewPoint");
	_boss = findNamed<BossMoon>("BossMoon");
	if (_boss)
	{
		// These are the callbacks in force before the first catch; onCatcherHit is replaced later
		// by onFirstSmashHit or onSmashHit. They hold this as a bare pointer, so the logic must
		// live as long as the boss can call them.
		_boss->onCatcherHit = [this]() { timedShake(0.3f); };
		_boss->onGroundHit = [this]() { timedShake(0.1f); };
		_boss->onShot = [this]() { launchComet(); };
		_boss->onEat = [this]() { onBossEat(); };
	}
	_bossCameraPoint = findNamed<BaseCameraPoint>("BossMoonCameraPoint");
}

void Level7Logic::setupSpikes()
{
	// Emptied first, so a second set-up does not list a spike twice and command it twice.
	_spikes.clear();
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByType("Spike"))
		if (auto* spike = dynamic_cast<Spike*>(object))
			_spikes.push_back(spike);
}

void Level7Logic::setupCatcherButtons()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	// A continue keeps the buttons, like the factory and the catchers, as they were saved.
	if (isContinued())
		return;
	for (WorldObject* object : content->findObjectsByType("ButtonCatcher"))
		if (auto* button = dynamic_cast<ButtonCatcher*>(object))
			button->setOff();
}

void Level7Logic::setupBatteryFactory()
{
	_batteryFactory = findNamed<BatteryFactoryObject>("BatteryFactory");
	if (_batteryFactory && !isContinued())
		_batteryFactory->setClosed();
}

// Pairs each catcher with its button and, when there is a boss, with a handler that reports
// catches and releases. The fight later looks both up through getButtonOf and getHandlerOf. A
// missing button or boss only cuts the wiring that needs it.
void Level7Logic::setupCatchers()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	_catchers.clear();
	for (WorldObject* object : content->findObjectsByName("Catcher"))
		if (auto* catcher = dynamic_cast<Catcher*>(object))
			_catchers.push_back(catcher);
	// Without one the moon cannot be caught.
	if (_catchers.empty())
		ContentMiss::report(getMissOwner(), ContentMiss::kObject, "Catcher");
	_battery = findNamed<InventoryObject>("Battery");
	auto* particles = findNamed<PhysicsParticles>("CatcherParticles");
	for (Catcher* catcher : _catchers)
	{
		catcher->setExplosionParticles(particles);
		if (!isContinued())
			catcher->switchOff();
		const WorldObjectProperties* properties = catcher->getMainProperties();
		// The catcher's own baseObjectId picks the button: a catcher with id 12 is wired to the
		// ButtonCatcher with id 12. A catcher without properties asks for -1.
		const int id = properties ? properties->baseObjectId : -1;
		auto* button = dynamic_cast<ButtonCatcher*>(content->findObjectByTypeAndId(id, "ButtonCatcher"));
		if (!button)
			level7Log("no ButtonCatcher " + std::to_string(id) + ": its catcher cannot be overloaded");
		_catcherButtons[catcher] = button;
		if (button)
		{
			button->onPushedOn = [this, catcher](ButtonCatcher* pushed) { onCatcherButtonPressed(catcher, pushed); };
			// A push on an unlit button only plays its push.
			button->onPushedOff = nullptr;
		}
		// Set before the check for the boss, so it is wired even without one; onCatcherExploded
		// then returns at once.
		catcher->onExplosionStarted = [this, catcher, button]() { onCatcherExploded(catcher, button); };
		if (!_boss)
			continue;
		auto* handler = new CatcherBossMoonProcessHandler(catcher, _boss);
		handler->onCatch = [this, button](Catcher* caught, BossMoon*) { onBossCaught(caught, button); };
		// However the handler lets the boss go, the button goes dark with it, so a lit button goes
		// with a held boss.
		handler->onRelease = [button](Catcher*, BossMoon*) {
			if (button)
				button->setOff();
		};
		// Registered with the storage as well as the logic, so a catch can be part of a saved
		// state.
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(handler);
		addLogicHandler(handler);
		_catcherHandlers[catcher] = handler;
	}
}

void Level7Logic::setupGrass()
{
	_grass.clear();
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByType("AnimatedGrass"))
		if (auto* grass = dynamic_cast<AnimatedGrass*>(object))
			_grass.push_back(grass);
}

// Takes the second player out of play until the ending: hidden, disabled, out of the entity
// manager and with its bodies off. placeOther and showOther undo these steps, so anything added
// here needs its counterpart there.
void Level7Logic::setupOther()
{
	_other = findNamed<Player>("Other");
	if (!_other)
		return;
	_other->setWorld(_world);
	if (SkeletonAnimationBody* skeleton = _other->getSkeleton())
		skeleton->setSkin("Dream_shovel");
	if (engine::Node* node = _other->getMainNode())
		node->setVisible(false);
	_other->enabled = false;
	if (EntityManager* entities = EntityManager::peekInstance())
		entities->remove(_other);
	// Every body of it, its hit bodies too: nothing of the moon's may reach it before the ending.
	setOtherBodiesEnabled(false);
}

// Switches whole bodies, not fixtures: a disabled Box2D body is neither simulated nor collided
// with. Entries without a body are passed over.
void Level7Logic::setOtherBodiesEnabled(bool on)
{
	if (!_other)
		return;
	for (const WorldObject::BodyInfo& info : _other->getBodies())
		if (info.first)
			info.first->SetEnabled(on);
}

void Level7Logic::setupComet()
{
	auto* particles = findNamed<PhysicsParticles>("CometBoomParticles");
	_comet = findNamed<BossMoonComet>("BossMoonComet");
	_cometBoom = findNamed<BossMoonCometBoom>("BossMoonCometBoom");
	if (_cometBoom)
		_cometBoom->setParticles(particles);
	if (_comet)
		_comet->onImpact = [this]() { onCometImpact(); };
}

// ---- shared helpers ----

void Level7Logic::startShake()
{
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::createEndless(12.0f, 2.2f));
	if (_bossVibration)
		_bossVibration->start();
}

void Level7Logic::stopShake()
{
	// Stops whatever runs on the camera node, not just the shake, so a zoom or pan started on it
	// is cut short too. Overlapping shakes also end together: one of 0.5 s begun at 0 and one of
	// 0.3 s begun at 0.1 both stop at 0.4.
	if (_cameraNode)
		_cameraNode->stopAllActions();
	if (_bossVibration)
		_bossVibration->stop();
}

void Level7Logic::timedShake(float seconds)
{
	runAction(engine::Sequence::create(engine::CallFunc::create([this]() { startShake(); }),
	                                   engine::DelayTime::create(seconds),
	                                   engine::CallFunc::create([this]() { stopShake(); }), nullptr));
}

// t1 and t3 are the lengths of the rise and the fall, and t2 is the wait before the fall is asked
// for. That wait runs from the start of the rise, not from its end: with 0.3, 0.2, 0.1 the fall is
// asked for at 0.2 s.
void Level7Logic::flashRgbShift(float t1, float t2, float t3)
{
	runAct(new SequenceAct({
	    new SimpleAct([this, t1]() { rampShader(static_cast<int>(Shader::RgbShift), 1.0f, t1); }),
	    new DelayAct(t2),
	    new SimpleAct([this, t3]() { rampShader(static_cast<int>(Shader::RgbShift), 0.0f, t3); }),
	}));
}

bool Level7Logic::isBossHeldByCatcher() const
{
	for (const auto& entry : _catcherHandlers)
		if (entry.second && entry.second->isCaught())
			return true;
	return false;
}

// Turning off does more than end the commands' start: it sends the spikes down. load may call this
// before setupSpikes has filled the list, which is why setupLevel repeats the call.
void Level7Logic::setSpikesCommanded(bool on)
{
	for (Spike* spike : _spikes)
	{
		if (on)
			spike->startCommands();
		else
			spike->moveDown();
	}
}

// The shared blow effect for a lost life and for the kill: a shader dip and rise, slow motion that
// takes the battle music along, and a short camera shake that ends by itself.
void Level7Logic::hitDip()
{
	runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
	runShaderParamRise(0.2f, 0.3f, 0.2f);
	runSlowMotion(_battleMusic, 0.2f, 0.2f, 0.2f, 0.3f);
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::create(0.1f, 17.5f, 1.2f));
}

void Level7Logic::bendGrass(b2Body* body)
{
	if (!body)
		return;
	for (AnimatedGrass* grass : _grass)
		grass->onCollision(body, nullptr);
}

// ---- the fight ----

void Level7Logic::onBossCaught(Catcher* catcher, ButtonCatcher* button)
{
	reactToCatch(catcher);
	// Read after reactToCatch, which sorts the same state id for its own choice. An awake or
	// sleeping boss stops here: the catch may begin the battle, but the button stays unlit and no
	// checkpoint is made.
	const int state = _boss ? _boss->getStateId() : 0;
	if (state == kBossAwake || state == kBossSleep)
		return;
	if (button)
		button->setOn();
	if (_boss && _boss->getLife() == 1)
	{
		// Raised before the save, so that the saved state carries it and a continue returns to the
		// last life with the spikes commanded. A dead player still gets the flag but no save, or
		// the checkpoint would bring him back dead.
		_checkpointBeforeFinalGrab = true;
		if (!isPlayerDead())
			if (StateFileStorage* storage = getStateStorage())
				storage->save();
	}
}

// Splits catches in two. While the boss is awake or growling, the catch opens the battle; any
// later one gives the music a 0.2 s swell and points the smash callback at this catcher.
void Level7Logic::reactToCatch(Catcher* catcher)
{
	const int state = _boss ? _boss->getStateId() : 0;
	if (state == kBossAwake || state == kBossGrowl)
	{
		startBattle(catcher);
		return;
	}
	setBattleTransition(1.0f);
	runAct(new SequenceAct({
	    new DelayAct(0.2f),
	    new SimpleAct([this]() { setBattleTransition(0.0f); }),
	}));
	if (_boss)
	{
		// Bound anew at each catch, because the callback carries the catcher that holds the boss
		// now. The attack's end callback is cleared so that nothing from the first smash is left
		// on it.
		_boss->onCatcherHit = [this, catcher]() { onSmashHit(catcher); };
		_boss->onCatcherAttackFinished = nullptr;
	}
}

// Swaps the music and arms the two growl callbacks. The catcher is carried along in the second
// one, since the first smash must hit the catcher that made this catch.
void Level7Logic::startBattle(Catcher* catcher)
{
	if (_mainMusic)
		_mainMusic->stop();
	setBattleTransition(0.0f);
	if (_battleMusic)
		_battleMusic->start();
	if (_boss)
	{
		_boss->onGrowl = [this]() { onBossGrowl(); };
		_boss->onGrowlFinished = [this, catcher]() { onBossGrowlFinished(catcher); };
	}
}

void Level7Logic::onBossGrowl()
{
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
	// Has no stop of its own: the shake lasts until onBossGrowlFinished ends it, either directly
	// or through startFirstSmash.
	startShake();
}

void Level7Logic::onBossGrowlFinished(Catcher* catcher)
{
	// Made once even if the growl comes again: a second handler would send the boss each turn and
	// attack twice. It is held back until now so that the moon does not fight before its growl is
	// over.
	if (!_bossHandler && _boss && _player)
	{
		_bossHandler = new BossMoonHandler(_boss, _player);
		addLogicHandler(_bossHandler);
	}
	// The boss may have slipped free during the growl. Still held, it smashes the catcher and
	// startFirstSmash ends the shake; free, it goes straight into flight.
	if (isBossHeldByCatcher())
	{
		if (_bossVibration)
			_bossVibration->stop();
		startFirstSmash(catcher);
		return;
	}
	stopShake();
	if (_boss)
	{
		_boss->onCatcherAttackFinished = nullptr;
		_boss->setFlyState();
	}
	if (_frontLayer)
		_frontLayer->flashWhite(0.2f);
}

void Level7Logic::startFirstSmash(Catcher* catcher)
{
	if (_boss)
	{
		_boss->setState(new BossMoonAttackCatcherStateController());
		_boss->onCatcherHit = [this, catcher]() { onFirstSmashHit(catcher); };
		_boss->onCatcherAttackFinished = [this]() {
			if (_frontLayer)
				_frontLayer->flashWhite(0.2f);
			// Kept as the last statement, since clearing the callback may destroy the closure that
			// is running; nothing captured should be used after it.
			if (_boss)
				_boss->onCatcherAttackFinished = nullptr;
		};
	}
	stopShake();
}

// The first smash knocks the player over, shakes for half a second and frees the boss if the
// catcher's state allows it. A battery used in the catcher goes back to the factory. The catcher
// must not be null here.
void Level7Logic::onFirstSmashHit(Catcher* catcher)
{
	int side = 0;
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	b2Body* bossBody = _boss ? _boss->getMainBody() : nullptr;
	if (playerBody && bossBody)
	{
		// Measures the boss along the player's local x axis, giving 1 for left and 2 for right, as
		// facing does. With an upright player at x = 10 and the boss at x = 4 it is -6, so side 1,
		// and a player facing left has it in front of him. Naught or a missing body leaves side 0.
		const float projection =
		    b2Dot(bossBody->GetPosition() - playerBody->GetPosition(), playerBody->GetTransform().q.GetXAxis());
		side = projection < 0.0f ? 1 : projection > 0.0f ? 2 : 0;
	}
	BodyMovementController* movement = _player ? _player->getMovementController() : nullptr;
	const bool sameSide = movement && side == movement->facing;
	runAct(new SequenceAct({
	    new SimpleAct([this, sameSide]() {
		    if (_player && !isPlayerDead())
			    _player->setState(new FallStateController(sameSide, 0.0f, 1.0f));
		    startShake();
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { stopShake(); }),
	}));
	bendGrass(bossBody);
	if (catcherCanLetGo(catcher->getState()))
	{
		if (ButtonCatcher* button = getButtonOf(catcher))
			button->setOff();
		if (CatcherBossMoonProcessHandler* handler = getHandlerOf(catcher))
			handler->onCatcherExploded();
		// Taken out of the catcher before the factory is given it, so the battery is not held in
		// two places. One the player is carrying is left in his hands.
		if (_battery && catcher->isItemUsed(_battery))
			catcher->takeBackItem(_battery);
		if (_battery && _battery->getState() != kInventoryCarried && _batteryFactory)
		{
			_batteryFactory->close();
			_batteryFactory->applyItem(_battery);
		}
	}
	// This smash happens once; the next catch sets onSmashHit in its place.
	if (_boss)
		_boss->onCatcherHit = nullptr;
}

// Moves the battery from the catcher to the factory, but only while the factory stands open and
// empty and this catcher really has it. The state is tested before close, which would change it.
void Level7Logic::returnBatteryFrom(Catcher* catcher)
{
	if (!_battery || !_batteryFactory || _batteryFactory->getState() != kFactoryOpenedEmpty ||
	    !catcher->isItemUsed(_battery))
		return;
	catcher->takeBackItem(_battery);
	_batteryFactory->close();
	_batteryFactory->applyItem(_battery);
}

void Level7Logic::onSmashHit(Catcher* catcher)
{
	timedShake(0.5f);
	// Done before the state check below, so the battery can return even when the catcher does not
	// let the boss go.
	returnBatteryFrom(catcher);
	bendGrass(_boss ? _boss->getMainBody() : nullptr);
	if (!catcherCanLetGo(catcher->getState()))
		return;
	if (ButtonCatcher* button = getButtonOf(catcher))
		button->setOff();
	if (CatcherBossMoonProcessHandler* handler = getHandlerOf(catcher))
		handler->onCatcherExploded();
}

// A push counts only while the catcher is in the hold state; otherwise the button is switched off
// again. With more than one life left the catcher overloads at once. At the last life
// startFinalGrab takes over and overloads it later.
void Level7Logic::onCatcherButtonPressed(Catcher* catcher, ButtonCatcher* button)
{
	if (catcher->getState() != kCatcherHold)
	{
		if (button)
			button->setOff();
		return;
	}
	if (!_boss || _boss->getLife() != 1)
	{
		catcher->overload();
		return;
	}
	if (_dialogLayer)
		_dialogLayer->showFrames();
	startFinalGrab(catcher);
}

void Level7Logic::onCatcherExploded(Catcher* catcher, ButtonCatcher* button)
{
	if (!_boss)
		return;
	// The one place where the script takes a life. From 2 it falls to 1: the music moves to
	// transition 2 and the boss takes damage. From 1 it falls to 0: onBossKilled follows after 0.4
	// s, and neither the damage state nor the battery's return is reached.
	_boss->setLife(_boss->getLife() - 1);
	if (button)
		button->setOff();
	flashRgbShift(0.3f, 0.2f, 0.1f);
	if (_boss->getLife() <= 0)
	{
		runAct(new SequenceAct({
		    new DelayAct(0.4f),
		    new SimpleAct([this]() { onBossKilled(); }),
		}));
		return;
	}
	if (_boss->getLife() == 1)
		setBattleTransition(2.0f);
	hitDip();
	_boss->setState(new BossMoonTakeDamageStateController());
	returnBatteryFrom(catcher);
}

void Level7Logic::launchComet()
{
	b2Body* bossBody = _boss ? _boss->getMainBody() : nullptr;
	b2Body* cometBody = _comet ? _comet->getMainBody() : nullptr;
	if (!bossBody || !cometBody)
		return;
	const b2Vec2 centre = bossBody->GetWorldCenter();
	const PhysicsWorld* world = PhysicsWorld::of(bossBody);
	const b2Vec2 gravity = world ? world->getGravity() : b2Vec2(0.0f, 0.0f);
	// getGravity is used as a point, the centre the comet falls to. The quarter turn makes the
	// body's local down axis point there: with the boss at (0, 100) and the centre at (0, 0),
	// atan2 gives -90 degrees, and adding 90 leaves the comet upright. The body is placed before
	// reset, so the flight starts at the boss.
	cometBody->SetTransform(centre, std::atan2(gravity.y - centre.y, gravity.x - centre.x) + 1.5707964f);
	_comet->reset();
}

void Level7Logic::onCometImpact()
{
	b2Body* cometBody = _comet ? _comet->getMainBody() : nullptr;
	if (!cometBody)
		return;
	// The blast, the shake and the colour flash come at any distance, even with the player dead.
	// The boom is armed for 0.5 s and then disarmed, so a player arriving later is not struck by
	// it.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    b2Body* body = _comet ? _comet->getMainBody() : nullptr;
		    if (_cometBoom && body)
		    {
			    _cometBoom->place(body->GetPosition().x, body->GetPosition().y, body->GetAngle());
			    _cometBoom->explode();
		    }
		    startShake();
		    flashRgbShift(0.3f, 0.2f, 0.1f);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    if (_cometBoom)
			    _cometBoom->disarm();
		    stopShake();
	    }),
	}));
	bendGrass(cometBody);
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	if (!playerBody || isPlayerDead())
		return;
	// Both limits belong to the nearer band: above 20 nothing reaches the player, from just above
	// 10 up to 20 he is shaken, and at 10 or less he falls. So 15 shakes him and 10 knocks him
	// down.
	const float distance = (cometBody->GetPosition() - playerBody->GetPosition()).Length();
	if (distance > kCometShake)
		return;
	if (distance > kCometKnockDown)
	{
		_player->shake(0.4f);
		return;
	}
	BodyMovementController* movement = _player->getMovementController();
	// The blast throws him away from the comet: backward when he faces it, forward when his back
	// is to it or he has no movement controller.
	if (movement && _player->getDirectionTo(cometBody) == movement->facing)
		_player->fallBackward(8.0f, 2.0f);
	else
		_player->fallForward(8.0f, 2.0f);
	runSlowMotion(_battleMusic, 0.1f, 0.2f, 0.1f, 0.4f);
}

void Level7Logic::onBossEat()
{
	// The boss must really have this player in its grip; an eat that closed on nothing leaves him
	// unhurt.
	if (!_boss || !_player || _boss->getGrabbedPlayer() != _player)
		return;
	if (BaseSound* sound = _boss->getEatPlayerSound())
		sound->start();
	sendCommand(_player, PlayerCommandId::Crush, nullptr);
	runShaderParamRise(0.2f, 0.3f, 0.2f);
	runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
}

// ---- the final grab, the fall and the ending ----

void Level7Logic::startFinalGrab(Catcher* catcher)
{
	if (_finalGrabStarted)
		return;
	// Stays set until load clears it, so further pushes during the sequence cannot start a second
	// grab.
	_finalGrabStarted = true;
	// Set before the sequence sends FinalGrab, or the boss could close its hand with nobody
	// listening.
	if (_boss)
		_boss->onFinalGrab = [this]() { onFinalGrab(); };
	// The overload waits 1.5 s so that the grab comes before the explosion that takes the last
	// life. Half a second later, at 2.0 s, the player's camera takes over again.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { beginFinalGrab(); }),
	    new DelayAct(1.5f),
	    new SimpleAct([catcher]() { catcher->overload(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { setCameraHandler(getPlayerCameraHandler()); }),
	}));
}

void Level7Logic::beginFinalGrab()
{
	if (_battleMusic)
		_battleMusic->stop();
	if (_endingMusic)
		_endingMusic->start();
	setPlayerControlEnabled(false);
	// The base handler is set first, so that the player's camera handler is not in charge during
	// the zoom and pan below.
	setCameraHandler(getBaseCameraHandler());
	if (_boss)
		_boss->sendEvent(BossMoonEvent::FinalGrab);
	b2Body* bossBody = _boss ? _boss->getMainBody() : nullptr;
	if (_cameraNode && bossBody)
	{
		_cameraNode->runAction(engine::ScaleTo::create(0.4f, 0.75f));
		// The boss's position is read once, so the pan heads for where it stands now and does not
		// follow it.
		_cameraNode->runAction(
		    engine::MoveTo::create(7.0f, metersToPixels(bossBody->GetPosition().x, bossBody->GetPosition().y)));
	}
}

void Level7Logic::onFinalGrab()
{
	// Null when the player or the boss is missing, so past the check _player can be used without
	// another test.
	CustomStateController* grabbed = Level7GrabbedState::create(_player, _boss);
	if (!grabbed)
		return;
	float half = 0.5f;
	// A short half-strength step right, ended at once. It is sent before setState, while the
	// player's old state is still current.
	sendCommand(_player, PlayerCommandId::MoveRight, &half);
	sendCommand(_player, PlayerCommandId::StopMoveRight, nullptr);
	_player->setState(grabbed);
}

void Level7Logic::onBossKilled()
{
	hitDip();
	startBossFall();
}

void Level7Logic::startBossFall()
{
	// Unlocked at the kill itself, not at the level's end, so a player who dies during the ending
	// keeps it.
	SteamAchievementsManager::getInstance()->unlock(kAchievementMoonKiller);
	if (!_boss)
		return;
	_boss->setState(new BossMoonFallingStateController());
	// The rest of the script hangs on these five in turn: the landing, the release of the player,
	// the end of the fall, then the hit and the end of the last attack, which opens the ending.
	_boss->onFallLanded = [this]() { onBossFallHit(); };
	_boss->onFallRelease = [this]() { onBossReleasePlayer(); };
	_boss->onFallFinished = [this]() { onBossFallFinished(); };
	_boss->onLastAttackHit = [this]() { onBossLastAttackHit(); };
	_boss->onLastAttackFinished = [this]() { startEnding(); };
}

void Level7Logic::onBossFallHit()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    // The boss's camera point and view point are turned off, so the view is no longer
		    // drawn to a fight that is over. The shader ramps last 5 to 6 s and run on well past
		    // the 0.9 s shake.
		    if (_bossCameraPoint)
			    _bossCameraPoint->setActive(false);
		    if (_bossViewPoint)
			    _bossViewPoint->setActive(false);
		    setSpikesCommanded(false);
		    if (BodyMovementController* movement = _player ? _player->getMovementController() : nullptr)
			    movement->facing = kFacingRight;
		    startShake();
		    rampShader(static_cast<int>(Shader::Vignette), 1.5f, 5.0f);
		    rampShader(static_cast<int>(Shader::Noise), 6.0f, 5.0f);
		    rampShader(static_cast<int>(Shader::Grayscale), 0.5f, 6.0f);
	    }),
	    new DelayAct(0.9f),
	    new SimpleAct([this]() { stopShake(); }),
	}));
}

void Level7Logic::onBossReleasePlayer()
{
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	if (PhysicsParticles* blood = _player ? _player->blood : nullptr)
		if (playerBody)
		{
			blood->setPosition(playerBody->GetPosition(), playerBody->GetAngle());
			blood->emit(1.0f);
		}
	float half = 0.5f;
	sendCommand(_player, PlayerCommandId::MoveRight, &half);
	sendCommand(_player, PlayerCommandId::StopMoveRight, nullptr);
	// The throw begins at once and the crawl 2.4 s later, which leaves the fall time to play out
	// before the next state replaces it.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { throwPlayer(); }),
	    new DelayAct(2.4f),
	    new SimpleAct([this]() { startCrawl(); }),
	}));
}

void Level7Logic::throwPlayer()
{
	// Closed for the flight and opened again by startCrawl, so the player cannot steer himself out
	// of the fall.
	setPlayerControlEnabled(false);
	if (!_player)
		return;
	// Turned right before the fall, so that he is thrown that way and the right-hand crawl carries
	// on in the same direction.
	if (BodyMovementController* movement = _player->getMovementController())
		movement->facing = kFacingRight;
	_player->fallForward(6.0f, 0.0f);
}

void Level7Logic::startCrawl()
{
	if (_player)
		_player->setState(new CrawlingRightStateController());
	setPlayerControlEnabled(true);
}

void Level7Logic::onBossFallFinished()
{
	// Two waits in a row: a fixed half second, then as long as it takes the player to be crawling.
	// startCrawl runs on its own timer, so the last attack is held back until he is on the ground
	// and moving.
	runAct(new SequenceAct({
	    new DelayAct(0.5f),
	    new ConditionAct([this](float) {
		    return _player && _player->getCurrentState() &&
		           _player->getCurrentState()->getStateType() == PlayerStateTypeId::Crawling;
	    }),
	    new SimpleAct([this]() {
		    if (_boss)
			    _boss->sendEvent(BossMoonEvent::Attack);
	    }),
	}));
}

void Level7Logic::onBossLastAttackHit()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startShake(); }),
	    new DelayAct(0.9f),
	    new SimpleAct([this]() { stopShake(); }),
	}));
}

void Level7Logic::startEnding()
{
	// Guards against a dead player and against a second ending while the first runs; load clears
	// the flag again.
	if (isPlayerDead() || _endingStarted)
		return;
	_endingStarted = true;
	setPlayerControlEnabled(false);
	// The camera draws in first. Other is placed at 1.2 s, shown at 1.7 s and begins to walk at
	// 2.7 s, and the dialog waits until the walk has brought him near.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_player)
			    _player->stopMovement();
		    setCameraHandler(getBaseCameraHandler());
		    if (_cameraNode)
			    _cameraNode->runAction(engine::ScaleTo::create(0.6f, 0.9f));
	    }),
	    new DelayAct(1.2f),
	    new SimpleAct([this]() { placeOther(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { showOther(); }),
	    new DelayAct(1.0f),
	    new ConditionAct([this](float) { return walkOtherToPlayer(); }),
	    new SimpleAct([this]() { frameOther(); }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level7::ANOTHER_PLAYER_DIALOG)),
	    new SimpleAct([this]() { startOtherShovel(); }),
	}));
}

void Level7Logic::placeOther()
{
	if (!_other)
		return;
	// Reverses setupOther, except that the node stays hidden until showOther reveals it with the
	// poof half a second later.
	_other->enabled = true;
	if (EntityManager* entities = EntityManager::peekInstance())
		entities->add(_other);
	setOtherBodiesEnabled(true);
	b2Body* body = _other->getMainBody();
	if (engine::Node* node = _other->getMainNode())
		node->setVisible(false);
	if (BodyMovementController* movement = _other->getMovementController())
		movement->facing = kFacingLeft;
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	if (body && playerBody)
	{
		const b2Vec2 c = playerBody->GetWorldCenter();
		const PhysicsWorld* world = PhysicsWorld::of(playerBody);
		const b2Vec2 g = world ? world->getGravity() : b2Vec2(0.0f, 0.0f);
		const float r = (c - g).Length();
		// Adding 3.14 turns the direction to the centre into the direction from it, and the offset
		// moves Other 30 degrees round the circle. With the player at (0, 100) and the centre at
		// (0, 0), phi is about 1.05 and Other lands near (50, 87), to the right, from where he
		// walks left.
		const float phi = std::atan2(g.y - c.y, g.x - c.x) + 3.14f - kOtherOffset;
		body->SetTransform(b2Vec2(g.x + r * std::cos(phi), g.y + r * std::sin(phi)),
		                   playerBody->GetAngle() + kOtherOffset);
	}
	// The state must come before the command, because sendCommand drops commands to a player
	// without one.
	_other->setState(new StandingStateController());
	float slow = 0.05f;
	sendCommand(_other, PlayerCommandId::MoveLeft, &slow);
}

void Level7Logic::showOther()
{
	if (!_other)
		return;
	if (ParticlesBody* poof = _other->findParticles("OtherPoofParticles"))
		poof->resetSystem();
	if (engine::Node* node = _other->getMainNode())
		node->setVisible(true);
}

// Asked again and again by the ConditionAct: false keeps the walk going, true ends it. The slow
// step is sent anew each time until the straight distance is 7 or less, and then he is stopped.
bool Level7Logic::walkOtherToPlayer()
{
	b2Body* otherBody = _other ? _other->getMainBody() : nullptr;
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	// Without the two there is no walk to wait for.
	if (!otherBody || !playerBody)
		return true;
	float slow = 0.05f;
	sendCommand(_other, PlayerCommandId::MoveLeft, &slow);
	if ((otherBody->GetPosition() - playerBody->GetPosition()).Length() > kOtherWalkStop)
		return false;
	_other->stopMovement();
	return true;
}

void Level7Logic::frameOther()
{
	b2Body* body = _other ? _other->getMainBody() : nullptr;
	engine::Node* node = _other ? _other->getMainNode() : nullptr;
	if (_cameraNode && body && node)
	{
		// The target is 7 units up Other's own y axis, so it stays above his head wherever he
		// stands on the planet. Move and turn run together for 1.5 s, and the turn makes the
		// picture upright for him.
		const b2Vec2 target = body->GetWorldPoint(b2Vec2(0.0f, 7.0f));
		_cameraNode->runAction(engine::MoveTo::create(1.5f, metersToPixels(target.x, target.y)));
		_cameraNode->runAction(engine::RotateTo::create(1.5f, node->getRotation()));
	}
	setPlayerControlEnabled(false);
}

// The level's end hangs on this state: its animation's shovel event is what leads to finishLevel.
// The listener holds this as a bare pointer, so the logic must outlive the animation.
void Level7Logic::startOtherShovel()
{
	if (!_other)
		return;
	auto* shovel = new CustomStateController();
	shovel->onEnter = [this]() {
		SkeletonAnimationBody* skeleton = _other ? _other->getSkeleton() : nullptr;
		if (!skeleton)
			return;
		skeleton->setAnimation(0, "Shovel", false);
		skeleton->setEventListener([this](int, const skeleton::Event* event) { onOtherSpineEvent(event); });
		skeleton->expectEvent("Shovel", "shovel");
	};
	_other->setState(shovel);
}

void Level7Logic::onOtherSpineEvent(const skeleton::Event* event)
{
	// The listener hears the skeleton's other events as well, so anything not named shovel is
	// ignored.
	if (!event || event->getName() != "shovel")
		return;
	if (_other)
		_other->playSound("SHOVEL_PLUNGE", true);
	// The flash has 4.5 s before the level is finished, which covers the 2 s blur ramp.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startEndFlash(); }),
	    new DelayAct(4.5f),
	    new SimpleAct([this]() { finishLevel(); }),
	}));
}

void Level7Logic::startEndFlash()
{
	rampShader(static_cast<int>(Shader::Blur), 35.0f, 2.0f);
	if (_frontLayer)
		_frontLayer->flashWhiteHold(2.0f, 10.0f, 2.0f);
	// Left without a timed stop; finishLevel ends it.
	startShake();
}

void Level7Logic::finishLevel()
{
	// Cleared before the death check, so the shake ends even when the level is not completed.
	if (_cameraNode)
		_cameraNode->stopAllActions();
	if (_bossVibration)
		_bossVibration->stop();
	if (isPlayerDead())
		return;
	completeLevel();
}

// ---- state ----

ObjectState* Level7Logic::save()
{
	Json::Value state(Json::objectValue);
	// load looks for this exact spelling. Changing it in one place, or in both with saves already
	// written, makes load find no such member and leave the flag alone.
	state["_ckeckpointBeforeFunalGrab"] = _checkpointBeforeFinalGrab;
	return new ObjectState(state, &getStateKey());
}

// Reports success on each path. A missing state, a missing key or a value of the wrong kind leaves
// the flag and the rest of the script as they were.
bool Level7Logic::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject() || !value.isMember("_ckeckpointBeforeFunalGrab"))
		return true;
	if (!value["_ckeckpointBeforeFunalGrab"].isBool())
	{
		level7Log("_ckeckpointBeforeFunalGrab is not a bool: kept as it was");
		return true;
	}
	_checkpointBeforeFinalGrab = value["_ckeckpointBeforeFunalGrab"].asBool();
	// Back at a point before the end: the final grab and the ending may come again.
	_finalGrabStarted = false;
	_endingStarted = false;
	if (_checkpointBeforeFinalGrab)
	{
		// Reaches the spikes only if set-up has already listed them; otherwise setupLevel reads
		// the flag and commands them itself.
		setSpikesCommanded(true);
		if (_dialogLayer)
			_dialogLayer->hideFrames();
	}
	else
	{
		// Takes the battle music back from the last-life level that onCatcherExploded may have set
		// before this load.
		setBattleTransition(0.0f);
	}
	return true;
}
