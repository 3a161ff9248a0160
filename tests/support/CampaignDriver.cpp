#include "support/CampaignDriver.h"

#include "app/scenes/LoadingScene.h"
#include "app/scenes/SceneChanges.h"
#include "app/services/PlayReport.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "content/statistics/GameStatistics.h"
#include "engine/base/Director.h"
#include "engine/base/RandomHelper.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "input/ControllersManager.h"
#include "bosses/otherbro/OtherBroBattleHandler.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/BaseGameScene.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/HardcoreHeartsView.h"
#include "levels/chapter3/level21/Level21Logic.h"
#include "media/sound/SoundManager.h"
#include "player/Player.h"
#include "media/video/VideoScene.h"
#include "platform/steam/LocalStoreClient.h"
#include "platform/steam/SteamInputLocal.h"
#include "support/FakeStoreClient.h"
#include "support/RecordingSoundEngine.h"
#include "support/RecordingWait.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuLogic.h"
#include "world/entities/EntityManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace
{
// A level loads on a worker; its loading scene gets this long on the clock of the wall.
constexpr double kCampaignLoadSeconds = 90.0;
// What a level may run past its recording's last key before it must have ended on its own
// (the longest level ends, videos and fades, at game time).
constexpr float kCampaignEndSeconds = 90.0f;

bool campaignIsLoadingScene(engine::Scene* scene)
{
	if (!scene)
		return false;
	for (engine::Node* child : scene->getChildren())
		if (dynamic_cast<LoadingScene*>(child))
			return true;
	return false;
}

std::string campaignRecordingPath(const std::string& name)
{
	return InputRecording::findUnderLevels(name);
}
} // namespace

namespace
{
// Level 7's recording lets the moon's first smash kill the hero; a hardcore run stands under it.
CampaignDriver::Leg campaignLevel7()
{
	CampaignDriver::Leg leg{"level7", "level7_playthrough.txt"};
	leg.hardcoreRecording = "level7_hardcore.txt";
	return leg;
}

// Level 13's recording lets the second dog kill the hero once; a hardcore run takes the way
// without that death.
CampaignDriver::Leg campaignLevel13()
{
	CampaignDriver::Leg leg{"level13", "level13_playthrough.txt"};
	leg.hardcoreRecording = "level13_hardcore.txt";
	return leg;
}

// Level 15's victim gives the first and third altars the hero's own deaths, each a life in a
// hardcore run; the sacrifice gives them the headless, and the fourth altar's three deaths cost
// no life.
CampaignDriver::Leg campaignLevel15()
{
	CampaignDriver::Leg leg{"level15", "level15_victim.txt"};
	leg.hardcoreRecording = "level15_sacrifice.txt";
	return leg;
}

// Level 21 is played as its play-through plays it: the meeting until the fight begins, the sword
// and the bomb that each strike the hero down once (back on his feet at the fight's checkpoint),
// then the three phases to the finale. A hardcore run fights the three phases at once.
CampaignDriver::Leg campaignLevel21()
{
	auto inFight = [](BaseLevelLogic* logic) {
		auto* level = dynamic_cast<Level21Logic*>(logic);
		DefaultControllerListener* controls = logic->getDefaultControllerListener();
		return level && level->getBattleHandler() && level->getBattleHandler()->getState() != OtherBroBattleHandler::Idle &&
		       controls && controls->mode == 1;
	};
	auto struckDown = [inFight](int times) {
		return [inFight, times](BaseLevelLogic* logic) {
			Player* hero = logic->getPlayer();
			return logic->getDeathCount() == times && hero && !hero->isDead() && inFight(logic) &&
			       hero->getStateType() == PlayerStateTypeId::Standing;
		};
	};
	CampaignDriver::Leg leg{"level21", "level21_playthrough.txt"};
	leg.done = inFight;
	leg.then = {{"level21_sword_playthrough.txt", struckDown(1)},
	            {"level21_bomb_playthrough.txt", struckDown(2)},
	            {"level21_fight_playthrough.txt", nullptr}};
	leg.hardcoreThen = {{"level21_hardcore.txt", nullptr}};
	return leg;
}

} // namespace

std::vector<CampaignDriver::Leg> CampaignDriver::campaignLegs()
{
	// Where a level offers two ways, the run takes the kinder one: the zombie spared, the
	// victim's altar, the dark trail.
	return {
	    {"level1", "level1_playthrough.txt"},
	    {"level2", "level2_playthrough.txt"},
	    {"level3", "level3_playthrough.txt"},
	    {"level4", "level4_playthrough.txt"},
	    {"level5", "level5_playthrough.txt"},
	    {"level6", "level6_playthrough.txt"},
	    campaignLevel7(),
	    {"Hospital 1", "hospital1_playthrough.txt"},
	    {"leve10", "level10_playthrough.txt"},
	    {"level11", "level11_playthrough.txt"},
	    {"level12", "level12_playthrough.txt"},
	    campaignLevel13(),
	    {"level14", "level14_spare_zombie.txt"},
	    campaignLevel15(),
	    {"level16", "level16_playthrough.txt"},
	    {"Hospital 2", "hospital2_playthrough.txt"},
	    {"level17", "level17_playthrough.txt"},
	    {"level18", "level18_dark_trail.txt"},
	    {"level19", "level19_playthrough.txt"},
	    {"level20", "level20_playthrough.txt"},
	    campaignLevel21(),
	    {"level22", "level22_playthrough.txt"},
	    {"level23", "level23_playthrough.txt"},
	    {"level24", "level24_playthrough.txt"},
	    {"level25", "level25_playthrough.txt"},
	    {"levelAuthors", ""},
	};
}

CampaignDriver::CampaignDriver()
{
	const char* every = std::getenv("QM_CAMPAIGN_RESEED");
	reseedEveryLevel = every && std::string(every) == "1";
	// An empty save folder: the table, the statistics, the settings and every checkpoint go.
	LevelsInfo::destroyInstance();
	GameStatistics::destroyInstance();
	GameSettings::destroyInstance();
	std::error_code error;
	const std::string home = engine::FileUtils::getInstance()->getWritablePath();
	// The game's log stays: it is no part of a save, and its writer keeps it open.
	for (const auto& entry : std::filesystem::directory_iterator(home, error))
		if (entry.is_regular_file() && entry.path().stem() != "log")
			std::filesystem::remove(entry.path(), error);
	GameSettings::getInstance()->init();
	if (StateFileStorage* storage = GameStatistics::getInstance()->getStorage())
		storage->load();
	EntityManager::destroyInstance();
	// A manager of the run's own: the director's purge before it took an earlier one's per-frame steps.
	delete ControllersManager::getInstance();
	ControllersManager::init();
	_sounds = new RecordingSoundEngine();
	SoundManager::init(_sounds);
	// The menu's key gate reads its own clock: here it follows the frames.
	GameMenu::setClock([this]() { return static_cast<int64_t>(_menuSeconds * GameMenu::kTicksPerSecond); });
	// A player's account: every achievement and statistic there, none earned yet.
	_store = std::make_unique<FakeStoreClient>();
	for (const std::string& name : steam::LocalStoreClient::achievementNames())
		_store->achievements[name] = false;
	for (const std::string& name : steam::LocalStoreClient::statNames())
		_store->stats[name] = 0;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	engine::RandomHelper::seed(playSeed());
	PlayReport::get().clear();
	PlayReport::get().setRecording(true);
	setCurrentSceneInfo(nullptr);
}

CampaignDriver::~CampaignDriver()
{
	releaseKeys();
	InputRecording::letGoOfEverything();
	_frames.runScene();
	_frames.step(2);
	GameMenu::setClock(nullptr);
	setCurrentSceneInfo(nullptr);
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
	_store.reset();
	EntityManager::destroyInstance();
	SoundManager::destroyInstance();
	LevelsInfo::destroyInstance();
	GameStatistics::destroyInstance();
}

bool CampaignDriver::fail(const std::string& why)
{
	_why = why;
	releaseKeys();
	return false;
}

void CampaignDriver::releaseKeys()
{
	if (_recording)
		_recording->releaseAll();
	_recording.reset();
	for (auto& recording : _leftDown)
		recording->releaseAll();
	_leftDown.clear();
}

void CampaignDriver::noteSceneChange()
{
	engine::Scene* running = engine::Director::getInstance()->getRunningScene();
	if (running == _lastScene)
		return;
	_lastScene = running;
	if (auto* video = dynamic_cast<VideoScene*>(running))
		videosShown.push_back(video->getVideoId());
	// A level's own play-through seeds the engine before its level loads.
	if (_levelSeed && campaignIsLoadingScene(running))
		engine::RandomHelper::seed(*_levelSeed);
}

void CampaignDriver::frame()
{
	// QM_CAMPAIGN_TRACE=<n>: where the hero is every n frames of a recording, for mending one.
	static const int trace = std::getenv("QM_CAMPAIGN_TRACE") ? std::atoi(std::getenv("QM_CAMPAIGN_TRACE")) : 0;
	if (trace > 0 && _recording && _recording->getFrame() % trace == 0)
	{
		BaseLevelLogic* level = runningLevel();
		Player* hero = level ? level->getPlayer() : nullptr;
		const b2Vec2 at = hero ? hero->getPosition() : b2Vec2(0.0f, 0.0f);
		std::printf("%s f%d hero %.5f %.5f state %d\n", runningLevelName().c_str(), _recording->getFrame(), at.x, at.y,
		            hero ? static_cast<int>(hero->getStateType()) : -1);
	}
	if (_recording)
		_recording->step();
	_frames.step();
	_menuSeconds += _frames.getDt();
	noteSceneChange();
	if (onFrame)
		onFrame();
	// A level loads on a worker thread: its loading scene waits on the wall clock, not the frames.
	if (campaignIsLoadingScene(engine::Director::getInstance()->getRunningScene()))
		std::this_thread::sleep_for(std::chrono::microseconds(200));
}

bool CampaignDriver::openMenu()
{
	LevelSceneInfo* menuRow = LevelsInfo::getInstance()->getMenuLevel();
	_frames.runScene(switchScene(getCurrentSceneInfo(), menuRow, FromLogo));
	return runUntil([this]() { return menuIsUp(); }, kCampaignLoadSeconds, "the main menu to come up");
}

GameMenuLogic* CampaignDriver::menu() const
{
	auto* scene = dynamic_cast<BaseGameScene*>(engine::Director::getInstance()->getRunningScene());
	BaseLevelWorld* world = scene ? scene->getWorld() : nullptr;
	return world ? dynamic_cast<GameMenuLogic*>(world->getLevelLogic()) : nullptr;
}

bool CampaignDriver::menuIsUp() const
{
	GameMenuLogic* logic = menu();
	return logic && logic->getMainMenu() && !logic->getMainMenu()->items.empty();
}

void CampaignDriver::tap(const std::string& key)
{
	InputRecording press;
	press.parse("0 tap " + key);
	// Past the menu's key gate, then the press and its release.
	for (int i = 0; i < 18; ++i)
		frame();
	for (int i = 0; i < 2; ++i)
	{
		press.step();
		frame();
	}
}

void CampaignDriver::tapAll(const std::vector<std::string>& keys)
{
	for (const std::string& key : keys)
		tap(key);
}

BaseLevelLogic* CampaignDriver::runningLevel() const
{
	auto* scene = dynamic_cast<BaseGameScene*>(engine::Director::getInstance()->getRunningScene());
	BaseLevelWorld* world = scene ? scene->getWorld() : nullptr;
	return world ? world->getLevelLogic() : nullptr;
}

std::string CampaignDriver::runningLevelName() const
{
	BaseLevelLogic* logic = runningLevel();
	LevelInfo* info = logic ? logic->getLevelInfo() : nullptr;
	return info ? info->getName() : std::string();
}

void CampaignDriver::skipVideo()
{
	auto* video = dynamic_cast<VideoScene*>(engine::Director::getInstance()->getRunningScene());
	if (!video || video->isFinished())
		return;
	// Every so often, as a player who wants on: the first press shows the hint, the next skips.
	if (_frames.getFrames() % 20 != 0)
		return;
	InputRecording press;
	press.parse("0 tap Escape");
	press.step();
	_frames.step();
	press.step();
}

bool CampaignDriver::runUntil(const std::function<bool()>& done, float seconds, const std::string& what)
{
	const auto start = std::chrono::steady_clock::now();
	int frames = 0;
	const int limit = static_cast<int>(seconds / _frames.getDt());
	while (!done())
	{
		const bool loading = campaignIsLoadingScene(engine::Director::getInstance()->getRunningScene());
		// Loading frames count on the wall clock, the others in game time.
		if (!loading && ++frames > limit)
			return fail("waited " + std::to_string(seconds) + " s of game time for " + what + " (level \"" +
			            runningLevelName() + "\")");
		if (loading && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
		                   kCampaignLoadSeconds + seconds)
			return fail("the loading scene never finished while waiting for " + what);
		skipVideo();
		frame();
	}
	return true;
}

bool CampaignDriver::waitForLevel(const Leg& leg)
{
	const std::string& level = leg.level;
	_levelSeed.reset();
	if (reseedEveryLevel)
		_levelSeed = playSeed();
	if (!runUntil([this, &level]() { return runningLevelName() == level; }, kCampaignEndSeconds,
	              "level \"" + level + "\" to start"))
		return false;
	if (GameSettings::getInstance()->isHardcore())
	{
		BaseLevelLogic* logic = runningLevel();
		HardcoreHeartsView* hearts = logic ? logic->getHardcoreHearts() : nullptr;
		heartsAtStart.emplace_back(level, hearts ? hearts->getLivesLeft() : -1);
	}
	return true;
}

bool CampaignDriver::playLegUntil(const Leg& leg, const std::function<bool()>& stop)
{
	if (!waitForLevel(leg))
		return false;
	_recording = std::make_unique<InputRecording>();
	std::string error;
	const std::string path = campaignRecordingPath(leg.recording);
	if (path.empty() || !_recording->load(path, &error))
		return fail("no recording " + leg.recording + " " + error);
	_recording->setWaitJudge(RecordingWait::judge([this]() { return runningLevel(); }));
	const int limit = _recording->getLastFrame() + static_cast<int>(kCampaignEndSeconds / _frames.getDt());
	bool stopped = false;
	while (!(stopped = stop()) && _recording->getFrame() <= limit && runningLevelName() == leg.level)
		frame();
	releaseKeys();
	if (runningLevelName() != leg.level || !stopped)
		return fail(leg.level + " ended or its recording " + leg.recording + " ran out before the stop");
	return true;
}

bool CampaignDriver::playRecording(const std::string& level, const std::string& recording,
                                   const std::function<bool(BaseLevelLogic*)>& done)
{
	BaseSceneInfo* row = getCurrentSceneInfo();
	_recording = std::make_unique<InputRecording>();
	std::string error;
	const std::string path = campaignRecordingPath(recording);
	if (path.empty() || !_recording->load(path, &error))
		return fail("no recording " + recording + " " + error);
	_recording->setWaitJudge(RecordingWait::judge([this]() { return runningLevel(); }));
	// The recording plays while the game stays in the level (its video included), a key it leaves
	// down held on past its last step, as the level's own play-through holds it.
	const int limit = _recording->getLastFrame() + static_cast<int>(kCampaignEndSeconds / _frames.getDt());
	auto finished = [&]() {
		if (getCurrentSceneInfo() != row)
			return true;
		BaseLevelLogic* logic = runningLevel();
		return done && logic && done(logic);
	};
	while (_recording->getFrame() <= limit && !finished())
	{
		skipVideo();
		frame();
	}
	const bool ended = finished();
	std::string missed;
	for (const std::string& wait : _recording->getMissedWaits())
		missed += (missed.empty() ? " (waits that never came: " : ", ") + wait;
	if (!missed.empty())
		missed += ")";
	// A key down when a stretch is done stays down, unheld, into the next stretch, as in the
	// level's own play-through (its recordings were made so); keys come up when the game moves on.
	if (getCurrentSceneInfo() == row && ended && done)
		_leftDown.push_back(std::move(_recording));
	else
		releaseKeys();
	if (!ended)
		return fail("waited " + std::to_string(kCampaignEndSeconds) + " s past the last key of " + recording +
		            " for " + (done ? "what it was recorded to do" : "the end of " + level) + missed);
	return true;
}

bool CampaignDriver::playLeg(const Leg& leg)
{
	if (!waitForLevel(leg))
		return false;
	BaseSceneInfo* row = getCurrentSceneInfo();
	if (!leg.recording.empty())
	{
		const bool hardcore = GameSettings::getInstance()->isHardcore() && !leg.hardcoreRecording.empty();
		if (!playRecording(leg.level, hardcore ? leg.hardcoreRecording : leg.recording,
		                   leg.then.empty() ? nullptr : leg.done))
			return false;
		const std::vector<Stretch>& then =
		    GameSettings::getInstance()->isHardcore() && !leg.hardcoreThen.empty() ? leg.hardcoreThen : leg.then;
		for (size_t i = 0; i < then.size(); ++i)
			if (!playRecording(leg.level, then[i].recording, i + 1 < then.size() ? then[i].done : nullptr))
				return false;
	}
	else if (!runUntil([row]() { return getCurrentSceneInfo() != row; }, 20.0f * 60.0f, "the end of the credits"))
		return false;
	// A level played is left passed (the last one by the game's completion); the credits have
	// nothing to pass.
	LevelInfo* record = row ? row->getLevelInfo() : nullptr;
	const bool passed = record && (record->isCompleted() || (record == LevelsInfo::getInstance()->getFinalLevel()->getLevelInfo() &&
	                                                         GameSettings::getInstance()->isGameComplite()));
	if (!leg.recording.empty() && !passed)
		return fail(leg.level + " was left without being passed (to \"" +
		            (getCurrentSceneInfo() && getCurrentSceneInfo()->getLevelInfo()
		                 ? getCurrentSceneInfo()->getLevelInfo()->getName()
		                 : std::string("?")) +
		            "\")");
	return true;
}
