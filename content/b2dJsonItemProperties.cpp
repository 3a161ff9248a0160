/*
 * Answers typed reads of one item's custom properties: all five getters share one lookup, which
 * falls back to the caller's default when that kind's map lacks the name.
 */
#include "content/format/b2dJsonItemProperties.h"

namespace
{
// Returns a copy, so a default passed as a temporary is never left dangling in the caller.
template <typename Map, typename T>
T lookup(const Map& map, const std::string& name, const T& def)
{
	auto it = map.find(name);
	return it == map.end() ? def : it->second;
}
} // namespace

int b2dJsonItemProperties::getInt(const std::string& name, int def) const
{
	return lookup(ints, name, def);
}

float b2dJsonItemProperties::getFloat(const std::string& name, float def) const
{
	return lookup(floats, name, def);
}

std::string b2dJsonItemProperties::getString(const std::string& name, const std::string& def) const
{
	return lookup(strings, name, def);
}

b2Vec2 b2dJsonItemProperties::getVec2(const std::string& name, const b2Vec2& def) const
{
	return lookup(vec2s, name, def);
}

bool b2dJsonItemProperties::getBool(const std::string& name, bool def) const
{
	return lookup(bools, name, def);
}

bool b2dJsonItemProperties::empty() const
{
	return ints.empty() && floats.empty() && strings.empty() && vec2s.empty() && bools.empty();
}
