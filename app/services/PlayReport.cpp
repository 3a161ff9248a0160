#include "app/services/PlayReport.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

PlayReport& PlayReport::get()
{
	static PlayReport report;
	return report;
}

void PlayReport::clear()
{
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
}

void PlayReport::beginLevel(const std::string& level)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_level = level;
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
}

void PlayReport::noteHurt(const std::string& attacker, const std::string& victim, bool killed)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_hurts.emplace(_level, attacker.empty() ? std::string("?") : attacker, victim.empty() ? std::string("?") : victim,
	               killed);
}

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
	_checkpoints.emplace_back(_level, id);
}

void PlayReport::noteDeath(const std::string& kind)
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	_deaths.emplace_back(_level, kind);
}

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
	for (const auto& entry : _used)
		if (std::get<0>(entry) == _level)
			names.insert(std::get<1>(entry));
	return names;
}

std::set<std::string> PlayReport::getHurtBy() const
{
	std::lock_guard<std::recursive_mutex> guard(_lock);
	std::set<std::string> names;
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
}

bool PlayReport::write(const std::string& path) const
{
	Json::Value document;
	toJson(document);
	Json::StreamWriterBuilder builder;
	builder["indentation"] = "  ";
	const std::string text = Json::writeString(builder, document);
	const std::string temporary = path + ".tmp";
	{
		std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
		if (!file)
			return false;
		file << text << '\n';
		if (!file.good())
			return false;
	}
	return std::rename(temporary.c_str(), path.c_str()) == 0;
}
