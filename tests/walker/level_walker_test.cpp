// The naive walker: a player who holds one direction and keeps pressing jump and action must not
// finish a level, whatever the beat of his presses. A level such a walk finishes has a way through
// that needs no puzzle at all.
#include "support/ScriptedLevelFixture.h"

#include "app/services/PlayReport.h"
#include "input/ControlAction.h"
#include "level/logic/BaseLevelLogic.h"
#include "player/Player.h"
#include "support/KnownGaps.h"
#include "support/PlayReportFile.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace levelwalker
{
using namespace scriptedlevel;

struct WalkCase
{
	int id = 0;
	std::string level;
	std::string dialogFile;
	std::string sceneFile;
	bool right = true;
	/// Frames between two taps of the same key.
	int beat = 0;
};

// Five minutes of game time at the fixed 60 Hz step; a tap of jump and of action every beat, half
// a beat apart so that neither swallows the other.
constexpr int kLevelWalkerFrames = 5 * 60 * 60;
// The beats walked: from half a second to 1.7 s, every 0.13 s. A level one beat finishes and the
// others do not is as open as one they all finish.
constexpr int kLevelWalkerFirstBeat = 30;
constexpr int kLevelWalkerLastBeat = 102;
constexpr int kLevelWalkerBeatStep = 8;

// The level's name as a word for test and file names ("Hospital 1" becomes "Hospital_1").
std::string walkWord(const std::string& name)
{
	std::string word = name;
	for (char& c : word)
		if (!std::isalnum(static_cast<unsigned char>(c)))
			c = '_';
	return word;
}

// The beats to walk: QM_WALK_BEATS=<n>,<n>,... (frames) walks those instead, to look closer at a
// level between the usual beats.
std::vector<int> walkBeats()
{
	std::vector<int> beats;
	if (const char* asked = std::getenv("QM_WALK_BEATS"))
	{
		std::istringstream list(asked);
		std::string item;
		while (std::getline(list, item, ','))
			if (std::atoi(item.c_str()) > 1)
				beats.push_back(std::atoi(item.c_str()));
	}
	if (beats.empty())
		for (int beat = kLevelWalkerFirstBeat; beat <= kLevelWalkerLastBeat; beat += kLevelWalkerBeatStep)
			beats.push_back(beat);
	return beats;
}

// Every row of the level table whose scene the build made, walked right and walked left at each beat.
std::vector<WalkCase> walkCases()
{
	std::vector<WalkCase> cases;
	for (LevelSceneInfo* row : LevelsInfo::getInstance()->getLevels())
	{
		LevelInfo* info = row->getLevelInfo();
		if (!info || !engine::FileUtils::getInstance()->isFileExist(info->getWorldPath()))
			continue;
		const std::string& folder = info->getLevelDataFolder();
		std::string scene = info->getWorldPath();
		if (scene.compare(0, folder.size(), folder) == 0)
			scene = scene.substr(folder.size());
		for (int beat : walkBeats())
			for (bool right : {true, false})
				cases.push_back({info->getId(), info->getName(), info->getDialogXml(), scene, right, beat});
	}
	// Each walk builds its own table.
	LevelsInfo::destroyInstance();
	return cases;
}

// Named in test output by its level, direction and beat rather than its bytes.
void PrintTo(const WalkCase& walk, std::ostream* out)
{
	*out << walk.level << (walk.right ? " right" : " left") << " every " << walk.beat << " frames";
}

// "Level_12_right_36": also the report's name after "walker-".
std::string walkName(const WalkCase& walk)
{
	return walkWord(walk.level) + (walk.right ? "_right_" : "_left_") + std::to_string(walk.beat);
}

std::string walkCaseName(const ::testing::TestParamInfo<WalkCase>& info)
{
	return walkName(info.param);
}

// The first key of the action in the current keyboard scheme that a recording can press.
std::string schemeKey(ControlAction action)
{
	for (GameKeyCode key : actionKeySets[static_cast<size_t>(action)])
	{
		const std::string name = InputRecording::nameOf(key);
		if (!name.empty())
			return name;
	}
	return std::string();
}

class LevelWalk : public ScriptedLevelFixture<BaseLevelLogic>, public ::testing::WithParamInterface<WalkCase>
{
protected:
	LevelWalk() : ScriptedLevelFixture(GetParam().id, GetParam().dialogFile, GetParam().sceneFile) {}

	void SetUp() override
	{
		// The report holds this walk alone.
		PlayReport::get().clear();
		ScriptedLevelFixture::SetUp();
	}

	/// The walk as a person's keys: the direction held throughout, jump and action tapped each beat.
	static std::string recordingText(bool right, int beat)
	{
		const std::string move = schemeKey(right ? ControlAction::MoveRight : ControlAction::MoveLeft);
		const std::string jump = schemeKey(ControlAction::Jump);
		const std::string action = schemeKey(ControlAction::Action);
		if (move.empty() || jump.empty() || action.empty())
			return std::string();
		std::ostringstream text;
		text << "0 down " << move << "\n"
		     << beat / 2 << " tap " << jump << " every " << beat << " until " << kLevelWalkerFrames << "\n"
		     << beat << " tap " << action << " every " << beat << " until " << kLevelWalkerFrames << "\n";
		return text.str();
	}
};

TEST_P(LevelWalk, DoesNotFinishTheLevel)
{
	const WalkCase& walk = GetParam();
	BaseLevelLogic* logic = build();
	ASSERT_NE(logic, nullptr) << walk.level << " did not build";

	const std::string text = recordingText(walk.right, walk.beat);
	ASSERT_FALSE(text.empty()) << "the keyboard scheme has no key a recording can press for a move, jump or action";
	InputRecording recording;
	std::string error;
	ASSERT_TRUE(recording.parse(text, &error)) << error;

	LevelInfo* level = _row->getLevelInfo();
	auto finished = [&]() { return PlayReport::get().isFinished(walk.level) || level->isCompleted(); };
	// QM_PLAY_TRACE=<n>: where the hero is every n frames (polar angle and height), to see what a
	// walk skips.
	const int trace = std::getenv("QM_PLAY_TRACE") ? std::atoi(std::getenv("QM_PLAY_TRACE")) : 0;
	while (recording.getFrame() < kLevelWalkerFrames && !finished())
	{
		Player* hero = trace > 0 && recording.getFrame() % trace == 0 ? logic->getPlayer() : nullptr;
		if (hero)
			std::printf("%s f%d hero at %.1f deg, %.2f m, state %d\n", walk.level.c_str(), recording.getFrame(),
			            std::atan2(hero->getPosition().y, hero->getPosition().x) * 57.2958f,
			            hero->getPosition().Length(), static_cast<int>(hero->getStateType()));
		recording.step();
		_frames.step();
	}

	const std::string report = PlayReportFile::folder() + "/walker-" + walkName(walk) + ".json";
	EXPECT_TRUE(PlayReport::get().write(report)) << "cannot write " << report;
	if (!KnownGaps::get().find("walker", walk.level, walk.level))
	{
		EXPECT_FALSE(finished()) << "walking " << (walk.right ? "right" : "left") << " with a tap every " << walk.beat
		                         << " frames finished " << walk.level
		                         << " after " << recording.getFrame() / 60
		                         << " s; a walk by design or a known fault goes into known_gaps.json's \"walker\"";
	}
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelWalk, ::testing::ValuesIn(walkCases()), walkCaseName);
} // namespace levelwalker
