#pragma once

#include <string>
#include <vector>

// The reviewed list of what the play-throughs do not reach yet (tests/coverage/known_gaps.json),
// section by section, each entry with its reason. An entry names a level and a key (an object's
// name, a miss's line, a creature's class, an achievement's id), as its section needs.
class KnownGaps final
{
public:
	struct Entry
	{
		std::string level;
		std::string key;
		std::string why;
	};

	/// The file the tests ship; read once.
	static const KnownGaps& get();

	/// False with the reason when the text is not the file's form.
	bool parse(const std::string& text, std::string* error = nullptr);

	/// The entries of one section ("achievements", "objects", "creatures", "misses", "walker",
	/// "continue", and the recordings' "creatureInstances", "objectChanges", "objectStates",
	/// "damage", "flips", "playerStates", "deaths", "keys" named by "name").
	const std::vector<Entry>& section(const std::string& name) const;
	/// The entry of the section for the level and key (an empty level matches any), or null.
	const Entry* find(const std::string& section, const std::string& level, const std::string& key) const;

private:
	std::vector<std::pair<std::string, std::vector<Entry>>> _sections;
};
