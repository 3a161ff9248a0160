/*
 * Runs level 20 by looking up named world objects and binding callbacks to them: the battery and
 * number code, the boat, the arena, the spider gate, the power cages and the cave door. setupLevel
 * does the wiring in an order that matters; afterwards control comes in through those callbacks
 * and through timed act sequences. The arena is a chain of such sequences, where the last step of
 * one wave clears its own pointer and starts the next. The solved code and nine death flags are
 * saved, and dead creatures get the corpse filter whether load or the arena set-up comes first.
 */
#include "levels/chapter3/level20/Level20Logic.h"

#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "content/WorldContent.h"
#include "creatures/armormonster/ArmorMonster.h"
#include "level/creatures/ArmorMonsterSetup.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogHandler.h"
#include "creatures/dog/DogStandingStateController.h"
#include "level/creatures/FlyMonsterSetup.h"
#include "creatures/headless/Headless.h"
#include "creatures/headless/HeadlessHandler.h"
#include "level/creatures/HeadlessSetup.h"
#include "creatures/headlessfast/HeadlessFast.h"
#include "creatures/headlessfast/HeadlessFastHandler.h"
#include "level/creatures/HeadlessFastSetup.h"
#include "creatures/spider/Spider.h"
#include "level/creatures/SpiderLevelSetup.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomHelper.h"
#include "engine/nodes/Node.h"
#include "level/acts/ConditionAct.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "levels/tools/EyeLockGateOpener.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundGroup.h"
#include "media/sound/SoundManager.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/batteries/SlotBattery.h"
#include "objects/cowardly/Crow.h"
#include "objects/doors/ArenaDoor.h"
#include "objects/doors/Door.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/Gate.h"
#include "objects/doors/GearDoor.h"
#include "objects/items/SpineInventoryObject.h"
#include "objects/items/SpriteInventoryObject.h"
#include "objects/lights/LanternLight.h"
#include "objects/lights/LanternLightAction.h"
#include "objects/machines/Boat.h"
#include "objects/machines/FerrisWheel.h"
#include "objects/mechanisms/HousePiles.h"
#include "objects/pits/PitDark.h"
#include "objects/puzzles/NumberGuy.h"
#include "objects/puzzles/NumberPannel.h"
#include "objects/receivers/Bell.h"
#include "objects/receivers/PowerCage.h"
#include "objects/scenery/Sea.h"
#include "objects/setpieces/Arena.h"
#include "objects/setpieces/Garland.h"
#include "objects/switches/Button.h"
#include "objects/switches/Lever.h"
#include "objects/switches/SwitcherCoin.h"
#include "objects/traps/Cage.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"
#include "player/inventory/PlayerInventory.h"
#include "content/statistics/GameStatistics.h"
#include "view/camera/BaseCameraPoint.h"
#include "view/camera/PerlinShakeAction.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SpriteBodyImage.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "player/inventory/CustomBeforeAfterPlayerInventoryBehavior.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>

namespace
{
// The order is dogs, headless, fast headless, three of each, and the arrays in save and load must
// follow it. The strings are the keys in saved games: load skips a flag whose key it does not
// find, so a changed spelling loses that flag from older saves.
const char* const kLevel20FlagKeys[] = {"_dog1Dead",          "_dog2Dead",          "_dog3Dead",
                                        "_headlees1Dead",     "_headlees2Dead",     "_headlees3Dead",
                                        "_headlees1FastDead", "_headlees2FastDead", "_headlees3FastDead"};
// Panel targets by the garland's pattern.
const int kLevel20Codes[3][3] = {{1, 0, 6}, {3, 1, 5}, {2, 4, 0}};
// The kind tells releaseCreature which handler array the creature's number refers to.
constexpr int kLevel20DogKind = 0;
constexpr int kLevel20HeadlessKind = 1;
constexpr int kLevel20FastKind = 2;
// Compared with the state id of both the plain and the fast headless, so the two classes must keep
// the same number for this state.
constexpr int kLevel20HeadlessDeathState = 7;
// A power cage's state while an item powers it.
constexpr int kLevel20CagePowered = 0;

// Accepts a missing sound, so the act steps can call it without a check of their own.
void level20Start(BaseSound* sound)
{
	if (sound)
		sound->start();
}

// Takes the pointer by reference so that the field itself becomes null; a second call then does
// nothing. The sound leaves the manager before it is deleted, while the pointer still refers to a
// living object.
void level20DropSound(BaseSound*& sound)
{
	if (!sound)
		return;
	SoundManager::getInstance()->removeSound(sound);
	delete sound;
	sound = nullptr;
}

// Box2D keeps a filter per fixture, and the one at the head of the list stands for the whole body
// here. Without a body or a fixture the result is Box2D's default filter.
b2Filter level20FirstFilter(b2Body* body)
{
	b2Fixture* fixture = body ? body->GetFixtureList() : nullptr;
	return fixture ? fixture->GetFilterData() : b2Filter();
}

// A null object and an object of another type both give null, because dynamic_cast passes null
// through; callers need only the one check.
b2Body* level20MainBody(WorldObject* object)
{
	auto* base = dynamic_cast<BaseWorldObject*>(object);
	return base ? base->getMainBody() : nullptr;
}
} // namespace

Level20Logic::Level20Logic(BaseLevelWorld* world) : ThirdChapterPlanetLevelLogic(world) {}

// The sounds made in setupLevel belong to this object, so they are taken out of the manager and
// deleted here.
Level20Logic::~Level20Logic()
{
	level20DropSound(_doorCreakSound);
	level20DropSound(_doorCloseSound);
	level20DropSound(_applauseShortSound);
	level20DropSound(_applauseLongSound);
	level20DropSound(_crowdBooSound);
}

// The cache holds the plain WorldObject pointer and the cast is made on each call. One name can
// therefore be asked for as different types, and an object of the wrong type gives null just like
// a missing one.
template <typename T>
T* Level20Logic::findNamed(const std::string& name)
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

// Does nothing without a storage or an object, so the set-up code can pass on what it has just
// made.
void Level20Logic::registerState(IStateble* object)
{
	if (StateFileStorage* storage = getStateStorage(); storage && object)
		storage->addObject(object);
}

// The order counts. The dead filter must be filled before setupArena applies it to restored
// corpses, and setupNumberPuzzle must find the panels before setupBatteryPlace writes target
// numbers into them.
void Level20Logic::setupLevel()
{
	ThirdChapterPlanetLevelLogic::setupLevel();
	if (SoundManager* sounds = SoundManager::getInstance())
	{
		_doorCreakSound = sounds->createSound("ARENA_DOOR_CREAK", SoundGroup::Game);
		_doorCloseSound = sounds->createSound("ARENA_DOOR_CLOSE", SoundGroup::Game);
		_applauseShortSound = sounds->createSound("ARENA_APPLAUSE_SHORT", SoundGroup::Game);
		_applauseLongSound = sounds->createSound("ARENA_APPLAUSE_LONG", SoundGroup::Game);
		_crowdBooSound = sounds->createSound("ARENA_CROWD_BOO", SoundGroup::Game);
	}
	// In Box2D two fixtures with the same positive group index collide whatever their masks say,
	// so corpses meet each other and anything else in group 1. Against other groups the bits
	// decide: the other fixture needs 0x0800 in both its category and its mask.
	_deadFilter.categoryBits = 0x0800;
	_deadFilter.maskBits = 0x0800;
	_deadFilter.groupIndex = 1;
	setupPlayerAppearance();
	setupSpiderHandlers(*this);
	FlyMonsterSetup::setupFlyMonsters(this);
	ArmorMonsterSetup::setupArmorMonsters(this);
	{
		// The collected spiders are copied one by one, since a list of Spider pointers does not
		// convert to a list of WorldObject pointers.
		std::vector<WorldObject*> spiders;
		for (Spider* spider : collectSpiders(*this))
			spiders.push_back(spider);
		setSpiders(spiders);
	}
	setupNumberPuzzle();
	setupBatteryPlace();
	setupBoat();
	setupArena();
	setupSpiderGate();
	setupPowerCages();
	setupHome();
	setupCave();
	restoreDefaultControls();
	setupNumberGuy();
	setupFourthFastHeadless();
	setupArmorMonster();
	setupAct3HomeDoor(std::string());
}

void Level20Logic::finishLevel()
{
	runLevelEndSequence("HELLO_WORLD");
}

ObjectState* Level20Logic::save()
{
	// A wave in progress is not part of the record. After a reload only the solved code and the
	// deaths are known, and load drops any sequence still running.
	Json::Value state(Json::objectValue);
	state["_numbersWin"] = _numbersWin;
	// Position ties a flag to its key: index 3 is the first headless and index 6 the first fast
	// one, as in kLevel20FlagKeys.
	const bool flags[] = {_dog1Dead,      _dog2Dead,      _dog3Dead,          _headlees1Dead,    _headlees2Dead,
	                      _headlees3Dead, _headlees1FastDead, _headlees2FastDead, _headlees3FastDead};
	for (int i = 0; i < 9; ++i)
		state[kLevel20FlagKeys[i]] = flags[i];
	return new ObjectState(state, &getStateKey());
}

bool Level20Logic::load(ObjectState* state)
{
	// A null state becomes a JSON null, which is no object either, so both cases take the same
	// early way out and leave the fields untouched.
	const Json::Value& saved = state ? state->getState() : Json::Value::nullSingleton();
	if (!saved.isObject())
	{
		Logger::getInstance()->log("Level20Logic - the saved state is not an object; the level keeps its own");
		return true;
	}
	// A missing or non-boolean value counts as unsolved. The death flags below differ: a missing
	// one keeps its present value.
	_numbersWin = saved["_numbersWin"].isBool() && saved["_numbersWin"].asBool();
	// A reload never picks a running arena sequence up again.
	dropAct(_playerDeathWatchAct);
	dropAct(_wave1Act);
	dropAct(_wave2Act);
	dropAct(_wave3Act);
	dropAct(_arenaEndAct);
	// These three arrays run parallel to kLevel20FlagKeys. Index 4, for example, joins
	// _headlees2Dead, _headless[1] and _headlessAliveFilter; a new creature has to be added at the
	// same place in each, and the loop bound raised.
	bool* flags[] = {&_dog1Dead,      &_dog2Dead,          &_dog3Dead,          &_headlees1Dead,    &_headlees2Dead,
	                 &_headlees3Dead, &_headlees1FastDead, &_headlees2FastDead, &_headlees3FastDead};
	WorldObject* creatures[] = {_dogs[0],         _dogs[1],         _dogs[2],        _headless[0],    _headless[1],
	                            _headless[2],     _headlessFast[0], _headlessFast[1], _headlessFast[2]};
	// The living filter is needed as well as the dead one: a reload can turn a flag from true back
	// to false, and the corpse filter must then come off again.
	const b2Filter* alive[] = {&_dogAliveFilter,      &_dogAliveFilter,      &_dogAliveFilter,
	                           &_headlessAliveFilter, &_headlessAliveFilter, &_headlessAliveFilter,
	                           &_headlessFastAliveFilter, &_headlessFastAliveFilter, &_headlessFastAliveFilter};
	for (int i = 0; i < 9; ++i)
	{
		const Json::Value& value = saved[kLevel20FlagKeys[i]];
		if (!value.isBool())
			continue;
		*flags[i] = value.asBool();
		// Before the set-up the creatures are not found yet: the arena's set-up applies the flags.
		if (_arenaReady && creatures[i])
			creatures[i]->setFilterData(*flags[i] ? _deadFilter : *alive[i]);
	}
	return true;
}

// Clears the caller's field before removing the handler, so anything the removal sets off already
// sees that no such act is running. A null field is left alone, which lets load call this for
// sequences that never started.
void Level20Logic::dropAct(BaseAct*& act)
{
	if (!act)
		return;
	BaseAct* running = act;
	act = nullptr;
	removeLogicHandler(running);
}

// Derived from the act pointers, with no counter to keep in step. A wave clears its pointer before
// the next one sets its own. The result is 0 before the first wave, including the 5 seconds
// between entering the arena and its start, and again after the end sequence, which itself counts
// as 4.
int Level20Logic::currentWave() const
{
	if (_wave1Act)
		return 1;
	if (_wave2Act)
		return 2;
	if (_wave3Act)
		return 3;
	return _arenaEndAct ? 4 : 0;
}

// ---- battery, number code and boat ----

void Level20Logic::setupNumberPuzzle()
{
	_numberGuy = findNamed<NumberGuy>("NumberGuy");
	for (int i = 0; i < 3; ++i)
	{
		// Names count from 1 and indexes from 0: i = 0 takes NumberPannel1 and Button1, and the
		// button's callback passes the same i on to its panel.
		_numberPannels[i] = findNamed<NumberPannel>("NumberPannel" + std::to_string(i + 1));
		_buttons[i] = findNamed<Button>("Button" + std::to_string(i + 1));
		if (_buttons[i])
			_buttons[i]->onPushedOn = [this, i]() { onButtonPressed(i); };
	}
	// A continue after the win keeps the coin where the save left it (in the world, in the
	// inventory or in the boat's slot): it is hidden only while the code is unsolved.
	if ((_coin = findNamed<SpriteInventoryObject>("Coin")) && !_numbersWin)
		_coin->setState(InventoryObjectState::Hidden);
	if ((_numberLever = findNamed<Lever>("NumberLever")))
	{
		// Once the code has paid out, the lever stays where the win left it.
		if (!_numbersWin)
			_numberLever->setOff();
		// The lever stays on only for the pull that wins. checkNumbers returns false for a wrong
		// code and also for a right one after the win, so in both cases the lever springs back.
		_numberLever->onTurnedOn = [this]() {
			if (!checkNumbers() && _numberLever)
				_numberLever->turnOff();
		};
	}
}

void Level20Logic::setupBatteryPlace()
{
	_garland = findNamed<Garland>("Garland");
	_batteryPlace = findNamed<BatteryPlace>("BatteryPlace");
	_pitDark = findNamed<PitDark>("PitDark");
	_lanternCrow = findNamed<WorldObject>("LanternCrow");
	_lanternLightAction = std::make_unique<LanternLightAction>();
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		_lanternLights = content->findObjectsByTypeInIdRange(1, 2, "LanternLight");
	if (!_batteryPlace)
		return;
	_batteryPlace->setSlot(findNamed<SlotBattery>("BatteryPlaceSlot"));
	// A continue keeps the battery where the player left it, and the panels aim at the code the
	// restored garland shows.
	const bool kept = isContinued() && _batteryPlace->hasBattery();
	// On a fresh start this empties the place; on a continue it confirms the battery that is
	// already there.
	_batteryPlace->setHasBattery(kept);
	// The value -1 stands for nothing to restore. Only patterns 0 to 2 have a row in the table;
	// pattern 1, for instance, sets the targets 3, 1 and 5.
	const int shown = kept && _garland ? _garland->getPattern() : -1;
	if (shown >= 0 && shown <= 2)
		for (int i = 0; i < 3; ++i)
			if (_numberPannels[i])
				_numberPannels[i]->targetNumber = kLevel20Codes[shown][i];
	for (WorldObject* lantern : _lanternLights)
		if (auto* light = dynamic_cast<LanternLight*>(lantern))
			_lanternLightAction->addLantern(light);
	// Attached after setHasBattery, so that the set-up call above cannot come in through these
	// handlers and draw a new pattern over a restored one.
	_batteryPlace->onInserted = [this]() { onBatteryInserted(); };
	_batteryPlace->onRemoved = [this]() { onBatteryRemoved(); };
}

void Level20Logic::onBatteryInserted()
{
	if (auto* crow = dynamic_cast<Crow*>(_lanternCrow))
		crow->frighten();
	// The darkness over the pit fades out in 1.5 seconds, and onBatteryRemoved brings it back in
	// the same time.
	if (_pitDark && _pitDark->getDarkSprite())
		_pitDark->getDarkSprite()->runAction(engine::FadeOut::create(1.5f));
	// The drawn number is also the row of kLevel20Codes, which is how the garland's pattern tells
	// the player the code.
	const int pattern = engine::RandomHelper::random_int<int>(0, 2);
	if (_garland)
		_garland->setPattern(pattern);
	_lanternLightAction->switchAllOn();
	// Buttons are in state 1 while the battery is in and in state 2 while it is out. The check
	// skips buttons that are already there.
	for (Button* button : _buttons)
		if (button && button->getState() != 1)
			button->setState(1);
	// The targets follow what the garland shows (it keeps a restored pattern by itself).
	const int shown = _garland ? _garland->getPattern() : pattern;
	// The garland may show something outside the table, such as the off pattern 3. The drawn row
	// is used then, which keeps the index between 0 and 2. If the garland shows 2, the targets
	// become 2, 4 and 0.
	const int row = shown >= 0 && shown <= 2 ? shown : pattern;
	for (int i = 0; i < 3; ++i)
		if (_numberPannels[i])
			_numberPannels[i]->targetNumber = kLevel20Codes[row][i];
}

void Level20Logic::onBatteryRemoved()
{
	if (_pitDark && _pitDark->getDarkSprite())
		_pitDark->getDarkSprite()->runAction(engine::FadeIn::create(1.5f));
	// Pattern 3 counts as already off, so the garland is not switched off twice.
	if (_garland && _garland->getPattern() != 3)
		_garland->setOff();
	_lanternLightAction->switchAllOff();
	for (Button* button : _buttons)
		if (button && button->getState() != 2)
			button->setState(2);
	// Only the shown numbers are cleared. The targets keep their old values until the next
	// insertion writes new ones.
	blankPanels();
}

void Level20Logic::blankPanels()
{
	for (NumberPannel* panel : _numberPannels)
		if (panel && panel->getNumber() != NumberPannel::kWaiting)
			panel->setNumber(NumberPannel::kWaiting);
}

// Steps one panel through the digits. Values 10 and 11 are not digits and lead to 0, and 9 leads
// to reset instead of 10. Starting from 10, the first press shows 0 and the seventh shows 6.
void Level20Logic::onButtonPressed(int panel)
{
	NumberPannel* shown = panel >= 0 && panel < 3 ? _numberPannels[panel] : nullptr;
	if (!shown)
		return;
	const int value = shown->getNumber();
	if (value == 10 || value == 11)
		shown->setNumber(0);
	else if (value + 1 == 10)
		shown->reset();
	else
		shown->setNumber(value + 1);
}

bool Level20Logic::checkNumbers()
{
	// A missing panel makes the code wrong, so the puzzle cannot be won with fewer than three
	// panels. For pattern 0 the panels must read 1, 0 and 6 from first to third.
	bool right = true;
	for (NumberPannel* panel : _numberPannels)
		right = right && panel && panel->getNumber() == panel->targetNumber;
	// Pays out once: the coin appears, the win is remembered and the panels keep the winning
	// number. This is the only path that returns true.
	if (right && !_numbersWin)
	{
		if (_numberGuy)
			level20Start(_numberGuy->getWinSound());
		if (_coin)
			_coin->setState(InventoryObjectState::InWorld);
		_numbersWin = true;
		return true;
	}
	// The fail sound belongs to a wrong code before the win. After the win a pull makes no sound,
	// whatever the panels show, but still blanks them.
	if (!right && !_numbersWin && _numberGuy)
		level20Start(_numberGuy->getFailSound());
	blankPanels();
	return false;
}

void Level20Logic::setupBoat()
{
	_boat = findNamed<Boat>("Boat");
	_sea = findNamed<Sea>("Sea");
	// Until the coin is paid the boat is held and the sea is in state 1; onCoinPaid reverses both.
	if (_boat)
		_boat->holdStill();
	if (_sea)
		_sea->setState(1);
	if ((_switcherCoin = findNamed<SwitcherCoin>("SwitcherCoin")))
	{
		_switcherCoin->onCoinPaid = [this]() { onCoinPaid(); };
		// A continue after the coin was paid finds the boat swinging again.
		if (_switcherCoin->isCoinPaid())
			onCoinPaid();
	}
}

// Also called from setupBoat on a continue with the coin already paid. It has to run after
// holdStill there, because it undoes what that call did.
void Level20Logic::onCoinPaid()
{
	if (_boat)
		_boat->swingBackward();
	if (_sea)
		_sea->setState(0);
}

void Level20Logic::setupNumberGuy()
{
	if (auto* guy = findNamed<NumberGuy>("NumberGuy"))
		guy->onRepaired = [this]() { onNumberGuyRepaired(); };
}

void Level20Logic::onNumberGuyRepaired()
{
	if (SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance())
		achievements->unlock(kAchievementLostHead);
	if (GameStatistics* statistics = GameStatistics::getInstance())
		statistics->addKarma("NunberGuy", 1);
	// The storage is saved last, once the achievement and the karma have been given.
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

// ---- the arena ----

void Level20Logic::setupArena()
{
	// Markers sit in pairs, left and right, numbered from 1 in their names; the waves place
	// creatures on them by index.
	for (int i = 0; i < 3; ++i)
	{
		_enemyPositionsLeft[i] = findNamed<WorldObject>("EnemyPositionLeft" + std::to_string(i + 1));
		_enemyPositionsRight[i] = findNamed<WorldObject>("EnemyPositionRight" + std::to_string(i + 1));
	}
	setupArenaDogs();
	setupArenaHeadless();
	setupArenaHeadlessFast();
	_arenaCameraPoint = findNamed<BaseCameraPoint>("ArenaCameraPoint");
	_arena = findNamed<Arena>("Arena");
	_doorLeft = findNamed<ArenaDoor>("DoorLeft");
	_doorRight = findNamed<ArenaDoor>("DoorRight");
	_cageLeft = findNamed<Cage>("CageLeft");
	_cageRight = findNamed<Cage>("CageRight");
	for (Cage* cage : {_cageLeft, _cageRight})
		if (cage)
			cage->onFallen = [this]() { shakeCamera(0.5f); };
	if ((_arenaEvent = findNamed<EventBody>("ArenaEvent")))
		_arenaEvent->enterHook = [this]() { onArenaEntered(); };
	// Tells load that the creatures have been found and their living filters read, so from now on
	// it may set filters itself. It must stay after the three creature set-ups.
	_arenaReady = true;
	applyCreatureFilters();
}

void Level20Logic::applyCreatureFilters()
{
	// The alive filters were read from the creatures as they stand now; the flags restored at
	// the start turn the dead ones into corpses.
	const bool flags[] = {_dog1Dead,      _dog2Dead,          _dog3Dead,          _headlees1Dead,    _headlees2Dead,
	                      _headlees3Dead, _headlees1FastDead, _headlees2FastDead, _headlees3FastDead};
	WorldObject* creatures[] = {_dogs[0],     _dogs[1],         _dogs[2],         _headless[0],    _headless[1],
	                            _headless[2], _headlessFast[0], _headlessFast[1], _headlessFast[2]};
	// Only the dead are touched; a living creature still carries the filter it came with.
	for (int i = 0; i < 9; ++i)
		if (flags[i] && creatures[i])
			creatures[i]->setFilterData(_deadFilter);
}

// Runs from the creatures' onDeath. The flag comes by reference because it is the field that save
// writes; the filter turns the body into a corpse for collisions at the same moment.
void Level20Logic::markDead(bool& flag, WorldObject* creature)
{
	flag = true;
	if (creature)
		creature->setFilterData(_deadFilter);
}

void Level20Logic::setupArenaDogs()
{
	bool* flags[] = {&_dog1Dead, &_dog2Dead, &_dog3Dead};
	for (int i = 0; i < 3; ++i)
	{
		const std::string name = "Dog" + std::to_string(i + 1);
		auto* blood = findNamed<PhysicsParticles>(name + "BloodHit");
		Dog* dog = _dogs[i] = findNamed<Dog>(name);
		if (!dog)
			continue;
		// The first dog's filter stands for all three and is read before any corpse filter is set.
		// Read later, a dog restored as dead would pass the corpse filter off as the living one.
		if (i == 0)
			_dogAliveFilter = level20FirstFilter(dog->getMainBody());
		// The pointer leads to a field of this object, not into the local array, so the callback
		// can still use it after this method has returned.
		bool* flag = flags[i];
		dog->onDeath = [this, flag, dog]() { markDead(*flag, dog); };
		dog->bloodHitParticles = blood;
		auto* handler = new DogHandler(dog, _player);
		// The handler is kept in three places: here for releaseCreature, in the logic handlers,
		// and in the state storage.
		_dogHandlers[i] = handler;
		addLogicHandler(handler);
		registerState(handler);
	}
}

void Level20Logic::setupArenaHeadless()
{
	bool* flags[] = {&_headlees1Dead, &_headlees2Dead, &_headlees3Dead};
	for (int i = 0; i < 3; ++i)
	{
		const std::string name = "Headless" + std::to_string(i + 1);
		// The effects are found by the creature's name: the second headless takes
		// Headless2BloodHit for hits and Headless2BloodDead for its death.
		auto* hit = findNamed<PhysicsParticles>(name + "BloodHit");
		auto* dead = findNamed<PhysicsParticles>(name + "BloodDead");
		Headless* headless = _headless[i] = findNamed<Headless>(name);
		if (!headless)
			continue;
		if (i == 0)
			_headlessAliveFilter = level20FirstFilter(headless->getMainBody());
		headless->bloodHitParticles = hit;
		headless->bloodDeadParticles = dead;
		// As with the dogs, this points to a field, so it stays valid when the local array is
		// gone.
		bool* flag = flags[i];
		headless->onDeath = [this, flag, headless]() { markDead(*flag, headless); };
		auto* handler = new HeadlessHandler(headless, _player);
		_headlessHandlers[i] = handler;
		addLogicHandler(handler);
		registerState(handler);
	}
}

void Level20Logic::setupArenaHeadlessFast()
{
	bool* flags[] = {&_headlees1FastDead, &_headlees2FastDead, &_headlees3FastDead};
	for (int i = 0; i < 3; ++i)
	{
		const std::string name = "HeadlessFast" + std::to_string(i + 1);
		// The first has a blood of its own for the death; the others bleed the same either way.
		auto* hit = findNamed<PhysicsParticles>(name + "BloodHit");
		auto* dead = i == 0 ? findNamed<PhysicsParticles>(name + "BloodHitDead") : hit;
		HeadlessFast* headless = _headlessFast[i] = findNamed<HeadlessFast>(name);
		if (!headless)
			continue;
		if (i == 0)
			_headlessFastAliveFilter = level20FirstFilter(headless->getMainBody());
		headless->bloodHitParticles = hit;
		headless->bloodDeadParticles = dead;
		bool* flag = flags[i];
		headless->onDeath = [this, flag, headless]() { markDead(*flag, headless); };
		// Created only for a creature that exists. For a missing one the wave conditions count it
		// as dead, so the arena can still go on.
		auto* handler = new HeadlessFastHandler(headless, _player);
		_headlessFastHandlers[i] = handler;
		addLogicHandler(handler);
		registerState(handler);
	}
}

void Level20Logic::shakeCamera(float seconds)
{
	// The shake itself has no end, so the length comes from the delay between the two steps. The
	// camera is asked for again in the second step instead of being held over the delay.
	runAct(new SequenceAct({new SimpleAct([this]() {
		                        if (engine::Node* camera = getCameraNode())
			                        camera->runAction(PerlinShakeAction::createEndless(12.0f, 2.2f));
	                        }),
	                        new DelayAct(seconds), new SimpleAct([this]() {
		                        // Ends whatever runs on the camera node, not just this shake; any
		                        // other action put on the camera in the meantime stops here too.
		                        if (engine::Node* camera = getCameraNode())
			                        camera->stopAllActions();
	                        })}));
}

void Level20Logic::onArenaEntered()
{
	if (!_arenaEvent || !_arenaEvent->isActive())
		return;
	// Switched off first, so that further contacts with the trigger return above and the arena
	// starts only once.
	_arenaEvent->setActive(false);
	// The doors move at once, the long applause starts after 1 second and the first wave after 5.
	runAct(new SequenceAct({new SimpleAct([this]() { closeArena(); }), new DelayAct(1.0f),
	                        new SimpleAct([this]() { level20Start(_applauseLongSound); }), new DelayAct(4.0f),
	                        new SimpleAct([this]() { runArenaWave1(); })}));
	// A watch left from before is removed, so there is one at most and the crowd cannot boo twice
	// for one death.
	dropAct(_playerDeathWatchAct);
	_playerDeathWatchAct = new SequenceAct(
	    {new ConditionAct([this](float) {
		     // Without a player or a state the condition is simply false and the watch goes on
		     // waiting.
		     PlayerStateController* state = _player ? _player->getCurrentState() : nullptr;
		     return state && state->getStateType() == PlayerStateTypeId::Dead;
	     }),
	     new SimpleAct([this]() {
		     level20Start(_crowdBooSound);
		     // It boos once; the finished watch leaves the level's handlers by itself.
		     _playerDeathWatchAct = nullptr;
	     })});
	runAct(_playerDeathWatchAct);
}

void Level20Logic::closeArena()
{
	level20Start(_doorCreakSound);
	for (ArenaDoor* door : {_doorLeft, _doorRight})
		if (door)
			door->raise();
	shakeCamera(0.4f);
	if (_arenaCameraPoint)
		_arenaCameraPoint->setActive(true);
	// Bound to the left door alone, so the pair gives one closing sound.
	if (_doorLeft)
		_doorLeft->onUpperLimitReached = [this]() { level20Start(_doorCloseSound); };
	if (_arena)
	{
		_arena->setCurtainShown(false);
		if (_arena->getCurtain())
			_arena->getCurtain()->runAction(engine::FadeOut::create(3.0f));
	}
}

// Reverses closeArena once the end sequence is through: the doors go down, the arena camera point
// is switched off and the closing sound moves to the left door's lower limit.
void Level20Logic::openArena()
{
	level20Start(_doorCreakSound);
	for (ArenaDoor* door : {_doorLeft, _doorRight})
		if (door)
			door->lower();
	shakeCamera(0.4f);
	if (_arenaCameraPoint)
		_arenaCameraPoint->setActive(false);
	if (_doorLeft)
		_doorLeft->onLowerLimitReached = [this]() { level20Start(_doorCloseSound); };
	// The fight is over, so a later death of the player must no longer draw the boos.
	dropAct(_playerDeathWatchAct);
	if (SteamAchievementsManager* achievements = SteamAchievementsManager::getInstance())
		achievements->unlock(kAchievementArenaTrip);
}

// The sequences show the curtains before they place anything and hide them only afterwards, so
// creatures and the reward are put in position behind them.
void Level20Logic::startCageEffects()
{
	for (Cage* cage : {_cageLeft, _cageRight})
		if (cage)
			cage->showCurtain();
}

void Level20Logic::stopCageEffects()
{
	curtainOff(_cageLeft);
	curtainOff(_cageRight);
}

void Level20Logic::curtainOff(Cage* cage)
{
	if (cage)
		cage->hideCurtain();
}

// A cage opens by falling, and the onFallen hook from setupArena answers with a half-second camera
// shake.
void Level20Logic::openCage(Cage* cage)
{
	if (cage)
		cage->fall();
}

void Level20Logic::openCages()
{
	openCage(_cageLeft);
	openCage(_cageRight);
}

void Level20Logic::closeCages()
{
	for (Cage* cage : {_cageLeft, _cageRight})
		if (cage)
			cage->rise();
}

// Moves a creature onto a marker and leaves it standing there until releaseCreature gives its
// handler something to do. Without a body on either side nothing is changed.
void Level20Logic::place(WorldObject* creature, WorldObject* position, bool facingRight)
{
	b2Body* body = level20MainBody(creature);
	b2Body* marker = level20MainBody(position);
	if (!body || !marker)
		return;
	body->SetTransform(marker->GetPosition(), marker->GetAngle());
	// SetTransform leaves the velocity alone, so it is cleared to keep an earlier movement from
	// carrying on at the new place. The body is woken because Box2D does not simulate sleeping
	// ones.
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	body->SetAwake(true);
	// The body has jumped, so interpolation starts afresh; otherwise drawing could blend between
	// the old place and the new one.
	resetBodyInterpolation(BodyUserData::of(body));
	// In the movement controllers 2 is right and 1 is left. The waves turn creatures on left
	// markers to the right and those on right markers to the left, so that the two sides face each
	// other.
	const int facing = facingRight ? 2 : 1;
	if (auto* dog = dynamic_cast<Dog*>(creature))
	{
		if (dog->getMovement())
			dog->getMovement()->facing = facing;
		dog->setState(new DogStandingStateController());
	}
	else if (auto* headless = dynamic_cast<Headless*>(creature))
	{
		if (headless->getMovement())
			headless->getMovement()->facing = facing;
		headless->setStandingState();
	}
	else if (auto* fast = dynamic_cast<HeadlessFast*>(creature))
	{
		if (fast->getMovement())
			fast->getMovement()->facing = facing;
		fast->setStandingState();
	}
}

// The number counts from 1 within its kind, so it must be 1 to 3: fast headless 3 is
// _headlessFastHandlers[2]. If the creature has no handler, no branch matches and nothing happens.
void Level20Logic::releaseCreature(int kind, int number)
{
	const int i = number - 1;
	if (kind == kLevel20DogKind && _dogHandlers[i])
		_dogHandlers[i]->setBehaviourState(DogHandler::CloseIn);
	else if (kind == kLevel20HeadlessKind && _headlessHandlers[i])
		_headlessHandlers[i]->setBehaviourState(HeadlessHandler::Follow);
	else if (kind == kLevel20FastKind && _headlessFastHandlers[i])
		_headlessFastHandlers[i]->setBehaviourState(2);
}

// A creature the level does not have cannot hold its wave up: it counts as dead.
bool Level20Logic::isHeadlessDead(int number) const
{
	const Headless* headless = _headless[number - 1];
	return !headless || headless->getStateId() == kLevel20HeadlessDeathState;
}

bool Level20Logic::isHeadlessFastDead(int number) const
{
	const HeadlessFast* headless = _headlessFast[number - 1];
	return !headless || headless->getStateId() == kLevel20HeadlessDeathState;
}

// A dog is counted from the moment it is dying, while the headless must have reached their death
// state. A dog without a current state does not count yet.
bool Level20Logic::isDogDying(int number) const
{
	const Dog* dog = _dogs[number - 1];
	return !dog || (dog->getCurrentState() && dog->isDying());
}

// Returns the act it has started, so a wave can keep it in its own field. That field is what
// currentWave reads and what dropAct needs to stop the wave.
BaseAct* Level20Logic::runWave(BaseAct* act)
{
	runAct(act);
	return act;
}

// The creatures placed here must be the ones that the wave releases and waits for; one left out
// would never be set free.
void Level20Logic::spawnWave1()
{
	place(_dogs[0], _enemyPositionsLeft[0], true);
	place(_headless[0], _enemyPositionsRight[0], false);
}

// Indexes are one below the numbers used for the release: _dogs[1] is dog 2, and _headlessFast[0]
// is fast headless 1.
void Level20Logic::spawnWave2()
{
	place(_dogs[1], _enemyPositionsLeft[0], true);
	place(_headless[1], _enemyPositionsLeft[1], true);
	place(_headlessFast[0], _enemyPositionsRight[0], false);
}

// Two creatures share each side. The left pair is released first and the right pair 2 seconds
// later.
void Level20Logic::spawnWave3()
{
	place(_headless[2], _enemyPositionsLeft[0], true);
	place(_headlessFast[1], _enemyPositionsLeft[1], true);
	place(_headlessFast[2], _enemyPositionsRight[0], false);
	place(_dogs[2], _enemyPositionsRight[1], false);
}

void Level20Logic::runArenaWave1()
{
	// Counted from the start, the creatures are placed at 2 seconds, the left cage opens at 6 and
	// the dog is released at 7.5; the right cage follows at 10.5 and the headless at 12. The
	// condition then holds the sequence until both are beaten, and the next wave starts 5 seconds
	// later.
	_wave1Act = runWave(new SequenceAct({
	    new SimpleAct([this]() { startCageEffects(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { spawnWave1(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { curtainOff(_cageLeft); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { openCage(_cageLeft); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { releaseCreature(kLevel20DogKind, 1); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { curtainOff(_cageRight); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { openCage(_cageRight); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { releaseCreature(kLevel20HeadlessKind, 1); }),
	    new ConditionAct([this](float) { return isHeadlessDead(1) && isDogDying(1); }),
	    new SimpleAct([this]() { level20Start(_applauseShortSound); }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() { closeCages(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() {
		    // Cleared before the next wave starts, so the field never refers to a finished
		    // sequence and currentWave goes straight from 1 to 2.
		    _wave1Act = nullptr;
		    runArenaWave2();
	    }),
	}));
}

void Level20Logic::runArenaWave2()
{
	// Both sides open together here: creatures are placed at 2 seconds, the curtains go at 4, the
	// cages open at 5 and all three creatures are released at 6.5.
	_wave2Act = runWave(new SequenceAct({
	    new SimpleAct([this]() { startCageEffects(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { spawnWave2(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { stopCageEffects(); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { openCages(); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() {
		    // The numbers belong to the creatures, not to the wave: this is the second headless
		    // and dog but the first fast headless, as placed by spawnWave2.
		    releaseCreature(kLevel20HeadlessKind, 2);
		    releaseCreature(kLevel20DogKind, 2);
		    releaseCreature(kLevel20FastKind, 1);
	    }),
	    new ConditionAct([this](float) { return isHeadlessFastDead(1) && isDogDying(2) && isHeadlessDead(2); }),
	    new SimpleAct([this]() { level20Start(_applauseShortSound); }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() { closeCages(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() {
		    _wave2Act = nullptr;
		    runArenaWave3();
	    }),
	}));
}

void Level20Logic::runArenaWave3()
{
	// The left cage opens at 6 seconds with its pair released at 7.5, the right cage at 8 with its
	// pair released at 9.5. All four must be beaten before the long applause.
	_wave3Act = runWave(new SequenceAct({
	    new SimpleAct([this]() { startCageEffects(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { spawnWave3(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { stopCageEffects(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { openCage(_cageLeft); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() {
		    releaseCreature(kLevel20HeadlessKind, 3);
		    releaseCreature(kLevel20FastKind, 2);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { openCage(_cageRight); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() {
		    releaseCreature(kLevel20FastKind, 3);
		    releaseCreature(kLevel20DogKind, 3);
	    }),
	    new ConditionAct([this](float) {
		    return isHeadlessDead(3) && isHeadlessFastDead(2) && isHeadlessFastDead(3) && isDogDying(3);
	    }),
	    new SimpleAct([this]() { level20Start(_applauseLongSound); }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() { closeCages(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() {
		    _wave3Act = nullptr;
		    runArenaEnd();
	    }),
	}));
}

void Level20Logic::runArenaEnd()
{
	// Uses the cages once more, this time for the reward: it is placed at 1.5 seconds, the
	// curtains go at 2.5, the cages open at 3.5 and the doors at 6.
	_arenaEndAct = runWave(new SequenceAct({
	    new SimpleAct([this]() { startCageEffects(); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { placeArenaReward(); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { stopCageEffects(); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { openCages(); }),
	    new DelayAct(2.5f),
	    new SimpleAct([this]() {
		    _arenaEndAct = nullptr;
		    openArena();
	    }),
	}));
}

void Level20Logic::placeArenaReward()
{
	if (!_powerCageKey)
		_powerCageKey = findNamed<SpriteInventoryObject>("PowerCageKey");
	// The reward takes the first left marker, where the first creature on the left stood in the
	// waves.
	b2Body* marker = level20MainBody(_enemyPositionsLeft[0]);
	if (!_powerCageKey || !marker)
		return;
	// Moved before it is put into the world, so that it shows up at the marker and not at its
	// former place.
	_powerCageKey->placeAtBody(marker);
	_powerCageKey->setState(InventoryObjectState::InWorld);
}

// ---- spider gate ----

void Level20Logic::setupSpiderGate()
{
	std::vector<EyeLock*> locks;
	if (WorldContent* content = _world ? _world->getWorldContent() : nullptr)
		for (WorldObject* object : content->findObjectsByName("SpiderEyeLock"))
			if (auto* lock = dynamic_cast<EyeLock*>(object))
				locks.push_back(lock);
	_spiderBell = findNamed<Bell>("SpiderBell");
	auto* gate = findNamed<Gate>("SpiderGate");
	// A continue keeps the gate as it was saved; its opener's record comes back after the set-up.
	if (gate && !isContinued())
		gate->close();
	auto* opener = new EyeLockGateOpener<float>(locks, 0);
	addLogicHandler(opener);
	registerState(opener);
	// The gate is captured by value and may be null; the opener works without it.
	opener->onOpened = [gate]() {
		if (gate)
			gate->open();
	};
	// Any blow raises the alarm, but only damage of type 16 counts towards opening the gate. The
	// callback holds a plain pointer to the opener, which must therefore live as long as the bell
	// can be struck.
	if (_spiderBell)
		_spiderBell->onStruck = [this, opener](DamageInfo* damage) {
			if (damage && damage->getType() == 16)
				opener->hit(damage->getDamage());
			raiseAlarmAt(_spiderBell);
		};
	if ((_bellOnBox = findNamed<Bell>("BellOnBox")))
		_bellOnBox->onStruck = [this](DamageInfo*) { onBellOnBoxHit(); };
}

// Goes through the bell's own callback, so a hit reported here has the same effect as a real blow.
void Level20Logic::onSpiderBellHit(DamageInfo* damage)
{
	if (_spiderBell && _spiderBell->onStruck)
		_spiderBell->onStruck(damage);
}

// This bell only calls the spiders; it has no part in opening the gate.
void Level20Logic::onBellOnBoxHit()
{
	raiseAlarmAt(_bellOnBox);
}

void Level20Logic::raiseAlarmAt(WorldObject* bell)
{
	b2Body* body = level20MainBody(bell);
	if (!body)
		return;
	// The spiders are sent the bell's position at the moment of the blow. A bell without a body
	// raises no alarm.
	const b2Vec2 at = body->GetPosition();
	for (WorldObject* object : _spiders)
		if (auto* spider = dynamic_cast<Spider*>(object))
			spider->raiseAlarm(at.x, at.y);
}

// ---- light core and power cages ----

void Level20Logic::setupPowerCages()
{
	_powerCageKey = findNamed<SpriteInventoryObject>("PowerCageKey");
	// In debug mode the key lies in the world from the start, without the arena being won.
	if (_powerCageKey && GameSettings::getInstance() && GameSettings::getInstance()->isDebugMode())
		_powerCageKey->setState(InventoryObjectState::InWorld);
	_lightCore = findNamed<SpineInventoryObject>("LightCore");
	if ((_powerCageValves = findNamed<PowerCage>("PowerCageValves")))
	{
		// Only a fresh start locks the cage; a continue leaves it in its saved state.
		if (!isContinued())
			_powerCageValves->setLocked();
		auto behaviour = std::make_unique<CustomBeforeAfterPlayerInventoryBehavior>();
		// Lets the use go on unconditionally; the decision is made in onValvesItem.
		behaviour->beforeUse = []() { return new InteractionActionState(InteractionActionState::kGoOn); };
		behaviour->use = [this](InventoryObject* item) { return onValvesItem(item); };
		// The callbacks have to be set before this line, since the move leaves the local pointer
		// empty.
		_powerCageValves->behaviour = std::move(behaviour);
	}
	if ((_ferrisWheelPlatform = findNamed<FerrisWheel>("FerrisWhellPlatform")))
		_ferrisWheelPlatform->holdStill();
	if ((_powerCageFerrisWheel = findNamed<PowerCage>("PowerCageFerrisWheel")))
	{
		// The wheel follows this cage: it is held still above and turns only from power on to
		// power off.
		_powerCageFerrisWheel->onPowerOn = [this]() {
			if (_ferrisWheelPlatform)
				_ferrisWheelPlatform->start();
		};
		_powerCageFerrisWheel->onPowerOff = [this]() {
			if (_ferrisWheelPlatform)
				_ferrisWheelPlatform->stop();
		};
	}
	_leverHouse = findNamed<Lever>("LeverHouse");
	_housePiles = findNamed<HousePiles>("HousePiles");
	if (_leverHouse)
	{
		// Switched off before the callbacks are attached, so that the set-up does not send the
		// piles anywhere.
		_leverHouse->setOff();
		// The lever only asks for the movement: on is down, off is up. Whether the piles have
		// power is set separately by the house's cage below.
		_leverHouse->onTurnedOn = [this]() {
			if (_housePiles)
				_housePiles->moveToLowerLimit();
		};
		_leverHouse->onTurnedOff = [this]() {
			if (_housePiles)
				_housePiles->moveToUpperLimit();
		};
	}
	if ((_powerCageHouse = findNamed<PowerCage>("PowerCageHouse")))
	{
		// A continue finds the core where it was left: in the house's cage, the piles have power.
		if (_housePiles)
			_housePiles->powered = _powerCageHouse->getState() == kLevel20CagePowered;
		_powerCageHouse->onPowerOn = [this]() {
			if (_housePiles)
				_housePiles->powered = true;
		};
		_powerCageHouse->onPowerOff = [this]() {
			if (_housePiles)
				_housePiles->powered = false;
		};
	}
}

// Handles the one case the script takes over, the key used on the valves for the first time.
// Another item, no item or a key already used returns kGoOn with nothing changed.
InteractionActionState* Level20Logic::onValvesItem(InventoryObject* item)
{
	auto* state = new InteractionActionState(InteractionActionState::kGoOn);
	if (!_powerCageValves || !item || item != _powerCageKey || _powerCageValves->isItemUsed(item))
		return state;
	// From here on the script does the work itself, so the caller is told to stop instead of going
	// on with the item.
	state->state = InteractionActionState::kStop;
	if (_player && _player->inventory)
		_player->inventory->close();
	_powerCageValves->applyItem(item);
	// The script takes the key in the cage's stead: the cage was used all the same.
	PlayReport::get().noteUsed(_powerCageValves->getName(), PlayReport::kItemUsed);
	// If the light core was put into the cage before the key, it is given back: it is set down at
	// the player, taken out of the cage, and the cage ends up powered.
	if (_lightCore && _powerCageValves->isItemUsed(_lightCore))
	{
		if (_player)
			_lightCore->placeAtObject(_player);
		// The cage gives its item back only while powered, and then shows itself unpowered: the
		// valves are lit before and again after.
		_powerCageValves->powerOn();
		_powerCageValves->takeBackItem(_lightCore);
		_powerCageValves->powerOn();
	}
	return state;
}

// ---- cave door ----

void Level20Logic::setupCave()
{
	_caveDoor = findNamed<Door>("CaveDoor");
	// The door starts as if it had just arrived at its upper limit. That agrees with the lever,
	// which is set off below and sends the door up when it is turned off.
	if (_caveDoor)
		_caveDoor->onUpperLimitReached();
	if ((_caveLever = findNamed<Lever>("CaveLever")))
		_caveLever->setOff();
	_gearDoor = findNamed<GearDoor>("GearDoor");
	// The callbacks below use the door and the gear door without checking them, so they are
	// attached only when both exist.
	if (!_caveDoor || !_gearDoor)
		return;
	// State 1 of the gear door goes with a moving cave door and state 2 with a resting one. The
	// checks keep it from starting again a display that is already on.
	auto work = [this]() {
		if (_gearDoor->getState() != 1)
			_gearDoor->showWork();
	};
	auto wait = [this]() {
		if (_gearDoor->getState() != 2)
			_gearDoor->showWait();
	};
	_caveDoor->onMoveToUpperLimit = work;
	_caveDoor->onMoveToLowerLimit = work;
	_caveDoor->onStoppedAtUpperLimit = wait;
	_caveDoor->onStoppedAtLowerLimit = wait;
	if (_caveLever)
	{
		// The lever is heeded only while the gear door waits, which means while the cave door is
		// at rest. Turned during the travel, it changes nothing and the door finishes its way.
		_caveLever->onTurnedOn = [this]() {
			if (_gearDoor->getState() == 2)
				_caveDoor->moveToLowerLimit();
		};
		_caveLever->onTurnedOff = [this]() {
			if (_gearDoor->getState() == 2)
				_caveDoor->moveToUpperLimit();
		};
	}
}

// ---- the fourth fast headless and the armour monster ----

void Level20Logic::setupFourthFastHeadless()
{
	// This one stands outside the arena: it is in none of the arrays, so no wave places or waits
	// for it and it has no death flag in this record. Its handler is registered with the state
	// storage instead.
	auto* headless = findNamed<HeadlessFast>("HeadlessFast4");
	if (!headless)
		return;
	HeadlessFastSetup::bindHeadlessFastEffects(headless, _world->getWorldContent());
	auto* handler = new HeadlessFastHandler(headless, _player);
	registerState(handler);
	addLogicHandler(handler);
}

void Level20Logic::setupArmorMonster()
{
	auto* monster = findNamed<ArmorMonster>("ArmorMonster1");
	if (!monster)
		return;
	// Set after ArmorMonsterSetup has run in setupLevel, so these callbacks are the ones that
	// stay.
	monster->weakGroundHitCallback = [this]() {
		if (engine::Node* camera = getCameraNode())
			camera->runAction(PerlinShakeAction::create(0.1f, 5.0f, 1.2f));
		runShaderParamRise(0.1f, 0.2f, 0.1f);
	};
	monster->strongGroundHitCallback = [this]() {
		// Differs from the weak hit only in the middle value, 17.5 against 5; the shader change
		// after it also uses larger numbers.
		if (engine::Node* camera = getCameraNode())
			camera->runAction(PerlinShakeAction::create(0.1f, 17.5f, 1.2f));
		runShaderParamRise(0.2f, 0.3f, 0.2f);
	};
}
