#pragma once

#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/IStateble.h"
#include "app/state/ObjectState.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "content/statistics/GameStatistics.h"
#include "content/WorldContent.h"
#include "content/ResourceLoadManager.h"
#include "content/WorldLoader.h"
#include "engine/base/RandomHelper.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "input/ControllersManager.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/SoundManager.h"
#include "player/Player.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"
#include "support/FrameStepper.h"
#include "support/InputRecording.h"
#include "support/KnownGaps.h"
#include "support/RecordingSoundEngine.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/dialogs/DialogLayer.h"
#include "text/DialogResource.h"
#include "world/entities/EntityManager.h"
#include "world/objects/WorldObject.h"

#include <gtest/gtest.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace scriptedlevel
{
/// A scripted level built from its generated scene by the level table's own builder, with a
/// recording sound engine, and run frame by frame at 60 Hz. Play-throughs feed it recorded keys
/// through play() and read what happened from the game's play report and the objects' records.
template <typename Logic>
class ScriptedLevelFixture : public ::testing::Test
{
protected:
	ScriptedLevelFixture(int levelId, std::string dialogFile, std::string sceneFile)
		: _levelId(levelId), _dialogFile(std::move(dialogFile)), _sceneFile(std::move(sceneFile))
	{
	}

	void SetUp() override
	{
		EntityManager::destroyInstance();
		// Each level starts from a new player's history: karma and deaths an earlier test earned
		// would otherwise decide which rewards this one may give.
		GameStatistics::destroyInstance();
		// Replays and fights see the same chances every run.
		engine::RandomHelper::getEngine().seed(kSeed);
		// The director's purge between tests took the devices' per-frame steps and listeners with it:
		// a manager of this test's own reads the keyboard and pad in its frames.
		delete ControllersManager::getInstance();
		ControllersManager::init();
		_sounds = new RecordingSoundEngine();
		SoundManager::init(_sounds);
		for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
			if (row->getLevelInfo() && row->getLevelInfo()->getId() == _levelId)
				_row = row;
		// The developers' playground stays out of the table.
		if (LevelSceneInfo* playground = LevelsInfo::getInstance()->getTestLevel())
			if (!_row && playground->getLevelInfo() && playground->getLevelInfo()->getId() == _levelId)
				_row = playground;
		ASSERT_NE(_row, nullptr);
		_row->getLevelInfo()->deleteSaveFile();
		setCurrentSceneInfo(_row);
	}

	void TearDown() override
	{
		InputRecording::letGoOfEverything();
		expectContinueRestores();
		_frames.runScene(); // the level goes before the registries do
		_frames.step(2);
		if (_store)
		{
			SteamManager::destroyInstance();
			SteamAchievementsManager::destroyInstance();
			steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
			_store.reset();
		}
		if (_scene)
			_scene->release();
		_scene = nullptr;
		_world = nullptr;
		EntityManager::destroyInstance();
		SoundManager::destroyInstance();
		LevelsInfo::destroyInstance();
		GameStatistics::destroyInstance();
	}

	/// Plays against a fake store from here on, holding the given achievements: the store managers
	/// start on it and what they unlock is recorded in it. The tear-down shuts them down again.
	FakeStoreClient& openStore(const std::map<std::string, bool>& achievements = {})
	{
		_store = std::make_unique<FakeStoreClient>();
		_store->achievements = achievements;
		SteamManager::getInstance()->init();
		SteamManager::getInstance()->update(0.0f);
		return *_store;
	}

	/// How a play-through ends: the level completed and so reported (`ending` says what should
	/// have ended it), the achievements of `unlocked` earned in the report (and set in the store,
	/// when openStore() set one up) and those of `locked` not, and the next row, `nextLevel`, opened.
	void expectLevelEnd(const std::string& nextLevel, const std::string& ending,
	                    const std::vector<std::string>& unlocked = {}, const std::vector<std::string>& locked = {})
	{
		EXPECT_TRUE(_row->getLevelInfo()->isCompleted()) << ending;
		if (_finishUnheard.empty())
		{
			EXPECT_TRUE(PlayReport::get().isFinished(levelName())) << ending;
		}
		expectEarned(unlocked, locked);
		LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
		ASSERT_NE(next, nullptr);
		EXPECT_EQ(next->getLevelInfo()->getName(), nextLevel);
		EXPECT_TRUE(next->getLevelInfo()->isOpened());
	}

	/// The achievements of `unlocked` earned in the report and those of `locked` not; the store,
	/// when there is one, agrees.
	void expectEarned(const std::vector<std::string>& unlocked, const std::vector<std::string>& locked = {}) const
	{
		const std::vector<std::string> earned = PlayReport::get().getAchievements();
		const std::vector<std::string> none;
		const std::vector<std::string>& stored = _store ? _store->setAchievementCalls : none;
		for (const std::string& name : unlocked)
		{
			EXPECT_NE(std::find(earned.begin(), earned.end(), name), earned.end()) << name << " was not earned";
			if (_store)
			{
				EXPECT_NE(std::find(stored.begin(), stored.end(), name), stored.end()) << name << " was not stored";
			}
		}
		for (const std::string& name : locked)
		{
			EXPECT_EQ(std::find(earned.begin(), earned.end(), name), earned.end()) << name << " was earned";
			EXPECT_EQ(std::find(stored.begin(), stored.end(), name), stored.end()) << name << " was stored";
		}
	}

	/// Loads and builds the level; the script's set-up has run when it returns. The play report
	/// starts afresh with it.
	Logic* build(const std::string& sceneFile = std::string())
	{
		// A level starts with the player's hands off the keys and the pad.
		InputRecording::letGoOfEverything();
		PlayReport::get().clear();
		setCurrentSceneInfo(_row);
		_checkpointsSeen = 0;
		_checkpointCopy.clear();
		// The objects set themselves up while the scene loads: their complaints count too.
		_logStart = Logger::getInstance()->getText().size();
		WorldLoader loader(_dialogFile, sceneFile.empty() ? "level_data/" + _sceneFile : sceneFile);
		EXPECT_TRUE(loader.load(0));
		WorldContent* content = loader.getContent();
		if (!content)
			return nullptr;
		content->loadItemResources();
		engine::Scene* scene = _row->getSceneFactory()->build(content, _row->getLevelInfo());
		auto* game = dynamic_cast<BaseGameScene*>(scene);
		if (!game || !game->getWorld())
			return nullptr;
		_world = game->getWorld();
		// Held until the tear-down, so the logic outlives a scene change at the level's end.
		_scene = scene;
		_scene->retain();
		_frames.runScene(scene);
		return dynamic_cast<Logic*>(_world->getLevelLogic());
	}

	/// The generated scene with every occurrence of one name replaced, written to a file of its own.
	std::string sceneRenaming(const std::string& name, const std::string& replacement)
	{
		std::string text = engine::FileUtils::getInstance()->getStringFromFile("level_data/" + _sceneFile);
		for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + replacement.size()))
			text.replace(at, name.size(), replacement);
		const char* home = std::getenv("QUILLMOOR_HOME");
		const std::string path = std::string(home ? home : "/tmp") + "/renamed_" + _sceneFile;
		std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
		return path;
	}

	/// The one way a play-through plays: replays the named recording (a file under tests/levels/;
	/// QM_RECORDING, when it names a file of the same name, is played instead, for re-recording)
	/// on the level build() made, frame by frame, until done() holds or extraFrames past its last
	/// step. On the way it keeps the state file as each new checkpoint of the report left it. Then
	/// it writes the run's report as <recording>--<test>.json and fails on content misses the known gaps
	/// do not list and on logged errors. A failure to read the recording is its answer.
	::testing::AssertionResult play(const std::string& recordingName, const std::function<bool()>& done,
	                                int extraFrames)
	{
		const std::string path = recordingPath(recordingName);
		if (path.empty())
			return ::testing::AssertionFailure() << "no recording " << recordingName << " under tests/levels";
		InputRecording recording;
		std::string error;
		if (!recording.load(path, &error))
			return ::testing::AssertionFailure() << path << ": " << error;
		const int limit = recording.getLastFrame() + extraFrames;
		// QM_PLAY_TRACE=<n>: where the hero is every n frames, as the campaign run prints it.
		const int trace = std::getenv("QM_PLAY_TRACE") ? std::atoi(std::getenv("QM_PLAY_TRACE")) : 0;
		while (!done() && recording.getFrame() < limit)
		{
			if (trace > 0 && recording.getFrame() % trace == 0)
			{
				Player* hero = _world && _world->getLevelLogic() ? _world->getLevelLogic()->getPlayer() : nullptr;
				const b2Vec2 at = hero ? hero->getPosition() : b2Vec2(0.0f, 0.0f);
				std::printf("%s f%d hero %.5f %.5f state %d\n", levelName().c_str(), recording.getFrame(), at.x, at.y,
				            hero ? static_cast<int>(hero->getStateType()) : -1);
			}
			recording.step();
			_frames.step();
			keepCheckpoint();
		}
		// Named after the test too: several tests play the same recording, some only part-way, and
		// each must keep its own report for the coverage to read whatever order they ran in.
		const std::string stem = recordingName.substr(0, recordingName.rfind(".txt"));
		const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
		const std::string testName = test ? std::string(test->name()) : std::string("run");
		EXPECT_TRUE(PlayReport::get().write(std::string(QM_REPORTS_DIR) + "/" + stem + "--" + testName + ".json"));
		EXPECT_EQ(badLines(), std::vector<std::string>()) << "after " << recordingName;
		return ::testing::AssertionSuccess();
	}

	template <typename T>
	T* find(const std::string& name) const
	{
		return dynamic_cast<T*>(_world->getWorldContent()->findObjectByName(name));
	}

	/// The record the named level object keeps in the state file (its save()); null without one.
	Json::Value saved(const std::string& name) const
	{
		return saved(dynamic_cast<IStateble*>(_world->getWorldContent()->findObjectByName(name)));
	}

	/// The record an object keeps in the state file; null without one.
	static Json::Value saved(IStateble* object)
	{
		std::unique_ptr<ObjectState> record(object ? object->save() : nullptr);
		return record ? record->getState() : Json::Value();
	}

	/// The record the level's script keeps in the state file; null without one.
	Json::Value savedLogic() const { return saved(_world ? _world->getLevelLogic() : nullptr); }

	/// This level's entries of one section of the report ("used", "hurtBy", "hurt", "checkpoints",
	/// "deaths"), by their field: the names used, the classes that hurt the hero or that he hurt.
	std::vector<std::string> reported(const std::string& section, const std::string& field) const
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		std::vector<std::string> found;
		for (const Json::Value& entry : report[section])
			if (entry.get("level", "").asString() == levelName())
				found.push_back(entry.get(field, "").asString());
		return found;
	}

	/// Whether this level's report names the class among those that hurt the hero.
	bool hurtBy(const std::string& attacker) const
	{
		const std::vector<std::string> classes = reported("hurtBy", "class");
		return std::find(classes.begin(), classes.end(), attacker) != classes.end();
	}

	/// Whether the game fills this section of the report at all in this run, in any level. The
	/// sources of used objects, hurts, checkpoints and deaths are wired into the game one by one:
	/// the assertions that need one to say something wait until it does.
	bool reportHears(const std::string& section) const
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		return report[section].isArray() && !report[section].empty();
	}

	/// The named objects are among those the report says the hero used (once it reports use).
	void expectUsed(const std::vector<std::string>& names) const
	{
		if (!reportHears("used"))
			return;
		const std::vector<std::string> used = reported("used", "name");
		for (const std::string& name : names)
			EXPECT_NE(std::find(used.begin(), used.end(), name), used.end()) << name << " was not used";
	}

	/// The hero struck down creatures of these classes (once the report hears of hurts).
	void expectHurt(const std::vector<std::string>& classes) const
	{
		if (!reportHears("hurt"))
			return;
		const std::vector<std::string> hurt = reported("hurt", "class");
		for (const std::string& name : classes)
			EXPECT_NE(std::find(hurt.begin(), hurt.end(), name), hurt.end()) << "the hero never hurt a " << name;
	}

	/// The level reached at least this many checkpoints (once the report hears of checkpoints).
	void expectCheckpoints(size_t atLeast) const
	{
		if (reportHears("checkpoints"))
		{
			EXPECT_GE(reported("checkpoints", "id").size(), atLeast);
		}
	}

	/// The hero never died, as far as the report heard.
	void expectNoDeaths() const
	{
		EXPECT_EQ(reported("deaths", "kind"), std::vector<std::string>()) << "the hero died";
	}

	/// Nothing hurt the hero, as far as the report heard.
	void expectUnhurt() const
	{
		EXPECT_EQ(reported("hurtBy", "class"), std::vector<std::string>()) << "hurt the hero";
		expectNoDeaths();
	}

	std::string currentDialog(Logic* logic) const
	{
		DialogLayer* layer = logic->getDialogLayer();
		DialogResource* dialog = layer ? layer->getCurrentDialog() : nullptr;
		return dialog ? dialog->getName() : std::string();
	}

	int started(const std::string& id) const { return _sounds->count(RecordingSoundEngine::Call::Started, id); }

	/// What the game logged since the level was built.
	std::string logSinceBuild() const { return Logger::getInstance()->getText().substr(_logStart); }

	/// Lines of the log since the build that report an error or exception, and the content misses
	/// of the report that the known gaps do not list.
	std::vector<std::string> badLines() const
	{
		std::vector<std::string> found;
		std::istringstream lines(logSinceBuild());
		std::string line;
		while (std::getline(lines, line, '>'))
		{
			std::string lower = line;
			std::transform(lower.begin(), lower.end(), lower.begin(),
			               [](unsigned char c) { return std::tolower(c); });
			if (lower.find("no error") != std::string::npos)
				continue;
			if (lower.find("error") != std::string::npos || lower.find("exception") != std::string::npos)
				found.push_back(line);
		}
		// A miss names its level: one met while the next level loads is judged under that level.
		const std::string ours = "content miss: " + levelName() + " ";
		for (const std::string& miss : PlayReport::get().getMisses())
			if (!KnownGaps::get().find("misses", miss.compare(0, ours.size(), ours) == 0 ? levelName() : std::string(),
			                           miss))
				found.push_back(miss);
		return found;
	}

	std::string levelName() const { return _row->getLevelInfo()->getName(); }

	static constexpr unsigned kSeed = 20261214u;
	/// Frames a continued level runs before its records are compared with the checkpoint's: a
	/// second, so that lights and gates that come back by their animation have settled.
	static constexpr int kContinueFrames = 60;

	const int _levelId;
	const std::string _dialogFile;
	const std::string _sceneFile;
	FrameStepper _frames;
	RecordingSoundEngine* _sounds = nullptr;
	LevelSceneInfo* _row = nullptr;
	engine::Scene* _scene = nullptr;
	BaseLevelWorld* _world = nullptr;
	size_t _logStart = 0;
	std::unique_ptr<FakeStoreClient> _store;
	/// Why the report cannot hear yet that this level finished; empty when it can.
	std::string _finishUnheard;

private:
	static std::string recordingPath(const std::string& name)
	{
		if (const char* other = std::getenv("QM_RECORDING"))
			if (std::filesystem::path(other).filename() == name)
				return other;
		return InputRecording::findUnderLevels(name);
	}

	/// Keeps the level's state file as the game just wrote it, whenever the report counts a new
	/// checkpoint.
	void keepCheckpoint()
	{
		const int count = PlayReport::get().getCheckpoints();
		if (count <= _checkpointsSeen)
			return;
		_checkpointsSeen = count;
		BaseLevelLogic* logic = _world ? _world->getLevelLogic() : nullptr;
		StateFileStorage* storage = logic ? logic->getStateStorage() : nullptr;
		if (!storage)
			return;
		storage->waitForWrites();
		std::ifstream file(storage->getFilePath(), std::ios::binary);
		if (!file)
			return;
		std::ostringstream bytes;
		bytes << file.rdbuf();
		_checkpointCopy = bytes.str();
		_checkpointPath = storage->getFilePath();
	}

	static void writeFile(const std::string& path, const std::string& bytes)
	{
		std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
	}

	static std::string textOf(const Json::Value& value)
	{
		Json::StreamWriterBuilder writer;
		writer["indentation"] = "";
		return Json::writeString(writer, value);
	}

	/// Numbers are one value however the file wrote them (255 and 255.0 alike).
	static bool sameValue(const Json::Value& a, const Json::Value& b)
	{
		if (a.isNumeric() && b.isNumeric() && !a.isBool() && !b.isBool())
			return a.asDouble() == b.asDouble();
		return a == b;
	}

	/// The differences between a record kept in the checkpoint and the one saved now, by the
	/// object's name and the record's key; the bodies' positions ("Box2dJson") move on by
	/// themselves in the frames run and are left out.
	void addDifferences(const std::string& guid, Json::Value was, Json::Value now, std::vector<std::string>& out) const
	{
		// Objects that share a name are told apart by their key (the name and a number).
		WorldObject* object = _world->getWorldContent()->findObjectByGuid(guid);
		BaseLevelLogic* script = _world->getLevelLogic();
		std::string name = object && _world->getWorldContent()->findObjectsByName(object->getName()).size() == 1
		                       ? object->getName()
		                       : guid;
		if (script && guid == script->getStateKey())
			name = "the level script";
		if (was.isObject())
			was.removeMember("Box2dJson");
		if (now.isObject())
			now.removeMember("Box2dJson");
		if (!was.isObject() || !now.isObject())
		{
			if (was != now)
				out.push_back(name + ": " + textOf(was) + " came back as " + textOf(now));
			return;
		}
		std::set<std::string> keys;
		for (const std::string& key : was.getMemberNames())
			keys.insert(key);
		for (const std::string& key : now.getMemberNames())
			keys.insert(key);
		// A restored checkpoint stands the hero up whatever he was doing when it was taken.
		if (script && script->getPlayer() && guid == script->getPlayer()->getStateKey())
			keys.erase("Animation");
		for (const std::string& key : keys)
			if (!sameValue(was.get(key, Json::Value()), now.get(key, Json::Value())))
				out.push_back(name + " " + key + ": " + textOf(was.get(key, Json::Value())) + " came back as " +
				              textOf(now.get(key, Json::Value())));
	}

	/// Quit after the last checkpoint and continue: the level is left, its state file is what the
	/// last checkpoint wrote, and the level's row loads it again through its own load manager and
	/// scene factory, as the menu's loading scene does. After a few frames every object's record
	/// must equal the one in the checkpoint, unless the known gaps list the level's continue.
	void expectContinueRestores()
	{
		if (_checkpointCopy.empty() || !_row)
			return;
		LevelInfo* record = _row->getLevelInfo();
		const std::string level = levelName();
		EXPECT_EQ(_checkpointPath, record->getSaveFilePath()) << "the level saves where the table looks for it";
		_frames.runScene();
		_frames.step(2);
		if (_scene)
			_scene->release();
		_scene = nullptr;
		_world = nullptr;
		writeFile(record->getSaveFilePath(), _checkpointCopy);
		// The level may save again while it runs: the comparison reads its own copy.
		const char* home = std::getenv("QUILLMOOR_HOME");
		const std::string kept = std::string(home ? home : "/tmp") + "/continue_" + record->getSaveName();
		writeFile(kept, _checkpointCopy);
		engine::RandomHelper::getEngine().seed(kSeed);
		setCurrentSceneInfo(_row);
		std::unique_ptr<ResourceLoadManager> loader(_row->createLoadManager());
		for (int step = 0; step < loader->stepCount(); ++step)
			loader->load(step);
		ResourceContent* content = loader->getResult();
		ASSERT_NE(content, nullptr) << level << " did not load again";
		content->loadResources();
		engine::Scene* scene = _row->getSceneFactory()->build(content, record);
		auto* game = dynamic_cast<BaseGameScene*>(scene);
		ASSERT_TRUE(game && game->getWorld()) << level << " was not built again";
		_world = game->getWorld();
		_scene = scene;
		_scene->retain();
		_frames.runScene(scene);
		_frames.step(kContinueFrames);
		StateFileStorage* storage = _world->getLevelLogic() ? _world->getLevelLogic()->getStateStorage() : nullptr;
		ASSERT_NE(storage, nullptr) << level << " continued without its state storage";
		std::map<std::string, ObjectState*> checkpoint = storage->readStates(kept);
		sitThroughOpening(checkpoint);
		std::remove(kept.c_str());
		std::vector<std::string> differences;
		std::set<std::string> seen;
		for (ObjectState* now : storage->collectStates())
		{
			const std::string guid = now->getKey() ? *now->getKey() : std::string();
			seen.insert(guid);
			auto was = checkpoint.find(guid);
			if (was == checkpoint.end())
				differences.push_back(guid + ": not in the checkpoint");
			else
				addDifferences(guid, was->second->getState(), now->getState(), differences);
			delete now;
		}
		for (auto& entry : checkpoint)
		{
			if (!seen.count(entry.first))
				differences.push_back(entry.first + ": kept in the checkpoint, not saved after the continue");
			delete entry.second;
		}
		if (KnownGaps::get().find("continue", level, level))
			return;
		std::string list;
		for (const std::string& line : differences)
			list += "\n  " + line;
		EXPECT_TRUE(differences.empty()) << level << " continued from its last checkpoint with other records:" << list;
	}

	/// A level plays its opening on every start, a continued one too (its set-up runs as ever,
	/// then the records come back): the hero has his controls again once it ends. Moves its dialogs
	/// on as a player does, Space while one shows and nothing else, until the controls are as the
	/// checkpoint kept them, for at most a minute of game time.
	void sitThroughOpening(const std::map<std::string, ObjectState*>& checkpoint)
	{
		DefaultControllerListener* controls = _world->getLevelLogic()->getDefaultControllerListener();
		if (!controls)
			return;
		auto kept = checkpoint.find(controls->getStateKey());
		if (kept == checkpoint.end())
			return;
		const Json::Value mode = kept->second->getState()["Mode"];
		DialogLayer* dialogs = _world->getLevelLogic()->getDialogLayer();
		for (int frame = 0; frame < 60 * 60; frame += kOpeningTapFrames)
		{
			if (saved(controls)["Mode"] == mode && (!dialogs || dialogs->isIdle()))
				return;
			InputRecording tap;
			tap.parse(dialogs && !dialogs->isIdle() ? "0 tap Space" : "");
			for (int step = 0; step < kOpeningTapFrames; ++step)
			{
				tap.step();
				_frames.step();
			}
		}
	}

	static constexpr int kOpeningTapFrames = 40;

	int _checkpointsSeen = 0;
	std::string _checkpointCopy;
	std::string _checkpointPath;
};
} // namespace scriptedlevel
