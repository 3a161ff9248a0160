#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Json
{
class Value;
}

// What happened in a run of the game, gathered by the game itself as it plays: the achievements
// earned, the level objects the player used, who hurt whom, content misses, checkpoints, deaths
// and the levels finished. Play-through tests write it out and read their milestones from it; the
// game writes it on exit when QUILLMOOR_PLAY_REPORT names a file.
// While it records (set by those runs) it also gathers what happened to each placed object and
// creature: the states each object entered and whether the player's reach changed them, who hurt
// whom by name, the player's states and the actions pressed. Nothing of that costs a frame when
// it does not record.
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

	/// Forgets everything (a new run) and stops recording.
	void clear();
	/// Whether the per-object, per-creature and per-key records are gathered: runs that write the
	/// report turn it on after clear().
	void setRecording(bool recording) { _recording = recording; }
	bool isRecording() const { return _recording; }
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

	/// One object's discrete saved values as "member=value", as first seen or after a change.
	using StateValues = std::vector<std::pair<std::string, std::string>>;
	/// The object entered these values; `changed` when they differ from what it had, `byPlayer`
	/// when the player's reach made the change; selfPerSecond is how many changes not his the
	/// object made in the last second.
	void noteObjectState(const std::string& object, const std::string& type, const StateValues& values, bool changed,
	                     bool byPlayer, int selfPerSecond);
	/// How often the player used the named object in this level (act, item, push, ride…).
	int getUseCount(const std::string& object) const;
	/// A hit of the named attacker (of registered type attackerType) reached the named victim.
	void noteDamage(const std::string& attacker, const std::string& attackerType, const std::string& victim,
	                const std::string& victimType);
	/// The named creature or boss died.
	void noteDied(const std::string& creature, const std::string& type);
	/// The player entered a state (its class name).
	void notePlayerState(const std::string& state);
	/// A bound action's key went down (the action's name).
	void noteKey(const std::string& action);
	/// The class name of a type, without namespaces.
	static std::string className(const std::type_info& type);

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
	/// finished; recorded runs add objectStates, damage, died, playerStates and keys.
	void toJson(Json::Value& out) const;
	/// Written to a temporary file and renamed into place; false when it cannot be written.
	bool write(const std::string& path) const;

private:
	struct ObjectTrack
	{
		std::string type;
		std::map<std::string, std::set<std::string>> values;
		int byPlayer = 0;
		int bySelf = 0;
		int maxSelfPerSecond = 0;
	};

	mutable std::recursive_mutex _lock;
	std::atomic<bool> _recording{false};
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
	std::map<std::pair<std::string, std::string>, int> _useCounts; // level, object
	std::map<std::pair<std::string, std::string>, ObjectTrack> _objects; // level, object
	// level, attacker, attacker type, victim, victim type
	std::set<std::tuple<std::string, std::string, std::string, std::string, std::string>> _damage;
	std::set<std::tuple<std::string, std::string, std::string>> _died; // level, name, type
	std::set<std::string> _playerStates;
	std::set<std::string> _keys;
};
