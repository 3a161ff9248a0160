/*
 * Runs the fourth level by hanging callbacks on its objects during setupLevel; after that, play is
 * driven by those callbacks and by the act sequences they start. The catcher, its key and the
 * button wake the moon and the lightning, three levers worked in the right order swap the tree
 * house doors, and event bodies start the mushroom dialog and the Other's visit. Scenes that take
 * the player's control away give it back in their last step, except the ending, which completes
 * the level. Two more event bodies note which way was taken, and the ending turns that into an
 * achievement.
 */
#include "levels/chapter1/level4/Level4Logic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelInteractions.h"
#include "level/logic/LevelScriptWords.h"
#include "view/camera/BaseCameraHandler.h"
#include "view/camera/PlayerCameraHandler.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/breakables/Wood.h"
#include "objects/breakables/WoodBarrier.h"
#include "objects/damagers/Lightning.h"
#include "objects/doors/Doors.h"
#include "objects/items/SpineInventoryObject.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/lights/Lvl4TreehouseLight.h"
#include "objects/mechanisms/Pusher.h"
#include "objects/moons/Catcher.h"
#include "objects/moons/Moon.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/switches/Lever.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/inventory/PlayerInventory.h"
#include "player/states/light/PlayerLightEnterStateController.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "view/camera/BaseCameraPoint.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/dialogs/DialogLayer.h"
#include "view/lights/BodyOverlap.h"
#include "view/particles/PhysicsParticles.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "world/entities/EntityManager.h"
#include "level/handlers/CatcherMoonsProcessHandler.h"
#include "world/display/ParticlesBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/behaviours/CustomBeforeAfterPlayerActionBehavior.h"
#include "player/inventory/CustomBeforeAfterPlayerInventoryBehavior.h"
#include "world/objects/behaviours/InteractionActionState.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <json/value.h>

#include <memory>

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

// Store achievements, by table index.
constexpr int kAchievementMechanicWay = 6;
constexpr int kAchievementMoonWay = 7;
constexpr int kFacingLeft = 1;
// Compared with what Pusher::getState returns, so it must keep step with the pusher's own
// numbering.
constexpr int kPusherBroken = 0;
constexpr int kPusherLeverId = 170;
// Both the number of shapes and levers set up and the number of levers that must be on before
// their order is judged.
constexpr int kLeverCount = 3;
// Compared with what Moon::getState returns. The catcher's button reacts only while the moon is in
// this state.
constexpr int kMoonFlying = 0;
constexpr int kWoodBarrierId = 1;
// The moon crosses the sky at 2.5 degrees a second.
constexpr float kMoonSpeed = 0.0436332f;

void log(const std::string& line)
{
	Logger::getInstance()->log("Level4Logic - " + line);
}
} // namespace

Level4Logic::Level4Logic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

// Both sounds are created in setupLevel and held for the whole level, playing or not, so they are
// given up here.
Level4Logic::~Level4Logic()
{
	SoundManager::freeSound(_music);
	SoundManager::freeSound(_otherMusic);
}

// A name that is not found gives null without a message; only an object of another type is logged.
// Callers must check for null in both cases.
template <typename T>
T* Level4Logic::findNamed(const std::string& name)
{
	WorldObject* object = findNamedObject(name);
	T* found = dynamic_cast<T*>(object);
	if (object && !found)
		log(name + " is not of the kind the script needs: its steps are skipped");
	return found;
}

// Unlike findNamed, this logs every failure, whether the world, its content or the object is
// missing or the type is wrong. The result is null each time.
template <typename T>
T* Level4Logic::findTyped(const std::string& type, int id)
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	T* found = dynamic_cast<T*>(content ? content->findObjectByTypeAndId(id, type) : nullptr);
	if (!found)
		log("no " + type + " " + std::to_string(id) + ": its steps are skipped");
	return found;
}

void Level4Logic::sendCommand(int id)
{
	// A player without a current state gets no command: it is dropped, not kept for later.
	if (_player && _player->getCurrentState())
		_player->sendCommand(id, nullptr);
}

void Level4Logic::rampShader(int parameter, float target, float seconds)
{
	// Without shader effects the level plays the same, only unfiltered.
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<Shader>(parameter), target, seconds);
}

void Level4Logic::setShader(int parameter, float value)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->setValue(static_cast<Shader>(parameter), value);
}

// ---- set-up ----

void Level4Logic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	setupPlayerAppearance();
	restoreDefaultControls();
	setupPusher();
	setupOther();
	setupCatcher();
	setupSleepMushrooms();
	setupLighthouse();
	setupEventBodies();
	setupWoodBarrier();
	setupTreeHouse();
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		// Only created here, not started. The first mushroom starts _music, and the Other's visit
		// stops it and starts _otherMusic.
		_music = sounds->createSound("LVL4", SoundGroup::Game);
		_otherMusic = sounds->createSound("LVL4_1", SoundGroup::Game);
	}
	setupWoodBarrierParts();
	// A death by lightning flashes the picture before the player's own death takes over.
	if (_player)
		_player->hooks[Player::onLightningHit] = [this]() {
			runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
			runShaderParamRise(0.2f, 0.3f, 0.2f);
		};
	// Control stays off until finishIntro. Until then the lighthouse's action does nothing,
	// because startLighthouseEnding checks for control.
	setPlayerControlEnabled(false);
	setupWayBodies();
	// Copied into the lambda below, because that act runs after setupLevel has returned. 3.0
	// serves when there is no world.
	const float rest = _world ? _world->defaultBlur : 3.0f;
	// The waits add up: the aura bursts at 2.0 s, the picture clears and the hero emerges at 2.5
	// s, the dust comes at 3.0 s and control returns at 4.1 s.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startLightExit(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { sendCommand(PlayerCommandId::LightAuraBurst); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this, rest]() {
		    rampShader(static_cast<int>(Shader::Blur), rest, 1.5f);
		    rampShader(static_cast<int>(Shader::Vignette), 0.05f, 1.5f);
		    rampShader(static_cast<int>(Shader::Noise), 12.0f, 1.5f);
		    rampShader(static_cast<int>(Shader::Grayscale), 0.0f, 1.5f);
		    sendCommand(PlayerCommandId::EmergeFromLight);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { sendCommand(PlayerCommandId::LightDustBurst); }),
	    new DelayAct(1.1f),
	    new SimpleAct([this]() { finishIntro(); }),
	}));
}

void Level4Logic::startLightExit()
{
	if (_player)
	{
		if (BodyMovementController* movement = _player->getMovementController())
			movement->facing = kFacingLeft;
		_player->setState(new PlayerLightExitStateController());
	}
	// Set at once, so that the intro's later ramps have a dimmed and blurred picture to start
	// from. The lighthouse ending ramps back to these same four values.
	setShader(static_cast<int>(Shader::Blur), 35.0f);
	setShader(static_cast<int>(Shader::Vignette), 1.5f);
	setShader(static_cast<int>(Shader::Noise), 6.0f);
	setShader(static_cast<int>(Shader::Grayscale), 0.5f);
}

// The save comes after control is back, and on every start of the level, since no flag guards it.
void Level4Logic::finishIntro()
{
	setPlayerControlEnabled(true);
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

// Puts the pusher and its lever in their starting positions and clears the dialog flag. A stored
// flag therefore holds only if load runs after this.
void Level4Logic::setupPusher()
{
	_pusher = findNamed<Pusher>("Pusher");
	if (_pusher)
		_pusher->setBroken();
	_pusherLever = findTyped<Lever>("Lever", kPusherLeverId);
	_pusherDialogShown = false;
	if (!_pusherLever)
		return;
	// Switched off before the callbacks are assigned, so that this first reset cannot drive the
	// pusher.
	_pusherLever->setOff();
	_pusherLever->onTurnedOn = [this]() {
		if (_pusher)
			_pusher->setWork();
	};
	_pusherLever->onTurnedOff = [this]() {
		if (_pusher)
			_pusher->setReturn();
	};
	// A broken pusher refuses its lever: the Action does not throw it.
	auto wrap = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
	// Asked when the player tries the lever. The callbacks above do not check for a broken pusher
	// themselves and rely on this condition to keep such a throw out.
	wrap->condition = [this]() { return canUsePusherLever(); };
	_pusherLever->behaviour = std::move(wrap);
}

// Tells whether the lever may be thrown and, on the first refusal, also plays the dialog that
// explains why. A missing pusher counts as broken, so its lever is refused as well.
bool Level4Logic::canUsePusherLever()
{
	const bool broken = !_pusher || _pusher->getState() == kPusherBroken;
	if (!_pusherDialogShown && broken)
	{
		runDialogSequence(scriptwords::level4::PUSHER_BROKEN_DIALOG, nullptr);
		_pusherDialogShown = true;
	}
	return !broken;
}

// ---- the moon way ----

void Level4Logic::setupCatcher()
{
	_catcher = findNamed<Catcher>("Catcher");
	_battery = findNamed<SpineInventoryObject>("Battery");
	_moon = findNamed<Moon>("Moon");
	if (b2RevoluteJoint* joint = _moon ? _moon->getMoonJoint() : nullptr)
	{
		// The joint's motor carries the moon round. At 2.5 degrees a second a full turn takes 360
		// / 2.5 = 144 seconds. Box2D does not move sleeping bodies, so the joint's second body is
		// woken explicitly.
		joint->SetMaxMotorTorque(_moon->getMoonValue());
		joint->SetMotorSpeed(kMoonSpeed);
		joint->GetBodyB()->SetAwake(true);
	}
	if (_moon)
		_moon->startTurning();
	_catcherKey = findNamed<SpriteInventoryObject>("CatcherKey");
	_batteryDialogShown = false;
	if (!_catcher)
		return;
	// Three hooks decide what the player can do with the catcher: give is asked before a plain
	// action, use before an item goes in, and afterGive runs once the plain action is done.
	auto wrap = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
	wrap->give = [this]() { return beforeCatcherAction(); };
	wrap->use = [this](InventoryObject* item) { return beforeCatcherItem(item); };
	wrap->afterGive = [this]() { return afterCatcherAction(); };
	_catcher->behaviour = std::move(wrap);

	// The list stays empty when the moon is missing; the handler is created all the same, so the
	// catcher's key still works.
	std::vector<BaseMoonObject*> moons;
	if (_moon)
		moons.push_back(_moon);
	_catcherHandler = new CatcherMoonsProcessHandler(_catcher, moons);
	if (StateFileStorage* storage = getStateStorage())
		storage->addObject(_catcherHandler);
	addLogicHandler(_catcherHandler);
	_catcherButton = findNamed<ButtonCatcher>("ButtonCatcher");
	// The handler reports a catch or a release, and the button follows it: on while the moon is
	// held, off when it is let go.
	_catcherHandler->onMoonCaught = [this](Catcher*, BaseMoonObject*) { onMoonHeld(); };
	_catcherHandler->onMoonReleased = [this](Catcher*, BaseMoonObject*) { onMoonReleased(); };
	_lightning = findNamed<Lightning>("Lightning");
	if (_catcherButton)
		_catcherButton->onPushedOn = [this](ButtonCatcher*) { onCatcherButtonPressed(); };
}

// Guards the catcher's plain action. Until the key has been used the action is stopped, and the
// first such attempt plays the dialog about the stuck battery. If the key object is missing, the
// action stays refused.
InteractionActionState* Level4Logic::beforeCatcherAction()
{
	// Once the key has been in it, the catcher switches off as usual (freeing a held moon).
	if (_catcherKey && _catcher->isItemUsed(_catcherKey))
		return new InteractionActionState(InteractionActionState::kGoOn);
	if (!_batteryDialogShown)
	{
		// Raised before the dialog starts, so a second attempt while it is still running does not
		// start it again.
		_batteryDialogShown = true;
		runDialogSequence(scriptwords::level4::STUCK_BATTERY_DIALOG, nullptr);
	}
	return new InteractionActionState(InteractionActionState::kStop);
}

// Decides what happens to an item offered to the catcher. The battery goes the usual way. The key
// is handled completely in here, so the answer is kStop even when it was accepted: going on would
// apply it a second time.
InteractionActionState* Level4Logic::beforeCatcherItem(InventoryObject* item)
{
	if (item && item == _battery)
		return new InteractionActionState(InteractionActionState::kGoOn);
	if (item && item == _catcherKey && !_catcher->isItemUsed(_catcherKey))
	{
		LevelInteractions* interactions = getInteractions();
		if (PlayerInventory* ring = interactions ? interactions->getInventory() : nullptr)
			ring->close();
		_catcher->applyItem(_catcherKey);
		// A battery inside is moved to the player's place and then taken out of the catcher; with
		// no battery in it, both steps are skipped.
		if (_battery && _catcher->isItemUsed(_battery))
		{
			_battery->placeAtObject(_player);
			_catcher->takeBackItem(_battery);
		}
		// With the battery out, the handler is told to finish, whether or not a moon is being
		// held.
		if (_catcherHandler)
			_catcherHandler->complete();
	}
	// Anything else, and the key a second time, stays with the player.
	return new InteractionActionState(InteractionActionState::kStop);
}

// After an allowed switch-off, a moon still held is let go by completing the handler. If none is
// held, there is nothing to end.
InteractionActionState* Level4Logic::afterCatcherAction()
{
	if (_catcherHandler && _catcherHandler->isHolding())
		_catcherHandler->complete();
	return new InteractionActionState(InteractionActionState::kStop);
}

// A moon that has left the flying state no longer changes the button, neither here nor in
// onMoonReleased.
void Level4Logic::onMoonHeld()
{
	if (_moon && _moon->getState() == kMoonFlying && _catcherButton)
		_catcherButton->setOn();
}

void Level4Logic::onMoonReleased()
{
	if (_moon && _moon->getState() == kMoonFlying && _catcherButton)
		_catcherButton->setOff();
}

void Level4Logic::onCatcherButtonPressed()
{
	// The state check comes first, so a press with no moon, or with one that is already past
	// flying, leaves the catcher, the moon and the lightning untouched.
	if (!_moon || _moon->getState() != kMoonFlying)
		return;
	if (_catcher)
		_catcher->overloadLite();
	_moon->setActivating();
	// Its count to the first strike starts now: the bolt never counted while asleep.
	if (_lightning)
		_lightning->doThunder = true;
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->playAndForget("LEVEL_4_CLOUD_APPEAR", SoundGroup::Game);
}

void Level4Logic::setupWoodBarrier()
{
	_woodBarrier = findTyped<WoodBarrier>("WoodBarrier", kWoodBarrierId);
	if (_woodBarrier)
		_woodBarrier->crashCallback = [this]() { onWoodBarrierCrashed(); };
	// Emptied first, so that another set-up does not list the same logs twice.
	_barrierWoods.clear();
	// Missing logs are left out, so onWoodBarrierCrashed can use the entries without checking
	// them.
	for (const char* name : {"BarrierWood1", "BarrierWood2"})
		if (auto* wood = findNamed<Wood>(name))
			_barrierWoods.push_back(wood);
}

void Level4Logic::setupWoodBarrierParts()
{
	// Looked up by name here, while setupWoodBarrier finds its barrier by type and id. The object
	// in the level has to answer to both for the parts and the crash callback to meet on one
	// barrier.
	auto* barrier = findNamed<WoodBarrier>("WoodBarrier");
	for (const char* name : {"WoodBarrierParts1", "WoodBarrierParts2"})
	{
		auto* parts = findNamed<PhysicsParticles>(name);
		if (barrier && parts)
			barrier->addPart(parts);
	}
}

void Level4Logic::onWoodBarrierCrashed()
{
	// The stacked logs are swept off with the planks.
	for (Wood* wood : _barrierWoods)
		wood->vanish();
	runShaderParamRise(0.2f, 0.3f, 0.2f);
	runShaderParamsDip(0.2f, 0.3f, 0.2f, 0.5f);
}

void Level4Logic::setupSleepMushrooms()
{
	// The list keeps a null for a mushroom that was not found, so each entry has to be checked
	// before use.
	_sleepMushrooms = {findNamed<JumpMushroom>("SleepMushroom"), findNamed<JumpMushroom>("SleepMushroom2")};
	for (JumpMushroom* mushroom : _sleepMushrooms)
		if (mushroom)
			mushroom->setSleep();
}

void Level4Logic::setupLighthouse()
{
	_lighthouseCameraPoint = findNamed<BaseCameraPoint>("LighthouseLightCameraPoint");
	_lighthouse = findNamed<Lighthouse>("Lighthouse");
	if (_lighthouse)
		_lighthouse->setWorking();
	if (_lighthouse)
		_lighthouse->action = [this]() { startLighthouseEnding(); };
}

void Level4Logic::setupEventBodies()
{
	_firstMushroomBody = findNamed<EventBody>("FirstMushroomEventBody");
	_mushroomViewPoint = findNamed<PlayerViewPoint>("MushroomRadialPlayerViewPoint");
	_anotherBody = findNamed<EventBody>("AnotherEventBody");
	// The hooks are hung only on bodies that were found. That is why onFirstMushroom and
	// onAnotherEventBody use their body without a null check.
	if (_firstMushroomBody)
		_firstMushroomBody->enterHook = [this]() { onFirstMushroom(); };
	if (_anotherBody)
		_anotherBody->enterHook = [this]() { onAnotherEventBody(); };
}

// ---- the Other's visit ----

void Level4Logic::setupOther()
{
	_other = findNamed<Player>("Other");
	if (!_other)
		return;
	// The Other is a second Player object. It gets the world here and is faded in over a tenth of
	// a second.
	_other->setWorld(_world);
	if (engine::Node* node = _other->getMainNode())
		node->runAction(engine::FadeIn::create(0.1f));
}

void Level4Logic::onAnotherEventBody()
{
	// Switching the body off makes this a single visit: entering it again ends at this check.
	if (!_anotherBody->isActive())
		return;
	_anotherBody->setActive(false);
	// The order matters: the camera gets 2 seconds to arrive before the walk begins, and the walk
	// lasts as long as it needs. removeOther comes last because it restores control and camera,
	// and it does so even when there is no Other.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startOtherScene(); }),
	    new DelayAct(2.0f),
	    new ConditionAct([this](float) { return walkOtherToLighthouse(); }),
	    new SimpleAct([this]() {
		    if (_other)
			    _other->stopMovement();
	    }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { removeOther(); }),
	}));
}

void Level4Logic::startOtherScene()
{
	if (_dialogLayer)
		_dialogLayer->showFrames();
	if (_music)
		_music->stop();
	if (_otherMusic)
		_otherMusic->start();
	if (_player)
		_player->stopMovement();
	setPlayerControlEnabled(false);
	// The player's camera handler is replaced for the visit, so that following the player does not
	// compete with the move below. removeOther puts it back.
	setCameraHandler(getBaseCameraHandler());
	engine::Node* target = _other ? _other->getMainNode() : nullptr;
	// Move and turn run side by side for one second. The target is read once, so the camera goes
	// to where the Other stands now and this move does not follow the walk.
	if (_cameraNode && target)
		_cameraNode->runAction(engine::Spawn::create(engine::MoveTo::create(1.0f, target->getPosition()),
		                                             engine::RotateTo::create(1.0f, target->getRotation()), nullptr));
}

// Asked repeatedly by the ConditionAct. Each call renews the walk command at half strength, and
// the answer becomes true once the Other's body overlaps the lighthouse's.
bool Level4Logic::walkOtherToLighthouse()
{
	// Without the Other or the lighthouse there is no walk to wait for.
	if (!_other || !_lighthouse)
		return true;
	if (_other->getCurrentState())
	{
		float strength = 0.5f;
		_other->sendCommand(PlayerCommandId::MoveLeft, &strength);
	}
	return bodiesOverlap(_other->getMainBody(), _lighthouse->getMainBody());
}

void Level4Logic::removeOther()
{
	if (_other)
	{
		if (engine::Node* node = _other->getMainNode())
			node->runAction(engine::FadeOut::create(0.4f));
		// The picture needs 0.4 seconds to fade, but the Other leaves play at once: out of the
		// entity manager and with its body disabled, so nothing can bump into a figure that is
		// vanishing.
		_other->enabled = false;
		if (EntityManager* entities = EntityManager::peekInstance())
			entities->remove(_other);
		if (b2Body* body = _other->getMainBody())
			body->SetEnabled(false);
	}
	_otherFadeOut = true;
	if (_dialogLayer)
		_dialogLayer->hideFrames();
	setPlayerControlEnabled(true);
	setCameraHandler(getPlayerCameraHandler());
}

void Level4Logic::onFirstMushroom()
{
	// The body is switched off further down, so the dialog runs once and a later entry stops here.
	if (!_firstMushroomBody->isActive())
		return;
	if (_player)
		_player->stopMovement();
	setPlayerControlEnabled(false);
	_firstMushroomBody->setActive(false);
	// This is where the level's music first starts; setupLevel only created it.
	if (_music)
		_music->start();
	runAct(new SequenceAct({
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level4::FIRST_JUMP_MUSHROOM_DIALOG)),
	    new SimpleAct([this]() { finishFirstMushroom(); }),
	}));
}

// Ends the dialog scene. The view point is switched off and control returned before the save, so
// the save is made with the scene already over.
void Level4Logic::finishFirstMushroom()
{
	if (_mushroomViewPoint)
		_mushroomViewPoint->setActive(false);
	setPlayerControlEnabled(true);
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

// ---- the tree house ----

void Level4Logic::setupTreeHouse()
{
	// The two doors work against each other: A starts open and B closed, and the right lever order
	// swaps them.
	_doorsA = findTyped<Doors>("Doors", 4);
	_doorsB = findTyped<Doors>("Doors", 3);
	if (_doorsA)
		_doorsA->open();
	if (_doorsB)
		_doorsB->close();
	const char* shapes[kLeverCount] = {"Triangle", "Quad", "Pentagon"};
	for (int i = 0; i < kLeverCount; ++i)
	{
		_shapes[i] = findNamed<Lvl4TreehouseLight>(shapes[i]);
		if (_shapes[i])
		{
			// The shape's variant is its index, the same number that pairs it with its lever:
			// index 0 joins Triangle with TreeHouseLever1.
			_shapes[i]->setVariant(i);
			_shapes[i]->turnOff();
		}
		_treeHouseLevers[i] = findNamed<Lever>("TreeHouseLever" + std::to_string(i + 1));
		Lever* lever = _treeHouseLevers[i];
		if (!lever)
			continue;
		// Switched off before the callbacks are assigned, so that this first reset does not count
		// as a move in the puzzle.
		lever->setOff();
		// The index is captured by value, since each lever must remember its own number after the
		// loop has ended.
		lever->onTurnedOn = [this, i]() {
			onTreeHouseLeverOn(i);
			if (_shapes[i])
				_shapes[i]->turnOn();
		};
		lever->onTurnedOff = [this, i]() {
			onTreeHouseLeverOff(i);
			if (_shapes[i])
				_shapes[i]->turnOff();
		};
	}
}

// Notes the place at which a lever was thrown and judges the order once three are on. The place is
// the map's size before the insertion plus one, so the first lever gets 0 + 1 = 1; this needs the
// right side evaluated first, as C++17 guarantees for assignments.
void Level4Logic::onTreeHouseLeverOn(int lever)
{
	// The attempt is counted from the levers really on in it: a restored index that the order
	// does not bear out must not let one lever finish the puzzle.
	_leverOrder[lever] = static_cast<int>(_leverOrder.size()) + 1;
	_currentLeverIndex = static_cast<int>(_leverOrder.size());
	if (_currentLeverIndex != kLeverCount)
		return;
	// Lever i must hold place i + 1. Thrown as 0, 1, 2 they hold 1, 2, 3 and pass; thrown as 1, 0,
	// 2, lever 1 holds place 1 instead of 2 and the attempt fails.
	for (const auto& entry : _leverOrder)
	{
		if (entry.second == entry.first + 1)
			continue;
		for (Lever* each : _treeHouseLevers)
			if (each)
				each->turnOff();
		// Cleared after the levers are switched off, so that whatever their callbacks do to the
		// map, the next attempt starts empty. The return is needed too: the loop must not go on
		// over a cleared map.
		_leverOrder.clear();
		_currentLeverIndex = 0;
		return;
	}
	if (_doorsA)
		_doorsA->close();
	if (_doorsB)
		_doorsB->open();
}

// Example: levers 0 and 1 hold places 1 and 2. Throwing lever 1 back leaves lever 0 at place 0;
// thrown again, lever 1 gets 1 + 1 = 2 and lever 2 gets 3, but lever 0 no longer holds 1, so the
// check fails. Once all are off the map is empty and a new attempt can succeed.
void Level4Logic::onTreeHouseLeverOff(int lever)
{
	// Every place moves one down, so a lever thrown back and on again spoils the attempt.
	for (auto& entry : _leverOrder)
		--entry.second;
	_leverOrder.erase(lever);
	_currentLeverIndex = static_cast<int>(_leverOrder.size());
}

// ---- the ways and the ending ----

void Level4Logic::setupWayBodies()
{
	_moonWayBody = findNamed<EventBody>("MoonAchiEventBody");
	_mechanicWayBody = findNamed<EventBody>("MechanicAchiEventBody");
	// onMoonWayBody and onMechanicWayBody use their body without a null check, because the hooks
	// exist only where a body was found.
	if (_moonWayBody)
		_moonWayBody->enterHook = [this]() { onMoonWayBody(); };
	if (_mechanicWayBody)
		_mechanicWayBody->enterHook = [this]() { onMechanicWayBody(); };
}

void Level4Logic::onMoonWayBody()
{
	// The first way reached wins: once one is noted, the other body's hook changes nothing, so the
	// two flags are not both set.
	if (!_moonWayBody->isActive() || _mechanicWayTaken)
		return;
	_moonWayBody->setActive(false);
	_moonWayTaken = true;
}

void Level4Logic::onMechanicWayBody()
{
	if (!_mechanicWayBody->isActive() || _moonWayTaken)
		return;
	_mechanicWayBody->setActive(false);
	_mechanicWayTaken = true;
}

void Level4Logic::startLighthouseEnding()
{
	// The flag stops a second action from queueing the sequence again. The control check keeps the
	// lighthouse from answering during the intro, the mushroom dialog and the Other's visit.
	if (_endingStarted || !isPlayerControlEnabled())
		return;
	_endingStarted = true;
	// At most one of the two is unlocked, since the ways exclude each other. With neither body
	// entered, the level ends without an achievement.
	if (_moonWayTaken)
		SteamAchievementsManager::getInstance()->unlock(kAchievementMoonWay);
	if (_mechanicWayTaken)
		SteamAchievementsManager::getInstance()->unlock(kAchievementMechanicWay);
	runAct(new SequenceAct({
	    new SimpleAct([this]() { enterLighthouseLight(); }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level4::FINAL_LIGHT_HOUSE_DIALOG)),
	    new SimpleAct([this]() { giveLightToLighthouse(); }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() { completeLevel(); }),
	}));
}

void Level4Logic::enterLighthouseLight()
{
	// Nothing in the ending turns control back on; the sequence leads straight to completeLevel.
	setPlayerControlEnabled(false);
	if (_lighthouseCameraPoint)
		_lighthouseCameraPoint->setActive(true);
	if (_player)
		_player->setState(new PlayerLightEnterStateController());
	if (_lighthouse)
		if (ParticlesBody* aura = _lighthouse->findParticles("Aura"))
			aura->resetSystem();
	// The ramps have their own lengths, from 3 to 7.5 seconds, and end on the values the intro
	// started from.
	rampShader(static_cast<int>(Shader::Grayscale), 0.5f, 3.0f);
	rampShader(static_cast<int>(Shader::Vignette), 1.5f, 5.0f);
	rampShader(static_cast<int>(Shader::Noise), 6.0f, 5.0f);
	rampShader(static_cast<int>(Shader::Blur), 35.0f, 7.5f);
	if (_lighthouse)
		_lighthouse->flashAfterWorking = true;
}

// Relies on enterLighthouseLight having already put the player into the light-entering state,
// which is the one that receives these commands. completeLevel follows 3 seconds later.
void Level4Logic::giveLightToLighthouse()
{
	sendCommand(PlayerCommandId::LightAuraBurst);
	sendCommand(PlayerCommandId::DissolveIntoLight);
	if (_frontLayer)
		_frontLayer->flashWhiteHold(3.0f, 5.0f, 4.0f);
}

// ---- state ----

ObjectState* Level4Logic::save()
{
	// The key spellings are part of the stored format and must match those in load; a renamed key
	// would read back as false or 0.
	Json::Value state(Json::objectValue);
	state["StucBatteryDialog"] = _batteryDialogShown;
	state["PusherBrokenDialogReading"] = _pusherDialogShown;
	state["OtherFadeOut"] = _otherFadeOut;
	state["CurrentLeverIndex"] = _currentLeverIndex;
	state["_onCheckpointEvent"] = _onCheckpointEvent;
	return new ObjectState(state, &getStateKey());
}

bool Level4Logic::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// A missing state, a missing key and a value that is not a boolean all read as false, so load
	// overwrites every flag instead of keeping what was there.
	auto flag = [&value](const char* key) {
		return value.isObject() && value.isMember(key) && value[key].isBool() && value[key].asBool();
	};
	_batteryDialogShown = flag("StucBatteryDialog");
	_pusherDialogShown = flag("PusherBrokenDialogReading");
	_otherFadeOut = flag("OtherFadeOut");
	_onCheckpointEvent = flag("_onCheckpointEvent");
	// Only the index is stored, not the order of the levers. It stands until the next lever moves,
	// when it is counted afresh from _leverOrder.
	const bool hasIndex = value.isObject() && value.isMember("CurrentLeverIndex") && value["CurrentLeverIndex"].isInt();
	_currentLeverIndex = hasIndex ? value["CurrentLeverIndex"].asInt() : 0;
	return true;
}
