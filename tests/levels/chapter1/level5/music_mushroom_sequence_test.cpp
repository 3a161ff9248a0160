#include "bosses/BossTestSupport.h"

#include "levels/chapter1/level5/MusicMushroomSequenceHandler.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace objecttest;
using namespace bosstest;

namespace
{
/// The tune m1, m2, m3 over a standing player. The handler only tells mushrooms apart by
/// address, so three marks stand in for them.
struct Tune
{
	Tune() : level(sceneWithPlayer())
	{
		player = level.find<Player>("Player");
		for (int i = 0; i < 3; ++i)
			m[i] = reinterpret_cast<JumpMushroom*>(&marks[i]);
		handler = std::make_unique<MusicMushroomSequenceHandler>(
			player, std::vector<std::pair<JumpMushroom*, std::string>>{
						{m[0], "MUSHROOM_NOTE_1"}, {m[1], "MUSHROOM_NOTE_2"}, {m[2], "MUSHROOM_NOTE_3"}});
		handler->solvedCallback = [this] { ++solved; };
	}
	static SceneBuilder sceneWithPlayer()
	{
		SceneBuilder scene;
		addRealPlayer(scene, b2Vec2(0.0f, 2.0f));
		return scene;
	}
	/// Pushes by index; returns after which pushes (1-based) the puzzle fired.
	std::vector<int> push(const std::vector<int>& order)
	{
		std::vector<int> fired;
		for (size_t i = 0; i < order.size(); ++i)
		{
			const int before = solved;
			handler->onMushroomPushed(m[order[i]]);
			if (solved != before)
				fired.push_back(static_cast<int>(i) + 1);
		}
		return fired;
	}

	Level level;
	Player* player = nullptr;
	char marks[3] = {};
	JumpMushroom* m[3] = {};
	std::unique_ptr<MusicMushroomSequenceHandler> handler;
	int solved = 0;
};
} // namespace

// The window slides over the last three pushes: a match fires whenever it forms anew.
TEST(MusicMushroomSequenceTest, FiresWhenTheLastPushesRepeatTheTune)
{
	const struct
	{
		std::vector<int> pushes;
		std::vector<int> fired;
	} cases[] = {
		{{0, 1, 2}, {3}},
		{{0, 0, 1, 2}, {4}},
		{{2, 0, 1}, {}},
		{{0, 1, 2, 0, 1, 2}, {3, 6}},
		{{1, 0, 2, 0, 1}, {}},
	};
	for (const auto& c : cases)
	{
		Tune tune;
		ASSERT_NE(tune.player, nullptr);
		EXPECT_EQ(tune.push(c.pushes), c.fired);
		EXPECT_LE(tune.handler->getRecentPushes().size(), 3u);
	}
}

// Standing on the ground forgets the flight so far; a step in the air does not.
TEST(MusicMushroomSequenceTest, ALandingEmptiesTheWindow)
{
	Tune tune;
	ASSERT_NE(tune.player, nullptr);
	BodyMovementController* movement = tune.player->getMovementController();
	ASSERT_NE(movement, nullptr);
	tune.push({0, 1});
	movement->hitBelow = false;
	tune.handler->update(1.0f / 60.0f);
	EXPECT_EQ(tune.handler->getRecentPushes().size(), 2u);
	movement->hitBelow = true;
	tune.handler->update(1.0f / 60.0f);
	EXPECT_TRUE(tune.handler->getRecentPushes().empty());
	EXPECT_TRUE(tune.push({2}).empty());
	EXPECT_EQ(tune.solved, 0);
}

// Every push sounds its own note, matched or not, in the interface group.
TEST(MusicMushroomSequenceTest, EveryPushSoundsItsNote)
{
	Tune tune;
	ASSERT_NE(tune.player, nullptr);
	tune.push({2, 2, 0});
	using Call = RecordingSoundEngine::Call;
	EXPECT_EQ(tune.level.sounds->count(Call::Started, "MUSHROOM_NOTE_3"), 2);
	EXPECT_EQ(tune.level.sounds->count(Call::Started, "MUSHROOM_NOTE_1"), 1);
	EXPECT_EQ(tune.level.sounds->count(Call::Started, "MUSHROOM_NOTE_2"), 0);
}

// Started, the handler takes over the real mushrooms' push hooks.
TEST(MusicMushroomSequenceTest, StartListensToTheMushroomsOwnPushes)
{
	SceneBuilder scene;
	addRealPlayer(scene, b2Vec2(0.0f, 20.0f));
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"Wait", "Sleep", "Grow", "Push"})
		skeleton.animation(name, 0.5f);
	skeleton.write(resourceFolder() + "/world/animations/NoteMushroom");
	const char* names[] = {"Note1", "Note2"};
	for (int i = 0; i < 2; ++i)
	{
		const int body = addObjectBody(scene, 0, b2Vec2(5.0f * i, 0.0f), "JumpMushroom", 3 + i, names[i]);
		Json::Value& cap = scene.addBox(body, 1.0f, 0.2f, 1.0f, b2Vec2(0.0f, 1.0f));
		setFixturePart(cap, "JumpMushroom", 3 + i, "Cap", "Platform");
		Json::Value& image = scene.addImage(body, "", 1.0f, "JumpMushroom");
		SceneBuilder::setPart(image, "JumpMushroom", 3 + i, "JumpMushroom");
		SceneBuilder::setStringProperty(image, "AnimationFile", "NoteMushroom/skeleton");
	}
	Level level(scene);
	auto* first = level.find<JumpMushroom>("Note1");
	auto* second = level.find<JumpMushroom>("Note2");
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	MusicMushroomSequenceHandler handler(level.find<Player>("Player"), {{first, "NOTE_A"}, {second, "NOTE_B"}});
	int solved = 0;
	handler.solvedCallback = [&solved] { ++solved; };
	ASSERT_TRUE(handler.start());
	// The mushroom calls this hook right after its cap starts a push.
	ASSERT_TRUE(first->onPushStarted);
	ASSERT_TRUE(second->onPushStarted);
	first->onPushStarted();
	second->onPushStarted();
	EXPECT_EQ(solved, 1);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Started, "NOTE_A"), 1);
}
