/*
 * Scripts the first level: it looks up the scene's objects by name, hangs hooks on them and plays
 * the story as sequences of acts. Set-up leaves the opening running; after that, control comes
 * back through the hooks, when a body is entered, an item is used or a dialog is asked for. The
 * closing scenes form one chain, in which the dry tree's sequence starts the tree fall, that one
 * starts the lighthouse ending, and the ending completes the level. A lookup may give null, and
 * the steps of a missing object are then skipped. Four progress flags pass through save and load.
 */
#include "levels/chapter1/level1/Level1Logic.h"

#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "engine/nodes/Node.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/CustomAct.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/acts/SpawnAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "media/soundplaces/BaseSoundPlaceCommand.h"
#include "media/soundplaces/SoundPlace.h"
#include "media/vibration/ControllerVibration.h"
#include "objects/cowardly/Crow.h"
#include "objects/doors/Gate.h"
#include "objects/lights/LanternLight.h"
#include "objects/machines/FerrisWheel.h"
#include "objects/receivers/Candle.h"
#include "objects/receivers/DryRose.h"
#include "objects/scenery/DefaultSpineObject.h"
#include "objects/scenery/SimpleWire.h"
#include "objects/setpieces/Cannon.h"
#include "objects/setpieces/Level1ChairIntro.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/setpieces/MusicMachine.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/switches/PowerSwitcher.h"
#include "objects/triggers/DialogEventBody.h"
#include "objects/triggers/EventBody.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/states/CustomStateController.h"
#include "player/states/light/PlayerLightEnterStateController.h"
#include "player/PlayerStateCommand.h"
#include "level/dialogs/DialogLayer.h"
#include "content/statistics/GameStatistics.h"
#include "text/DialogResource.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/lights/BodyOverlap.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "player/inventory/CustomBeforeAfterPlayerInventoryBehavior.h"
#include "world/objects/IAction.h"
#include "player/inventory/InteractionInventoryObject.h"
#include "app/state/ObjectState.h"
#include "world/objects/WorldObject.h"
#include "world/movement/BodyMovementController.h"

#include <json/value.h>

#include <cfloat>

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

// Store achievements of this level, by table index.
constexpr int kAchievementHouseLight = 0;
constexpr int kAchievementRose = 1;
constexpr int kAchievementFirework = 2;

// These numbers are compared with getState() of the bucket, the key and the gate, so they must
// stay equal to the values those classes use. A mismatch raises no error, only a dialog or sound
// at the wrong time.
constexpr int kItemInWorld = 0;
constexpr int kItemInInventory = 2;
constexpr int kGateClosed = 0;
constexpr int kGateOpened = 5;
// runTreeFall waits for exactly this value, so a lighthouse that never reports 3 would hold the
// scene there.
constexpr int kLighthouseWorking = 3;
constexpr int kFacingRight = 2;
// Strength of the scripted walk to the tree, a tenth of the 0.5 used for the push at the rose.
constexpr float kSlowWalk = 0.05f;

void log(const std::string& line)
{
	Logger::getInstance()->log("Level1Logic - " + line);
}

// The object's own main body, for the walks' overlap tests.
b2Body* mainBodyOf(WorldObject* object)
{
	// A null object stays null through the cast, so a walk whose target is missing gets no body
	// and ends at once.
	auto* base = dynamic_cast<BaseWorldObject*>(object);
	return base ? base->getMainBody() : nullptr;
}
} // namespace

Level1Logic::Level1Logic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

Level1Logic::~Level1Logic()
{
	// One call for each sound made with createSound in setupLevel and setupSounds; a sound added
	// there needs its line here.
	SoundManager::freeSound(_houseSound);
	SoundManager::freeSound(_houseSound2);
	SoundManager::freeSound(_dryTreeSound);
	SoundManager::freeSound(_logoSound);
	SoundManager::freeSound(_hornSound);
	// The tree fall's sequence starts the vibration and later stops it. A level torn down between
	// the two leaves the stopping to this line.
	if (_lighthouseVibration)
		_lighthouseVibration->stop();
}

// A missing object gives null without a line from here, while one of the wrong class is logged and
// gives null too, so callers test only for null. The body stands in this .cpp, so other source
// files cannot instantiate it.
template <typename T>
T* Level1Logic::findNamed(const std::string& name)
{
	WorldObject* object = findNamedObject(name);
	T* found = dynamic_cast<T*>(object);
	if (object && !found)
		log(name + " is not of the kind the script needs: its steps are skipped");
	return found;
}

void Level1Logic::startSound(BaseSound* sound)
{
	if (sound)
		sound->start();
}

void Level1Logic::stopSound(BaseSound* sound)
{
	if (sound)
		sound->stop();
}

// Mode 0 is set before a scripted scene and 1 hands control back. The script's own moves do not
// pass through this listener: sendCommand gives them straight to the player.
void Level1Logic::setControls(int mode)
{
	if (DefaultControllerListener* listener = getDefaultControllerListener())
		listener->mode = mode;
}

// Callers pass the address of a local float, which is gone once their lambda returns, so the value
// has to be read during the call.
void Level1Logic::sendCommand(int id, float* argument)
{
	if (_player)
		_player->sendCommand(id, argument);
}

// The running command is stopped before the place is switched off. An inactive place is left
// alone.
void Level1Logic::silencePlace(SoundPlace* place)
{
	if (!place || !place->isActive())
		return;
	if (BaseSoundPlaceCommand* root = place->getRootCommand())
		root->stop();
	place->setActive(false);
}

// Takes the parameter as a plain int and casts it back unchecked, so callers must pass the value
// of a Shader enumerator.
void Level1Logic::rampShader(int parameter, float target, float seconds)
{
	// Without shader effects the scenes play the same, only unfiltered.
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<Shader>(parameter), target, seconds);
}

void Level1Logic::setViewPointActive(PlayerViewPoint* point, bool active)
{
	if (point)
		point->setActive(active);
}

// ---- set-up ----

void Level1Logic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	_chair = findNamed<Level1ChairIntro>("Chair");
	// The player leaves the level through it at the lighthouse.
	if (_player)
		_player->setDisappearing(findNamed<WorldObject>("PlayerDisappearing"));
	if (_player && _player->getMovementController())
		_player->getMovementController()->facing = kFacingRight;
	// Ready before runOpening, whose sequence starts it after 6 s. Unlike the sounds made in
	// setupSounds, it is not registered with the state storage.
	if (SoundManager* sounds = SoundManager::getInstance())
		_hornSound = sounds->createSound("LEVEL1_HORN_START", SoundGroup::Game);
	setupCannon();
	_key = findNamed<InventoryObject>("Key");
	setupGates();
	_bucket = findNamed<InventoryObject>("Bucket");
	setupDryRose();
	setupLanternsAndPower();
	setupDialogBodies();
	setupGrayScaleAndDryTree();
	setupLighthouse();
	setupPark();
	setupKeyArea();
	// The chair has to be looked up by now, because runOpening seats the hero and sets the chair's
	// hook at once.
	runOpening();
	_cryAmbiencePlace = findNamed<SoundPlace>("CryLoopAmbSoundPlace");
	_lighthouseCameraPoint = findNamed<BaseCameraPoint>("LighthouseLightCameraPoint");
	// Has to come before the save below, because it registers its sounds with the storage.
	setupSounds();
	_lighthouseLantern = findNamed<WorldObject>("LighthouseLanternLight");
	// The lantern stays off until the lighthouse works, when runTreeFall starts it. The cast gives
	// null for a missing or unsuitable object, and the step is skipped.
	if (auto* lantern = dynamic_cast<IAction*>(_lighthouseLantern))
		lantern->stop();
	setupCrow();
	setupCheckPoint();
	// A long fall does not kill on this planet.
	if (_player)
		_player->hardLandingKills = false;
	setupTelescope();
	// Every build leaves a state file, so a death before the checkpoint comes back here.
	if (_stateStorage)
		_stateStorage->save();
	log("set up, the opening runs");
}

void Level1Logic::setupCannon()
{
	_cannonCameraPoint = findNamed<BaseCameraPoint>("CannonCameraPoint");
	_cannon = findNamed<Cannon>("Cannon");
	_rocket = findNamed<InventoryObject>("Rocket");
	_rocketActionBody = findNamed<InteractionInventoryObject>("RocketActionEventBody");
	_cannonActionBody = findNamed<InteractionInventoryObject>("CannonActionEventBody");
	if (!_cannon)
		return;
	_cannon->setWait();
	// The camera point is on from the launch until the fireworks finish. Both hooks test it, so
	// the cannon still fires in a scene without one.
	_cannon->onRocketLaunched = [this]() {
		if (_cannonCameraPoint)
			_cannonCameraPoint->setActive(true);
	};
	_cannon->onFireworksFinished = [this]() {
		if (_cannonCameraPoint)
			_cannonCameraPoint->setActive(false);
	};
	if (!_cannonActionBody)
		return;
	// The item only lights the fuse: refusing it keeps it with the player for the next firing.
	auto behaviour = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
	// The hook may use _cannon untested, because setupCannon has already returned when there is no
	// cannon.
	behaviour->use = [this](InventoryObject*) {
		auto* answer = new InteractionActionState(InteractionActionState::kStop);
		// A second use during a shot is turned away here, before anything is reported, fired or
		// unlocked.
		if (_cannon->isShooting())
			return answer;
		// The body keeps no item, so the ring's own use is not heard of: the lit fuse is.
		if (auto* body = dynamic_cast<WorldObject*>(_cannonActionBody))
			PlayReport::get().noteUsed(body->getName(), PlayReport::kItemUsed);
		_cannon->shoot();
		if (_rocketActionBody && _rocket)
			_rocketActionBody->tryUseItem(_rocket);
		SteamAchievementsManager::getInstance()->unlock(kAchievementFirework);
		return answer;
	};
	_cannonActionBody->behaviour = std::move(behaviour);
}

void Level1Logic::setupGates()
{
	_gateExit = findNamed<Gate>("GateExit");
	if (_gateExit)
		_gateExit->close();
	_gatesActionBody = findNamed<InteractionInventoryObject>("GatesActionEventBody");
	if (!_gatesActionBody)
		return;
	// The condition does the work itself: it opens the gate, plays the sound and then accepts the
	// item. Calling it merely to ask would already open the gate. It answers true even when the
	// scene has no gate.
	_gatesActionBody->acceptCondition = [this]() {
		if (_gateExit)
		{
			_gateExit->open();
			_gateExit->playSound("GATES_OPEN_KEY", true);
		}
		return true;
	};
}

void Level1Logic::setupDryRose()
{
	_dryRose = findNamed<DryRose>("DryRose");
	// The rose decides itself whether it takes the water: only while it is dry.
	if (_dryRose)
	{
		auto behaviour = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
		// Runs only when the rose took the water (it does while it is dry).
		behaviour->afterUse = [this](InventoryObject*) {
			auto* answer = new InteractionActionState(InteractionActionState::kStop);
			if (_player)
				_player->closeInventory();
			// Whatever dialog is open is closed before the growing one starts.
			closeDialog();
			runDialogSequence("DRY_ROSE_GROWING_DIALOG", nullptr);
			// Nothing returns before this line, so the caller receives kGoOn; the kStop above is
			// only a starting value.
			answer->state = InteractionActionState::kGoOn;
			setViewPointActive(_dryRoseViewPoint, false);
			SteamAchievementsManager::getInstance()->unlock(kAchievementRose);
			GameStatistics::getInstance()->addKarma("Rose", 1);
			return answer;
		};
		_dryRose->behaviour = std::move(behaviour);
	}
	// The callback picks one dialog by its resource name and ignores the rest. Entering the park
	// swaps the first house sound for the second, the reverse of what runDryRoseDialog does.
	if (_dialogLayer)
		_dialogLayer->dialogStartedCallback = [this](DialogResource* dialog) {
			if (!dialog || dialog->getName() != "ENTER_PARK_DIALOG")
				return;
			startSound(_houseSound2);
			stopSound(_houseSound);
		};
	// It may be looked up after the rose's hook was set, because the hook reads the member only
	// when it runs.
	_dryRoseViewPoint = findNamed<PlayerViewPoint>("DryRoseViewPoint");
	_nearDryRoseBody = findNamed<EventBody>("NearDryRoseEventBody");
	if (_nearDryRoseBody)
		_nearDryRoseBody->enterHook = [this]() { runDryRoseDialog(); };
}

void Level1Logic::setupLanternsAndPower()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (content)
	{
		// The house's own lanterns wait for the switch; those along the way are lit from the start.
		for (WorldObject* object : content->findObjectsByTypeInIdRange(1, 4, "LanternLight"))
			_houseLanterns.addLantern(dynamic_cast<LanternLight*>(object));
		// Lantern 7, for example, lands here and is lit just below, while lantern 2 went into the
		// house group and waits for the switch.
		for (WorldObject* object : content->findObjectsByTypeInIdRange(5, 12, "LanternLight"))
			_wayLanterns.addLantern(dynamic_cast<LanternLight*>(object));
		_wayLanterns.switchAllOn();
	}
	_powerSwitcher = findNamed<PowerSwitcher>("PowerSwitcher");
	_wire = findNamed<SimpleWire>("Wire");
	_wire2 = findNamed<SimpleWire>("Wire2");
	if (!_powerSwitcher)
		return;
	// The two hooks mirror each other: lanterns and wires change together, and a missing wire is
	// skipped. Anything added to one side needs its counterpart in the other.
	_powerSwitcher->onTurnedOn = [this]() {
		_houseLanterns.switchAllOn();
		for (SimpleWire* wire : {_wire, _wire2})
			if (wire)
				wire->lightUp();
		SteamAchievementsManager::getInstance()->unlock(kAchievementHouseLight);
	};
	_powerSwitcher->onTurnedOff = [this]() {
		_houseLanterns.switchAllOff();
		for (SimpleWire* wire : {_wire, _wire2})
			if (wire)
				wire->dim();
	};
}

void Level1Logic::setupDialogBodies()
{
	_inventoryDialogBody = findNamed<DialogEventBody>("InventoryDialogEventBody");
	_inventoryDialogBody2 = findNamed<DialogEventBody>("InventoryDialogEventBody2");
	_roseInventoryDialogBody = findNamed<DialogEventBody>("RoseInventoryDialogEventBody");
	_bucketDialogBody = findNamed<DialogEventBody>("BucketDialogEventBody");
	_exitParkDialogBody = findNamed<DialogEventBody>("ExitParkDialogEventBody");
	_gatesDialogBody = findNamed<DialogEventBody>("GatesDialogEventBody");
	// Both helpers are copied into the hooks below, which outlive this method. They answer false
	// when the item is missing.
	auto bucketIs = [this](int state) { return _bucket && _bucket->getState() == state; };
	auto keyIs = [this](int state) { return _key && _key->getState() == state; };

	// One rule serves two bodies: the first that fires with the bucket in the inventory switches
	// both off, so the hint is not repeated at the other. With the bucket elsewhere it returns
	// false and leaves both active for a later visit.
	auto inventoryRule = [this, bucketIs]() {
		if (!bucketIs(kItemInInventory))
			return false;
		if (_inventoryDialogBody)
			_inventoryDialogBody->setActive(false);
		if (_inventoryDialogBody2)
			_inventoryDialogBody2->setActive(false);
		return true;
	};
	if (_inventoryDialogBody)
		_inventoryDialogBody->conditionHook = inventoryRule;
	if (_inventoryDialogBody2)
		_inventoryDialogBody2->conditionHook = inventoryRule;
	if (_roseInventoryDialogBody)
		_roseInventoryDialogBody->conditionHook = [this, bucketIs]() {
			if (!bucketIs(kItemInInventory))
				return false;
			_roseInventoryDialogBody->setActive(false);
			return true;
		};
	if (_bucketDialogBody)
		_bucketDialogBody->conditionHook = [this, bucketIs]() {
			// The opposite case to the inventory hints: this dialog plays only while the bucket
			// still lies in the world.
			if (!bucketIs(kItemInWorld))
				return false;
			_bucketDialogBody->setActive(false);
			return true;
		};
	if (_exitParkDialogBody)
		_exitParkDialogBody->conditionHook = [this, keyIs]() {
			// The key in the inventory (2) or an opened gate (5) refuses the dialog and leaves the
			// body active. With the key at 0 and the gate at 0 the dialog plays, and its body is
			// switched off. A missing gate counts as not open.
			const bool gateOpen = _gateExit && _gateExit->getState() == kGateOpened;
			if (keyIs(kItemInInventory) || gateOpen)
				return false;
			closeDialog();
			_exitParkDialogBody->setActive(false);
			return true;
		};
	// Unlike the rules around them, these three switch nothing off: each closes the open dialog
	// and lets its own start.
	for (const char* name : {"EnterParkDialogEventBody", "HouseDialogEventBody", "BenchDialogEventBody"})
		if (auto* body = findNamed<DialogEventBody>(name))
			body->conditionHook = [this]() {
				closeDialog();
				return true;
			};
	if (_gatesDialogBody)
		_gatesDialogBody->conditionHook = [this, keyIs]() {
			if (!keyIs(kItemInInventory))
				return false;
			_gatesDialogBody->setActive(false);
			return true;
		};
	// No member keeps this body, so the hook captures the local pointer by value. The body's own
	// active flag makes the dialog a single event.
	if (auto* telescopeBody = findNamed<DialogEventBody>("TelescopeDialogEventBody"))
		telescopeBody->conditionHook = [telescopeBody]() {
			if (!telescopeBody->isActive())
				return false;
			telescopeBody->setActive(false);
			return true;
		};
}

void Level1Logic::setupGrayScaleAndDryTree()
{
	_dryTreeBody = findNamed<EventBody>("DryTreeEventBody");
	_grayScaleStart = findNamed<EventBody>("GrayScaleStart");
	_grayScaleEnd = findNamed<EventBody>("GrayScaleEnd");
	_treeViewPosition = findNamed<WorldObject>("TreeViewPosition");
	_dryTreeViewPoint = findNamed<PlayerViewPoint>("DryTreeViewPoint");
	_nearDryTreeBody = findNamed<EventBody>("NearDryTreeEventBody");
	setViewPointActive(_dryTreeViewPoint, true);
	// _grayState pairs the two bodies: 0 is full colour and 1 is half grey. Entering the start
	// twice ramps only once, and the end clears only what a start has set.
	if (_grayScaleStart)
		_grayScaleStart->enterHook = [this]() {
			if (_grayState != 0)
				return;
			rampShader(static_cast<int>(Shader::Grayscale), 0.5f, 1.0f);
			_grayState = 1;
		};
	if (_grayScaleEnd)
		_grayScaleEnd->enterHook = [this]() {
			if (_grayState == 1)
			{
				rampShader(static_cast<int>(Shader::Grayscale), 0.0f, 1.0f);
				_grayState = 0;
			}
			// This stands outside the test above, so the closed gate is heard whatever the grey
			// state is. A gate in any state other than 0 stays quiet.
			if (_gateExit && _gateExit->getState() == kGateClosed)
				_gateExit->playSound("GATES_CLOSED", true);
		};
	if (_nearDryTreeBody)
		_nearDryTreeBody->enterHook = [this]() { runDryTreeScene(); };
}

void Level1Logic::setupLighthouse()
{
	_lighthouse = findNamed<Lighthouse>("Lighthouse");
	if (!_lighthouse)
		return;
	// The lighthouse begins as the tree, and runTreeFall changes it with setBirth. The vibration
	// is only created here; that same sequence starts and stops it.
	_lighthouse->setTree();
	_lighthouseVibration =
	    _lighthouse->createVibrationOnBody(_lighthouse->getMainBody(), FLT_MAX, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
}

void Level1Logic::setupPark()
{
	auto* button = findNamed<PrismaticButton>("ParkPlatformButton");
	auto* arrow = findNamed<DefaultSpineObject>("ParkArrow");
	_musicMachine = findNamed<MusicMachine>("MusicMachine");
	auto* wheel = findNamed<FerrisWheel>("FerrisWhellPlatform");
	if (wheel)
		wheel->holdStill();
	if (!button)
		return;
	// The button switches the whole park: each part is skipped when the scene lacks it.
	MusicMachine* machine = _musicMachine;
	// Both button hooks keep a copy of this lambda after the method has returned, so it captures
	// the three pointers by value and needs nothing from the stack. Pushing and releasing run the
	// same code with opposite values.
	auto switchPark = [arrow, machine, wheel](bool on) {
		if (arrow)
			on ? arrow->turnOn() : arrow->turnOff();
		if (machine)
			on ? machine->turnOn() : machine->turnOff();
		if (wheel)
			on ? wheel->start() : wheel->stop();
	};
	button->onPushed = [switchPark](PrismaticButton*) { switchPark(true); };
	button->onReleased = [switchPark](PrismaticButton*) { switchPark(false); };
}

void Level1Logic::setupKeyArea()
{
	_keyViewPoint = findNamed<PlayerViewPoint>("AreaViewPointKey");
	if (!_key)
		return;
	// The flag makes this a single step: once it is cleared, taking the key again leaves the view
	// point alone. It is one of the saved flags.
	_key->onInInventory = [this]() {
		if (!_keyAreaActive)
			return;
		setViewPointActive(_keyViewPoint, false);
		_keyAreaActive = false;
	};
}

void Level1Logic::setupSounds()
{
	SoundManager* sounds = SoundManager::getInstance();
	if (!sounds)
		return;
	_houseSound = sounds->createSound("LVL1_LITTLE_HOUSE", SoundGroup::Game);
	_houseSound2 = sounds->createSound("LVL1_LITTLE_HOUSE_2", SoundGroup::Game);
	_dryTreeSound = sounds->createSound("LVL1_DRY_TREE", SoundGroup::Game);
	_logoSound = sounds->createSound("QLX_LOGO", SoundGroup::Game);
	if (!_stateStorage)
		return;
	for (BaseSound* sound : {_houseSound, _houseSound2, _dryTreeSound, _logoSound})
		if (sound)
			_stateStorage->addObject(sound);
}

void Level1Logic::setupCrow()
{
	auto* crow = findNamed<Crow>("Crow");
	_crowCandle = findNamed<Candle>("CrowCandle");
	if (!crow)
		return;
	// _crowFly lets only the first fright put the candle out, so a candle lit again later is not
	// extinguished by the same crow.
	crow->onFrightened = [this]() {
		if (_crowFly)
			return;
		_crowFly = true;
		if (_crowCandle)
			_crowCandle->extinguish();
	};
}

void Level1Logic::setupCheckPoint()
{
	_checkPointBody = findNamed<EventBody>("CheckPointEventBody");
	if (!_checkPointBody)
		return;
	_checkPointBody->enterHook = [this]() {
		if (_checkPoint)
			return;
		// Raised before saving, so a state written by this save already holds true and the body
		// does not save a second time.
		_checkPoint = true;
		if (_stateStorage)
			_stateStorage->save();
	};
}

void Level1Logic::setupTelescope()
{
	// Only the first look brings the dialog, 2 s after the telescope is used. The flag is raised
	// at once, so another use within those 2 s adds nothing.
	telescopeUsedHook = [this]() {
		if (_telescopeDialog)
			return;
		closeDialog();
		_telescopeDialog = true;
		runAct(new SequenceAct({new DelayAct(2.0f), new DialogAct(_dialogLayer, getDialog("TELESCOPE_DIALOG"))}));
	};
	telescopeFinishedHook = [this]() { closeDialog(); };
}

// ---- saved state ----

ObjectState* Level1Logic::save()
{
	// The keys must match those in load letter for letter. A flag whose key is misspelt on one
	// side comes back as false.
	Json::Value state(Json::objectValue);
	state["_checkPoint"] = _checkPoint;
	state["_keyAreaActive"] = _keyAreaActive;
	state["_crowFly"] = _crowFly;
	state["_telescopeDialog"] = _telescopeDialog;
	return new ObjectState(state, &getStateKey());
}

bool Level1Logic::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// Only a real JSON boolean counts: a null state, a missing key or another type reads as false.
	// With _checkPoint stored as true and _crowFly as the number 1, the first gives true and the
	// second false.
	auto flag = [&value](const char* key) {
		return value.isObject() && value.isMember(key) && value[key].isBool() && value[key].asBool();
	};
	_checkPoint = flag("_checkPoint");
	_keyAreaActive = flag("_keyAreaActive");
	_crowFly = flag("_crowFly");
	_telescopeDialog = flag("_telescopeDialog");
	// A state without usable flags is no failure: they fall to false and the load still succeeds.
	// No hook runs here, so only the flags themselves change.
	return true;
}

// ---- sequences ----

void Level1Logic::runOpening()
{
	// From here until onChairStoodUp the hero is hidden and without control. Any new way through
	// the opening has to end in that method, or the player stays like this.
	setControls(0);
	if (_chair)
	{
		_chair->setSitting();
		_chair->onStoodUp = [this]() { onChairStoodUp(); };
	}
	if (_player && _player->getMainNode())
		_player->getMainNode()->setVisible(false);
	// The frames and the fade come at once, the horn at 6 s and the intro dialog at 11 s.
	// getDialog is called now, while the list is built, not when the dialog's turn comes.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_dialogLayer)
			    _dialogLayer->showFrames();
		    if (_chair)
			    _chair->setSitting();
		    if (_frontLayer)
			    _frontLayer->fadeBlackTo(0.1f, 9.5f, 1.5f, 1.0f);
	    }),
	    new DelayAct(6.0f),
	    new SimpleAct([this]() { startSound(_hornSound); }),
	    new DelayAct(5.0f),
	    new DialogAct(_dialogLayer, getDialog("INTRO_DIALOG")),
	    new SimpleAct([this]() {
		    // Without the chair nobody stands up: the hero is there at once.
		    if (_chair && _chair->getSkeleton())
			    _chair->setStandUp();
		    else
			    onChairStoodUp();
		    if (_dialogLayer)
			    _dialogLayer->hideFrames();
	    }),
	}));
}

// Reached from the chair's hook, or straight from runOpening when the chair or its skeleton is
// missing. It undoes what the opening did to the hero: the main node is shown again and control
// returns.
void Level1Logic::onChairStoodUp()
{
	log("the hero is up");
	if (_frontLayer)
		_frontLayer->flashWhite(0.5f);
	if (_chair)
		_chair->setEmpty();
	if (_player && _player->getMainNode())
		_player->getMainNode()->setVisible(true);
	setControls(1);
	runAct(new SequenceAct({new DialogAct(_dialogLayer, getDialog("RUN_CONTROLL_DIALOG"))}));
}

void Level1Logic::runDryRoseDialog()
{
	// This test and the setActive(false) below make the scene a single event, even when the body
	// is entered again while the sequence runs.
	if (!_nearDryRoseBody || !_nearDryRoseBody->isActive())
		return;
	_nearDryRoseBody->setActive(false);
	// The player is pushed right with strength 0.5 for 0.5 s, then stopped by a command of its own
	// before the dialog. Control returns only in the last act, so steps that need the player held
	// still belong before it.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    startSound(_houseSound);
		    stopSound(_houseSound2);
		    setControls(0);
		    if (_player)
			    _player->stopMovement();
		    float strength = 0.5f;
		    sendCommand(PlayerCommandId::MoveRight, &strength);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { sendCommand(PlayerCommandId::StopMoveRight, nullptr); }),
	    new DialogAct(_dialogLayer, getDialog("DRY_ROSE_DIALOG")),
	    new SimpleAct([this]() { setControls(1); }),
	}));
}

// Builds one act for a sequence: the push to the right is sent again on each update until the
// player's body overlaps the target's, then a stop command follows. With stopFirst, movement left
// over from earlier steps is cancelled when the walk begins.
CustomAct* Level1Logic::makeWalkTo(WorldObject* target, bool stopFirst)
{
	auto* walk = new CustomAct();
	if (stopFirst)
		walk->onBegin = [this]() {
			if (_player)
				_player->stopMovement();
		};
	walk->onUpdate = [this](float) {
		float strength = kSlowWalk;
		sendCommand(PlayerCommandId::MoveRight, &strength);
	};
	walk->isDone = [this, target]() {
		b2Body* from = _player ? _player->getMainBody() : nullptr;
		b2Body* to = mainBodyOf(target);
		// With nothing to reach the walk would never end: it is over at once.
		if (!from || !to)
			return true;
		return bodiesOverlap(from, to);
	};
	walk->onDone = [this]() { sendCommand(PlayerCommandId::StopMoveRight, nullptr); };
	return walk;
}

void Level1Logic::runDryTreeScene()
{
	if (!_nearDryTreeBody || !_nearDryTreeBody->isActive())
		return;
	if (_dialogLayer)
		_dialogLayer->showFrames();
	rampShader(static_cast<int>(Shader::Vignette), 1.5f, 5.0f);
	rampShader(static_cast<int>(Shader::Noise), 6.0f, 5.0f);
	_nearDryTreeBody->setActive(false);
	// The walk to the view position goes with the first dialog, and the walk to the tree follows
	// 0.5 s later. The former passes false because it carries on the push already given by the
	// sequence's first act.
	CustomAct* toTree = makeWalkTo(_dryTreeBody, true);
	CustomAct* toViewPosition = makeWalkTo(_treeViewPosition, false);
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    // Control is not handed back after this: no act from here to finishLevel sets mode 1
		    // again.
		    setControls(0);
		    if (_player)
			    _player->stopMovement();
		    float strength = kSlowWalk;
		    sendCommand(PlayerCommandId::MoveRight, &strength);
	    }),
	    new SpawnAct({new DialogAct(_dialogLayer, getDialog("DRY_TREE_FIRST_DIALOG")), toViewPosition}),
	    new DelayAct(0.5f),
	    toTree,
	    new SimpleAct([this]() {
		    float up = 1.0f;
		    sendCommand(PlayerCommandId::LookUp, &up);
		    // The view point stays off while the tree falls; runTreeFall switches it on again once
		    // the lighthouse works.
		    setViewPointActive(_dryTreeViewPoint, false);
		    startSound(_dryTreeSound);
		    stopSound(_houseSound2);
	    }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() {
		    // autoContinue stays on through the second dialog and the tree fall, and
		    // runLighthouseEnding switches it off before its own dialog.
		    closeDialog();
		    if (_dialogLayer)
			    _dialogLayer->autoContinue = true;
	    }),
	    new DialogAct(_dialogLayer, getDialog("DRY_TREE_SECOND_DIALOG")),
	    new SimpleAct([this]() { runTreeFall(); }),
	}));
}

// Holds the player during the tree fall and is driven by two commands. Shake loops until LookDown,
// sent by onTreeFall, plays FallBack once and then loops LieBack. LookUp, sent by runTreeFall when
// the lighthouse works, plays GetUpBack once and passes on to the light state. Other commands are
// ignored.
CustomStateController* Level1Logic::makeShakingState()
{
	auto* state = new CustomStateController();
	SkeletonAnimationBody* skeleton = _player ? _player->getSkeleton() : nullptr;
	Player* player = _player;
	state->onEnter = [skeleton]() {
		if (skeleton)
			skeleton->setAnimation(0, "Shake", true);
	};
	// The listener sits on the skeleton, not on this state, so leaving clears it. Otherwise an
	// animation finishing in the next state could still call it.
	state->onExit = [skeleton]() {
		if (skeleton)
			skeleton->setCompleteListener(nullptr);
	};
	state->onUpdate = [](float) {};
	state->onCommand = [skeleton, player](PlayerStateCommand* command) {
		if (!command)
			return;
		if (command->getId() == PlayerCommandId::LookDown)
		{
			if (!skeleton || !skeleton->setAnimation(0, "FallBack", false))
				return;
			// The listener removes itself once LieBack loops, because each completed round of the
			// loop would call it again and restart the animation.
			skeleton->setCompleteListener([skeleton](int, int) {
				skeleton->setAnimation(0, "LieBack", true);
				skeleton->setCompleteListener(nullptr);
			});
		}
		else if (command->getId() == PlayerCommandId::LookUp)
		{
			// Up again, the player turns to the light and waits for the lighthouse to take it.
			if (!skeleton || !skeleton->setAnimation(0, "GetUpBack", false))
			{
				// Without the animation there is no end to wait for, so the next state is entered
				// at once. The player needs no test, because this state is only set on an existing
				// player.
				player->setState(new PlayerLightEnterStateController());
				return;
			}
			skeleton->setCompleteListener([player](int, int) { player->setState(new PlayerLightEnterStateController()); });
		}
	};
	return state;
}

void Level1Logic::runTreeFall()
{
	// Created before the sequence and handed to the player in its first act. Without a player
	// nobody takes it, so that act deletes it instead.
	CustomStateController* shaking = makeShakingState();
	runAct(new SequenceAct({
	    new SimpleAct([this, shaking]() {
		    if (_player)
		    {
			    _player->stopMovement();
			    _player->setState(shaking);
		    }
		    else
			    delete shaking;
		    if (_frontLayer)
			    _frontLayer->flashWhite(0.3f);
	    }),
	    new SimpleAct([this]() {
		    // The shake has no end of its own. The stopAllActions after the wait ends it, along
		    // with any other action on the camera node.
		    if (getCameraNode())
			    getCameraNode()->runAction(PerlinShakeAction::createEndless(8.0f, 3.0f));
		    if (_lighthouseVibration)
			    _lighthouseVibration->start();
		    silencePlace(_cryAmbiencePlace);
		    stopSound(_dryTreeSound);
	    }),
	    new SimpleAct([this]() {
		    if (!_lighthouse)
			    return;
		    // Both hooks are set before setBirth, so a fall or a horn during the birth finds them
		    // in place.
		    _lighthouse->onTreeFall = [this]() { onTreeFall(); };
		    _lighthouse->onHorn = [this]() { onLighthouseHorn(); };
		    if (ParticlesBody* aura = _lighthouse->findParticles("Aura"))
			    aura->resetSystem();
		    _lighthouse->setBirth();
	    }),
	    // Without the lighthouse nothing rises: the scene goes straight on.
	    new ConditionAct([this](float) { return !_lighthouse || _lighthouse->getLighthouseState() == kLighthouseWorking; }),
	    new SimpleAct([this]() {
		    if (auto* lantern = dynamic_cast<IAction*>(_lighthouseLantern))
			    lantern->start();
		    if (getCameraNode())
			    getCameraNode()->stopAllActions();
		    if (_lighthouseVibration)
			    _lighthouseVibration->stop();
		    // The shaking state answers this with GetUpBack, so it has to come after the LookDown
		    // sent by onTreeFall. The strength may be null, because that state looks only at the
		    // command's id.
		    sendCommand(PlayerCommandId::LookUp, nullptr);
		    setViewPointActive(_dryTreeViewPoint, true);
	    }),
	    new DelayAct(1.4f),
	    new SimpleAct([this]() { runLighthouseEnding(); }),
	}));
}

void Level1Logic::onTreeFall()
{
	sendCommand(PlayerCommandId::LookDown, nullptr);
	// The tree is gone, and its flies with it.
	silencePlace(findNamed<SoundPlace>("FlySoundPlaceTree"));
}

void Level1Logic::onLighthouseHorn()
{
	// The fallback of 3.0 has no visible effect, because rampShader does nothing without a world.
	const float defaultBlur = _world ? _world->defaultBlur : 3.0f;
	// Colour shift and blur run in two sequences side by side. In each the value climbs for 0.1 s,
	// holds until 0.4 s and is back at rest at 0.5 s, since the delay counts from the start of the
	// ramp and not from its end.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { rampShader(static_cast<int>(Shader::RgbShift), 1.0f, 0.1f); }),
	    new DelayAct(0.4f),
	    new SimpleAct([this]() { rampShader(static_cast<int>(Shader::RgbShift), 0.0f, 0.1f); }),
	}));
	runAct(new SequenceAct({
	    new SimpleAct([this]() { rampShader(static_cast<int>(Shader::Blur), 35.0f, 0.1f); }),
	    new DelayAct(0.4f),
	    new SimpleAct([this, defaultBlur]() { rampShader(static_cast<int>(Shader::Blur), defaultBlur, 0.1f); }),
	}));
}

void Level1Logic::runLighthouseEnding()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_lighthouseCameraPoint)
			    _lighthouseCameraPoint->setActive(true);
		    if (_lighthouse)
			    _lighthouse->flashAfterWorking = true;
		    if (_dialogLayer)
			    _dialogLayer->autoContinue = false;
	    }),
	    new DialogAct(_dialogLayer, getDialog("LIGHTHOUSE_DIALOG")),
	    new SimpleAct([this]() {
		    if (_dialogLayer)
			    _dialogLayer->hideFrames();
		    startSound(_logoSound);
		    sendCommand(PlayerCommandId::LightAuraBurst, nullptr);
		    sendCommand(PlayerCommandId::DissolveIntoLight, nullptr);
		    // The blur climbs for 7.5 s and the vignette for 5 s, both inside the 8.5 s delay that
		    // follows. The white flash then starts, and the level completes 1 s later, 9.5 s after
		    // the dialog. A first delay under 7.5 s would cut into the blur.
		    rampShader(static_cast<int>(Shader::Blur), 35.0f, 7.5f);
		    rampShader(static_cast<int>(Shader::Vignette), 0.05f, 5.0f);
	    }),
	    new DelayAct(8.5f),
	    new SimpleAct([this]() {
		    if (_frontLayer)
			    _frontLayer->flashWhiteHold(1.0f, 6.0f, 10.0f);
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { finishLevel(); }),
	}));
}

void Level1Logic::finishLevel()
{
	completeLevel();
}
