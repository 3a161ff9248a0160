#pragma once

#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include <box2d/b2_math.h>

#include <map>
#include <string>

class BaseSound;
class b2Body;
class BigMovingBlock;
class EventBody;
class InventoryObject;
class Spider;
class SpiderHandler;
class UpdownSwitcher;
struct InteractionActionState;

/// Level 18: the snowy town whose spiders answer the bell, the puzzle spider led into the house,
/// the gates, switchers and moving blocks, and the two trails of which only the first counts.
class Level18Logic final : public ThirdChapterPlanetLevelLogic
{
public:
	explicit Level18Logic(BaseLevelWorld* world);
	~Level18Logic() override;
	Level18Logic(const Level18Logic&) = delete;
	Level18Logic& operator=(const Level18Logic&) = delete;

	void setupLevel() override;
	void finishLevel() override;

	// {"_spiderPuzzlEventActive": bool}; a load before the set-up only stores the flag.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	void onSleepingSpiderTouched();
	void onBellHit();
	/// The puzzle event body met a body: the puzzle spider's first arrival sends it onto "Planet".
	void onPuzzleSpiderArrived(b2Body* body);
	void onHouseDoorLowered();
	void onDarkTrail();
	void onStrangeTrail();
	void onArmorWeakGroundHit();
	void onArmorStrongGroundHit();
	/// The item hook of the left switcher: the component goes through the switcher's own
	/// handling, the wrench breaks it for good (dropping the component at the player).
	InteractionActionState* onSwitcherItemUsed(InventoryObject* item);

	bool isSpiderPuzzleEventActive() const { return _spiderPuzzlEventActive; }
	bool isDarkTrailTaken() const { return _darkTrailTaken; }
	bool isStrangeTrailTaken() const { return _strangeTrailTaken; }
	SpiderHandler* getSleepingSpiderHandler() const { return _sleepingSpiderHandler; }
	SpiderHandler* getAlarmSpiderHandler() const { return _alarmSpiderHandler; }
	SpiderHandler* getPuzzleSpiderHandler() const { return _puzzleSpiderHandler; }

private:
	template <typename T>
	T* findNamed(const char* name);
	/// A handler for the spider, saved with the level and run by it, in the AI state given.
	SpiderHandler* addSpiderHandler(Spider* spider, int aiState);
	void setupSleepingSpider();
	void setupBellAlarm();
	void setupPuzzle();
	void setupGatesAndBlocks();
	void setupHouse();
	void setupTrails();
	void setupArmorMonster();
	void setupSpiderDialog();
	/// Switches one of the puzzle spider's alarm-aborting barriers on or off.
	void setAbortingBarrier(const char* name, bool active);
	void shakeAndBlur(float speed, float rise, float hold);
	/// A continue plays the opening again while the spiders walk their rounds and the blocks
	/// ride on: once it hands the controls back, what drifted from the checkpoint is put back,
	/// and held so until the hero steps away from there.
	void holdRecordsThroughOpening();
	/// One step of that hold; true when it is over.
	bool keepRecordsThroughOpening();

	BaseSound* _levelMusic = nullptr;
	UpdownSwitcher* _leftSwitcher = nullptr;
	UpdownSwitcher* _rightSwitcher = nullptr;
	BigMovingBlock* _leftBlock = nullptr;
	BigMovingBlock* _rightBlock = nullptr;
	InventoryObject* _wrench = nullptr;
	InventoryObject* _switcherComponent = nullptr;
	SpiderHandler* _sleepingSpiderHandler = nullptr;
	SpiderHandler* _alarmSpiderHandler = nullptr;
	SpiderHandler* _puzzleSpiderHandler = nullptr;
	SpiderHandler* _patrolSpiderHandler = nullptr;
	Spider* _alarmSpider = nullptr;
	Spider* _sleepingSpider = nullptr;
	Spider* _puzzleSpider = nullptr;
	bool _spiderPuzzlEventActive = false;
	EventBody* _darkTrailBody = nullptr;
	EventBody* _strangeTrailBody = nullptr;
	bool _darkTrailTaken = false;
	bool _strangeTrailTaken = false;
	std::map<std::string, WorldObject*> _named;
	/// The checkpoint's records of a continue, by key, until the hero moves after the opening (owned).
	std::map<std::string, ObjectState*> _continuedRecords;
	bool _continuedRecordsSaved = false;
	/// The keys of the spiders (with the spider) and of their handlers (with none), held still
	/// until the hero steps away.
	std::map<std::string, Spider*> _heldSpiders;
	bool _heldFromSet = false;
	b2Vec2 _heldFrom;
};
