#pragma once

#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Json
{
class Value;
}

// What happened in a run of the game, gathered by the game itself as it plays: the achievements
// earned, the level objects the player used, who hurt whom, content misses, checkpoints, deaths
// and the levels finished. Play-through tests write it out and read their milestones from it; the
// game writes it on exit when QUILLMOOR_PLAY_REPORT names a file.
class PlayReport final
{
public:
	/// How the player used an object.
	static constexpr const char* kActed = "act";
	static constexpr const char* kItemUsed = "item";
	static constexpr const char* kItemTaken = "take";
	static constexpr const char* kPickedUp = "pickup";
	static constexpr const char* kPushed = "push";
	static constexpr const char* kPulled = "pull";
	static constexpr const char* kClimbed = "climb";
	static constexpr const char* kRode = "ride";
	/// The class name the player's own body reports under.
	static constexpr const char* kPlayer = "Player";

	/// The one report of the process. Safe from any thread.
	static PlayReport& get();

	PlayReport() = default;
	PlayReport(const PlayReport&) = delete;
	PlayReport& operator=(const PlayReport&) = delete;

	/// Forgets everything (a new run).
	void clear();
	/// The level now played; what is noted from here on belongs to it. A new level meets its
	/// content misses afresh.
	void beginLevel(const std::string& level);
	std::string getLevel() const;

	void noteAchievement(const std::string& id);
	/// The player acted on, used an item on, took from, picked up, pushed, pulled, climbed or
	/// rode the named scene object.
	void noteUsed(const std::string& object, const std::string& how);
	/// Something of class `attacker` damaged something of class `victim` (the player is kPlayer).
	void noteHurt(const std::string& attacker, const std::string& victim, bool killed = false);
	/// False when this level already met the same miss.
	bool noteMiss(const std::string& line);
	void noteCheckpoint(const std::string& id);
	void noteDeath(const std::string& kind);
	/// The level's own completion ran.
	void noteFinished();

	std::vector<std::string> getAchievements() const;
	std::vector<std::string> getMisses() const;
	/// Names of the objects of the current level used in any way.
	std::set<std::string> getUsed() const;
	std::set<std::string> getHurtBy() const;
	std::set<std::string> getHurt() const;
	int getDeaths() const;
	int getCheckpoints() const;
	bool isFinished(const std::string& level) const;

	/// The report as JSON: levels, achievements, used, hurtBy, hurt, misses, checkpoints, deaths,
	/// finished.
	void toJson(Json::Value& out) const;
	/// Written to a temporary file and renamed into place; false when it cannot be written.
	bool write(const std::string& path) const;

private:
	mutable std::recursive_mutex _lock;
	std::string _level;
	std::vector<std::string> _levels;
	std::vector<std::string> _achievements;
	std::set<std::tuple<std::string, std::string, std::string>> _used; // level, object, how
	std::set<std::tuple<std::string, std::string, std::string, bool>> _hurts; // level, attacker, victim, killed
	std::vector<std::string> _misses;
	std::set<std::string> _levelMisses;
	std::vector<std::pair<std::string, std::string>> _checkpoints;
	std::vector<std::pair<std::string, std::string>> _deaths;
	std::vector<std::string> _finished;
};
