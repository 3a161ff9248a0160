#pragma once

#include "app/scenes/SceneChanges.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "app/state/IStateble.h"
#include "app/state/ObjectState.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/otherbro/OtherBro.h"
#include "content/statistics/GameStatistics.h"
#include "content/WorldContent.h"
#include "content/ResourceLoadManager.h"
#include "creatures/dog/Dog.h"
#include "creatures/spider/Spider.h"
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
#include "support/PlayReportFile.h"
#include "support/PlaySeed.h"
#include "support/RecordingSoundEngine.h"
#include "support/RecordingWait.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/dialogs/DialogLayer.h"
#include "text/DialogResource.h"
#include "world/entities/EntityManager.h"
#include "world/objects/PhysicsStateRecords.h"
#include "world/objects/WorldObject.h"
#include "world/properties/BodyProperties.h"

#include <gtest/gtest.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cctype>
#include <box2d/b2_body.h>

#include <cmath>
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
/// Where a body stands round the planet's centre, in degrees from -180 to 180; 0 without a body.
inline float polarOf(const b2Body* body)
{
	return body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
}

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
		engine::RandomHelper::seed(playSeed());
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
		for (const auto& held : achievements)
			if (held.second)
				_givenBesideKeys.push_back("a store already holding " + held.first);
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
		expectFinished(ending);
		expectContinueChecked();
		expectEarned(unlocked, locked);
		LevelSceneInfo* next = LevelsInfo::getInstance()->getNextLevel(_row);
		ASSERT_NE(next, nullptr);
		EXPECT_EQ(next->getLevelInfo()->getName(), nextLevel);
		EXPECT_TRUE(next->getLevelInfo()->isOpened());
	}

	/// A level played to its end is continued from its last checkpoint at the tear-down; one that
	/// reaches none is listed in the known gaps' "noContinue" with the reason it has none, and a
	/// listed one that reaches a checkpoint now fails (so the list only shrinks).
	void expectContinueChecked() const
	{
		const bool listed = KnownGaps::get().find("noContinue", levelName(), levelName()) != nullptr;
		if (_checkpointCopy.empty())
		{
			EXPECT_TRUE(listed) << levelName() << " reached no checkpoint, so no continue is checked (reach one, "
			                    << "or list the level under \"noContinue\" in known_gaps.json with the reason)";
		}
		else
		{
			EXPECT_FALSE(listed) << levelName() << " is listed under \"noContinue\" but reaches a checkpoint now";
		}
	}

	/// The report heard the level's own completion run (`ending` says what should have ended it).
	void expectFinished(const std::string& ending) const
	{
		EXPECT_TRUE(PlayReport::get().isFinished(levelName())) << ending;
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
		PlayReport::get().setRecording(true);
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
	/// do not list and on logged errors. A failure to read the recording is its answer, and so is a
	/// done() that never held: a run that stopped on its frame budget proved nothing it waited for.
	::testing::AssertionResult play(const std::string& recordingName, const std::function<bool()>& done,
	                                int extraFrames)
	{
		return replay(recordingName, done, true, extraFrames);
	}

	/// Replays the named recording as play() does, all of it and extraFrames past its last step,
	/// with watch() on every frame and nothing to stop it sooner: for a test that follows what the
	/// whole stretch of keys does and judges it afterwards.
	::testing::AssertionResult playAll(const std::string& recordingName, const std::function<void()>& watch,
	                                   int extraFrames)
	{
		return replay(
		    recordingName,
		    [&watch]() {
			    watch();
			    return false;
		    },
		    false, extraFrames);
	}

	::testing::AssertionResult playAll(const std::string& recordingName, int extraFrames)
	{
		return playAll(recordingName, []() {}, extraFrames);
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

	/// Whether the run's report holds the name in one of its plain lists: "playerStates" (the
	/// hero's state classes entered) or "keys" (the bound actions pressed).
	bool reportLists(const std::string& section, const std::string& name) const
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		for (const Json::Value& entry : report[section])
			if (entry.asString() == name)
				return true;
		return false;
	}

	/// Whether this level's report names the class among those that hurt the hero.
	bool hurtBy(const std::string& attacker) const
	{
		const std::vector<std::string> classes = reported("hurtBy", "class");
		return std::find(classes.begin(), classes.end(), attacker) != classes.end();
	}

	/// Whether this level's report has the object of that name among those that hurt the hero.
	bool hurtTheHero(const std::string& attacker) const
	{
		const std::vector<std::string> attackers = reported("damage", "attacker");
		const std::vector<std::string> victims = reported("damage", "victimClass");
		for (size_t i = 0; i < attackers.size() && i < victims.size(); ++i)
			if (attackers[i] == attacker && victims[i] == PlayReport::kPlayer)
				return true;
		return false;
	}

	/// The named objects are among those the report says the hero used in this level; a report
	/// that names none fails.
	void expectUsed(const std::vector<std::string>& names) const
	{
		const std::vector<std::string> used = reported("used", "name");
		EXPECT_FALSE(used.empty()) << "the report names no object the hero used in " << levelName();
		for (const std::string& name : names)
			EXPECT_NE(std::find(used.begin(), used.end(), name), used.end()) << name << " was not used";
	}

	/// The hero struck down creatures of these classes in this level; a report that names no
	/// creature he hurt fails.
	void expectHurt(const std::vector<std::string>& classes) const
	{
		const std::vector<std::string> hurt = reported("hurt", "class");
		EXPECT_FALSE(hurt.empty()) << "the report names nothing the hero hurt in " << levelName();
		for (const std::string& name : classes)
			EXPECT_NE(std::find(hurt.begin(), hurt.end(), name), hurt.end()) << "the hero never hurt a " << name;
	}

	/// The level reached at least this many checkpoints, and at least one.
	void expectCheckpoints(size_t atLeast) const
	{
		EXPECT_GE(reported("checkpoints", "id").size(), std::max<size_t>(atLeast, 1)) << "checkpoints of " << levelName();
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

	/// The seed the recordings were made with.
	static constexpr unsigned kSeed = PlaySeed::kShipped;
	/// The seed this run plays on: kSeed, or QM_SEED's (tests/support/PlaySeed.h).
	static unsigned playSeed() { return PlaySeed::get(kSeed); }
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
	/// What the run was given besides keys (see PlayReportFile); its report carries it.
	std::vector<std::string> _givenBesideKeys;

private:
	/// play() and playAll(): until done() holds or the frame budget is spent, which fails when
	/// mustStop asks that done() hold.
	::testing::AssertionResult replay(const std::string& recordingName, const std::function<bool()>& done,
	                                  bool mustStop, int extraFrames)
	{
		const std::string path = recordingPath(recordingName);
		if (path.empty())
			return ::testing::AssertionFailure() << "no recording " << recordingName << " under tests/levels";
		InputRecording recording;
		std::string error;
		if (!recording.load(path, &error))
			return ::testing::AssertionFailure() << path << ": " << error;
		// Its waits look at this level as the player sees it.
		recording.setWaitJudge(RecordingWait::judge([this]() { return _world ? _world->getLevelLogic() : nullptr; }));
		const int limit = recording.getLastFrame() + extraFrames;
		// QM_PLAY_TRACE=<n>: where the hero is every n frames, as the campaign run prints it.
		const int trace = std::getenv("QM_PLAY_TRACE") ? std::atoi(std::getenv("QM_PLAY_TRACE")) : 0;
		// done() is asked once a frame, before the frame's keys: its counters see every frame once.
		bool stopped = false;
		while (!(stopped = done()) && recording.getFrame() < limit)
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
		EXPECT_TRUE(PlayReportFile::write(PlayReportFile::folder() + "/" + stem + "--" + testName + ".json",
		                                  _givenBesideKeys));
		EXPECT_EQ(badLines(), std::vector<std::string>()) << "after " << recordingName;
		EXPECT_EQ(recording.getMissedWaits(), std::vector<std::string>())
		    << recordingName << " waited for what never came";
		if (mustStop && !stopped)
		{
			const std::string what = testName + " played " + recordingName + " to its frame budget (its last step at frame " +
			                         std::to_string(recording.getLastFrame()) + " and " + std::to_string(extraFrames) +
			                         " frames past it) and what it waited for never came";
			Logger::getInstance()->log("ScriptedLevelFixture: " + what);
			return ::testing::AssertionFailure() << what;
		}
		return ::testing::AssertionSuccess();
	}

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

	/// How a difference names the object of a record: its name, or its key when objects share
	/// the name (the name and a number).
	std::string recordName(const std::string& guid) const
	{
		BaseLevelLogic* script = _world->getLevelLogic();
		if (script && guid == script->getStateKey())
			return "the level script";
		WorldObject* object = _world->getWorldContent()->findObjectByGuid(guid);
		return object && _world->getWorldContent()->findObjectsByName(object->getName()).size() == 1
		           ? object->getName()
		           : guid;
	}

	/// The body records of an object's record, or null: an object may keep no physics, or a
	/// physics of its own form ("Box2dJson" null or a flag).
	static Json::Value bodiesOf(const Json::Value& record)
	{
		if (!record.isObject() || !record["Box2dJson"].isObject())
			return Json::Value();
		return record["Box2dJson"]["Bodies"];
	}

	/// The bodies of an object by the keys its physics record files them under: a part's global
	/// id after "B", and the parts without one as "B", "B#2", "B#3" in their order.
	static std::map<std::string, b2Body*> bodiesByRecordKey(WorldObject* object)
	{
		std::map<std::string, b2Body*> bodies;
		if (!object)
			return bodies;
		int withoutId = 0;
		for (const WorldObject::BodyInfo& info : object->getBodies())
		{
			const std::string id = info.second ? info.second->getGlobalId() : std::string();
			if (!id.empty())
				bodies["B" + id] = info.first;
			else if (++withoutId == 1)
				bodies["B"] = info.first;
			else
				bodies["B#" + std::to_string(withoutId)] = info.first;
		}
		return bodies;
	}

	/// Why a body's activity just after the load is left out of the comparison, or null. These
	/// bodies come back as the game means them to, not as the checkpoint found them.
	static const char* activityLeftOut(WorldObject* object, b2Body* body)
	{
		if (!object || !body)
			return nullptr;
		// The hero (and the first chapter's Other, made as one): his hit bodies stay off for a
		// tenth of a second after a load, so that nothing strikes him at the restored place at once.
		if (dynamic_cast<Player*>(object)
		    && (body == object->getBodyByTypeName("DamageableUpBody")
		        || body == object->getBodyByTypeName("DamageableDownBody")))
			return "the hero's hit bodies come back a tenth of a second after the load";
		// A dog put back in play switches both jaws on; its next step switches off the one on the
		// side it does not face.
		if (dynamic_cast<Dog*>(object)
		    && (body == object->getBodyByTypeName("LeftMaxilla") || body == object->getBodyByTypeName("RightMaxilla")))
			return "a dog's jaws are both on until its first step places them";
		// Whether the Other is in play is not in his record: the level's set-up hides him, and
		// the script brings him in again when it needs him.
		if (dynamic_cast<OtherBro*>(object))
			return "the Other is in play when the level's script says so";
		return nullptr;
	}

	/// How far a moving body may stand from where the checkpoint kept it, in metres and radians:
	/// the records write floats as JSON numbers, so a restored body is back to the last digits.
	static constexpr float kBodyPositionTolerance = 0.05f;
	static constexpr float kBodyAngleTolerance = 0.05f;

	/// The differences between the moving bodies (dynamic or kinematic: creatures, the hero,
	/// what can be pushed, lifted or dropped) a record kept in the checkpoint and the same record
	/// now, as the continued level's load has just left them: where each body stands, how it is
	/// turned, whether it is awake and whether it takes part in the world at all. Static bodies
	/// never move and are left out.
	void addBodyDifferences(const std::string& guid, const Json::Value& was, const Json::Value& now,
	                        std::vector<std::string>& out) const
	{
		const Json::Value wasBodies = bodiesOf(was);
		if (!wasBodies.isObject())
			return;
		const Json::Value nowBodies = bodiesOf(now);
		const std::string name = recordName(guid);
		WorldObject* object = _world->getWorldContent()->findObjectByGuid(guid);
		const std::map<std::string, b2Body*> bodies = bodiesByRecordKey(object);
		for (const std::string& key : wasBodies.getMemberNames())
		{
			const Json::Value& before = wasBodies[key];
			const Json::Value type = before.isObject() ? before["type"] : Json::Value();
			if (!type.isIntegral() || (type.asInt() != 1 && type.asInt() != 2))
				continue;
			const std::string body = name + " body " + key;
			if (!nowBodies.isObject() || !nowBodies.isMember(key) || !nowBodies[key].isObject())
			{
				out.push_back(body + ": kept in the checkpoint, gone after the continue");
				continue;
			}
			const Json::Value& after = nowBodies[key];
			const b2Vec2 wasAt = readStateVector("position", before, b2Vec2(0.0f, 0.0f));
			const b2Vec2 nowAt = readStateVector("position", after, b2Vec2(0.0f, 0.0f));
			if ((wasAt - nowAt).Length() > kBodyPositionTolerance)
				out.push_back(body + " stood at (" + std::to_string(wasAt.x) + ", " + std::to_string(wasAt.y) +
				              ") and came back at (" + std::to_string(nowAt.x) + ", " + std::to_string(nowAt.y) + ")");
			const float wasAngle = readStateFloat("angle", before, 0.0f);
			const float nowAngle = readStateFloat("angle", after, 0.0f);
			if (std::fabs(wasAngle - nowAngle) > kBodyAngleTolerance)
				out.push_back(body + " was turned " + std::to_string(wasAngle) + " and came back turned " +
				              std::to_string(nowAngle));
			const auto live = bodies.find(key);
			const bool activityKept = !activityLeftOut(object, live == bodies.end() ? nullptr : live->second);
			for (const char* flag : {"awake", "active"})
			{
				if (!activityKept && std::string(flag) == "active")
					continue;
				// The records leave out an awake that is false and an active that is true.
				const bool fallback = std::string(flag) == "active";
				const bool wasOn = before[flag].isBool() ? before[flag].asBool() : fallback;
				const bool nowOn = after[flag].isBool() ? after[flag].asBool() : fallback;
				if (wasOn != nowOn)
					out.push_back(body + " " + flag + ": " + (wasOn ? "true" : "false") + " came back as " +
					              (nowOn ? "true" : "false"));
			}
		}
	}

	/// The differences between a record kept in the checkpoint and the one saved now, by the
	/// object's name and the record's key; the bodies' part ("Box2dJson") moves on by itself in
	/// the frames run and is left out (addBodyDifferences compares it as the load left it).
	void addDifferences(const std::string& guid, Json::Value was, Json::Value now, std::vector<std::string>& out) const
	{
		BaseLevelLogic* script = _world->getLevelLogic();
		const std::string name = recordName(guid);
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
		// A spider's load turns it back to its start state, and a bomb's leaves it hidden: their
		// state of the moment is saved, never restored.
		WorldObject* object = _world->getWorldContent()->findObjectByGuid(guid);
		if (dynamic_cast<Spider*>(object) || dynamic_cast<BossOtherBomb*>(object))
			keys.erase("State");
		for (const std::string& key : keys)
			if (!sameValue(was.get(key, Json::Value()), now.get(key, Json::Value())))
				out.push_back(name + " " + key + ": " + textOf(was.get(key, Json::Value())) + " came back as " +
				              textOf(now.get(key, Json::Value())));
	}

	/// Quit after the last checkpoint and continue: the level is left, its state file is what the
	/// last checkpoint wrote, and the level's row loads it again through its own load manager and
	/// scene factory, as the menu's loading scene does. As the load leaves them, the moving bodies
	/// must stand as the checkpoint kept them; after a few frames every object's record must equal
	/// the one in the checkpoint, unless the known gaps list the level's continue.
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
		engine::RandomHelper::seed(playSeed());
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
		StateFileStorage* storage = _world->getLevelLogic() ? _world->getLevelLogic()->getStateStorage() : nullptr;
		ASSERT_NE(storage, nullptr) << level << " continued without its state storage";
		std::map<std::string, ObjectState*> checkpoint = storage->readStates(kept);
		std::remove(kept.c_str());
		// The bodies as the load left them: from the first frame on, the creatures' minds and the
		// physics move them on by themselves.
		std::vector<std::string> differences;
		for (ObjectState* now : storage->collectStates())
		{
			const std::string guid = now->getKey() ? *now->getKey() : std::string();
			auto was = checkpoint.find(guid);
			if (was != checkpoint.end())
				addBodyDifferences(guid, was->second->getState(), now->getState(), differences);
			delete now;
		}
		_frames.runScene(scene);
		_frames.step(kContinueFrames);
		sitThroughOpening(checkpoint);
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
