#pragma once

#include "support/ScriptedLevelFixture.h"

#include <algorithm>
#include <string>
#include <vector>

/// A death a level offers: the recording that meets it as a player would, the hazards that must
/// hurt the hero on the way (by object name) and the kinds of death he dies there.
struct HazardDeath
{
	const char* recording;
	std::vector<std::string> dealers;
	std::vector<std::string> kinds;
};

/// Plays a level's recordings of its deaths, one table row a test.
template <typename Logic>
class HazardDeathFixture : public scriptedlevel::ScriptedLevelFixture<Logic>
{
protected:
	using scriptedlevel::ScriptedLevelFixture<Logic>::ScriptedLevelFixture;

	/// The names of what hurt the hero in this level, as the report heard them.
	std::vector<std::string> heroHurtBy() const
	{
		Json::Value report;
		PlayReport::get().toJson(report);
		std::vector<std::string> names;
		for (const Json::Value& entry : report["damage"])
			if (entry["level"].asString() == this->levelName() &&
			    entry["victimClass"].asString() == PlayReport::kPlayer)
				names.push_back(entry["attacker"].asString());
		return names;
	}

	static bool among(const std::vector<std::string>& names, const std::string& name)
	{
		return std::find(names.begin(), names.end(), name) != names.end();
	}

	/// Plays the row's recording until every one of its hazards has hurt the hero and a death of
	/// each of its kinds came (ten seconds past its last key at most).
	void playDeath(const HazardDeath& death)
	{
		this->openStore();
		ASSERT_NE(this->build(), nullptr);
		auto met = [&]() {
			const std::vector<std::string> hurt = heroHurtBy();
			const std::vector<std::string> kinds = this->reported("deaths", "kind");
			return std::all_of(death.dealers.begin(), death.dealers.end(),
			                   [&](const std::string& name) { return among(hurt, name); }) &&
			       std::all_of(death.kinds.begin(), death.kinds.end(),
			                   [&](const std::string& kind) { return among(kinds, kind); });
		};
		ASSERT_TRUE(this->play(death.recording, met, 600));
		const std::vector<std::string> hurt = heroHurtBy();
		for (const std::string& dealer : death.dealers)
			EXPECT_TRUE(among(hurt, dealer)) << dealer << " never hurt the hero in " << death.recording;
		const std::vector<std::string> kinds = this->reported("deaths", "kind");
		for (const std::string& kind : death.kinds)
			EXPECT_TRUE(among(kinds, kind)) << "no death of the kind " << kind << " in " << death.recording;
	}
};
