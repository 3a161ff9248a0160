/*
 * Collects in memory what happens during play and turns it into a JSON document. beginLevel sets
 * the level name under which most later notes are filed, so it has to run before the notes of that
 * level. The note methods add to the shared containers, the getters return copies or counts, and
 * write() saves what toJson() builds. One recursive mutex guards all of this state, so notes may
 * come from several threads.
 */
#include "app/services/PlayReport.h"

#include <json/value.h>
#include <json/writer.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

PlayReport& PlayReport::get()
{
	static PlayReport report;
	return report;
}

void PlayReport::clear()
{
	// Unlike beginLevel, this forgets the totals of every level and the level name itself, and it
	// also switches recording off.
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_level.clear();
	_levels.clear();
	_achievements.clear();
	_used.clear();
	_hurts.clear();
	_misses.clear();
	_levelMisses.clear();
	_checkpoints.clear();
	_deaths.clear();
	_finished.clear();
	_recording = false;
	_useCounts.clear();
	_objects.clear();
	_damage.clear();
	_died.clear();
	_playerStates.clear();
	_keys.clear();
}

void PlayReport::beginLevel(const std::string& level)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_level = level;
	// Only the filter for repeated misses starts afresh; the other notes stay. Beginning the same
	// level again therefore lets a miss through a second time, and getMisses then holds that line
	// twice, while the level itself is listed once.
	_levelMisses.clear();
	if (std::find(_levels.begin(), _levels.end(), level) == _levels.end())
		_levels.push_back(level);
}

std::string PlayReport::getLevel() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	return _level;
}

void PlayReport::noteAchievement(const std::string& id)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	if (std::find(_achievements.begin(), _achievements.end(), id) == _achievements.end())
		_achievements.push_back(id);
}

void PlayReport::noteUsed(const std::string& object, const std::string& how)
{
	if (object.empty())
		return;
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_used.emplace(_level, object, how);
	// The count grows on every call, whatever the way of use: one use as "push" and one as "pull"
	// give 2. It also runs on through a restart, because beginLevel does not reset it.
	++_useCounts[{_level, object}];
}

int PlayReport::getUseCount(const std::string& object) const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	// Looked up with find, since indexing would add a zero entry for each object merely asked
	// about.
	const auto found = _useCounts.find({_level, object});
	return found == _useCounts.end() ? 0 : found->second;
}

void PlayReport::noteObjectState(const std::string& object, const std::string& type, const StateValues& values,
                                 bool changed, bool byPlayer, int selfPerSecond)
{
	if (object.empty())
		return;
	std::lock_guard<std::recursive_mutex> guard(_lock);
	ObjectTrack& track = _objects[{_level, object}];
	track.type = type;
	// Values are gathered even when nothing changed, so the state an object starts in is reported
	// too.
	for (const auto& value : values)
		track.values[value.first].insert(value.second);
	if (!changed)
		return;
	// Calls with changed and byPlayer, then changed alone with a rate of 3, then neither, end as
	// byPlayer 1, bySelf 1 and maxSelfPerSecond 3.
	if (byPlayer)
		++track.byPlayer;
	else
		++track.bySelf;
	track.maxSelfPerSecond = std::max(track.maxSelfPerSecond, selfPerSecond);
}

void PlayReport::noteDamage(const std::string& attacker, const std::string& attackerType, const std::string& victim,
                            const std::string& victimType)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	// An empty type becomes "?", while the names of attacker and victim are stored as given, even
	// when empty.
	_damage.emplace(_level, attacker, attackerType.empty() ? std::string("?") : attackerType, victim,
	                victimType.empty() ? std::string("?") : victimType);
}

void PlayReport::noteDied(const std::string& creature, const std::string& type)
{
	if (creature.empty())
		return;
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_died.emplace(_level, creature, type);
}

void PlayReport::notePlayerState(const std::string& state)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_playerStates.insert(state);
}

void PlayReport::noteKey(const std::string& action)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_keys.insert(action);
}

// Gives the bare class name without its scope: "game::Door" becomes "Door". If demangling fails,
// the raw type name is used instead.
std::string PlayReport::className(const std::type_info& type)
{
	int status = 0;
	char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
	std::string name = status == 0 && demangled ? demangled : type.name();
	// __cxa_demangle allocates its result with malloc, so it needs free, which also accepts the
	// null of a failure. The name has been copied into the string by now.
	std::free(demangled);
	const size_t scope = name.rfind("::");
	return scope == std::string::npos ? name : name.substr(scope + 2);
}

void PlayReport::noteHurt(const std::string& attacker, const std::string& victim, bool killed)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	// The killed flag is part of the entry, so a fatal hit stands apart from earlier hits between
	// the same two.
	_hurts.emplace(_level, attacker.empty() ? std::string("?") : attacker, victim.empty() ? std::string("?") : victim,
	               killed);
}

// Answers true only the first time the line is seen since the last beginLevel. ContentMiss::report
// logs on that answer, so the log and the report take in the same misses.
bool PlayReport::noteMiss(const std::string& line)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	if (!_levelMisses.insert(line).second)
		return false;
	_misses.push_back(line);
	return true;
}

void PlayReport::noteCheckpoint(const std::string& id)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	// Checkpoints and deaths are kept one by one in the order they came, repeats included, because
	// getCheckpoints and getDeaths count the entries over all levels.
	_checkpoints.emplace_back(_level, id);
}

void PlayReport::noteDeath(const std::string& kind)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_deaths.emplace_back(_level, kind);
}

// Marks the level that is current at the time of the call. loadNextLevel therefore calls it before
// switchScene, which moves the report on to the next level.
void PlayReport::noteFinished()
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	if (std::find(_finished.begin(), _finished.end(), _level) == _finished.end())
		_finished.push_back(_level);
}

std::vector<std::string> PlayReport::getAchievements() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	return _achievements;
}

std::vector<std::string> PlayReport::getMisses() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	return _misses;
}

std::set<std::string> PlayReport::getUsed() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	std::set<std::string> names;
	// Only the current level counts here, unlike in getHurtBy and getHurt, which look through all
	// levels. An object used in two ways has two entries but gives one name.
	for (const auto& entry : _used)
		if (std::get<0>(entry) == _level)
			names.insert(std::get<1>(entry));
	return names;
}

std::set<std::string> PlayReport::getHurtBy() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	std::set<std::string> names;
	// Entries hold level, attacker, victim and killed, in that order. Here the player is the
	// victim and the attackers are gathered; getHurt does the reverse. An unnamed attacker shows
	// up as "?".
	for (const auto& entry : _hurts)
		if (std::get<2>(entry) == kPlayer)
			names.insert(std::get<1>(entry));
	return names;
}

std::set<std::string> PlayReport::getHurt() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	std::set<std::string> names;
	for (const auto& entry : _hurts)
		if (std::get<1>(entry) == kPlayer)
			names.insert(std::get<2>(entry));
	return names;
}

int PlayReport::getDeaths() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	return static_cast<int>(_deaths.size());
}

int PlayReport::getCheckpoints() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	return static_cast<int>(_checkpoints.size());
}

bool PlayReport::isFinished(const std::string& level) const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	return std::find(_finished.begin(), _finished.end(), level) != _finished.end();
}

void PlayReport::toJson(Json::Value& out) const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	// Whatever the caller had in the value is replaced. Each list is set to an empty array before
	// it is filled, so a reader finds the key even when there are no entries.
	out = Json::Value(Json::objectValue);
	Json::Value& levels = out["levels"] = Json::Value(Json::arrayValue);
	for (const std::string& level : _levels)
		levels.append(level);
	Json::Value& achievements = out["achievements"] = Json::Value(Json::arrayValue);
	for (const std::string& id : _achievements)
		achievements.append(id);
	Json::Value& used = out["used"] = Json::Value(Json::arrayValue);
	for (const auto& entry : _used)
	{
		Json::Value item(Json::objectValue);
		item["level"] = std::get<0>(entry);
		item["name"] = std::get<1>(entry);
		item["how"] = std::get<2>(entry);
		used.append(item);
	}
	Json::Value& hurtBy = out["hurtBy"] = Json::Value(Json::arrayValue);
	Json::Value& hurt = out["hurt"] = Json::Value(Json::arrayValue);
	for (const auto& entry : _hurts)
	{
		Json::Value item(Json::objectValue);
		item["level"] = std::get<0>(entry);
		// The victim is tested first, so an entry with the player on both sides goes to hurtBy
		// alone. Entries without the player on either side are left out of both lists.
		if (std::get<2>(entry) == kPlayer)
		{
			item["class"] = std::get<1>(entry);
			hurtBy.append(item);
		}
		else if (std::get<1>(entry) == kPlayer)
		{
			item["class"] = std::get<2>(entry);
			item["killed"] = std::get<3>(entry);
			hurt.append(item);
		}
	}
	Json::Value& misses = out["misses"] = Json::Value(Json::arrayValue);
	for (const std::string& line : _misses)
		misses.append(line);
	Json::Value& checkpoints = out["checkpoints"] = Json::Value(Json::arrayValue);
	for (const auto& entry : _checkpoints)
	{
		Json::Value item(Json::objectValue);
		item["level"] = entry.first;
		item["id"] = entry.second;
		checkpoints.append(item);
	}
	Json::Value& deaths = out["deaths"] = Json::Value(Json::arrayValue);
	for (const auto& entry : _deaths)
	{
		Json::Value item(Json::objectValue);
		item["level"] = entry.first;
		item["kind"] = entry.second;
		deaths.append(item);
	}
	Json::Value& finished = out["finished"] = Json::Value(Json::arrayValue);
	for (const std::string& level : _finished)
		finished.append(level);
	// The five detailed lists below appear together or not at all. With recording off, a single
	// noted key is enough to bring out all five, the unused ones as empty arrays.
	if (!_recording && _objects.empty() && _damage.empty() && _playerStates.empty() && _keys.empty())
		return;
	Json::Value& objects = out["objectStates"] = Json::Value(Json::arrayValue);
	for (const auto& entry : _objects)
	{
		// The map key is the pair of level and object name, so the same name in two levels gives
		// two items.
		Json::Value item(Json::objectValue);
		item["level"] = entry.first.first;
		item["name"] = entry.first.second;
		item["class"] = entry.second.type;
		Json::Value& values = item["states"] = Json::Value(Json::objectValue);
		for (const auto& member : entry.second.values)
		{
			Json::Value& list = values[member.first] = Json::Value(Json::arrayValue);
			for (const std::string& value : member.second)
				list.append(value);
		}
		item["byPlayer"] = entry.second.byPlayer;
		item["bySelf"] = entry.second.bySelf;
		item["maxSelfPerSecond"] = entry.second.maxSelfPerSecond;
		objects.append(item);
	}
	Json::Value& damage = out["damage"] = Json::Value(Json::arrayValue);
	for (const auto& entry : _damage)
	{
		Json::Value item(Json::objectValue);
		item["level"] = std::get<0>(entry);
		item["attacker"] = std::get<1>(entry);
		item["attackerClass"] = std::get<2>(entry);
		item["victim"] = std::get<3>(entry);
		item["victimClass"] = std::get<4>(entry);
		damage.append(item);
	}
	Json::Value& died = out["died"] = Json::Value(Json::arrayValue);
	for (const auto& entry : _died)
	{
		Json::Value item(Json::objectValue);
		item["level"] = std::get<0>(entry);
		item["name"] = std::get<1>(entry);
		item["class"] = std::get<2>(entry);
		died.append(item);
	}
	Json::Value& states = out["playerStates"] = Json::Value(Json::arrayValue);
	for (const std::string& state : _playerStates)
		states.append(state);
	Json::Value& keys = out["keys"] = Json::Value(Json::arrayValue);
	for (const std::string& key : _keys)
		keys.append(key);
}

bool PlayReport::write(const std::string& path) const
{
	Json::Value document;
	// toJson takes the lock itself and releases it on return, so the slow file work below does not
	// hold up threads that are adding notes.
	toJson(document);
	Json::StreamWriterBuilder builder;
	builder["indentation"] = "  ";
	const std::string text = Json::writeString(builder, document);
	// The text goes to a neighbouring file first, so a failed open or a write error seen here
	// returns false with the earlier report still in place.
	const std::string temporary = path + ".tmp";
	{
		std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
		if (!file)
			return false;
		file << text << '\n';
		if (!file.good())
			return false;
	}
	// The block above has closed the stream by now, which flushes its buffer before the file gets
	// its final name.
	return std::rename(temporary.c_str(), path.c_str()) == 0;
}
