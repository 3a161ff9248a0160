/*
 * Scripts level 5 by looking up its objects in setupLevel and hanging callbacks on them, so most
 * later events arrive through those hooks. Player control is off from set-up until the Other's
 * visit has ended, or until a restored flag skips that visit. The catcher answers the battery and
 * the key differently, while the chest, alcove, spikes, music gate and catapult each run on their
 * own hooks. Lookups may come back null, and the steps that depend on them are then skipped. The
 * progress flags travel through save and load, and a separate flag holds back the alcove's save
 * while records are being restored.
 */
#include "levels/chapter1/level5/Level5Logic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter1/level5/MusicMushroomSequenceHandler.h"
#include "levels/tools/SawContinueHold.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundManager.h"
#include "objects/doors/MusicGate.h"
#include "objects/lights/LanternLight.h"
#include "objects/machines/Catapult.h"
#include "objects/moons/Catcher.h"
#include "objects/moons/Moon.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "objects/receivers/KeyPlace.h"
#include "objects/receivers/Pavilion.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/spikes/SimpleSpikePositionValueProvider.h"
#include "objects/spikes/Spike.h"
#include "objects/spikes/SpikeWaveController.h"
#include "objects/switches/Lever.h"
#include "objects/triggers/EventBody.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/states/StandingStateController.h"
#include "level/dialogs/DialogLayer.h"
#include "content/statistics/GameStatistics.h"
#include "view/camera/BaseCameraPoint.h"
#include "world/display/ParticlesBody.h"
#include "world/entities/EntityManager.h"
#include "level/handlers/CatcherMoonsProcessHandler.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "player/inventory/CustomBeforeAfterPlayerInventoryBehavior.h"
#include "world/objects/behaviours/InteractionActionState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <json/value.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr int kLevel5AchievementAlcove = 9;
constexpr int kLevel5FacingRight = 2;
constexpr int kLevel5PavilionLanternId = 140;
// At this speed a whole turn takes 360 / 2.5 = 144 seconds.
constexpr float kLevel5MoonSpeed = 0.0436332f; // 2.5 degrees a second
constexpr float kLevel5FastSaw = 4.0f;

void level5Log(const std::string& line)
{
	Logger::getInstance()->log("Level5Logic - " + line);
}
} // namespace

Level5Logic::Level5Logic(BaseLevelWorld* world)
    : LighthouseLevelLogic(world, scriptwords::level5::LIGHTHOUSE_DIALOG) {}

Level5Logic::~Level5Logic()
{
	// The logic deletes this sound itself, so playback is stopped and the manager is told to drop
	// the pointer before the memory goes.
	if (_music)
	{
		_music->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_music);
		delete _music;
		_music = nullptr;
	}
}

// Answers null both for an absent object and for one of the wrong class, but logs here only in the
// second case. Callers have to check the result before using it.
template <typename T>
T* Level5Logic::findNamed(const std::string& name)
{
	WorldObject* object = findNamedObject(name);
	T* found = dynamic_cast<T*>(object);
	if (object && !found)
		level5Log(name + " is not of the kind the script needs: its steps are skipped");
	return found;
}

// Unlike findNamed, this logs an absent object as well as one of the wrong class. A missing world
// or content ends in the same null.
template <typename T>
T* Level5Logic::findTyped(const std::string& type, int id)
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	T* found = dynamic_cast<T*>(content ? content->findObjectByTypeAndId(id, type) : nullptr);
	if (!found)
		level5Log("no " + type + " " + std::to_string(id) + ": its steps are skipped");
	return found;
}

InventoryObject* Level5Logic::findItem(const std::string& name)
{
	return findNamed<InventoryObject>(name);
}

// ---- set-up and the intro ----

void Level5Logic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	setupPlayerAppearance();
	restoreDefaultControls();
	setupLighthouse();
	setupCatcher();
	setupOther();
	setupSpikeLevers();
	setupKeyPlace();
	setupExtra();
	setupPavilion();
	setupSpikeWave();
	setupMusicMushrooms();
	setupMusicGate();
	setupSaws();
	setupCatapult();
	// Dialogs advance by themselves during the opening, while the player has no control. Both
	// endings of the Other's visit switch this off again.
	if (_dialogLayer)
		_dialogLayer->autoContinue = true;
	if (SoundManager* sounds = SoundManager::getInstance())
		_music = sounds->createSound("LVL5", SoundGroup::Game);
	if (_music)
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(_music);
	// Control comes back only in removeOther or resumeAfterOtherScene. A new path through the
	// opening has to reach one of them, or the player stays frozen.
	setPlayerControlEnabled(false);
	runAct(lightArrivalAct(new SimpleAct([this]() { startOtherScene(); })));
}

void Level5Logic::setupOther()
{
	_other = findNamed<Player>("Other");
	if (!_other)
		return;
	_other->setWorld(_world);
	showOther();
	// The dialog sequence only sends the Other an action command. The battery is handed over when
	// his action reaches the moment that fires this hook.
	_other->hooks[Player::onActionMoment] = [this]() { onOtherAction(); };
}

void Level5Logic::showOther()
{
	if (!_other)
		return;
	if (BodyMovementController* movement = _other->getMovementController())
		movement->facing = kLevel5FacingRight;
	_other->setState(new StandingStateController());
}

void Level5Logic::startOtherScene()
{
	if (_otherDialog)
	{
		// A state saved after the Other's visit: the visit is over, so the level plays on.
		resumeAfterOtherScene();
		return;
	}
	// The flag goes up as the visit begins, not when it ends. A state saved from here on therefore
	// sends a reload to resumeAfterOtherScene instead of replaying the dialog.
	_otherDialog = true;
	runAct(new SequenceAct({
	    new DelayAct(0.2f),
	    new SimpleAct([this]() { playOtherDialog(); }),
	}));
}

// Reaches the end state of the visit without its particles, flash or fade. It neither puts the
// battery into the catcher nor saves, so the catcher's contents have to come from its own restored
// record.
void Level5Logic::resumeAfterOtherScene()
{
	if (_other && !_otherRemoved)
	{
		// Faded out, as the visit left him.
		if (engine::Node* node = _other->getMainNode())
			node->setOpacity(0);
		_other->hooks[Player::onActionMoment] = nullptr;
		_other->enabled = false;
		if (EntityManager* entities = EntityManager::peekInstance())
			entities->remove(_other);
		if (b2Body* body = _other->getMainBody())
			body->SetEnabled(false);
		_otherRemoved = true;
	}
	// A track that is already playing is left alone, so it does not start over.
	if (_music && !_music->isPlaying())
		_music->start();
	setPlayerControlEnabled(true);
	if (_dialogLayer)
		_dialogLayer->autoContinue = false;
}

void Level5Logic::playOtherDialog()
{
	runAct(new SequenceAct({
	    new SimpleAct([this]() { showOther(); }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::level5::OTHER_DIALOG)),
	    new DelayAct(0.8f),
	    new SimpleAct([this]() {
		    // An Other without a current state, or no Other at all, cannot carry out the command.
		    // Calling the handler directly keeps the opening moving, since control would otherwise
		    // never be given back.
		    if (_other && _other->getCurrentState())
			    _other->sendCommand(PlayerCommandId::Action, nullptr);
		    else
			    onOtherAction();
	    }),
	}));
}

void Level5Logic::onOtherAction()
{
	// The Other acts once: the battery goes into the catcher and the Other is gone.
	if (_otherRemoved)
		return;
	// _otherRemoved is set only after the 0.2 second delay below, so the check above cannot stop a
	// second action moment in that gap. Clearing the hook does.
	if (_other)
		_other->hooks[Player::onActionMoment] = nullptr;
	if (_catcher && _battery)
		_catcher->useItem(_battery);
	if (_other)
		if (ParticlesBody* poof = _other->findParticles("OtherPoofParticles"))
			poof->resetSystem();
	if (_frontLayer)
		_frontLayer->flashWhite(0.2f);
	if (_other)
		if (engine::Node* node = _other->getMainNode())
			node->runAction(engine::FadeOut::create(0.2f));
	// The delay equals the length of the fade, so the Other leaves the entity list and loses his
	// collision body once he has faded out.
	runAct(new SequenceAct({
	    new DelayAct(0.2f),
	    new SimpleAct([this]() { removeOther(); }),
	}));
}

void Level5Logic::removeOther()
{
	if (_other && !_otherRemoved)
	{
		_other->enabled = false;
		if (EntityManager* entities = EntityManager::peekInstance())
			entities->remove(_other);
		if (b2Body* body = _other->getMainBody())
			body->SetEnabled(false);
	}
	// Set even when there was no Other, so the visit counts as finished either way. save() does
	// not write this flag, which is why resumeAfterOtherScene has to take him out again after a
	// reload.
	_otherRemoved = true;
	if (_music)
		_music->start();
	setPlayerControlEnabled(true);
	if (_dialogLayer)
		_dialogLayer->autoContinue = false;
	// Saving comes last, after the battery handover and the removal, so the checkpoint describes a
	// finished visit.
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

// ---- the moon catcher ----

void Level5Logic::setupCatcher()
{
	_catcher = findNamed<Catcher>("Catcher");
	_moon = findNamed<Moon>("Moon");
	if (_moon)
	{
		if (b2RevoluteJoint* joint = _moon->getMoonJoint())
		{
			// Box2D applies no more than the maximum torque to reach the motor speed, so both
			// values are needed: with a zero limit the speed would have no effect.
			joint->SetMaxMotorTorque(_moon->getMoonValue());
			joint->SetMotorSpeed(kLevel5MoonSpeed);
		}
		// This happens before the catcher is checked, so the moon turns even when no catcher is
		// found.
		_moon->startTurning();
	}
	// The dialog flags stay as a continue restored them: a dialog already read is not shown again.
	if (!_catcher)
		return;
	// A continue keeps the catcher as the checkpoint saved it: on again once its battery went back.
	if (!isContinued())
		_catcher->switchOff();
	std::vector<BaseMoonObject*> moons;
	if (_moon)
		moons.push_back(_moon);
	_catcherHandler = new CatcherMoonsProcessHandler(_catcher, moons);
	addLogicHandler(_catcherHandler);
	if (StateFileStorage* storage = getStateStorage())
		storage->addObject(_catcherHandler);
	auto behaviour = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
	// _battery and _catcherKey are filled in by setupExtra, which runs after this method. The
	// lambdas capture the logic and read those members when called; copying the pointers here
	// would capture them too early.
	behaviour->give = [this]() { return beforeCatcherAction(); };
	behaviour->use = [this](InventoryObject* item) { return beforeCatcherItem(item); };
	behaviour->afterGive = [this]() { return afterCatcherAction(); };
	_catcher->behaviour = std::move(behaviour);
}

bool Level5Logic::isKeyUsed() const
{
	return _catcher && _catcherKey && _catcher->isItemUsed(_catcherKey);
}

InteractionActionState* Level5Logic::beforeCatcherAction()
{
	// The answer starts as a refusal and becomes a grant only once the key has been used. Before
	// that, the first attempt plays the battery dialog and later attempts are refused silently,
	// also after a reload, because the dialog flag is saved.
	auto* answer = new InteractionActionState(InteractionActionState::kStop);
	if (isKeyUsed())
	{
		answer->state = InteractionActionState::kGoOn;
		return answer;
	}
	if (!_isBatteryDialog)
	{
		_isBatteryDialog = true;
		runDialogSequence(scriptwords::level5::CATCHER_BATTERY_DIALOG, nullptr);
	}
	return answer;
}

// The battery is granted and left to the catcher's normal handling. The key is applied by the
// script itself, so the answer stays kStop even on success and the normal handling does not apply
// it a second time. Any other item, or a key already used, is refused with nothing changed.
InteractionActionState* Level5Logic::beforeCatcherItem(InventoryObject* item)
{
	auto* answer = new InteractionActionState(InteractionActionState::kStop);
	if (item && item == _battery)
	{
		answer->state = InteractionActionState::kGoOn;
		return answer;
	}
	if (!item || item != _catcherKey || isKeyUsed() || !_catcher)
		return answer;
	if (_player)
		_player->closeInventory();
	_catcher->applyItem(_catcherKey);
	// The key takes over from the battery: one that is in the catcher is placed at the player and
	// taken back out, so the player does not lose it.
	if (_battery && _catcher->isItemUsed(_battery))
	{
		if (_player)
			_battery->placeAtObject(_player);
		_catcher->takeBackItem(_battery);
	}
	releaseHeldMoon();
	return answer;
}

// beforeCatcherAction grants the action only after the key has been used, so this is how the
// player lets go of a moon caught later. The first release happens in beforeCatcherItem, as the
// key goes in.
InteractionActionState* Level5Logic::afterCatcherAction()
{
	releaseHeldMoon();
	return new InteractionActionState(InteractionActionState::kStop);
}

void Level5Logic::releaseHeldMoon()
{
	// Without a held moon this does nothing, so both callers can use it without checking first.
	if (_catcherHandler && _catcherHandler->isHolding())
		_catcherHandler->complete();
}

// ---- the key chest, the items and the pavilion ----

void Level5Logic::setupExtra()
{
	_battery = findItem("Battery");
	_catcherKey = findItem("CatcherKey");
	_pavilionBattery = findItem("PavilionBattery");
}

void Level5Logic::setupKeyPlace()
{
	_keyPlace = findNamed<KeyPlace>("KeyPlace");
	if (!_keyPlace)
		return;
	// A chest restored open counts as opened, whatever flags came with it.
	constexpr int kChestClosed = 0;
	if (_keyPlace->getState() != kChestClosed)
		_keyPlaceOpened = true;
	// While the chest is closed, taking from it is refused, with a dialog on the first try only.
	// Once acceptCondition has marked it opened, this answers true for good.
	_keyPlace->giveCondition = [this]() {
		if (_keyPlaceOpened)
			return true;
		if (!_keyPlaceDialog)
		{
			_keyPlaceDialog = true;
			runDialogSequence(scriptwords::level5::KEY_PLACE_DIALOG_GET, nullptr);
		}
		return false;
	};
	_keyPlace->acceptCondition = [this]() {
		_keyPlaceOpened = true;
		return true;
	};
	_keyPlace->onOpened = [this]() { onKeyPlaceOpened(); };
}

void Level5Logic::onKeyPlaceOpened()
{
	for (InventoryObject* item : {_catcherKey, _pavilionBattery})
	{
		if (!item)
			continue;
		// The state is set before the callback runs, so a listener that reads the item sees it as
		// InWorld. A missing item is skipped without holding back the other one.
		item->setState(InWorld);
		if (item->onStateChanged)
			item->onStateChanged(item);
	}
}

void Level5Logic::setupPavilion()
{
	_pavilion = findNamed<Pavilion>("Pavilion");
	_pavilionLantern = findTyped<LanternLight>("LanternLight", kLevel5PavilionLanternId);
	if (!_pavilion)
		return;
	if (_pavilionLantern)
		_pavilion->setLinkedAction(_pavilionLantern);
	// A continue keeps the alcove as the checkpoint saved it, lit or not.
	if (!isContinued())
		_pavilion->turnOff();
	// Attached after the turnOff above, so resetting the alcove on a fresh start cannot reach this
	// handler.
	_pavilion->onTurnedOn = [this]() { onPavilionSwitchedOn(); };
}

void Level5Logic::onPavilionSwitchedOn()
{
	SteamAchievementsManager::getInstance()->unlock(kLevel5AchievementAlcove);
	GameStatistics::getInstance()->addKarma(scriptwords::level5::KARMA_ALCOVE, 1);
	// A reload lights a lit alcove again; saving then would write records only half restored
	// over the checkpoint they come from.
	if (_restoringRecords)
		return;
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

// ---- the spikes ----

namespace
{
// The spikes are looked up afresh at each lever event, so no list has to be kept. Missing content
// gives an empty list, and the callers' loops then do nothing.
std::vector<Spike*> level5Spikes(BaseLevelWorld* world, int lowest, int highest)
{
	std::vector<Spike*> spikes;
	WorldContent* content = world ? world->getWorldContent() : nullptr;
	if (!content)
		return spikes;
	for (WorldObject* object : content->findObjectsByTypeInIdRange(lowest, highest, "Spike"))
		if (auto* spike = dynamic_cast<Spike*>(object))
			spikes.push_back(spike);
	return spikes;
}

constexpr int kLevel5GroupALow = 41;
constexpr int kLevel5GroupAHigh = 44;
constexpr int kLevel5GroupBLow = 38;
constexpr int kLevel5GroupBHigh = 40;
constexpr int kLevel5WaveLow = 10;
constexpr int kLevel5WaveHigh = 28;
} // namespace

// Throwing the first lever on also throws the second, but the second does not switch the first on.
// Turning off goes both ways, so turnOff must not fire its hook again for a lever already turning
// off, or the two would call each other without end.
void Level5Logic::setupSpikeLevers()
{
	_spikeLever = findNamed<Lever>("LeverSpike");
	_spikeLever2 = findNamed<Lever>("LeverSpike2");
	// A continue keeps the levers as the checkpoint saved them, as it keeps their spikes.
	const bool fresh = !isContinued();
	if (_spikeLever)
	{
		// The reset comes before this lever's hooks are attached, so it cannot set spikes moving.
		if (fresh)
			_spikeLever->setOff();
		_spikeLever->onTurnOnStarted = [this]() {
			if (_spikeLever2)
				_spikeLever2->turnOn();
		};
		// This waits for the lever to finish, whereas the second lever acts as soon as it starts.
		// Group A is therefore sent up only at the end of the first lever's throw.
		_spikeLever->onTurnedOn = [this]() { onSpikeLeverOn(); };
		_spikeLever->onTurnOffStarted = [this]() {
			if (_spikeLever2)
				_spikeLever2->turnOff();
		};
		_spikeLever->onTurnedOff = [this]() { onSpikeLeverOff(); };
	}
	if (_spikeLever2)
	{
		if (fresh)
			_spikeLever2->setOff();
		_spikeLever2->onTurnOnStarted = [this]() { onSpikeLever2TurnOn(); };
		_spikeLever2->onTurnOffStarted = [this]() {
			if (_spikeLever)
				_spikeLever->turnOff();
		};
	}
}

void Level5Logic::onSpikeLeverOn()
{
	for (Spike* spike : level5Spikes(_world, kLevel5GroupALow, kLevel5GroupAHigh))
		spike->moveUp();
	for (Spike* spike : level5Spikes(_world, kLevel5GroupBLow, kLevel5GroupBHigh))
		spike->startCommands();
}

void Level5Logic::onSpikeLeverOff()
{
	for (Spike* spike : level5Spikes(_world, kLevel5GroupALow, kLevel5GroupAHigh))
		spike->moveDown();
	for (Spike* spike : level5Spikes(_world, kLevel5GroupBLow, kLevel5GroupBHigh))
		spike->moveUp();
}

void Level5Logic::onSpikeLever2TurnOn()
{
	for (Spike* spike : level5Spikes(_world, kLevel5GroupALow, kLevel5GroupAHigh))
		spike->startCommands();
	for (Spike* spike : level5Spikes(_world, kLevel5GroupBLow, kLevel5GroupBHigh))
		spike->startCommands();
}

void Level5Logic::setupSpikeWave()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	_spikeWave = findTyped<SpikeWaveController>("SpikeWaveController", 1);
	if (!_spikeWave)
		return;
	std::vector<std::unique_ptr<SpikePositionValueProvider>> providers;
	for (WorldObject* object : content->findObjectsByTypeInPartIdRange(kLevel5WaveLow, kLevel5WaveHigh, "Spike"))
	{
		auto* spike = dynamic_cast<Spike*>(object);
		if (!spike)
			continue;
		// The spike's own record is switched off because its position is kept by the provider,
		// which is registered with the storage instead. Saving both would leave two records for
		// one position.
		spike->setStateSaved(false);
		auto provider = std::make_unique<SimpleSpikePositionValueProvider>(spike);
		// Seeded with the spike's present progress, so that handing it over to the provider does
		// not make it jump.
		provider->setValue(spike->getAnimationProgress());
		if (StateFileStorage* storage = getStateStorage())
			storage->addObject(provider.get());
		spike->setPositionProvider(provider.get());
		providers.push_back(std::move(provider));
	}
	// The storage and the spikes keep raw pointers to these providers. Moving the unique_ptrs
	// leaves the objects at the same addresses, but the wave now decides how long they live.
	_spikeWave->setSpikes(std::move(providers));
	// Like the saws, the wave waits out a continue's opening where the checkpoint left it.
	SpikeWaveController* wave = _spikeWave;
	SawContinueHold::holdThroughOpening(*this, [wave]() { wave->hold(); }, [wave]() { wave->release(); });
}

// ---- the music gate ----

void Level5Logic::setupMusicMushrooms()
{
	std::vector<std::pair<JumpMushroom*, std::string>> tune;
	// Mushroom ids count from 1 and the array from 0, so id 3 gets notes[2], "TUBE3". The tune
	// list keeps id order, and the loop's upper bound must match the array's length.
	const char* notes[] = {"TUBE1", "TUBE2", "TUBE3"};
	for (int id = 1; id <= 3; ++id)
		if (JumpMushroom* mushroom = findTyped<JumpMushroom>("JumpMushroom", id))
			tune.emplace_back(mushroom, notes[id - 1]);
	if (tune.size() != 3)
	{
		level5Log("the music mushrooms are not all there: the music gate stays closed");
		return;
	}
	_musicHandler = new MusicMushroomSequenceHandler(_player, tune);
	_musicHandler->solvedCallback = [this]() { onMusicSequenceSolved(); };
	addLogicHandler(_musicHandler);
}

void Level5Logic::setupMusicGate()
{
	_musicGate = findNamed<MusicGate>("MusicGates");
	if (_musicGate)
		_musicGate->setClosed();
	_gatesEventBody = findNamed<EventBody>("GatesEventBody");
	if (_gatesEventBody)
		_gatesEventBody->enterHook = [this]() { onGatesEventBody(); };
}

void Level5Logic::onGatesEventBody()
{
	constexpr int kPlaying = 3;
	// Entering again while the gate is playing does not restart it, and once the tune has been
	// solved the trigger stays quiet.
	if (!_gateStatus && _musicGate && _musicGate->getState() != kPlaying)
		_musicGate->play();
}

void Level5Logic::onMusicSequenceSolved()
{
	if (_gateStatus)
		return;
	if (_musicGate)
		_musicGate->open();
	_gateStatus = true;
}

// ---- the saws and the catapult ----

void Level5Logic::setupSaws()
{
	_sawMotors.clear();
	_sawPlatforms.clear();
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	for (WorldObject* object : content->findObjectsByName("SawMotor"))
		if (auto* motor = dynamic_cast<SawMotors*>(object))
			_sawMotors.push_back(motor);
	for (WorldObject* object : content->findObjectsByName("SawPlatform"))
		if (auto* platform = dynamic_cast<SawPlatform*>(object))
			_sawPlatforms.push_back(platform);
	// A platform without a motor of its own keeps still rather than reading past the motors.
	if (_sawMotors.size() < _sawPlatforms.size())
		level5Log("fewer saw motors than saw platforms: " + std::to_string(_sawPlatforms.size() - _sawMotors.size()) +
		          " platforms get none");
	// Motors and platforms are paired by their position in the two lists, so the order in which
	// the content returns them matters. With 3 motors and 5 platforms, the first three platforms
	// are paired and the log reports 5 - 3 = 2 without one. The unsigned subtraction cannot wrap
	// because it runs only when there are fewer motors.
	const size_t pairs = std::min(_sawMotors.size(), _sawPlatforms.size());
	for (size_t i = 0; i < pairs; ++i)
	{
		SawMotors* motor = _sawMotors[i];
		_sawPlatforms[i]->setMotors(motor);
		motor->start();
		motor->setSlideSpeedStatus(0);
		motor->runAt(kLevel5FastSaw);
	}
	SawContinueHold::holdThroughOpening(*this, _sawMotors);
}

void Level5Logic::setupCatapult()
{
	_catapult = findNamed<Catapult>("Catapult");
	_catapultLever = findNamed<Lever>("LeverCatapult");
	if (!_catapultLever)
		return;
	// A continue keeps the lever as the checkpoint saved it, and the catapult with it.
	if (!isContinued())
		_catapultLever->setOff();
	// Both hooks follow the reset above, so a fresh start neither launches nor resets the
	// catapult. They fire when the lever has finished turning, not when it starts.
	_catapultLever->onTurnedOn = [this]() {
		if (_catapult)
			_catapult->launch();
	};
	_catapultLever->onTurnedOff = [this]() {
		if (_catapult)
			_catapult->reset();
	};
}

// ---- state ----

ObjectState* Level5Logic::save()
{
	// These keys must match the ones in load letter for letter, including the leading underscore
	// of the last one, because an unknown key silently reads back as false.
	Json::Value state(Json::objectValue);
	state["GateStatus"] = _gateStatus;
	state["IsBatteryDialog"] = _isBatteryDialog;
	state["CatcherDialog"] = _catcherDialog;
	state["CatcherReleasedDialog"] = _catcherReleasedDialog;
	state["KeyPlaceOpened"] = _keyPlaceOpened;
	state["KeyPlaceDialog"] = _keyPlaceDialog;
	state["SecondM"] = _secondM;
	state["FirstM"] = _firstM;
	state["OtherDialog"] = _otherDialog;
	state["_onCheckpointEvent"] = _onCheckpointEvent;
	return new ObjectState(state, &getStateKey());
}

bool Level5Logic::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// Only a real JSON boolean can give true: a missing key, or a number such as 1, reads as
	// false. A null state therefore clears all the flags below, and load still reports success.
	auto flag = [&value](const char* key) {
		return value.isObject() && value.isMember(key) && value[key].isBool() && value[key].asBool();
	};
	_gateStatus = flag("GateStatus");
	_isBatteryDialog = flag("IsBatteryDialog");
	_catcherDialog = flag("CatcherDialog");
	_catcherReleasedDialog = flag("CatcherReleasedDialog");
	_keyPlaceOpened = flag("KeyPlaceOpened");
	_keyPlaceDialog = flag("KeyPlaceDialog");
	_secondM = flag("SecondM");
	_firstM = flag("FirstM");
	_otherDialog = flag("OtherDialog");
	_onCheckpointEvent = flag("_onCheckpointEvent");
	// Stays up until the first fixedUpdate, so it also covers objects whose records are restored
	// after this one.
	_restoringRecords = true;
	return true;
}

void Level5Logic::fixedUpdate(float step)
{
	// Lowered before the base class runs its step, so an alcove lit during this very step is saved
	// normally.
	_restoringRecords = false;
	LighthouseLevelLogic::fixedUpdate(step);
}
