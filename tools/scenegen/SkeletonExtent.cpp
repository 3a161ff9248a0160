#include "SkeletonExtent.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace
{
constexpr float kSkeletonExtentRadians = 3.14159265f / 180.0f;

/// A bone's setup pose in the skeleton's space: its origin and the columns of its turn and scale.
struct SkeletonExtentBone
{
	float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
	float x = 0.0f, y = 0.0f;
};

/// Widens [low, high] to take value in; first tells whether nothing was in it yet.
void skeletonExtentTake(float value, float& low, float& high, bool& first)
{
	low = first ? value : std::min(low, value);
	high = first ? value : std::max(high, value);
	first = false;
}
} // namespace

bool SkeletonExtent::read(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	Json::Value root;
	Json::CharReaderBuilder builder;
	std::string errors;
	if (!in || !Json::parseFromStream(builder, in, &root, &errors) || !root.isObject())
		return false;
	// Parents come before their children in the file.
	std::map<std::string, float> boneY;
	std::map<std::string, SkeletonExtentBone> pose;
	for (const Json::Value& bone : root["bones"])
	{
		const std::string name = bone.get("name", "").asString();
		const std::string parent = bone.get("parent", "").asString();
		const auto found = boneY.find(parent);
		boneY[name] = (found != boneY.end() ? found->second : 0.0f) + bone.get("y", 0.0).asFloat();

		const SkeletonExtentBone up = pose.count(parent) ? pose[parent] : SkeletonExtentBone();
		const float turn = bone.get("rotation", 0.0).asFloat() * kSkeletonExtentRadians;
		const float sx = bone.get("scaleX", 1.0).asFloat();
		const float sy = bone.get("scaleY", 1.0).asFloat();
		const float la = std::cos(turn) * sx, lb = -std::sin(turn) * sy;
		const float lc = std::sin(turn) * sx, ld = std::cos(turn) * sy;
		const float bx = bone.get("x", 0.0).asFloat(), by = bone.get("y", 0.0).asFloat();
		SkeletonExtentBone own;
		own.x = up.a * bx + up.b * by + up.x;
		own.y = up.c * bx + up.d * by + up.y;
		own.a = up.a * la + up.b * lc;
		own.b = up.a * lb + up.b * ld;
		own.c = up.c * la + up.d * lc;
		own.d = up.c * lb + up.d * ld;
		pose[name] = own;
	}
	std::map<std::string, std::string> slotBone;
	std::map<std::string, std::string> slotShows;
	for (const Json::Value& slot : root["slots"])
	{
		const std::string name = slot.get("name", "").asString();
		slotBone[name] = slot.get("bone", "").asString();
		const std::string colour = slot.get("color", "ffffffff").asString();
		if (!(colour.size() == 8 && colour.compare(6, 2, "00") == 0))
			slotShows[name] = slot.get("attachment", "").asString();
	}
	const Json::Value& skin = root["skins"]["default"];
	if (!skin.isObject())
		return false;
	bool first = true;
	bool firstShown = true;
	bool firstDrawn = true;
	for (const std::string& slot : skin.getMemberNames())
	{
		const std::string bone = slotBone[slot];
		const auto shows = slotShows.find(slot);
		for (const std::string& name : skin[slot].getMemberNames())
		{
			const Json::Value& region = skin[slot][name];
			const float rotation = region.get("rotation", 0.0).asFloat();
			const float folded = std::fabs(std::fmod(rotation, 180.0f));
			const float half =
				0.5f * (folded > 45.0f && folded < 135.0f ? region.get("width", 0.0) : region.get("height", 0.0)).asFloat();
			const float y = boneY[bone] + region.get("y", 0.0).asFloat();
			skeletonExtentTake(y - half, bottom, top, first);
			skeletonExtentTake(y + half, bottom, top, first);
			const bool shown = shows != slotShows.end() && shows->second == name;
			// The region's corners through its own turn and scale, then its bone's.
			const SkeletonExtentBone& on = pose[bone];
			const float turn = rotation * kSkeletonExtentRadians;
			const float hw = 0.5f * region.get("width", 0.0).asFloat() * region.get("scaleX", 1.0).asFloat();
			const float hh = 0.5f * region.get("height", 0.0).asFloat() * region.get("scaleY", 1.0).asFloat();
			for (const float cx : {-hw, hw})
				for (const float cy : {-hh, hh})
				{
					const float lx = region.get("x", 0.0).asFloat() + std::cos(turn) * cx - std::sin(turn) * cy;
					const float ly = region.get("y", 0.0).asFloat() + std::sin(turn) * cx + std::cos(turn) * cy;
					const float up = on.c * lx + on.d * ly + on.y;
					skeletonExtentTake(up, drawnBottom, drawnTop, firstDrawn);
					if (shown)
						skeletonExtentTake(up, shownBottom, shownTop, firstShown);
				}
		}
	}
	if (firstShown)
	{
		shownBottom = bottom;
		shownTop = top;
	}
	return !first;
}
