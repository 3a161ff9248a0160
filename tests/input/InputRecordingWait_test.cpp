// A recording's wait holds its clock until the judge sees the sight, or its time runs out.
#include "support/InputRecording.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace inputrecordingwait
{
// The recordings here press keys without stepping frames: what they leave down, and the events
// they left in SDL's queue, must not reach the next test of the program.
class InputRecordingWait : public ::testing::Test
{
protected:
	void TearDown() override
	{
		InputRecording::letGoOfEverything();
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
	}
};

TEST_F(InputRecordingWait, HoldsTheClockUntilTheSightComes)
{
	InputRecording recording;
	std::string error;
	ASSERT_TRUE(recording.parse("0 down Right\n10 wait Boss animation Tired within 50\n20 up Right\n", &error)) << error;
	EXPECT_EQ(recording.getLastFrame(), 20);
	bool seen = false;
	std::vector<std::string> asked;
	recording.setWaitJudge([&](const InputRecording::Wait& wait) {
		asked.push_back(wait.object + " " + wait.sight + " " + wait.animation);
		return seen;
	});
	for (int step = 0; step < 30; ++step)
		recording.step();
	// Ten frames to the wait, twenty held there.
	EXPECT_EQ(recording.getFrame(), 10);
	ASSERT_FALSE(asked.empty());
	EXPECT_EQ(asked.front(), "Boss animation Tired");
	seen = true;
	recording.step();
	EXPECT_EQ(recording.getFrame(), 11);
	EXPECT_TRUE(recording.getMissedWaits().empty());
}

TEST_F(InputRecordingWait, ATimedOutWaitLetsTheClockGoOnAndIsNamed)
{
	InputRecording recording;
	ASSERT_TRUE(recording.parse("5 wait FirstDog near 2.5 within 3\n"));
	recording.setWaitJudge([](const InputRecording::Wait& wait) {
		EXPECT_FLOAT_EQ(wait.metres, 2.5f);
		return false;
	});
	for (int step = 0; step < 12; ++step)
		recording.step();
	// Five frames, three held, then on.
	EXPECT_EQ(recording.getFrame(), 12 - 3);
	ASSERT_EQ(recording.getMissedWaits().size(), 1u);
	EXPECT_EQ(recording.getMissedWaits()[0].rfind("frame 5: FirstDog near", 0), 0u);
	// Without a judge no sight ever comes: the default time runs out.
	InputRecording unjudged;
	ASSERT_TRUE(unjudged.parse("0 wait Other far 4"));
	for (int step = 0; step < 601; ++step)
		unjudged.step();
	EXPECT_EQ(unjudged.getFrame(), 1);
	EXPECT_EQ(unjudged.getMissedWaits().size(), 1u);
}

// A wait may name several objects, one of which the draws decide: the judge is asked of each
// name alone; near and an animation need any one of them, far needs every one.
TEST_F(InputRecordingWait, AWaitOnSeveralNamesAsksOfEachName)
{
	const struct
	{
		const char* sight;
		std::vector<std::string> seen;
		bool goesOn;
	} cases[] = {
	    {"near 1.5", {}, false},
	    {"near 1.5", {"Egg3"}, true},
	    {"animation Hatch", {"Egg1"}, true},
	    {"far 4", {"Egg1", "Egg3"}, false},
	    {"far 4", {"Egg1", "Egg2", "Egg3"}, true},
	};
	for (const auto& sight : cases)
	{
		InputRecording recording;
		std::string error;
		ASSERT_TRUE(recording.parse(std::string("2 wait Egg1,Egg2,Egg3 ") + sight.sight + " within 5", &error)) << error;
		std::vector<std::string> asked;
		recording.setWaitJudge([&](const InputRecording::Wait& wait) {
			asked.push_back(wait.object);
			return std::find(sight.seen.begin(), sight.seen.end(), wait.object) != sight.seen.end();
		});
		for (int step = 0; step < 3; ++step)
			recording.step();
		EXPECT_EQ(recording.getFrame(), sight.goesOn ? 3 : 2) << sight.sight;
		EXPECT_EQ(asked.front(), "Egg1") << sight.sight;
		EXPECT_TRUE(std::all_of(asked.begin(), asked.end(), [](const std::string& name) { return name.find(',') == std::string::npos; }))
		    << sight.sight;
	}
	// A wait that runs out is named as the recording wrote it.
	InputRecording unseen;
	ASSERT_TRUE(unseen.parse("0 wait Egg1,Egg2 near 1 within 2"));
	unseen.setWaitJudge([](const InputRecording::Wait&) { return false; });
	for (int step = 0; step < 4; ++step)
		unseen.step();
	ASSERT_EQ(unseen.getMissedWaits().size(), 1u);
	EXPECT_EQ(unseen.getMissedWaits()[0].rfind("frame 0: Egg1,Egg2 near", 0), 0u);
}

// The keys that went down into SDL's queue since it was last emptied, by their SDL key codes.
std::set<int> inputRecordingWaitKeysDown()
{
	std::set<int> keys;
	SDL_Event events[32];
	const int count = SDL_PeepEvents(events, 32, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
	for (int i = 0; i < count; ++i)
		keys.insert(events[i].key.keysym.sym);
	return keys;
}

// A wait on several sights goes on by the one that came first: from its own frame, or from the
// goto's frame of that sight, whose keys go in in the same step.
TEST_F(InputRecordingWait, TheFirstOfSeveralSightsDecidesWhereTheClockGoesOn)
{
	const struct
	{
		std::set<std::string> seen;
		int frame;
		int key;
	} cases[] = {
	    {{}, 0, 0},
	    {{"Swing"}, 1, SDLK_LEFT},
	    {{"Wave"}, 21, SDLK_x},
	    {{"Dog"}, 31, SDLK_z},
	    {{"Swing", "Wave"}, 1, SDLK_LEFT},
	    {{"Wave", "Dog"}, 21, SDLK_x},
	};
	for (const auto& sight : cases)
	{
		InputRecording recording;
		std::string error;
		ASSERT_TRUE(recording.parse("0 wait Boss animation Swing or Boss animation Wave goto 20 or Dog near 2 goto 30 "
		                            "within 10\n0 down Left\n20 down X\n30 down Z\n",
		                            &error))
		    << error;
		recording.setWaitJudge([&](const InputRecording::Wait& wait) {
			return sight.seen.count(wait.sight == "animation" ? wait.animation : wait.object) > 0;
		});
		recording.step();
		EXPECT_EQ(recording.getFrame(), sight.frame) << sight.frame;
		const std::set<int> down = inputRecordingWaitKeysDown();
		EXPECT_EQ(down, sight.key ? std::set<int>{sight.key} : std::set<int>()) << sight.frame;
		EXPECT_TRUE(recording.getMissedWaits().empty());
		InputRecording::letGoOfEverything();
		SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
	}
	// None of them in time: named together, and the clock goes on from the wait's own frame.
	InputRecording unseen;
	ASSERT_TRUE(unseen.parse("4 wait Boss animation Swing or Dog near 2 goto 30 within 2"));
	unseen.setWaitJudge([](const InputRecording::Wait&) { return false; });
	for (int step = 0; step < 8; ++step)
		unseen.step();
	EXPECT_EQ(unseen.getFrame(), 8 - 2);
	ASSERT_EQ(unseen.getMissedWaits().size(), 1u);
	EXPECT_EQ(unseen.getMissedWaits()[0].rfind("frame 4: Boss animation Swing or Dog near 2", 0), 0u);
}

// A goto takes the clock back to a wait after the keys that answered another sight; the wait
// then waits afresh, and a loop that never ends is cut after the last jump allowed.
TEST_F(InputRecordingWait, AGotoBackWaitsAfreshAndEndlessLoopsAreCut)
{
	InputRecording recording;
	ASSERT_TRUE(recording.parse("0 wait Boss animation Wave goto 10 within 5\n10 tap X\n12 goto 0\n"));
	int asked = 0;
	recording.setWaitJudge([&](const InputRecording::Wait&) { return ++asked == 1; });
	// The wave: on at 10, back at 0 after 12; five frames held there; then on past it.
	for (int step = 0; step < 8; ++step)
		recording.step();
	EXPECT_EQ(recording.getFrame(), 0);
	EXPECT_TRUE(recording.getMissedWaits().empty());
	recording.step();
	EXPECT_EQ(recording.getFrame(), 1);
	ASSERT_EQ(recording.getMissedWaits().size(), 1u);
	EXPECT_EQ(recording.getMissedWaits()[0].rfind("frame 0: Boss animation Wave", 0), 0u);

	// An end sends the clock past the last frame: the answer to a sight that did not come is skipped.
	InputRecording ended;
	ASSERT_TRUE(ended.parse("0 tap X\n2 end\n5 tap Z\n"));
	for (int step = 0; step < 3; ++step)
		ended.step();
	EXPECT_EQ(ended.getFrame(), ended.getLastFrame() + 1);
	EXPECT_EQ(inputRecordingWaitKeysDown(), std::set<int>{SDLK_x});

	InputRecording endless;
	ASSERT_TRUE(endless.parse("0 wait Boss animation Wave goto 10\n10 tap X\n12 goto 0\n"));
	endless.setWaitJudge([](const InputRecording::Wait&) { return true; });
	for (int step = 0; step < 3 * (InputRecording::kMaxJumps + 10) && endless.getFrame() < 13; ++step)
		endless.step();
	EXPECT_EQ(endless.getFrame(), 13) << "the loop was not cut";
	ASSERT_EQ(endless.getMissedWaits().size(), 1u);
	EXPECT_NE(endless.getMissedWaits()[0].find("past " + std::to_string(InputRecording::kMaxJumps) + " jumps"),
	          std::string::npos)
	    << endless.getMissedWaits()[0];
}

TEST_F(InputRecordingWait, BadWaitsAreRefusedWithTheirLine)
{
	const struct
	{
		const char* text;
		const char* why;
	} cases[] = {
	    {"0 tap Space\n3 wait Boss", "line 2"},
	    {"3 wait Boss smell Blood", "unknown sight smell"},
	    {"3 wait Boss near", "expected 'near <metres>'"},
	    {"3 wait Boss far -1", "expected 'far <metres>'"},
	    {"3 wait Boss animation", "line 1"},
	    {"3 wait Boss near 2 within 0", "within <frames>"},
	    {"3 wait Boss near 2 until 9", "within <frames>"},
	    {"3 wait Boss near 2\n3 wait Dog near 1", "a second wait at frame 3"},
	    {"3 wait Egg1,,Egg2 near 1", "an empty name in Egg1,,Egg2"},
	    {"3 wait Egg1, near 1", "an empty name in Egg1,"},
	    {"3 wait ,Egg1 near 1", "an empty name in ,Egg1"},
	    {"3 wait Boss near 2 or", "line 1"},
	    {"3 wait Boss near 2 or Dog smell Blood", "unknown sight smell"},
	    {"3 wait Boss near 2 goto", "goto <frame>"},
	    {"3 wait Boss near 2 goto -4", "goto <frame>"},
	    {"3 wait Boss near 2 within 9 or Dog near 1", "within <frames>"},
	    {"3 wait Boss near 2 goto 9 and Dog near 1", "within <frames>"},
	    {"3 goto", "line 1"},
	    {"3 goto Left", "'<frame> goto <frame>'"},
	    {"3 goto 9\n3 goto 10", "a second goto or end at frame 3"},
	    {"3 end\n3 goto 10", "a second goto or end at frame 3"},
	    {"3 end now", "line 1"},
	};
	for (const auto& bad : cases)
	{
		InputRecording recording;
		std::string error;
		EXPECT_FALSE(recording.parse(bad.text, &error)) << bad.text;
		EXPECT_NE(error.find(bad.why), std::string::npos) << bad.text << " gave: " << error;
		EXPECT_EQ(recording.getLastFrame(), 0) << bad.text;
	}
}
} // namespace inputrecordingwait
