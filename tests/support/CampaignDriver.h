#pragma once

#include "support/FrameStepper.h"
#include "support/InputRecording.h"
#include "support/PlaySeed.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BaseLevelLogic;
class FakeStoreClient;
class GameMenuLogic;
class RecordingSoundEngine;

namespace engine
{
class Scene;
}

// The whole game played as a player would: the main menu on an empty save folder, the menu's own
// entries, and each level of the table, in the order the game leads to it, played with its level's
// recording through the game's own loading scenes, videos and level ends. Frames run on the fixed
// step, as fast as the machine goes; nothing is started, moved or granted by hand.
class CampaignDriver final
{
public:
	/// The seed of the play-throughs' fixture (tests/support/ScriptedLevelFixture.h).
	static constexpr unsigned kSeed = PlaySeed::kShipped;
	/// The seed this run plays on: kSeed, or QM_SEED's.
	static unsigned playSeed() { return PlaySeed::get(kSeed); }

	/// One level of the run: the table's name of it and the recording played there (empty: no
	/// keys, as for the credits, which cannot be skipped).
	/// A further recording of a level played in stretches, as its own play-through plays them:
	/// each starts once the one before has done what it was recorded to do.
	struct Stretch
	{
		std::string recording;
		/// Whether this stretch is done and the next may start (the level running).
		std::function<bool(BaseLevelLogic*)> done;
	};

	struct Leg
	{
		Leg(std::string levelName, std::string recordingName) : level(std::move(levelName)), recording(std::move(recordingName))
		{
		}

		std::string level;
		std::string recording;
		/// When the level is played in stretches: when the first recording is done, then the
		/// stretches that follow it (the last one's end is the level's end).
		std::function<bool(BaseLevelLogic*)> done;
		std::vector<Stretch> then;
		/// Played instead in a hardcore run when the level's recording dies on purpose (to show a
		/// creature's or trap's blow), which would cost the run a life.
		std::string hardcoreRecording;
		/// The stretches that follow the first recording in a hardcore run, when they differ.
		std::vector<Stretch> hardcoreThen;
	};

	/// The campaign's legs from level 1 to the credits, with the recordings the run plays.
	static std::vector<Leg> campaignLegs();

	/// Starts from an empty save folder: every state file of the writable folder goes, and the
	/// level table, statistics and settings start afresh. The menu clock follows the frames.
	CampaignDriver();
	~CampaignDriver();
	CampaignDriver(const CampaignDriver&) = delete;
	CampaignDriver& operator=(const CampaignDriver&) = delete;

	/// Loads the main menu through the loading scene the logo goes through. False (with why())
	/// when the menu does not come up.
	bool openMenu();
	/// The running menu's logic; null when the menu is not the running scene.
	GameMenuLogic* menu() const;
	/// One key tapped, as on the keyboard; the menu sees it past its key gate.
	void tap(const std::string& key);
	/// Taps the keys in turn, a third of a second apart.
	void tapAll(const std::vector<std::string>& keys);

	/// Waits for the named level to run (a video before it is skipped as a player skips it), then
	/// plays its recording until the game leaves the level on its own. False, with why(), when the
	/// level does not come, the run dies out of it or it does not end.
	bool playLeg(const Leg& leg);
	/// Plays the named level's recording (with the level's own start as above) until stop() holds
	/// and stops there, keys up, the level still running.
	bool playLegUntil(const Leg& leg, const std::function<bool()>& stop);
	/// Runs frames until done() holds or the game time runs out; videos are skipped on the way.
	bool runUntil(const std::function<bool()>& done, float seconds, const std::string& what);

	/// The level whose scene runs; null between levels.
	BaseLevelLogic* runningLevel() const;
	/// The name of the running level; empty between levels.
	std::string runningLevelName() const;
	/// Whether the main menu is the running scene and takes keys.
	bool menuIsUp() const;

	/// The engine is seeded once, when the driver starts, as in a player's game, and each level
	/// meets the draws the levels before it left. For mending a recording, QM_CAMPAIGN_RESEED=1
	/// seeds every level afresh as its own play-through does (playSeed()).
	bool reseedEveryLevel = false;
	/// Called after every frame of the run (a test's watch on the game).
	std::function<void()> onFrame;
	/// The videos shown in the run, by id, in order.
	std::vector<int> videosShown;
	/// Lives shown by the hearts at each level's start, by level, in a hardcore run.
	std::vector<std::pair<std::string, int>> heartsAtStart;

	const std::string& why() const { return _why; }
	FrameStepper& frames() { return _frames; }
	RecordingSoundEngine* sounds() const { return _sounds; }
	/// The store the run plays against: what it unlocks is kept there, as a player's account keeps it.
	FakeStoreClient& store() { return *_store; }


private:
	/// One frame: the recording's keys of the frame (when one plays), then the game's frame.
	void frame();
	/// Skips a running video as a player does: Escape shows the hint, Escape again skips.
	void skipVideo();
	bool waitForLevel(const Leg& leg);
	/// Plays one recording of the level until done() holds or, without one, until the game leaves
	/// the level; keys it leaves down stay down until then.
	bool playRecording(const std::string& level, const std::string& recording,
	                   const std::function<bool(BaseLevelLogic*)>& done);
	bool fail(const std::string& why);
	/// Lets every key the recordings left down come up.
	void releaseKeys();
	void noteSceneChange();

	FrameStepper _frames;
	RecordingSoundEngine* _sounds = nullptr;
	std::unique_ptr<FakeStoreClient> _store;
	std::unique_ptr<InputRecording> _recording;
	/// The level's earlier stretches, with the keys they left down.
	std::vector<std::unique_ptr<InputRecording>> _leftDown;
	engine::Scene* _lastScene = nullptr;
	double _menuSeconds = 1000.0;
	/// The seed the level now loading takes; none: the engine goes on.
	std::optional<unsigned> _levelSeed;
	std::string _why;
};
