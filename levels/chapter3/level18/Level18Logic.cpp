/*
 * Wires a town level together: set-up looks objects up by name, and their callbacks pass events on
 * to spiders, doors, gates and moving blocks. A lever lowers the house door, which changes an
 * alarm barrier and the puzzle spider's movement group; switchers drive the blocks; a bell strike
 * alarms spiders. After a continue, a per-step act waits for the opening to end, puts the
 * checkpoint's records back over what changed meanwhile, and goes on holding the spiders until the
 * hero has stepped away. That act needs the spider handlers, so it is queued at the end of set-up.
 */
#include "levels/chapter3/level18/Level18Logic.h"

#include "app/services/Logger.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "level/creatures/ArmorMonsterSetup.h"
#include "level/creatures/CreatureHookUp.h"
#include "level/creatures/FlyMonsterSetup.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "creatures/spider/Spider.h"
#include "creatures/spider/SpiderBarrierInfo.h"
#include "creatures/spider/SpiderHandler.h"
#include "creatures/spider/SpiderStateController.h"
#include "level/creatures/SpiderLevelSetup.h"
#include "engine/nodes/Node.h"
#include "app/state/StateFileStorage.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelInteractions.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "objects/doors/HouseDoor.h"
#include "objects/doors/SlowGates.h"
#include "objects/platforms/BigMovingBlock.h"
#include "objects/receivers/Bell.h"
#include "objects/repairables/Level18HouseFloor.h"
#include "objects/switches/Lever.h"
#include "objects/switches/PrismaticButton.h"
#include "objects/switches/UpdownSwitcher.h"
#include "objects/triggers/CustomEventBody.h"
#include "objects/triggers/DialogEventBody.h"
#include "objects/triggers/EventBody.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "player/inventory/PlayerInventory.h"
#include "view/camera/PerlinShakeAction.h"
#include "view/particles/PhysicsParticles.h"
#include "app/state/ObjectState.h"
#include "player/inventory/CustomBeforeAfterPlayerInventoryBehavior.h"
#include "world/objects/behaviours/InteractionActionState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <memory>

namespace
{
// Store achievements, by table index.
constexpr int kAchievementDarkTrail = 22;
constexpr int kAchievementStrangeTrail = 23;
constexpr int kSpiderSleepingUp = 4;
constexpr int kSpiderWakeUp = 1;
constexpr int kSwitcherBroken = 1;
constexpr int kSwitcherWait = 2;
constexpr int kSwitcherBrokenForever = 3;
// How far the hero steps from where the opening left him before a continued town moves on.
constexpr float kLevel18HoldReach = 0.5f;

/// The block's wait at the top ran out: its switcher goes down, unless it is broken or waits
/// for the player.
void level18SwitchDownAfterWait(UpdownSwitcher* switcher)
{
	if (!switcher)
		return;
	const int state = switcher->getState();
	if (state != kSwitcherBroken && state != kSwitcherWait && state != kSwitcherBrokenForever)
		switcher->switchDown();
}

/// Puts a spider back into the state its record names, where that state can be entered again.
void level18ResumeSpiderState(Spider& spider, int state)
{
	// Entering the same state again would start it over, so a spider already in it is left alone.
	if (spider.getStateId() == state)
		return;
	switch (state)
	{
	case SpiderStateId::Moving:
		spider.setMovingState(SpiderSpeed::Walk);
		break;
	case SpiderStateId::MovingFast:
		spider.setMovingState(SpiderSpeed::Run);
		break;
	case SpiderStateId::Turn:
		spider.setTurnState();
		break;
	case SpiderStateId::Waiting:
		spider.setWaitingState();
		break;
	default:
		break;
	}
}

/// Whether a record moved on from the kept one in more than where its bodies are: bodies that
/// only settled are left where they lie.
bool level18RecordDrifted(Json::Value kept, Json::Value now)
{
	// Both records are copies, so cutting the body data out leaves the caller's untouched. Two
	// records that differ in Box2dJson alone compare equal; one whose State went from 1 to 2
	// counts as drifted.
	if (kept.isObject())
		kept.removeMember("Box2dJson");
	if (now.isObject())
		now.removeMember("Box2dJson");
	return kept != now;
}

/// A gates button holds its slow gates down while pushed.
void level18WireGatesButton(PrismaticButton* button, SlowGates* gates)
{
	if (!button || !gates)
		return;
	button->onPushed = [gates](PrismaticButton*) { gates->moveToLowerLimit(); };
	button->onReleased = [gates](PrismaticButton*) { gates->moveToUpperLimit(); };
}
} // namespace

Level18Logic::Level18Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

Level18Logic::~Level18Logic()
{
	for (auto& entry : _continuedRecords)
		delete entry.second;
	if (_levelMusic)
	{
		_levelMusic->stop();
		if (SoundManager* sounds = SoundManager::getInstance())
			sounds->removeSound(_levelMusic);
		delete _levelMusic;
		_levelMusic = nullptr;
	}
}

template <typename T>
T* Level18Logic::findNamed(const char* name)
{
	// Looked up once: a missing object is named once, however many steps use it.
	auto known = _named.find(name);
	if (known == _named.end())
	{
		// A failed search is stored as null too, so later calls return null without searching
		// again. The cast below is made per call, and an object of another type comes back as
		// null.
		WorldObject* found = findNamedObject(name);
		known = _named.emplace(name, found).first;
	}
	return dynamic_cast<T*>(known->second);
}

void Level18Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	if (SoundManager* sounds = SoundManager::getInstance())
		if ((_levelMusic = sounds->createSound("LEVEL_18_MUSIC", SoundGroup::Game)))
			_levelMusic->start();
	restoreDefaultControls();
	setupPlayerAppearance();
	setupSleepingSpider();
	setupBellAlarm();
	setupHome();
	std::vector<Spider*> spiders = collectSpiders(*this);
	// Copied through iterators because a vector of Spider pointers does not convert to a vector of
	// WorldObject pointers. onBellHit goes through this list.
	setSpiders(std::vector<WorldObject*>(spiders.begin(), spiders.end()));
	setupPuzzle();
	setupTrails();
	FlyMonsterSetup::setupFlyMonsters(this);
	ArmorMonsterSetup::setupArmorMonsters(this);
	HeadlessFastSetup::setupHeadlessFastEnemies(this);
	setupArmorMonster();
	setupSpiderDialog();
	_patrolSpiderHandler = addSpiderHandler(findNamed<Spider>("SpiderAlarm2"), SpiderHandler::Patrol);
	setupAct3HomeDoor(scriptwords::level18::SNOW_TOWN_ENTER);
	if (isContinued())
		holdRecordsThroughOpening();
}

// Prepares the hold after a continue: reads the checkpoint into memory before the opening saves
// over it, marks which records belong to spiders, drops those the opening sets itself and starts
// the per-step check. Without a storage or controls nothing is held.
void Level18Logic::holdRecordsThroughOpening()
{
	StateFileStorage* storage = getStateStorage();
	DefaultControllerListener* controls = getDefaultControllerListener();
	if (!storage || !controls)
		return;
	// The checkpoint as the continue read it; the opening saves over the file as it ends.
	_continuedRecords = storage->readStates(storage->getFilePath());
	// Spiders are mapped to their object so that their state can be resumed; handlers are entered
	// with null below, which keeps them held but skips the resume.
	for (Spider* spider : collectSpiders(*this))
		_heldSpiders[spider->getStateKey()] = spider;
	for (SpiderHandler* handler :
	     {_sleepingSpiderHandler, _alarmSpiderHandler, _puzzleSpiderHandler, _patrolSpiderHandler})
		if (handler)
			_heldSpiders[handler->getStateKey()] = nullptr;
	// The hero, his controls and the level's own flags are the opening's to set.
	for (const std::string& key : {getStateKey(), controls->getStateKey(),
	                               _player ? _player->getStateKey() : std::string()})
	{
		auto found = _continuedRecords.find(key);
		if (found == _continuedRecords.end())
			continue;
		// The map owns its records through raw pointers, so an erase needs the delete first.
		delete found->second;
		_continuedRecords.erase(found);
	}
	runAct(new ConditionAct([this](float) { return keepRecordsThroughOpening(); }));
}

// Returns true when the hold is over and false to be asked again on the next step. It idles until
// the opening has given control back, then compares the live records with the checkpoint. The
// first pass puts back whatever drifted and saves; later passes touch spiders and their handlers
// alone.
bool Level18Logic::keepRecordsThroughOpening()
{
	DefaultControllerListener* controls = getDefaultControllerListener();
	StateFileStorage* storage = getStateStorage();
	if (!storage || !controls || !_player)
		return true;
	if (controls->mode != 1 || !isPlayerControlEnabled())
		return false;
	// Put back what drifted from the checkpoint, every step until the hero steps away.
	std::map<std::string, ObjectState*> drifted;
	for (ObjectState* now : storage->collectStates())
	{
		// Records without a key, or with one the checkpoint lacks, are passed over.
		auto kept = now->getKey() ? _continuedRecords.find(*now->getKey()) : _continuedRecords.end();
		// After the first step only the spiders and their handlers are held: the rest stays as
		// put back, moving on by itself.
		if (kept != _continuedRecords.end() && level18RecordDrifted(kept->second->getState(), now->getState()) &&
		    (!_continuedRecordsSaved || _heldSpiders.count(kept->first)))
			drifted.insert(*kept);
		// The collected states are fresh objects to be freed here. The entries in drifted are
		// borrowed from _continuedRecords and must not be deleted with them.
		delete now;
	}
	storage->applyStates(drifted);
	// A loaded spider starts over in its first state: it goes on as the checkpoint found it.
	for (auto& entry : drifted)
	{
		auto held = _heldSpiders.find(entry.first);
		if (held != _heldSpiders.end() && held->second)
			level18ResumeSpiderState(*held->second, entry.second->getState()["State"].asInt());
	}
	if (!_continuedRecordsSaved)
	{
		// The opening saved as it ended; the checkpoint holds the records as they stand again.
		_continuedRecordsSaved = true;
		// Comes after applyStates, so the file gets the records as put back and not as the opening
		// left them.
		storage->save();
	}
	b2Body* hero = _player->getMainBody();
	if (!hero)
		return true;
	// The start point is taken on the first pass after control returns, so movement during the
	// opening does not count. The distance is a straight line from there: 0.3 across and 0.3 up is
	// about 0.42, under 0.5, and the hold goes on.
	if (!_heldFromSet)
	{
		_heldFromSet = true;
		_heldFrom = hero->GetPosition();
	}
	// A hop on the spot is no move on.
	if ((hero->GetPosition() - _heldFrom).Length() < kLevel18HoldReach)
		return false;
	for (auto& entry : _continuedRecords)
		delete entry.second;
	// Emptied after the deletes, or the destructor would free the same records again.
	_continuedRecords.clear();
	return true;
}

void Level18Logic::finishLevel()
{
	// No last word here: the ending waits its two quiet seconds.
	runLevelEndSequence("");
}

ObjectState* Level18Logic::save()
{
	Json::Value state(Json::objectValue);
	state["_spiderPuzzlEventActive"] = _spiderPuzzlEventActive;
	return new ObjectState(state, &getStateKey());
}

bool Level18Logic::load(ObjectState* state)
{
	// A null state, a non-object or a value that is not a boolean all read as false, so the puzzle
	// then counts as not yet triggered.
	const Json::Value& saved = state ? state->getState() : Json::Value::nullSingleton();
	_spiderPuzzlEventActive = saved.isObject() && saved["_spiderPuzzlEventActive"].isBool() &&
	                          saved["_spiderPuzzlEventActive"].asBool();
	return true;
}

// Returns null for a missing spider, which is why users of the kept handlers test them first.
SpiderHandler* Level18Logic::addSpiderHandler(Spider* spider, int aiState)
{
	if (!spider)
		return nullptr;
	auto* handler = new SpiderHandler(spider);
	// Saved only where the level keeps a state file; the level runs and owns it either way.
	CreatureHookUp::startHandler(this, handler, handler);
	handler->setBehaviourState(aiState);
	return handler;
}

// ---- spiders, the bell and the house ----

void Level18Logic::setupSleepingSpider()
{
	_sleepingSpider = findNamed<Spider>("SpiderAwake");
	if (auto* touch = findNamed<EventBody>("SpiderAwakeEventBody"))
		touch->enterHook = [this]() { onSleepingSpiderTouched(); };
	_sleepingSpiderHandler = addSpiderHandler(_sleepingSpider, SpiderHandler::Idle);
}

void Level18Logic::onSleepingSpiderTouched()
{
	// Later touches end here, once the spider has left the sleeping state.
	if (!_sleepingSpider || !_sleepingSpider->getCurrentState() || _sleepingSpider->getStateId() != kSpiderSleepingUp)
		return;
	_sleepingSpider->handleEvent(kSpiderWakeUp, nullptr);
	// The handler stays idle for two seconds after the wake event, so the patrol does not start
	// together with it.
	runAct(new SequenceAct({new DelayAct(2.0f), new SimpleAct([this]() {
		                        if (_sleepingSpiderHandler)
			                        _sleepingSpiderHandler->setBehaviourState(SpiderHandler::Patrol);
	                        })}));
}

void Level18Logic::setupBellAlarm()
{
	auto* bell = findNamed<Bell>("Bell");
	_alarmSpider = findNamed<Spider>("SpiderAlarm");
	_alarmSpiderHandler = addSpiderHandler(_alarmSpider, SpiderHandler::Patrol);
	if (bell)
		bell->onStruck = [this](DamageInfo*) { onBellHit(); };
}

void Level18Logic::onBellHit()
{
	auto* bell = findNamed<Bell>("Bell");
	b2Body* body = bell ? bell->getMainBody() : nullptr;
	if (!body)
		return;
	const b2Vec2 at = body->GetPosition();
	// Each spider answers by its own alarm radius.
	for (WorldObject* object : _spiders)
		if (auto* spider = dynamic_cast<Spider*>(object))
			spider->raiseAlarm(at.x, at.y);
}

void Level18Logic::setupPuzzle()
{
	_puzzleSpider = findNamed<Spider>("SpiderPazzle");
	_puzzleSpiderHandler = addSpiderHandler(_puzzleSpider, SpiderHandler::Patrol);
	if (auto* arrival = findNamed<CustomEventBody>("SpiderPazzleEventBody"))
		arrival->beginContactHook = [this](b2Fixture* fixture) {
			onPuzzleSpiderArrived(fixture ? fixture->GetBody() : nullptr);
		};
	if (auto* floor = findNamed<Level18HouseFloor>("Floor"))
	{
		// The barrier follows the floor: a repair turns it off, breaking turns it on again.
		floor->onRepaired = [this]() { setAbortingBarrier("SpiderPuzzleAlarmAboortingBarrier1", false); };
		floor->onBreaking = [this]() { setAbortingBarrier("SpiderPuzzleAlarmAboortingBarrier1", true); };
	}
	setupGatesAndBlocks();
	setupHouse();
}

// Reacts to the puzzle spider's own main body and to no other. The flag is set on the first
// arrival and saved, so a later arrival does not change the movement group again, even after a
// continue from such a save.
void Level18Logic::onPuzzleSpiderArrived(b2Body* body)
{
	if (!_puzzleSpider || !body || body != _puzzleSpider->getMainBody() || _spiderPuzzlEventActive)
		return;
	_spiderPuzzlEventActive = true;
	_puzzleSpider->setMovementGroup("Planet");
}

void Level18Logic::setupHouse()
{
	auto* button = findNamed<PrismaticButton>("HouseButton");
	auto* gates = findNamed<SlowGates>("HouseSlowGates");
	auto* door = findNamed<HouseDoor>("HouseDoor");
	auto* lever = findNamed<Lever>("HouseLever");
	if (door)
	{
		// The lever sends the door to its lower limit; on arrival there onHouseDoorLowered moves
		// the puzzle spider to the HouseButton group and turns the second barrier off. At the
		// upper limit the barrier comes back on, while the group stays as it is.
		door->onLowerLimitReached = [this]() { onHouseDoorLowered(); };
		door->onUpperLimitReached = [this]() { setAbortingBarrier("SpiderPuzzleAlarmAboortingBarrier2", true); };
	}
	level18WireGatesButton(button, gates);
	if (lever)
	{
		// Done before the hooks are hung, so this reset does not move the door through them.
		lever->setOff();
		lever->onTurnedOn = [door]() {
			if (door)
				door->moveToLowerLimit();
		};
		lever->onTurnedOff = [door]() {
			if (door)
				door->moveToUpperLimit();
		};
	}
}

void Level18Logic::onHouseDoorLowered()
{
	if (_puzzleSpider)
		_puzzleSpider->setMovementGroup("HouseButton");
	setAbortingBarrier("SpiderPuzzleAlarmAboortingBarrier2", false);
}

void Level18Logic::setAbortingBarrier(const char* name, bool active)
{
	if (!_puzzleSpider)
		return;
	// The spider names a missing barrier itself, once per look-up.
	if (SpiderBarrierInfo* barrier = _puzzleSpider->findAlarmAbortingBarrier(name))
		barrier->active = active;
}

// ---- gates, switchers and moving blocks ----

void Level18Logic::setupGatesAndBlocks()
{
	level18WireGatesButton(findNamed<PrismaticButton>("LeftGatesButton"), findNamed<SlowGates>("LeftSlowGates"));
	level18WireGatesButton(findNamed<PrismaticButton>("RightGatesButton"), findNamed<SlowGates>("RightSlowGates"));
	auto* sparks = findNamed<PhysicsParticles>("Sparks");
	_leftSwitcher = findNamed<UpdownSwitcher>("LeftUpdownSwitcher");
	if (_leftSwitcher)
		_leftSwitcher->setParticles(sparks);
	_rightSwitcher = findNamed<UpdownSwitcher>("RightUpdownSwitcher");
	_leftBlock = findNamed<BigMovingBlock>("LeftMovingBlock");
	_rightBlock = findNamed<BigMovingBlock>("RightMovingBlock");
	if (_leftBlock)
		_leftBlock->stopAtLowerLimit();
	if (_rightBlock)
		_rightBlock->stopAtUpperLimit();

	for (const auto& pair : {std::make_pair(_leftSwitcher, _leftBlock), std::make_pair(_rightSwitcher, _rightBlock)})
	{
		UpdownSwitcher* switcher = pair.first;
		BigMovingBlock* block = pair.second;
		if (!switcher || !block)
			continue;
		// A complete pair runs a loop: switched up, the block rises; when its wait ends, the
		// switcher goes down and the block with it. The pointers are copied into the lambdas, as
		// the pair itself ends with the loop.
		switcher->onSwitchedUp = [block]() { block->moveToUpperLimit(); };
		switcher->onSwitchedDown = [block]() { block->moveToLowerLimit(); };
		block->onWaitElapsed = [switcher]() { level18SwitchDownAfterWait(switcher); };
	}
	if (_leftSwitcher && _leftBlock)
		_leftSwitcher->onBrokenForever = [this]() {
			// Once its switcher is broken for good, the left block is handed over to its automatic
			// mode.
			_leftBlock->state = BigMovingBlock::ChoosingMove;
			_leftBlock->automatic = true;
		};
	// Acted on while it waits, the right switcher goes down.
	if (_rightSwitcher)
		_rightSwitcher->setRepairedFlipsUp(false);

	_wrench = findNamed<InventoryObject>("Wrench");
	_switcherComponent = findNamed<InventoryObject>("UpdownSwitcherComponent");
	if (_leftSwitcher)
	{
		auto behaviour = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
		behaviour->use = [this](InventoryObject* item) { return onSwitcherItemUsed(item); };
		// The qualified name picks the member of the InteractionInventoryObject base, and the move
		// makes the switcher the owner of the behaviour.
		_leftSwitcher->InteractionInventoryObject::behaviour = std::move(behaviour);
	}
}

// Decides what an item does when used on the left switcher. The spare part gets kGoOn; the wrench
// is handled fully here and then gets kStop, as does everything else. The wrench works once: it is
// applied, a part already fitted is thrown out and reset, and the switcher is broken forever.
InteractionActionState* Level18Logic::onSwitcherItemUsed(InventoryObject* item)
{
	// The null test matters: a missing component is null as well and would match a null item.
	if (item && item == _switcherComponent)
		return new InteractionActionState(InteractionActionState::kGoOn);
	if (!item || item != _wrench || !_leftSwitcher)
		return new InteractionActionState(InteractionActionState::kStop);
	if (_leftSwitcher->isItemUsed(_wrench))
		return new InteractionActionState(InteractionActionState::kStop);
	if (PlayerInventory* inventory = getInteractions() ? getInteractions()->getInventory() : nullptr)
		inventory->close();
	_leftSwitcher->applyItem(_wrench);
	if (_switcherComponent && _leftSwitcher->isItemUsed(_switcherComponent))
	{
		// The spare part falls out at the hero's feet.
		if (_player)
			_switcherComponent->placeAtBody(_player->getMainBody());
		_leftSwitcher->resetItem(_switcherComponent);
	}
	_leftSwitcher->breakForever();
	return new InteractionActionState(InteractionActionState::kStop);
}

// ---- trails ----

void Level18Logic::setupTrails()
{
	// Neither flag is saved, so the choice of trail is open again each time the level is set up.
	_darkTrailTaken = false;
	_strangeTrailTaken = false;
	if ((_darkTrailBody = findNamed<EventBody>("DarkAchiEventBody")))
		_darkTrailBody->enterHook = [this]() { onDarkTrail(); };
	if ((_strangeTrailBody = findNamed<EventBody>("StrangeAchiEventBody")))
		_strangeTrailBody->enterHook = [this]() { onStrangeTrail(); };
}

// The trails exclude each other: whichever is entered first blocks the other for this run.
// Switching the body off keeps the unlock from being repeated.
void Level18Logic::onDarkTrail()
{
	if (!_darkTrailBody || !_darkTrailBody->isActive() || _strangeTrailTaken)
		return;
	_darkTrailBody->setActive(false);
	_darkTrailTaken = true;
	SteamAchievementsManager::getInstance()->unlock(kAchievementDarkTrail);
}

void Level18Logic::onStrangeTrail()
{
	if (!_strangeTrailBody || !_strangeTrailBody->isActive() || _darkTrailTaken)
		return;
	_strangeTrailBody->setActive(false);
	_strangeTrailTaken = true;
	SteamAchievementsManager::getInstance()->unlock(kAchievementStrangeTrail);
}

// ---- the armoured monster and the spider's dialog ----

void Level18Logic::setupArmorMonster()
{
	auto* monster = findNamed<ArmorMonster>("ArmorMonster1");
	if (!monster)
		return;
	monster->weakGroundHitCallback = [this]() { onArmorWeakGroundHit(); };
	monster->strongGroundHitCallback = [this]() { onArmorStrongGroundHit(); };
}

void Level18Logic::onArmorWeakGroundHit()
{
	shakeAndBlur(5.0f, 0.1f, 0.2f);
}

void Level18Logic::onArmorStrongGroundHit()
{
	shakeAndBlur(17.5f, 0.2f, 0.3f);
}

void Level18Logic::shakeAndBlur(float speed, float rise, float hold)
{
	if (engine::Node* camera = getCameraNode())
		camera->runAction(PerlinShakeAction::create(0.1f, speed, 1.2f));
	runShaderParamRise(rise, hold, rise);
}

void Level18Logic::setupSpiderDialog()
{
	// Once its first contact has ended, the spider's dialog never starts again.
	if (auto* dialog = findNamed<DialogEventBody>("SpiderDialogEventBody"))
		dialog->contactEndHook = [](DialogEventBody* body) { body->setActive(false); };
}
