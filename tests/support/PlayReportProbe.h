#pragma once

#include "app/services/PlayReport.h"

#include <json/value.h>

#include <string>
#include <vector>

/// Starts a fresh play report under its own level name and reads back what the game noted in it.
class PlayReportProbe final
{
public:
	explicit PlayReportProbe(const std::string& level = "probe")
	{
		PlayReport::get().clear();
		PlayReport::get().beginLevel(level);
	}

	/// Whether the named object was used that way.
	bool used(const std::string& name, const std::string& how) const
	{
		const Json::Value report = read();
		for (const Json::Value& entry : report["used"])
			if (entry["name"].asString() == name && entry["how"].asString() == how)
				return true;
		return false;
	}
	/// How many uses were noted, of any object.
	int usedCount() const { return static_cast<int>(read()["used"].size()); }

	/// The classes noted as hurting the player, in the report's order.
	std::vector<std::string> hurtBy() const { return classes("hurtBy"); }
	/// Whether the player's hits reached the class, killing it (killed) or not.
	bool hurt(const std::string& victim, bool killed) const
	{
		const Json::Value report = read();
		for (const Json::Value& entry : report["hurt"])
			if (entry["class"].asString() == victim && entry["killed"].asBool() == killed)
				return true;
		return false;
	}
	int hurtCount() const { return static_cast<int>(read()["hurt"].size()); }

	std::vector<std::string> deaths() const { return field("deaths", "kind"); }
	/// Whether the level now played was noted finished.
	bool finished() const { return PlayReport::get().isFinished(PlayReport::get().getLevel()); }
	std::vector<std::string> checkpoints() const { return field("checkpoints", "id"); }

private:
	static Json::Value read()
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		return report;
	}
	std::vector<std::string> classes(const char* list) const { return field(list, "class"); }
	static std::vector<std::string> field(const char* list, const char* name)
	{
		std::vector<std::string> values;
		const Json::Value report = read();
		for (const Json::Value& entry : report[list])
			values.push_back(entry[name].asString());
		return values;
	}
};
