/*
 * Measures how far a skeleton's regions reach up and down, from its JSON file. Each public method
 * parses the file anew and shares nothing with the other but the helpers here. The bones are
 * folded parent by parent into one matrix and origin each, and the regions hung on them through
 * their slots are then placed with those. One method widens three ranges over the default skin's
 * regions; the other places the centre of a single region, optionally with an animation's first
 * keys applied.
 */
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
	// Row by row: a point (x, y) lands at (a*x + b*y, c*x + d*y), then the origin is added. The
	// defaults leave a point where it is, which is what a bone without a parent builds on.
	float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
	float x = 0.0f, y = 0.0f;
};

/// The first key's value of a bone's timeline in the animation, or fallback without one.
float skeletonExtentFirstKey(const Json::Value* animation, const std::string& bone, const char* timeline,
                             const char* value, float fallback)
{
	if (!animation)
		return fallback;
	// Lookups on a const Json::Value give null for a missing member and add nothing, so an absent
	// bone or timeline ends in the fallback. The key's time is not looked at: a first key later
	// than 0 counts too.
	const Json::Value& keys = (*animation)["bones"][bone][timeline];
	return keys.isArray() && !keys.empty() ? keys[0].get(value, fallback).asFloat() : fallback;
}

/// Every bone's pose in the skeleton's space, the animation's first keys added to the setup pose
/// when one is given. Parents come before their children in the file.
std::map<std::string, SkeletonExtentBone> skeletonExtentPose(const Json::Value& root, const Json::Value* animation)
{
	std::map<std::string, SkeletonExtentBone> pose;
	for (const Json::Value& bone : root["bones"])
	{
		const std::string name = bone.get("name", "").asString();
		const std::string parent = bone.get("parent", "").asString();
		// A parent that is not in the map yet counts as none, so a child listed before its parent
		// would be placed as if it were a root.
		const SkeletonExtentBone up = pose.count(parent) ? pose[parent] : SkeletonExtentBone();
		// Keys are relative to the setup pose: turns and offsets add to it, scales multiply it.
		// Hence the fallbacks of 0 and 1.
		const float turn = (bone.get("rotation", 0.0).asFloat() +
		                    skeletonExtentFirstKey(animation, name, "rotate", "angle", 0.0f)) *
		                   kSkeletonExtentRadians;
		const float sx = bone.get("scaleX", 1.0).asFloat() * skeletonExtentFirstKey(animation, name, "scale", "x", 1.0f);
		const float sy = bone.get("scaleY", 1.0).asFloat() * skeletonExtentFirstKey(animation, name, "scale", "y", 1.0f);
		const float la = std::cos(turn) * sx, lb = -std::sin(turn) * sy;
		const float lc = std::sin(turn) * sx, ld = std::cos(turn) * sy;
		const float bx = bone.get("x", 0.0).asFloat() + skeletonExtentFirstKey(animation, name, "translate", "x", 0.0f);
		const float by = bone.get("y", 0.0).asFloat() + skeletonExtentFirstKey(animation, name, "translate", "y", 0.0f);
		SkeletonExtentBone own;
		// The offset goes through the parent's matrix: under a parent at (0, 10) turned by 90
		// degrees, a bone at x 5, y 0 ends at a height of 1*5 + 0*0 + 10 = 15.
		own.x = up.a * bx + up.b * by + up.x;
		own.y = up.c * bx + up.d * by + up.y;
		own.a = up.a * la + up.b * lc;
		own.b = up.a * lb + up.b * ld;
		own.c = up.c * la + up.d * lc;
		own.d = up.c * lb + up.d * ld;
		pose[name] = own;
	}
	return pose;
}

bool skeletonExtentParse(const std::string& path, Json::Value& root)
{
	std::ifstream in(path, std::ios::binary);
	Json::CharReaderBuilder builder;
	std::string errors;
	// The root has to be an object because the callers look its members up by name.
	return in && Json::parseFromStream(builder, in, &root, &errors) && root.isObject();
}

/// Widens [low, high] to take value in; first tells whether nothing was in it yet.
void skeletonExtentTake(float value, float& low, float& high, bool& first)
{
	// The first value replaces both ends; otherwise the initial 0 would stay in the range, and 5
	// then 3 would give [0, 5] instead of [3, 5].
	low = first ? value : std::min(low, value);
	high = first ? value : std::max(high, value);
	first = false;
}
} // namespace

// The ranges start afresh on each call, and a failed call leaves the fields as they were.
bool SkeletonExtent::read(const std::string& path)
{
	Json::Value root;
	if (!skeletonExtentParse(path, root))
		return false;
	// Plain sums of y up the parents: a bone at 50 under one at 100 stands at 150, whatever the
	// turns.
	std::map<std::string, float> boneY;
	for (const Json::Value& bone : root["bones"])
	{
		const auto found = boneY.find(bone.get("parent", "").asString());
		boneY[bone.get("name", "").asString()] =
			(found != boneY.end() ? found->second : 0.0f) + bone.get("y", 0.0).asFloat();
	}
	const std::map<std::string, SkeletonExtentBone> pose = skeletonExtentPose(root, nullptr);
	std::map<std::string, std::string> slotBone;
	std::map<std::string, std::string> slotShows;
	for (const Json::Value& slot : root["slots"])
	{
		const std::string name = slot.get("name", "").asString();
		slotBone[name] = slot.get("bone", "").asString();
		const std::string colour = slot.get("color", "ffffffff").asString();
		// The last two of the eight hex digits are the alpha. A slot at 00 gets no entry, so none
		// of its regions counts as shown.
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
			// A region lying nearer to a quarter turn reaches up by its width: 200 by 40 at 270
			// degrees folds to 90 and takes half of 200. At -180 it folds to 0 and takes half of
			// 40.
			const float folded = std::fabs(std::fmod(rotation, 180.0f));
			const float half =
				0.5f * (folded > 45.0f && folded < 135.0f ? region.get("width", 0.0) : region.get("height", 0.0)).asFloat();
			const float y = boneY[bone] + region.get("y", 0.0).asFloat();
			skeletonExtentTake(y - half, bottom, top, first);
			skeletonExtentTake(y + half, bottom, top, first);
			const bool shown = shows != slotShows.end() && shows->second == name;
			// The region's corners through its own turn and scale, then its bone's.
			const auto posed = pose.find(bone);
			const SkeletonExtentBone on = posed != pose.end() ? posed->second : SkeletonExtentBone();
			const float turn = rotation * kSkeletonExtentRadians;
			// A negative scale only swaps the corners, so the range stays the same.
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
	// With nothing shown at rest, the shown range falls back to the plain one rather than staying
	// unset.
	if (firstShown)
	{
		shownBottom = bottom;
		shownTop = top;
	}
	return !first;
}

bool SkeletonExtent::slotMiddle(const std::string& path, const std::string& slot, const std::string& animation,
                                float& up)
{
	Json::Value root;
	if (!skeletonExtentParse(path, root))
		return false;
	for (const Json::Value& entry : root["slots"])
	{
		if (entry.get("name", "").asString() != slot)
			continue;
		// The slot's colour plays no part here, so a see-through slot is found as well.
		const Json::Value& region = root["skins"]["default"][slot][entry.get("attachment", "").asString()];
		if (!region.isObject())
			return false;
		const Json::Value& timelines = root["animations"][animation];
		// An animation the file does not hold gives the setup pose, not a failure.
		const std::map<std::string, SkeletonExtentBone> pose =
			skeletonExtentPose(root, animation.empty() || !timelines.isObject() ? nullptr : &timelines);
		const auto bone = pose.find(entry.get("bone", "").asString());
		if (bone == pose.end())
			return false;
		const SkeletonExtentBone& on = bone->second;
		// The region turns and scales about its own centre, so only its offset matters: y 20 on an
		// unturned, unscaled bone at 100 gives 120.
		up = on.c * region.get("x", 0.0).asFloat() + on.d * region.get("y", 0.0).asFloat() + on.y;
		return true;
	}
	return false;
}
