/*
 * Builds the fixed table of levels and answers which one comes first, next or should be continued.
 * The constructor turns each row into a record, a scene factory and an entry that links them, then
 * adds the entries to the play order and their records to the file storage. The menu and the
 * playground are built the same way but stay out of both. The order queries walk the table in row
 * order, not by id, so moving a row changes the campaign.
 */
#include "level/scenes/LevelsInfo.h"

#include "app/state/StateFileStorage.h"
#include "level/logic/PlanetLevelLogic.h"
#include "level/logic/PlatformerLevelLogic.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "level/scenes/LevelGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelPreviewDriver.h"
#include "level/scenes/LevelSceneBuilder.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/ScriptedLevelBuilders.h"
#include "level/worlds/BasePlanetWorld.h"
#include "level/worlds/BasePlatformerWorld.h"
#include "ui/credits/LevelAuthorsLogic.h"
#include "ui/menu/GameMenuGameScene.h"
#include "ui/menu/GameMenuLogic.h"
#include "ui/menu/GameMenuWorld.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

#include <algorithm>

namespace
{
LevelsInfo* s_instance = nullptr;

// One row of the table, in play order.
struct LevelRow
{
	// The id and the name both reach the disk: the name is the key of the progress flags, and name
	// and id together name the checkpoint file. For id 9 these are "leve10" and "leve10_9", so
	// changing either one cuts a player off from saved data.
	int id;
	const char* name;
	const char* sceneFile;
	const char* dialogXml;
	const char* previewImage;
	int chapter;
	bool opened;
	bool hidden;
};

// Ids 7, 8, 27 and 29 belong to no level; "leve10" is that row's key in saved tables.
const LevelRow kLevelRows[] = {
	{0, "level1", "lvl1.json", "level1.xml", "1.png", 0, true, false},
	{1, "level2", "lvl2.json", "level2.xml", "2.png", 0, false, false},
	{2, "level3", "lvl3.json", "level3.xml", "3.png", 0, false, false},
	{3, "level4", "lvl4.json", "level4.xml", "4.png", 0, false, false},
	{4, "level5", "lvl5.json", "level5.xml", "5.png", 0, false, false},
	{5, "level6", "lvl6.json", "level6.xml", "6.png", 0, false, false},
	{6, "level7", "lvl7.json", "level7.xml", "7.png", 0, false, false},
	{25, "Hospital 1", "hospital1.json", "hospital1.xml", "hospital1.png", 0, false, false},
	{9, "leve10", "lvl10.json", "level10.xml", "10.png", 1, false, false},
	{10, "level11", "lvl11.json", "level11.xml", "11.png", 1, false, false},
	{11, "level12", "lvl12.json", "level12.xml", "12.png", 1, false, false},
	{12, "level13", "lvl13.json", "level13.xml", "13.png", 1, false, false},
	{13, "level14", "lvl14.json", "level14.xml", "14.png", 1, false, false},
	{14, "level15", "lvl15.json", "level15.xml", "15.png", 1, false, false},
	{15, "level16", "lvl16.json", "level16.xml", "16.png", 1, false, false},
	{26, "Hospital 2", "hospital2.json", "hospital2.xml", "hospital2.png", 1, false, false},
	{16, "level17", "lvl17.json", "level17.xml", "17.png", 2, false, false},
	{17, "level18", "lvl18.json", "level18.xml", "18.png", 2, false, false},
	{18, "level19", "lvl19.json", "level19.xml", "19.png", 2, false, false},
	{19, "level20", "lvl20.json", "level20.xml", "20.png", 2, false, false},
	{20, "level21", "lvl21.json", "level21.xml", "21.png", 2, false, false},
	{21, "level22", "lvl22.json", "level22.xml", "22.png", 3, false, false},
	{22, "level23", "lvl23.json", "level23.xml", "23.png", 3, false, false},
	{23, "level24", "lvl24.json", "level24.xml", "24.png", 3, false, false},
	{24, "level25", "lvl25.json", "level25.xml", "25.png", 3, false, false},
	// The credits reuse level 25's picture.
	{30, "levelAuthors", "lvlAuthors.json", "levelAuthors.xml", "25.png", 3, false, true},
};
const int kFinalLevelId = 24;
const int kCreditsLevelId = 30;

const LevelRow kMenuRow = {28, "Menu Level", "acts.json", "acts.xml", "LvlMenu", 4, false, true};

// The developers' playground level: reachable from the developer list only, never saved.
const LevelRow kTestRow = {100, "lvlTest", "lvlTest.json", "lvlTest.xml", "1.png", 0, true, true};

// The hospital levels are flat; every other level is built on a planet.
bool isPlatformerLevel(int id)
{
	// These ids are the rows Hospital 1 and Hospital 2; a new flat level has to be added here
	// unless it has a scripted builder.
	return id == 25 || id == 26;
}

// Until a level has its own scene, world and script classes, it runs on the common logic of its kind.
std::unique_ptr<AbstractSceneFactory> makeLevelBuilder(int id)
{
	// Checked first, so the credits keep their own logic and the scripted builders are not asked
	// for this id.
	if (id == kCreditsLevelId)
		return std::make_unique<LevelSceneBuilder<LevelGameScene, BasePlanetWorld, LevelAuthorsLogic>>();
	// Null means that the id has no scripted builder, and the choice falls to the common logic
	// below.
	if (std::unique_ptr<AbstractSceneFactory> scripted = makeScriptedLevelBuilder(id))
		return scripted;
	if (isPlatformerLevel(id))
		return std::make_unique<LevelSceneBuilder<LevelGameScene, BasePlatformerWorld, PlatformerLevelLogic>>();
	return std::make_unique<LevelSceneBuilder<LevelGameScene, BasePlanetWorld, PlanetLevelLogic>>();
}

// The playground runs its own script (the creatures to fight); without one it runs the physics
// and shows the bodies.
std::unique_ptr<AbstractSceneFactory> makePlaygroundBuilder(int id)
{
	if (std::unique_ptr<AbstractSceneFactory> scripted = makeScriptedLevelBuilder(id))
		return scripted;
	// The preview driver is a plain node and not a BaseLevelLogic, so the scene builder starts it
	// through setupLevel instead of buildLevel.
	return std::make_unique<LevelSceneBuilder<LevelGameScene, BasePlanetWorld, LevelPreviewDriver>>();
}
} // namespace

LevelsInfo* LevelsInfo::getInstance()
{
	// s_instance is set only after the constructor returns. Code run from the constructor must not
	// call getInstance, or it would start building a second table.
	if (!s_instance)
		s_instance = new LevelsInfo();
	return s_instance;
}

void LevelsInfo::destroyInstance()
{
	delete s_instance;
	s_instance = nullptr;
}

LevelsInfo::LevelsInfo()
	: _stateKey(makeStateKey("levelsInfo"))
{
	_storage = std::make_unique<StateFileStorage>(this);

	std::vector<LevelSceneInfo*> rows;
	for (const LevelRow& row : kLevelRows)
	{
		// makeEntry takes the scene file before the name, while a row lists the name first. Both
		// are strings, so a swap would compile unnoticed.
		LevelSceneInfo* entry = makeEntry(row.id, row.sceneFile, row.name, row.dialogXml, row.previewImage,
			row.chapter, row.opened, row.hidden, makeLevelBuilder(row.id));
		// The final level is found by id and not as the last row, because the hidden credits come
		// after it.
		if (row.id == kFinalLevelId)
			_finalLevel = entry;
		if (row.id == kCreditsLevelId)
			_creditsLevel = entry;
		rows.push_back(entry);
	}
	// Adding in row order is what getNextLevel and getContinueLevel rely on.
	for (LevelSceneInfo* entry : rows)
		addLevel(entry);

	// The menu entry is never added: its record is neither saved nor loaded.
	_menuLevel = makeEntry(kMenuRow.id, kMenuRow.sceneFile, kMenuRow.name, kMenuRow.dialogXml,
		kMenuRow.previewImage, kMenuRow.chapter, kMenuRow.opened, kMenuRow.hidden,
		std::make_unique<FunctionSceneFactory>(kMenuRow.name));
	// The cast holds because the entry above was given a FunctionSceneFactory; setMenuSceneBuilder
	// changes the builder through this pointer later.
	_menuSceneFactory = static_cast<FunctionSceneFactory*>(_menuLevel->getSceneFactory());
	// The menu planet; a test may plug in another builder.
	_menuSceneFactory->setBuilder([](ResourceContent* content, LevelInfo* info) -> engine::Scene* {
		// The builder has no data of its own, so one static object serves every menu scene.
		static LevelSceneBuilder<GameMenuGameScene, GameMenuWorld, GameMenuLogic> menu;
		return menu.build(content, info);
	});

	// Like the menu entry, kept out of the table: it is neither saved nor played in order.
	_testLevel = makeEntry(kTestRow.id, kTestRow.sceneFile, kTestRow.name, kTestRow.dialogXml,
		kTestRow.previewImage, kTestRow.chapter, kTestRow.opened, kTestRow.hidden, makePlaygroundBuilder(kTestRow.id));
}

LevelsInfo::~LevelsInfo()
{
	// Writes still queued finish before the records they were gathered from go.
	_storage.reset();
	// The play order and the entries hold plain pointers to the records and factories, so they go
	// before what they point to.
	_levels.clear();
	_entries.clear();
	_records.clear();
	_factories.clear();
	if (s_instance == this)
		s_instance = nullptr;
}

LevelSceneInfo* LevelsInfo::makeEntry(int id, const std::string& sceneFile, const std::string& name,
	const std::string& dialogXml, const std::string& previewImage, int chapter, bool opened, bool hidden,
	std::unique_ptr<AbstractSceneFactory> factory)
{
	auto record = std::make_unique<LevelInfo>(id, sceneFile, name, dialogXml, chapter, opened, hidden, previewImage);
	// The entry takes its plain pointers before the moves below, which leave factory and record
	// null. The pointers stay valid when the vectors grow, as that moves the owners and not the
	// objects.
	auto entry = std::make_unique<LevelSceneInfo>(factory.get(), record.get());
	LevelSceneInfo* made = entry.get();
	_records.push_back(std::move(record));
	_factories.push_back(std::move(factory));
	_entries.push_back(std::move(entry));
	return made;
}

void LevelsInfo::addLevel(LevelSceneInfo* level)
{
	_levels.push_back(level);
	// The storage gets the record's plain pointer, which is why the destructor resets the storage
	// before it clears the records.
	if (LevelInfo* record = level->getLevelInfo())
		_storage->addObject(record);
}

LevelSceneInfo* LevelsInfo::getFirstLevel() const
{
	// Looks for id 0 wherever it stands, so the answer does not depend on the row order.
	for (LevelSceneInfo* entry : _levels)
		if (entry->getLevelInfo() && entry->getLevelInfo()->getId() == 0)
			return entry;
	return nullptr;
}

LevelSceneInfo* LevelsInfo::getNextLevel(BaseSceneInfo* current) const
{
	auto found = std::find(_levels.begin(), _levels.end(), current);
	// The last row leads to the menu, and so does an entry outside the table, such as the menu
	// itself, the playground or null. Otherwise the next row counts: after id 6 comes Hospital 1
	// with id 25, then id 9.
	if (found == _levels.end() || std::next(found) == _levels.end())
		return _menuLevel;
	return *std::next(found);
}

LevelSceneInfo* LevelsInfo::getContinueLevel() const
{
	for (LevelSceneInfo* entry : _levels)
	{
		// Takes the first visible level not yet completed, whether or not it is opened. With ids 0
		// to 6 completed this is Hospital 1. The hidden credits are passed over, so a finished
		// campaign leads to the final level.
		const LevelInfo* record = entry->getLevelInfo();
		if (record && !record->isCompleted() && !record->isHidden())
			return entry;
	}
	return _finalLevel;
}

void LevelsInfo::resetProgress()
{
	// The old file goes first and the save comes last, once the loop has reset the records, so the
	// new file is made from the reset flags.
	_storage->removeFile();
	for (LevelSceneInfo* entry : _levels)
	{
		LevelInfo* record = entry->getLevelInfo();
		if (!record)
			continue;
		record->setCompleted(false);
		record->deleteSaveFile();
		// Back to the opened state the rows start with: just the level with id 0.
		record->setOpened(record->getId() == 0);
		record->deleteDlSaveFile();
	}
	_storage->save();
}

void LevelsInfo::setMenuSceneBuilder(FunctionSceneFactory::Builder builder)
{
	// Replaces the builder set in the constructor; an empty one makes the menu an empty scene.
	_menuSceneFactory->setBuilder(std::move(builder));
}

ObjectState* LevelsInfo::save()
{
	// The table has no progress of its own to store: this record is one fixed pair that load does
	// not read. The progress is in the level records handed to the storage.
	Json::Value state(Json::objectValue);
	state["aa"] = "uu";
	return new ObjectState(state, &_stateKey);
}

bool LevelsInfo::load(ObjectState* state)
{
	(void)state;
	// Success for whatever record comes in, null included, since nothing is read from it.
	return true;
}
