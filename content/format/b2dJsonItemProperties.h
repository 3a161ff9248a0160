#pragma once

#include <box2d/b2_math.h>

#include <map>
#include <string>

/// The custom properties of one scene item (world, body, fixture, joint or image), one ordered
/// map per value kind. A name may appear in several maps, once per kind.
/// Indexed reads (`ints["Name"]`) add the name with a zero value; the get* lookups add nothing.
struct b2dJsonItemProperties
{
	std::map<std::string, int> ints;
	std::map<std::string, float> floats;
	std::map<std::string, std::string> strings;
	std::map<std::string, b2Vec2> vec2s;
	std::map<std::string, bool> bools;

	int getInt(const std::string& name, int def) const;
	float getFloat(const std::string& name, float def) const;
	std::string getString(const std::string& name, const std::string& def) const;
	b2Vec2 getVec2(const std::string& name, const b2Vec2& def) const;
	bool getBool(const std::string& name, bool def) const;

	bool hasInt(const std::string& name) const { return ints.count(name) != 0; }
	bool hasFloat(const std::string& name) const { return floats.count(name) != 0; }
	bool hasString(const std::string& name) const { return strings.count(name) != 0; }
	bool hasVec2(const std::string& name) const { return vec2s.count(name) != 0; }
	bool hasBool(const std::string& name) const { return bools.count(name) != 0; }

	/// True when no map holds anything.
	bool empty() const;
};
