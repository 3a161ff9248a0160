#include "../ObjectTestSupport.h"

#include "engine/files/FileUtils.h"
#include "objects/triggers/CheckPoint.h"
#include "player/Player.h"
#include "player/PlayerSpeeds.h"
#include "world/movement/BodyMovementController.h"
#include "world/physics/PhysicsHelpers.h"

#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace objecttest;

namespace checkpointwalk
{
/// The ground, the first checkpoint and the player of a generated scene, nothing else: the
/// checkpoint exactly as the game ships it, with the hero walking over it.
SceneBuilder shippedCheckPoint(const std::string& file, const std::string& ground)
{
	SceneBuilder scene;
	Json::Value root;
	Json::CharReaderBuilder reader;
	std::string errors;
	std::istringstream text(engine::FileUtils::getInstance()->getStringFromFile("level_data/" + file));
	EXPECT_TRUE(Json::parseFromStream(reader, text, &root, &errors)) << file << ": " << errors;
	Json::Value kept(Json::arrayValue);
	std::map<int, int> newIndex;
	bool checkPointKept = false;
	for (Json::ArrayIndex i = 0; i < root["body"].size(); ++i)
	{
		const std::string name = root["body"][i].get("name", "").asString();
		const bool checkPoint = name == "CheckPoint" && !checkPointKept;
		if (!checkPoint && name != ground && name != "Player")
			continue;
		checkPointKept = checkPointKept || checkPoint;
		newIndex[static_cast<int>(i)] = static_cast<int>(kept.size());
		kept.append(root["body"][i]);
	}
	Json::Value images(Json::arrayValue);
	for (Json::Value image : root["image"])
	{
		const auto found = newIndex.find(image.get("body", -1).asInt());
		if (found == newIndex.end() || kept[found->second].get("name", "").asString() != "CheckPoint")
			continue;
		image["body"] = found->second;
		images.append(image);
	}
	root["body"] = kept;
	root["image"] = images;
	root.removeMember("joint");
	scene.world() = root;
	return scene;
}

/// Whether the checkpoint's plate is in play for a run.
enum class Plate
{
	Shipped,
	Gone
};

/// The hero walking along the ground from `from` to `to` metres past the checkpoint's foot (along
/// the planet's curve, or straight on a flat level), a step at a time, as his movement drives him.
struct Walk
{
	std::vector<float> heights; // of his feet over the ground
	std::vector<float> along;   // his way from the checkpoint's foot
	int reached = 0;
	float reachedAt = 0.0f; // his way from the foot when it was reached
};

Walk walkOver(const std::string& file, const std::string& ground, Plate plate, float from, float to, float speed)
{
	registerPlayerDouble();
	Walk walk;
	Level level(shippedCheckPoint(file, ground));
	auto* post = level.find<CheckPoint>("CheckPoint");
	b2Body* hero = level.body("Player");
	EXPECT_NE(post, nullptr);
	EXPECT_NE(hero, nullptr);
	if (!post || !hero)
		return walk;
	// The movement below walks him; the game's own player would stand him still.
	if (auto* player = level.find<Player>("Player"))
		player->enabled = false;
	// The post is out of play: only the plate can tell the touch.
	b2Filter none;
	none.categoryBits = 0;
	none.maskBits = 0;
	none.groupIndex = 0;
	for (b2Fixture* fixture = post->getMainBody()->GetFixtureList(); fixture; fixture = fixture->GetNext())
		if (fixture->IsSensor() || plate == Plate::Gone)
			fixture->SetFilterData(none);

	constexpr float kHeroHalfHeight = 0.8f;
	const bool radial = level.physics()->isRadialGravity();
	const b2Vec2 body = post->getMainBody()->GetPosition();
	const float groundLevel = (radial ? body.Length() : body.y) - 0.6f;
	const float polar = std::atan2(body.y, body.x);
	const auto standAt = [&](float s) {
		const float up = groundLevel + kHeroHalfHeight + 0.02f;
		if (!radial)
			return b2Vec2(body.x + s, up);
		const float angle = polar - s / groundLevel;
		return up * b2Vec2(std::cos(angle), std::sin(angle));
	};
	const auto measure = [&](const b2Vec2& at, float& height, float& s) {
		if (radial)
		{
			height = at.Length() - groundLevel - kHeroHalfHeight;
			s = (polar - std::atan2(at.y, at.x)) * groundLevel;
		}
		else
		{
			height = at.y - groundLevel - kHeroHalfHeight;
			s = at.x - body.x;
		}
	};
	post->reachedHook = [&](CheckPoint*) {
		float height = 0.0f;
		if (walk.reached++ == 0)
			measure(hero->GetPosition(), height, walk.reachedAt);
	};
	const b2Vec2 start = standAt(from);
	hero->SetTransform(start, radial ? std::atan2(start.y, start.x) - 0.5f * b2_pi : 0.0f);
	BodyMovementController movement(hero);
	movement.moveSpeed = speed;
	const float direction = to > from ? 1.0f : -1.0f;
	// He settles on the ground first, then walks.
	for (int step = 0; step < 600; ++step)
	{
		if (radial)
			alignBodyToGravity(hero);
		float height = 0.0f;
		float s = 0.0f;
		measure(hero->GetPosition(), height, s);
		if (step >= 60 && (s - to) * direction >= 0.0f)
			break;
		movement.horizontalInput = step < 60 ? 0.0f : direction;
		movement.update(1.0f / 60.0f);
		level.steps(1);
		if (step >= 60)
		{
			walk.heights.push_back(height);
			walk.along.push_back(s);
		}
	}
	return walk;
}

/// The largest difference between two runs, step by step, over the steps both made.
float largestDifference(const std::vector<float>& a, const std::vector<float>& b)
{
	float largest = a.size() == b.size() ? 0.0f : 1e9f;
	for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
		largest = std::max(largest, std::fabs(a[i] - b[i]));
	return largest;
}

struct Ground
{
	const char* file;
	const char* ground;
};

class CheckPointWalk : public ::testing::TestWithParam<Ground>
{
};

// A checkpoint is reached by the hero's touch of its plate alone as he walks or runs over it, once,
// before he is past its middle (a running hero skims the ground between his landings, so the plate
// must reach out to where one falls), and the plate neither lifts him (he goes at the height the
// bare ground holds him at) nor holds him up (he keeps the pace he has on the bare ground),
// whichever way he goes.
TEST_P(CheckPointWalk, TheHeroWalksAndRunsOverItAsOverTheGroundAndReachesItOnce)
{
	const PlayerSpeeds speeds;
	for (const float speed : {speeds.walk, speeds.run})
		for (const float way : {1.0f, -1.0f})
		{
			SCOPED_TRACE(testing::Message() << "at " << speed << " m/s, way " << way);
			const Walk bare = walkOver(GetParam().file, GetParam().ground, Plate::Gone, -3.0f * way, 3.0f * way, speed);
			const Walk shipped =
			    walkOver(GetParam().file, GetParam().ground, Plate::Shipped, -3.0f * way, 3.0f * way, speed);
			ASSERT_GT(bare.heights.size(), 30u) << "the walk over bare ground never started";
			EXPECT_EQ(bare.reached, 0);
			EXPECT_EQ(shipped.reached, 1);
			EXPECT_LT(shipped.reachedAt * way, 0.0f) << "reached only at " << shipped.reachedAt;
			EXPECT_LT(largestDifference(shipped.heights, bare.heights), 0.002f);
			EXPECT_LT(largestDifference(shipped.along, bare.along), 0.002f);
			EXPECT_LT(*std::max_element(bare.heights.begin(), bare.heights.end()), 0.02f)
			    << "the bare ground's own walk";
		}
}

// A planet level's checkpoint on the planet's curve, and a hospital ward's on its flat floor.
INSTANTIATE_TEST_SUITE_P(Shipped, CheckPointWalk,
                         ::testing::Values(Ground{"lvl3.json", "Planet"}, Ground{"hospital1.json", "Floor"}));

} // namespace checkpointwalk
