/*
 * Perched crows are built on sensor bodies to check how a fright spreads through a flock and how a
 * crow's state changes, saves and loads. crowScene writes the Crow skeleton to disk first and then
 * names it in every image, so a Level built from the scene finds the clips. The first test lets
 * CowardlyStimulusObjectManager carry the fright from crow to crow. The second leaves the manager
 * out, calls the crows directly and advances the skeleton by hand.
 */
#include "../ObjectTestSupport.h"

#include "objects/cowardly/CowardlyStimulusObjectManager.h"
#include "objects/cowardly/Crow.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
std::string cowardlyCrowSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").bone("body", "root", 0.0f, 10.0f);
	skeleton.slot("body", "body", "body").region("body", "body", 16, 16);
	// Counted from 0, these names sit at the state numbers the tests expect: Sit at 2, TakeOff at
	// 3, Fly and Fly2 at 0 and 4. Keep the order in step with those numbers.
	for (const char* animation : {"Fly", "All", "Sit", "TakeOff", "Fly2"})
		skeleton.animation(animation, 0.5f);
	skeleton.write(resourceFolder() + "/world/animations/Crow");
	return "Crow/skeleton";
}

/// Crows at the given x (metres), each with the image animation and fright radius.
SceneBuilder crowScene(const std::vector<std::pair<float, std::string>>& crows, float radius)
{
	SceneBuilder scene;
	const std::string file = cowardlyCrowSkeleton();
	int id = 100;
	for (const auto& crow : crows)
	{
		// Ids start at 100 but names at 0, so a test can find the crow at list index i as "Crow"
		// plus i.
		const std::string name = "Crow" + std::to_string(id - 100);
		const int body = addObjectBody(scene, 0, b2Vec2(crow.first, 0.0f), "Crow", id, name);
		scene.addCircle(body, 0.2f)["isSensor"] = true;
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty",
		                                "{\"CowardlyObject\": {\"Radius\": " + std::to_string(radius) + "}}");
		Json::Value& image = scene.addImage(body, "", 3.0f, name + "Image");
		SceneBuilder::setPart(image, "Crow", id, "ImageCrow");
		SceneBuilder::setStringProperty(image, "AnimationFile", file);
		SceneBuilder::setStringProperty(image, "AnimationName", crow.second);
		++id;
	}
	return scene;
}
} // namespace

TEST(CowardlyTest, OneFrightenedCrowSetsOffTheFlockWithinReachOnceEach)
{
	// With a reach of 2.5, the crow at 0 gets to the one at 2 but not to the one at 4, which lies
	// 4 away. Crow2 can therefore take fright only through Crow1, while Crow3, 8 beyond Crow2,
	// stays out of reach.
	Level level(crowScene({{0.0f, "Sit"}, {2.0f, "Sit"}, {4.0f, "Sit"}, {12.0f, "Sit"}}, 2.5f));
	CowardlyStimulusObjectManager manager;
	manager.collect(level.content);
	ASSERT_EQ(manager.getCowards().size(), 4u);
	ASSERT_EQ(manager.getStimuli().size(), 4u);
	std::vector<int> frights(4, 0);
	for (int i = 0; i < 4; ++i)
	{
		auto* crow = level.find<Crow>("Crow" + std::to_string(i));
		ASSERT_NE(crow, nullptr);
		EXPECT_EQ(crow->getType(), 215);
		EXPECT_FLOAT_EQ(crow->getRadius(), 2.5f);
		EXPECT_EQ(crow->getCrowState(), 2);
		EXPECT_TRUE(crow->canBeFrightened());
		EXPECT_FALSE(crow->isStimulating());
		// The index is captured by value because the loop variable changes; the counters are
		// captured by reference and must outlive the updates below.
		crow->onFrightened = [&frights, i] { ++frights[static_cast<size_t>(i)]; };
	}
	manager.update(1.0f / 60.0f);
	EXPECT_EQ(frights, std::vector<int>({0, 0, 0, 0})) << "perched crows frighten nobody";

	level.find<Crow>("Crow0")->frighten();
	// Several updates give the fright time to pass down the chain, and also show that crows
	// already in flight are not counted again.
	for (int step = 0; step < 5; ++step)
		manager.update(1.0f / 60.0f);
	EXPECT_EQ(frights, std::vector<int>({1, 1, 1, 0}));
	EXPECT_EQ(level.find<Crow>("Crow2")->getCrowState(), 3);
	EXPECT_EQ(level.find<Crow>("Crow3")->getCrowState(), 2);
}

TEST(CowardlyTest, CrowTakesAFlightLoopAfterTakingOffAndSavesItsState)
{
	Level level(crowScene({{0.0f, "Sit"}, {1.0f, "Dance"}}, 2.0f));
	auto* perched = level.find<Crow>("Crow0");
	auto* odd = level.find<Crow>("Crow1");
	ASSERT_NE(perched, nullptr);
	ASSERT_NE(odd, nullptr);
	EXPECT_EQ(odd->getCrowState(), 5);
	EXPECT_TRUE(odd->isStimulating()) << "a crow outside the table frightens from the start";
	EXPECT_FALSE(odd->canBeFrightened());
	odd->takeOff();
	EXPECT_EQ(odd->getCrowState(), 5) << "a bell stroke only lifts perched crows";

	int hooks = 0;
	perched->onFrightened = [&] { ++hooks; };
	perched->frighten();
	perched->frighten();
	EXPECT_EQ(hooks, 2) << "the hook runs again, the take-off does not restart";
	EXPECT_EQ(savedState(perched), member("State", 3));
	// Forty frames are about 0.67 s, longer than the 0.5 s take-off clip, so the crow has moved on
	// to a flight loop by the end.
	for (int frame = 0; frame < 40; ++frame)
		level.find<Crow>("Crow0")->findSkeletonAnimationByTypeName("ImageCrow")->update(1.0f / 60.0f);
	const int flying = perched->getCrowState();
	EXPECT_TRUE(flying == 0 || flying == 4) << flying;

	// 5 is a state a crow can hold, as the odd one does, yet it is refused on load just like a
	// negative number or a string. A refused value leaves the current state alone.
	for (const Json::Value& bad : {Json::Value(5), Json::Value(-1), Json::Value("Sit")})
	{
		loadState(perched, member("State", bad));
		EXPECT_EQ(perched->getCrowState(), flying);
	}
	loadState(perched, member("State", 2));
	EXPECT_EQ(perched->getCrowState(), 2);
	EXPECT_TRUE(perched->canBeFrightened());
}
