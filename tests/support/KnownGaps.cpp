/*
 * Turns a JSON object of named lists into sections of level, key and reason, and answers lookups
 * by scanning them. The shared instance is filled by parse on the first call of get; section then
 * finds a list by its name, and find walks that list for the first entry that fits. A parse that
 * fails leaves no sections behind, so later lookups come back empty or null.
 */
#include "support/KnownGaps.h"

#include <json/reader.h>
#include <json/value.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace
{
// The key each section names its entries by.
const char* knownGapsKeyOf(const std::string& section)
{
	if (section == "achievements")
		return "id";
	if (section == "objects")
		return "name";
	if (section == "creatures")
		return "class";
	if (section == "misses")
		return "line";
	if (section == "walker" || section == "continue" || section == "noContinue")
		return "level";
	// The recordings' sections: creatureInstances, objectChanges, objectStates, damage, flips,
	// playerStates, deaths, keys.
	return "name";
}
} // namespace

const KnownGaps& KnownGaps::get()
{
	static const std::unique_ptr<KnownGaps> gaps = [] {
		// A file that cannot be opened gives empty text, which parse refuses; the message is
		// printed and the list stays empty.
		auto loaded = std::make_unique<KnownGaps>();
		std::ifstream file(std::string(QM_RECORDINGS_DIR) + "/coverage/known_gaps.json", std::ios::binary);
		std::stringstream text;
		text << file.rdbuf();
		std::string error;
		if (!loaded->parse(text.str(), &error))
			std::fprintf(stderr, "known_gaps.json: %s\n", error.c_str());
		return loaded;
	}();
	return *gaps;
}

bool KnownGaps::parse(const std::string& text, std::string* error)
{
	_sections.clear();
	Json::CharReaderBuilder builder;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	Json::Value root;
	std::string errors;
	if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject())
	{
		if (error)
			*error = errors.empty() ? "not a JSON object" : errors;
		return false;
	}
	for (const std::string& name : root.getMemberNames())
	{
		const Json::Value& list = root[name];
		if (!list.isArray())
			continue;
		std::vector<Entry> entries;
		const char* key = knownGapsKeyOf(name);
		for (const Json::Value& item : list)
		{
			// One entry without a reason refuses the whole text, and the sections already read are
			// dropped with it, so no half-read list is used.
			if (!item.isObject() || !item["why"].isString() || item["why"].asString().empty())
			{
				if (error)
					*error = "an entry of \"" + name + "\" has no reason";
				_sections.clear();
				return false;
			}
			entries.push_back({item.get("level", "").asString(), item.get(key, "").asString(), item["why"].asString()});
		}
		_sections.emplace_back(name, std::move(entries));
	}
	return true;
}

const std::vector<KnownGaps::Entry>& KnownGaps::section(const std::string& name) const
{
	static const std::vector<Entry> kNone;
	for (const auto& entry : _sections)
		if (entry.first == name)
			return entry.second;
	return kNone;
}

const KnownGaps::Entry* KnownGaps::find(const std::string& sectionName, const std::string& level,
                                       const std::string& key) const
{
	// An empty level on either side fits: an entry with no level and the key "Lever" answers for
	// the levers of each level. The first fit in file order wins.
	for (const Entry& entry : section(sectionName))
		if ((entry.level.empty() || level.empty() || entry.level == level) && entry.key == key)
			return &entry;
	return nullptr;
}
