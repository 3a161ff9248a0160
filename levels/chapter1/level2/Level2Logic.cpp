/*
 * Runs this level's script as timed acts. setupLevel looks up the scene's named objects, hangs
 * callbacks on them and starts the arrival; from then on the trigger bodies, the lever, the
 * explosives and the lighthouse call back into the script. The longer scenes are SequenceActs that
 * mix delays, dialogs and small steps written as methods here. One-time flags keep scenes from
 * repeating, and save and load carry six of them. A lookup may give null, so object pointers are
 * tested before use and a missing object costs only its own part of the script.
 */
#include "levels/chapter1/level2/Level2Logic.h"

#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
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
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "media/sound/SoundManager.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/SlotBattery.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/explosives/BoomPlace.h"
#include "objects/explosives/DynamitePlace.h"
#include "objects/explosives/DynamiteSwitcher.h"
#include "objects/explosives/ExplosionPlace.h"
#include "objects/mechanisms/PlayerPlatform.h"
#include "objects/mechanisms/PrismaticMotorsPlatform.h"
#include "objects/receivers/Candle.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/switches/Lever.h"
#include "objects/triggers/ActionEventBody.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/InventoryObject.h"
#include "player/PlayerCommandId.h"
#include "world/properties/InteractionInventoryObjectsState.h"
#include "player/states/light/PlayerLightEnterStateController.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "player/states/light/LightPlacement.h"
#include "player/states/PlayerFallingHardStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "engine/actions/ActionEase.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PerlinShakeAction.h"
#include "world/display/SpriteBodyImage.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/dialogs/DialogLayer.h"
#include "view/lights/BodyOverlap.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "view/viewpoints/PlayerViewPoint.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/IAction.h"
#include "world/objects/behaviours/CustomBeforeAfterPlayerActionBehavior.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <memory>

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

constexpr int kAchievementCube = 3;
constexpr int kAchievementDynamiteLove = 4;
// The level's four candles by object id.
constexpr int kFirstCandleId = 78;
// Both ends belong to the range: 78, 79, 80 and 81.
constexpr int kLastCandleId = 81;
constexpr int kFacingLeft = 1;
// The lever has other states besides these two while it is being thrown, so "not on" does not mean
// "off"; onOtherAction tests for both.
constexpr int kLeverOn = 1;
constexpr int kLeverOff = 3;
constexpr int kFacingRight = 2;
// The parts of the hero's "PlayerAppearing".
constexpr int kAppearingAura = 0;
constexpr int kAppearingFlash = 1;
constexpr int kAppearingDust = 2;
// A box nearer the charge than this is thrown by the blast, this fast away from it.
constexpr float kThrowReach = 15.0f;
constexpr float kThrowSpeed = 40.0f;
// The tower walls' category while they stand; the blast sets it to 0.
constexpr uint16 kSolidWallBits = 9;
// The battery-driven platform's directions.
constexpr int kPlatformUp = 0;
constexpr int kPlatformDown = 1;

// The saved flags, in the order they are written.
const char* const kBombExploded = "_bombExploded";
const char* const kEndDialog = "_endDialog";
const char* const kCanGetUp = "_canGetUp";
const char* const kWallExplosionCandle = "_isWallExplosionCandle";
const char* const kCheckpointEvent = "_onCheckpointEvent";
const char* const kTelescopeDialog = "_telescopeDialog";

void log(const std::string& line)
{
	Logger::getInstance()->log("Level2Logic - " + line);
}
} // namespace

Level2Logic::Level2Logic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

// The script keeps both intro sounds from setupIntroMusic until here, where they are given back.
Level2Logic::~Level2Logic()
{
	SoundManager::freeSound(_introPart1);
	SoundManager::freeSound(_introPart2);
}

// Both parts are requested at once and the second is stopped straight away, so its sound object is
// ready when startOtherVisit changes the music. Those that exist are also registered with the
// state storage.
void Level2Logic::setupIntroMusic()
{
	SoundManager* sounds = SoundManager::getInstance();
	if (!sounds)
		return;
	_introPart1 = sounds->playSoundInGroup(SoundId::LVL2_INTRO_PART_1, SoundGroup::Game);
	// The second part waits for the Other.
	_introPart2 = sounds->playSoundInGroup(SoundId::LVL2_INTRO_PART_2, SoundGroup::Game);
	if (_introPart2)
		_introPart2->stop();
	if (StateFileStorage* storage = getStateStorage())
		for (BaseSound* sound : {_introPart1, _introPart2})
			if (sound)
				storage->addObject(sound);
}

// Null means either that no object has the name or that it is of another kind; only the second
// case is logged here. Callers have to test the result.
template <typename T>
T* Level2Logic::findNamed(const std::string& name)
{
	WorldObject* object = findNamedObject(name);
	T* found = dynamic_cast<T*>(object);
	if (object && !found)
		log(name + " is not of the kind the script needs: its steps are skipped");
	return found;
}

// The command takes its argument by address, so a local zero is passed. The command is dropped
// when the hero has no current state to receive it.
void Level2Logic::sendCommand(int id)
{
	float value = 0.0f;
	if (_player && _player->getCurrentState())
		_player->sendCommand(id, &value);
}

// The parameter is a Shader value that the caller has cast to int; it is cast back here. This one
// moves to the target over the given seconds, while setShader jumps there. Without a world or its
// shader helper both do nothing.
void Level2Logic::rampShader(int parameter, float target, float seconds)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<Shader>(parameter), target, seconds);
}

void Level2Logic::setShader(int parameter, float value)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->setValue(static_cast<Shader>(parameter), value);
}

// ---- set-up ----

void Level2Logic::setupLevel()
{
	// The order matters for the dynamite: setupDynamite finds _dynamite, and
	// setupDynamiteViewPoint returns without doing anything when it is not set yet. setupCandles
	// reads it too. The base set-up runs before all of them.
	PlanetLevelLogic::setupLevel();
	setupPlayerAppearance();
	restoreDefaultControls();
	setupOther();
	setupCrane();
	setupLever();
	setupLighthouse();
	setupLanterns();
	setupPlaces();
	setupDynamite();
	setupIntroMusic();
	setupCandles();
	setupDynamiteViewPoint();
	setupCheckpoint();
	setupTelescopeAndIdle();
	_portalBox = findNamed<DraggableBox>("PortalBox");
	// The arrival as a timeline, in seconds: 0 the light takes hold, 2 the appearing effect is
	// placed, 2.5 the fall begins, 3 the dust shows and the state is saved, 5 hard landings become
	// deadly again.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startLightExit(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { placeAppearing(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { startFall(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { showDust(); }),
	    // The landing place is the level's first restart point.
	    new SimpleAct([this]() {
		    if (StateFileStorage* storage = getStateStorage())
			    storage->save();
	    }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() {
		    // Undoes what startFall switched off. The two seconds before it leave time for the
		    // drop out of the light to end; a shorter wait could make that first landing a deadly
		    // one.
		    if (_player)
			    _player->hardLandingKills = true;
	    }),
	}));
	log("set up, the arrival runs");
}

void Level2Logic::setupCrane()
{
	_craneBody = findNamed<EventBody>("CraneEventBody");
	if (_craneBody)
		_craneBody->enterHook = [this]() { onCraneBody(); };
}

void Level2Logic::setupLighthouse()
{
	_lighthouseCameraPoint = findNamed<BaseCameraPoint>("LighthouseLightCameraPoint");
	_lighthouse = findNamed<Lighthouse>("Lighthouse");
	if (!_lighthouse)
		return;
	_lighthouse->setWorking();
	_lighthouse->action = [this]() { onLighthouseAction(); };
}

void Level2Logic::setupLanterns()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* lantern : content->findObjectsByName("LanternLight"))
		if (auto* action = dynamic_cast<IAction*>(lantern))
			action->start();
}

void Level2Logic::setupCheckpoint()
{
	_checkpointBody = findNamed<EventBody>("CheckpointEventBody");
	if (_checkpointBody)
		_checkpointBody->enterHook = [this]() { onCheckpointBody(); };
}

void Level2Logic::startLightExit()
{
	if (_player)
	{
		if (BodyMovementController* movement = _player->getMovementController())
			movement->facing = kFacingLeft;
		_player->setState(new PlayerLightExitStateController());
		// The light holds him where it shines, over the ground, until he falls in.
		if (b2Body* body = _player->getMainBody())
		{
			// The old scale has to be read before it is set to zero, since startFall puts it back.
			// Zero gravity alone would let him drift on with the speed he had, so the velocity is
			// cleared as well.
			_lightHeldGravityScale = body->GetGravityScale();
			_lightHolds = true;
			body->SetGravityScale(0.0f);
			body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
		}
	}
	// These are set at once because the level opens inside the light. startFall ramps the same
	// four back over 1.5 seconds: the blur, for example, goes from 35 to the world's default, or
	// to 3 without a world.
	setShader(static_cast<int>(Shader::Blur), 35.0f);
	setShader(static_cast<int>(Shader::Vignette), 1.5f);
	setShader(static_cast<int>(Shader::Noise), 6.0f);
	setShader(static_cast<int>(Shader::Grayscale), 0.5f);
}

// placeAppearing and startFall ask this before they touch the hero's state or effects. It also
// covers a missing hero, so they use _player without another test after a true answer.
bool Level2Logic::isArriving() const
{
	return _player && _player->getStateType() == PlayerStateTypeId::ExitingLight;
}

void Level2Logic::placeAppearing()
{
	// Only while the light still holds him: a restored state may have stood him up already.
	if (!isArriving())
		return;
	LightPlacement::placeAtBody(_player->appearing, _player->getMainBody());
	LightPlacement::restart(_player->getAppearingPart(kAppearingAura));
	if (BaseSound* sound = _player->getNamedSound("LIGHT_EXIT"))
		sound->start();
}

void Level2Logic::startFall()
{
	const float rest = _world ? _world->defaultBlur : 3.0f;
	rampShader(static_cast<int>(Shader::Blur), rest, 1.5f);
	rampShader(static_cast<int>(Shader::Vignette), 0.05f, 1.5f);
	rampShader(static_cast<int>(Shader::Noise), 12.0f, 1.5f);
	rampShader(static_cast<int>(Shader::Grayscale), 0.0f, 1.5f);
	// Gravity is given back before the isArriving test, so a hero who has left the light's state
	// in the meantime does not stay weightless. _lightHolds tells whether a scale was stored at
	// all; without a body in startLightExit there is none to put back.
	if (_lightHolds && _player && _player->getMainBody())
		_player->getMainBody()->SetGravityScale(_lightHeldGravityScale);
	_lightHolds = false;
	if (!isArriving())
		return;
	// He drops out of the light from above the ground: that fall must not count as a deadly one.
	_player->hardLandingKills = false;
	_player->setState(new PlayerFallingHardStateController());
	LightPlacement::restart(_player->getAppearingPart(kAppearingFlash));
	// The quintic ease-in keeps him almost unseen at first: halfway through the half second the
	// fade stands at 0.5 to the fifth power, about 3 percent, and nearly all of it comes at the
	// end, behind the flash.
	if (SkeletonAnimationBody* skeleton = _player->getSkeleton())
		skeleton->runAction(engine::EaseQuinticActionIn::create(engine::FadeIn::create(0.5f)));
}

void Level2Logic::showDust()
{
	if (_player)
		LightPlacement::restart(_player->getAppearingPart(kAppearingDust));
}

void Level2Logic::setupLever()
{
	_platformLeft = findNamed<PlayerPlatform>("PlatformLeft");
	_platformRight = findNamed<PlayerPlatform>("PlatformRight");
	// The platforms start where the lever being on puts them: the left one swings back to its
	// start, the right one out to its end.
	if (_platformLeft)
	{
		// Each platform is first told that it has reached the end opposite its target and is then
		// sent off, the left one from end to start and the right one from start to end.
		_platformLeft->onReachedEnd();
		_platformLeft->moveToStart();
	}
	if (_platformRight)
	{
		_platformRight->onReachedStart();
		_platformRight->moveToEnd();
	}
	_lever = findNamed<Lever>("Lever");
	if (!_lever)
		return;
	// The lever is put on before its callbacks are assigned, so this call cannot reach them; that
	// is why the platforms were moved by hand above.
	_lever->setOn();
	_lever->onTurnedOn = [this]() {
		if (_platformRight)
			_platformRight->moveToEnd();
		if (_platformLeft)
			_platformLeft->moveToStart();
	};
	// The mirror of onTurnedOn: the two platforms move in opposite senses, so whichever way the
	// lever goes, one heads for its end and the other for its start. A change to one callback
	// needs its counterpart in the other and in the starting moves above.
	_lever->onTurnedOff = [this]() {
		if (_platformLeft)
			_platformLeft->moveToEnd();
		if (_platformRight)
			_platformRight->moveToStart();
	};
}

// ---- the dynamite blast ----

void Level2Logic::setupDynamite()
{
	_dynamitePlace = findNamed<DynamitePlace>("DynamitePlace");
	_dynamiteBatteryPlace = findNamed<BatteryPlace>("DynamiteBatteryPlace");
	if (_dynamiteBatteryPlace)
	{
		_dynamiteBatteryPlace->setSlot(findNamed<SlotBattery>("DynamiteSlotBattery"));
		_dynamiteBatteryPlace->setHasBattery(false);
	}
	if (_dynamitePlace)
		_dynamitePlace->setExplosionParticles(findNamed<PhysicsParticles>("DynamiteParticles"));
	_dynamite = findNamed<InventoryObject>("Dynamite");
	_dynamiteActionBody = findNamed<ActionEventBody>("DynamitePlaceActionEventBody");
	if (_dynamiteActionBody)
	{
		_dynamiteActionBody->acceptCondition = [this]() { return putDynamiteInPlace(); };
		_dynamiteActionBody->giveCondition = [this]() { return takeDynamiteFromPlace(); };
	}
	_boomPlace = findNamed<BoomPlace>("BoomPlace");
	_bricksCameraPoint = findNamed<BaseCameraPoint>("BricksCameraPoint");
	_switcher = findNamed<DynamiteSwitcher>("DynamiteSwitcher");
	if (_switcher)
		_switcher->onBoom = [this]() { onSwitcherBoom(); };
	if (auto* push = findNamed<ActionEventBody>("DynamiteActionEventBody"))
		push->action = [this]() {
			if (_switcher)
				_switcher->push();
		};
}

// A test and an act in one: by the time it answers true the place is already marked as charged. A
// missing place, or one that holds dynamite, gives false and is left unchanged, so a second charge
// cannot be put in.
bool Level2Logic::putDynamiteInPlace()
{
	if (!_dynamitePlace || _dynamitePlace->hasDynamite())
		return false;
	_dynamitePlace->setHasDynamite(true);
	return true;
}

// The counterpart of putDynamiteInPlace, which empties the place as it answers true. After
// openTowerWalls has emptied the place this gives false.
bool Level2Logic::takeDynamiteFromPlace()
{
	if (!_dynamitePlace || !_dynamitePlace->hasDynamite())
		return false;
	_dynamitePlace->setHasDynamite(false);
	return true;
}

void Level2Logic::setupPlaces()
{
	_prismaticPlatform = findNamed<PrismaticMotorsPlatform>("PlatformPrismaticMotors");
	// Down is the direction for an empty slot and agrees with setHasBattery(false) below.
	// Inserting the battery turns the platform up, removing it turns it down again.
	if (_prismaticPlatform)
		_prismaticPlatform->setDirection(kPlatformDown);
	_batteryPlace = findNamed<BatteryPlace>("BatteryPlace");
	if (!_batteryPlace)
		return;
	_batteryPlace->setSlot(findNamed<SlotBattery>("SlotBattery"));
	_batteryPlace->setHasBattery(false);
	_batteryPlace->onInserted = [this]() {
		if (_prismaticPlatform)
			_prismaticPlatform->setDirection(kPlatformUp);
	};
	_batteryPlace->onRemoved = [this]() {
		if (_prismaticPlatform)
			_prismaticPlatform->setDirection(kPlatformDown);
	};
}

void Level2Logic::setupDynamiteViewPoint()
{
	// The callback below keeps this as a plain pointer, so the view point has to live as long as
	// the dynamite's behaviour. It may be null, which the callback tests when it runs.
	auto* viewPoint = findNamed<PlayerViewPoint>("RadialPlayerViewPointDynamite");
	if (!_dynamite)
		return;
	// The view that draws the eye to the dynamite lets go once the hero has picked it up.
	auto wrap = std::make_unique<CustomBeforeAfterPlayerActionBehavior>();
	wrap->after = [viewPoint]() {
		if (viewPoint)
			viewPoint->setActive(false);
	};
	// The dynamite takes ownership of the wrapper, and a behaviour it held before is replaced.
	_dynamite->behaviour = std::move(wrap);
}

void Level2Logic::setupTelescopeAndIdle()
{
	telescopeUsedHook = [this]() { onTelescopeViewed(); };
	// Leaving the telescope closes whatever it left on the screen.
	telescopeFinishedHook = [this]() { closeDialog(); };
	if (_player)
		_player->hooks[Player::onStandIdle] = [this]() { onStandIdle(); };
}

void Level2Logic::onTelescopeViewed()
{
	// The flag is set before the sequence starts, so looking again during the 1.5 seconds of delay
	// cannot start a second dialog. It is saved, which keeps the dialog from coming back after a
	// load.
	if (_telescopeDialog)
		return;
	_telescopeDialog = true;
	runAct(new SequenceAct(
	    {new DelayAct(1.5f), new DialogAct(_dialogLayer, getDialog(scriptwords::level2::TELESCOPE))}));
}

void Level2Logic::onStandIdle()
{
	// Unlike _telescopeDialog this flag is not part of the saved state: load neither sets nor
	// clears it.
	if (_standDialog)
		return;
	_standDialog = true;
	runDialogSequence(scriptwords::level2::ONE, nullptr);
}

// A push takes the controls at once, the blast is decided after 0.5 seconds, and the controls come
// back 2 seconds later. The last step runs whether or not anything exploded, so an empty push does
// not leave the player without control.
void Level2Logic::onSwitcherBoom()
{
	// Every push plays the blast view; whether anything blows up is decided in its middle.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { prepareBlast(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { checkBlast(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { endBlastView(); }),
	}));
}

void Level2Logic::prepareBlast()
{
	setPlayerControlEnabled(false);
	float half = 0.5f;
	// The half-strength step to the right has to come before stopMovement. The other way round he
	// would be told to walk after being stopped, with the player's controls already off.
	if (_player && _player->getCurrentState())
		_player->sendCommand(PlayerCommandId::MoveRight, &half);
	if (_player)
		_player->stopMovement();
	if (_bricksCameraPoint)
		_bricksCameraPoint->setActive(true);
}

void Level2Logic::checkBlast()
{
	// The blast needs charge and battery together. Battery alone gives sparks, dynamite alone
	// gives nothing, and once _bombExploded is set even both together do nothing more.
	const bool charged = _dynamitePlace && _dynamitePlace->hasDynamite();
	const bool powered = _dynamiteBatteryPlace && _dynamiteBatteryPlace->hasBattery();
	// Power without a charge only sparks at the empty place.
	if (powered && !charged && _dynamitePlace)
	{
		if (b2Body* body = _dynamitePlace->getBodyInfo("MainBody").first)
			_dynamitePlace->playSoundOnBody(body, "ELECTRIC_SPARCLES", true);
		if (ParticlesBody* sparks = _dynamitePlace->getElectricSparks())
			sparks->resetSystem();
	}
	if (!charged || !powered || _bombExploded)
		return;
	// This flag is what load goes by when it decides whether the walls stand, so it belongs with
	// the opening of the walls on the next line.
	_bombExploded = true;
	openTowerWalls();
	throwBox(_boomPlace);
	runBlastAftermath();
	// The charge is spent: it never comes back out of its place.
	if (_dynamiteActionBody)
		for (InteractionInventoryObjectsState* record : _dynamiteActionBody->getRecords())
			if (record->item == _dynamite)
				record->actionType = InventoryActionType::Apply;
}

void Level2Logic::endBlastView()
{
	setPlayerControlEnabled(true);
	if (_bricksCameraPoint)
		_bricksCameraPoint->setActive(false);
}

void Level2Logic::openTowerWalls()
{
	// Shared by the switch's blast and the candle by the walls. The charge is taken out of its
	// place here, so either blast uses up dynamite lying there. The walls are not removed: with
	// category bits 0 they match no Box2D collision mask, and bodies pass through unless a shared
	// positive group index says otherwise.
	if (_dynamitePlace)
	{
		_dynamitePlace->setHasDynamite(false);
		_dynamitePlace->explode();
	}
	extinguishCandles();
	setTowerWallBits(0);
	if (_boomPlace)
		_boomPlace->boom();
}

// The reach is measured from the dynamite place, the direction from the blast's own origin. A box
// 3 to the right of the origin and 4 above it is at distance 5, which gives the direction (0.6,
// 0.8) and a toss of (24, 32). A box farther than 15 from the dynamite place stays where it is.
void Level2Logic::throwBox(WorldObject* origin)
{
	b2Body* from = origin ? origin->getBodyInfo("MainBody").first : nullptr;
	b2Body* box = _portalBox ? _portalBox->getMainBody() : nullptr;
	b2Body* place = _dynamitePlace ? _dynamitePlace->getBodyInfo("MainBody").first : nullptr;
	// Only a box near the charge flies, whichever blast throws it.
	if (!from || !box || !place || b2Distance(box->GetPosition(), place->GetPosition()) > kThrowReach)
		return;
	b2Vec2 away = box->GetPosition() - from->GetPosition();
	// A box lying right on the origin has no usable direction. Its tiny vector is left as it is,
	// so the toss comes out close to zero.
	if (away.Length() >= b2_epsilon)
		away.Normalize();
	_portalBox->toss(kThrowSpeed * away.x, kThrowSpeed * away.y);
}

void Level2Logic::runBlastAftermath()
{
	_canGetUp = false;
	// Counted from the blast, the shaking lasts 0.4 seconds and the dialog starts at 2.9, after
	// the two further delays of 1.5 and 1.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    knockPlayerDown();
		    if (engine::Node* camera = getCameraNode())
			    camera->runAction(PerlinShakeAction::createEndless(12.0f, 1.0f));
	    }),
	    new DelayAct(0.4f),
	    new SimpleAct([this]() {
		    // The shake is endless and would go on without this. It stops every action on the
		    // camera node, so another action running there at that moment ends too.
		    if (engine::Node* camera = getCameraNode())
			    camera->stopAllActions();
	    }),
	    new DelayAct(1.5f),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { runDialogSequence(scriptwords::level2::BOOM_PLACE_DIALOG, nullptr); }),
	}));
}

// Both branches throw him the same way, to the left: backward when he faces right, forward when he
// faces left. Without a movement controller he falls forward.
void Level2Logic::knockPlayerDown()
{
	if (!_player)
		return;
	BodyMovementController* movement = _player->getMovementController();
	if (movement && movement->facing == kFacingRight)
		_player->fallBackward(8.0f, 3.0f);
	else
		_player->fallForward(8.0f, 3.0f);
}

// ---- the candle explosion ----

void Level2Logic::setupCandles()
{
	// Found candles are appended to _candles, which is not cleared first, so this is meant to run
	// once per script object. Without content the list gets nothing and the loops over it do
	// nothing.
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (content)
		for (WorldObject* object : content->findObjectsByTypeInIdRange(kFirstCandleId, kLastCandleId, "Candle"))
			if (auto* candle = dynamic_cast<Candle*>(object))
				_candles.push_back(candle);
	for (Candle* candle : _candles)
		candle->onDynamiteBrickUsed = [this](Candle* lit) { lightCandle(lit); };
	_candleExplosionPlace = findNamed<ExplosionPlace>("CandleExplosionPlace");
	if (!_candleExplosionPlace)
		return;
	// The fuse's blast uses up the dynamite that lit it.
	_candleExplosionPlace->setItemToUse(_dynamite ? _dynamite : findNamed<InventoryObject>("Dynamite"));
	_candleExplosionPlace->onExploded = [this]() { onCandleExplosion(); };
}

void Level2Logic::lightCandle(Candle* candle)
{
	b2Body* at = candle ? candle->getMainBody() : nullptr;
	if (!_candleExplosionPlace || !at)
		return;
	// The candle never takes the dynamite, so the ring's own use is not heard of: the lit fuse is.
	PlayReport::get().noteUsed(candle->getName(), PlayReport::kItemUsed);
	// One explosion place serves all the candles. It has to be moved to the lit candle before it
	// is ignited, or the fuse would burn wherever the place stood last.
	_candleExplosionPlace->teleport(at->GetPosition(), at->GetAngle());
	_candleExplosionPlace->ignite();
	// Carries the choice of candle from the lighting of the fuse to onCandleExplosion, which runs
	// when the place explodes. Being saved, it is still known after a load.
	if (candle->getName() == "CandleExplosion")
		_isWallExplosionCandle = true;
}

// Runs for the blast of whichever candle was lit. The box flies away from the explosion place,
// which lightCandle has moved to that candle, and the achievement is unlocked even if the walls
// stay shut.
void Level2Logic::onCandleExplosion()
{
	extinguishCandles();
	throwBox(_candleExplosionPlace);
	// Only the candle by the walls opens them; it never counts as the dynamite's blast.
	if (_isWallExplosionCandle)
		openTowerWalls();
	SteamAchievementsManager::getInstance()->unlock(kAchievementDynamiteLove);
}

void Level2Logic::extinguishCandles()
{
	for (Candle* candle : _candles)
		candle->extinguish();
}

// ---- the Other's visit ----

void Level2Logic::setupOther()
{
	_otherCameraPoint = findNamed<BaseCameraPoint>("OtherCameraPoint");
	_other = findNamed<Player>("Other");
	if (_other)
	{
		_other->setWorld(_world);
		// He is in the scene from the start and only faded out; startOtherVisit fades him in.
		if (engine::Node* node = _other->getMainNode())
			node->runAction(engine::FadeOut::create(0.1f));
		if (BodyMovementController* movement = _other->getMovementController())
			movement->facing = kFacingLeft;
	}
	_otherBody = findNamed<EventBody>("EventBody");
	if (_otherBody)
		_otherBody->enterHook = [this]() { onOtherEventBody(); };
}

void Level2Logic::onOtherEventBody()
{
	// The body's active flag is saved with it: the visit comes once.
	if (!_otherBody || !_otherBody->isActive())
		return;
	_otherBody->setActive(false);
	// startOtherVisit takes the player's controls and only the last step returns them, so each
	// step between has to come to an end. A new step that can wait needs a way out when its
	// objects are missing, as walkOtherToLever has.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startOtherVisit(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    if (_otherCameraPoint)
			    _otherCameraPoint->setActive(true);
	    }),
	    new ConditionAct([this](float) { return walkOtherToLever(); }),
	    new SimpleAct([this]() {
		    float none = 0.0f;
		    if (_other && _other->getCurrentState())
			    _other->sendCommand(PlayerCommandId::StopMoveRight, &none);
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { otherPullsLever(); }),
	    new SimpleAct([this]() { removeOther(); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    if (_otherCameraPoint)
			    _otherCameraPoint->setActive(false);
	    }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level2::OTHER_DIALOG_2)),
	    new SimpleAct([this]() { setPlayerControlEnabled(true); }),
	}));
}

void Level2Logic::startOtherVisit()
{
	setPlayerControlEnabled(false);
	poofOther();
	if (_other)
		if (engine::Node* node = _other->getMainNode())
			node->runAction(engine::FadeIn::create(0.4f));
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->playAndForget(SoundId::OTHER_APPEAR, SoundGroup::Game);
	if (_player)
		_player->stopMovement();
	// The music changes over here: the second part has been held stopped since setupIntroMusic.
	if (_introPart1)
		_introPart1->stop();
	if (_introPart2)
		_introPart2->start();
}

void Level2Logic::poofOther()
{
	if (_other)
		if (ParticlesBody* poof = _other->findParticles("OtherPoofParticles"))
			poof->resetSystem();
}

// Asked again and again by the visit's ConditionAct. Each call renews the walk to the right, and
// the answer turns true once his main body overlaps the lever's. With one of them missing it must
// be true, or the visit would never reach the step that returns the controls.
bool Level2Logic::walkOtherToLever()
{
	// Without the Other or the lever there is no walk to wait for.
	if (!_other || !_lever)
		return true;
	if (_other->getCurrentState())
	{
		float strength = 1.0f;
		_other->sendCommand(PlayerCommandId::MoveRight, &strength);
	}
	return bodiesOverlap(_other->getMainBody(), _lever->getMainBody());
}

// The hook is in place before the command is sent, so the gesture's moment cannot pass unheard.
void Level2Logic::otherPullsLever()
{
	if (!_other)
		return;
	// The lever moves at his gesture's "action" moment, which comes after he has begun to fade.
	_other->hooks[Player::onActionMoment] = [this]() { onOtherAction(); };
	float none = 0.0f;
	if (_other->getCurrentState())
		_other->sendCommand(PlayerCommandId::Action, &none);
}

void Level2Logic::onOtherAction()
{
	// His pull toggles the lever whichever way it rests; mid-throw it is left alone.
	if (_lever && _lever->getState() == kLeverOff)
		_lever->turnOn();
	else if (_lever && _lever->getState() == kLeverOn)
		_lever->turnOff();
	if (!_other)
		return;
	// Ends the gesture, and then the hook is cleared so that it answers for a single pull. Through
	// the callbacks of setupLever that pull also sends both platforms the other way.
	float none = 0.0f;
	if (_other->getCurrentState())
		_other->sendCommand(PlayerCommandId::StopAction, &none);
	_other->hooks[Player::onActionMoment] = nullptr;
}

// He is taken out of the entity manager and his body is disabled, but the object and its hook are
// kept: the pull begun in otherPullsLever can still reach onOtherAction after this step.
void Level2Logic::removeOther()
{
	poofOther();
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->playAndForget(SoundId::OTHER_DISAPPEAR, SoundGroup::Game);
	if (_other)
	{
		if (engine::Node* node = _other->getMainNode())
			node->runAction(engine::FadeOut::create(0.4f));
		_other->enabled = false;
		if (EntityManager* entities = EntityManager::peekInstance())
			entities->remove(_other);
		if (b2Body* body = _other->getMainBody())
			body->SetEnabled(false);
	}
	if (_frontLayer)
		_frontLayer->flashWhite(0.2f);
	_otherRemoved = true;
}

// ---- triggers ----

void Level2Logic::onCheckpointBody()
{
	if (_onCheckpointEvent)
		return;
	// Set before saving, so the checkpoint's own state already has it and a load from there does
	// not save again when the hero touches the body.
	_onCheckpointEvent = true;
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

void Level2Logic::onCraneBody()
{
	// The body's active flag is saved with it, so the dialog runs once per save history.
	if (_craneBody)
		_craneBody->setActive(false);
	runDialogSequence(scriptwords::level2::BROKEN_CRANE_DIALOG, nullptr);
}

// ---- the ending ----

void Level2Logic::onLighthouseAction()
{
	sendCommand(PlayerCommandId::StopAction);
	// Checked before the _endDialog test, so a hero who comes back with the box after the ending
	// has been triggered can still earn it.
	checkCubeAchievement();
	if (_endDialog)
		return;
	_endDialog = true;
	startLighthouseEnding();
}

// One overlapping pair of a ground fixture and a tower fixture is enough. A true answer also means
// that _portalBox is set, which giveLightToLighthouse relies on.
bool Level2Logic::isBoxOnLighthouse() const
{
	if (!_portalBox || !_lighthouse)
		return false;
	for (b2Fixture* ground : _portalBox->getFixtures("GroundFixture"))
		for (b2Fixture* tower : _lighthouse->getFixtures("LightHouseFixture"))
			if (fixturesMatchAndOverlap(ground, tower))
				return true;
	return false;
}

void Level2Logic::checkCubeAchievement()
{
	if (isBoxOnLighthouse())
		SteamAchievementsManager::getInstance()->unlock(kAchievementCube);
}

void Level2Logic::startLighthouseEnding()
{
	// The controls are taken in the first step and not returned, since the sequence leads to
	// completeLevel. The dissolving waits behind the dialog, and the 3 seconds after it give the
	// fade and the white flash time to show.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { enterLighthouseLight(); }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level2::LIGHTHOUSE_DIALOG)),
	    new SimpleAct([this]() { giveLightToLighthouse(); }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() { completeLevel(); }),
	}));
}

void Level2Logic::enterLighthouseLight()
{
	setPlayerControlEnabled(false);
	if (_player)
		_player->setState(new PlayerLightEnterStateController());
	// The targets are the four values startLightExit begins with, so the level ends in the look it
	// opened with. They arrive one after another: grayscale after 3 seconds, vignette and noise
	// after 5, blur after 7.5.
	rampShader(static_cast<int>(Shader::Grayscale), 0.5f, 3.0f);
	rampShader(static_cast<int>(Shader::Vignette), 1.5f, 5.0f);
	rampShader(static_cast<int>(Shader::Noise), 6.0f, 5.0f);
	rampShader(static_cast<int>(Shader::Blur), 35.0f, 7.5f);
	if (_lighthouse)
	{
		// The light the hero walks into glows round the lamp.
		if (ParticlesBody* aura = _lighthouse->findParticles("Aura"))
			aura->resetSystem();
		_lighthouse->flashAfterWorking = true;
	}
	if (_lighthouseCameraPoint)
		_lighthouseCameraPoint->setActive(true);
}

void Level2Logic::giveLightToLighthouse()
{
	// The box brought along goes into the light with the hero.
	if (isBoxOnLighthouse())
		if (SpriteBodyImage* image = _portalBox->findSprite("image0"))
			image->runAction(engine::FadeOut::create(1.5f));
	sendCommand(PlayerCommandId::LightAuraBurst);
	sendCommand(PlayerCommandId::DissolveIntoLight);
	if (_frontLayer)
		_frontLayer->flashWhiteHold(3.0f, 5.0f, 4.0f);
}

// ---- state ----

void Level2Logic::setTowerWallBits(unsigned short bits)
{
	// The walls are looked up by name on each call and not kept, so load can use this without
	// depending on a pointer stored during set-up. A missing wall is passed over.
	for (const char* name : {"TowerWallLeft", "TowerWallRight"})
		if (WorldObject* wall = findNamed<WorldObject>(name))
			wall->setCategoryBits(bits);
}

// Returns a newly allocated state for the caller. Only these six flags go in; _standDialog and
// _lightHolds, for example, do not. A new flag has to be added both here and in load.
ObjectState* Level2Logic::save()
{
	Json::Value state(Json::objectValue);
	state[kBombExploded] = _bombExploded;
	state[kEndDialog] = _endDialog;
	state[kCanGetUp] = _canGetUp;
	state[kWallExplosionCandle] = _isWallExplosionCandle;
	state[kCheckpointEvent] = _onCheckpointEvent;
	state[kTelescopeDialog] = _telescopeDialog;
	return new ObjectState(state, &getStateKey());
}

bool Level2Logic::load(ObjectState* state)
{
	// A null state or one that is not an object leaves the flags and the walls as they are, and
	// still counts as success.
	const Json::Value value = state ? state->getState() : Json::Value();
	if (!value.isObject())
		return true;
	// A key that is missing or not a boolean reads as false, so older flags are cleared rather
	// than kept. A state holding only "_endDialog": true sets that one, clears the other five and
	// gives the walls their solid bits.
	auto read = [&value](const char* key) { return value.isMember(key) && value[key].isBool() && value[key].asBool(); };
	_bombExploded = read(kBombExploded);
	_endDialog = read(kEndDialog);
	_canGetUp = read(kCanGetUp);
	_isWallExplosionCandle = read(kWallExplosionCandle);
	_onCheckpointEvent = read(kCheckpointEvent);
	_telescopeDialog = read(kTelescopeDialog);
	// The walls keep no state of their own: a state from before the blast stands them up again,
	// and one from after it opens them, also in a level loaded fresh from the scene.
	setTowerWallBits(_bombExploded ? 0 : kSolidWallBits);
	return true;
}
