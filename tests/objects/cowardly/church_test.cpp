/*
 * Tests a church whose bells scare crows, and a creature that cowers for good after one fright.
 * Bell strokes come from events in the church's skeleton animation, so the tests advance that
 * skeleton directly instead of stepping the level. The manager collects the objects of a level and
 * links them in two separate ways: update frightens crows within reach of a ringing church, while
 * the bound bell strokes lift crows at any distance. The creature's tests cover its states, both
 * played through and loaded from a save.
 */
#include "../ObjectTestSupport.h"

#include "media/sound/SoundIds.h"
#include "objects/cowardly/AnimationCowardlyObject.h"
#include "objects/cowardly/Church.h"
#include "objects/cowardly/CowardlyStimulusObjectManager.h"
#include "objects/cowardly/Crow.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

/// A church skeleton whose bells strike twice a second.
std::string churchSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("tower", "root", "tower").region("tower", "tower", 16, 64);
	skeleton.animation("Wait", 1.0f).animation("Bells", 1.0f);
	// Two dings half a second apart give two strokes per run. The hum between them is there to
	// show that other events are not counted.
	skeleton.event("Bells", "ding", 0.1f).event("Bells", "ding", 0.6f).event("Bells", "hum", 0.3f);
	skeleton.write(resourceFolder() + "/world/animations/Church");
	return "Church/skeleton";
}

/// A crow whose "body" bone sits on its body's origin.
std::string crowSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").bone("body", "root", 0.0f, 0.0f);
	skeleton.slot("body", "body", "body").region("body", "body", 16, 16);
	for (const char* animation : {"Fly", "All", "Sit", "TakeOff", "Fly2"})
		skeleton.animation(animation, 0.5f);
	skeleton.write(resourceFolder() + "/world/animations/ChurchCrow");
	return "ChurchCrow/skeleton";
}

// Each crow gets its own reach through the JSON in its custom property, so one scene can hold a
// crow that hears the ringing and one that does not.
void addCrow(SceneBuilder& scene, int id, const b2Vec2& at, float radius)
{
	const std::string name = "Crow" + std::to_string(id);
	const int body = addObjectBody(scene, 0, at, "Crow", id, name);
	scene.addCircle(body, 0.2f)["isSensor"] = true;
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty",
	                                "{\"CowardlyObject\": {\"Radius\": " + std::to_string(radius) + "}}");
	Json::Value& image = scene.addImage(body, "", 3.0f, name + "Image");
	SceneBuilder::setPart(image, "Crow", id, "ImageCrow");
	SceneBuilder::setStringProperty(image, "AnimationFile", crowSkeleton());
	SceneBuilder::setStringProperty(image, "AnimationName", "Sit");
}

/// A church at the origin (tower top at (0, 15)), a crow just within reach of the top and one far off.
SceneBuilder churchScene(bool withSkeleton = true)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Church", 1, "Church");
	scene.addBox(body, 2.0f, 8.0f)["isSensor"] = true;
	if (withSkeleton)
	{
		Json::Value& image = scene.addImage(body, "", 1.0f, "Church");
		SceneBuilder::setPart(image, "Church", 1, "Image");
		SceneBuilder::setStringProperty(image, "AnimationFile", churchSkeleton());
		SceneBuilder::setStringProperty(image, "AnimationName", "Wait");
	}
	// This crow is 3 units from the tower top with a radius of 3.05, so it is in reach by only
	// 0.05. Measuring from the church's origin instead would leave it far outside.
	addCrow(scene, 10, b2Vec2(3.0f, 15.0f), 3.05f);
	addCrow(scene, 11, b2Vec2(40.0f, 0.0f), 1.0f);
	return scene;
}

void play(SkeletonAnimationBody* skeleton, float seconds)
{
	for (float t = 0.0f; t < seconds; t += kFrame)
		skeleton->update(kFrame);
}
} // namespace

TEST(ChurchTest, StrokesCountFromOneRingTheBellAndLiftEveryPerchedCrow)
{
	Level level(churchScene());
	auto* church = level.find<Church>("Church");
	ASSERT_NE(church, nullptr);
	EXPECT_EQ(church->getType(), 111);
	CowardlyStimulusObjectManager manager;
	// Objects are collected before the bells are bound, since binding needs to know the church and
	// the crows. The check below confirms that it filled in the church's stroke callback.
	manager.collect(level.content);
	manager.bindChurchBells();
	ASSERT_TRUE(church->onBellStroke);

	std::vector<int> counts;
	church->onBellStrokeCount = [&](int count) { counts.push_back(count); };
	EXPECT_FALSE(church->isRinging());
	EXPECT_FALSE(church->isStimulating());
	// The nearby crow is in reach, but the church is not ringing yet, so the update must leave it
	// in state 2.
	manager.update(kFrame);
	EXPECT_EQ(level.find<Crow>("Crow10")->getCrowState(), 2) << "a waiting church frightens nobody";

	church->ringBells();
	EXPECT_TRUE(church->isStimulating());
	const engine::Vec2 top = church->getStimulusPosition();
	EXPECT_FLOAT_EQ(top.x, 0.0f);
	EXPECT_FLOAT_EQ(top.y, 15.0f);

	SkeletonAnimationBody* skeleton = church->findSkeletonAnimation("Church");
	ASSERT_NE(skeleton, nullptr);
	// Passes the first ding at 0.1 s. No manager update has run since the ringing began, so the
	// far crow can only have been lifted by the stroke itself.
	play(skeleton, 0.2f);
	EXPECT_EQ(counts, std::vector<int>({1}));
	EXPECT_EQ(level.started(SoundId::CHURCH_BELL), 1);
	EXPECT_EQ(level.find<Crow>("Crow11")->getCrowState(), 3) << "the first stroke lifts crows out of reach too";
	// Now at 0.8 s in total, past the hum at 0.3 s and the second ding at 0.6 s, yet the count
	// rises by just one.
	play(skeleton, 0.6f);
	EXPECT_EQ(counts, std::vector<int>({1, 2})) << "only ding events count";
	EXPECT_EQ(church->getStrokeCount(), 2);

	// Strokes keep counting while it waits; the bell still sounds.
	church->setWait();
	// With the bound callback removed, the bell sound has to come from the church itself. Bells is
	// then set on the skeleton directly, as the church is waiting, and 0.2 s of it brings the
	// third stroke.
	church->onBellStroke = nullptr;
	skeleton->setAnimation(0, "Bells", false);
	play(skeleton, 0.2f);
	EXPECT_EQ(counts.back(), 3);
	EXPECT_EQ(level.started(SoundId::CHURCH_BELL), 3);
}

TEST(ChurchTest, RingingFrightensTheCrowsWithinReachOfTheTowerTop)
{
	Level level(churchScene());
	auto* church = level.find<Church>("Church");
	CowardlyStimulusObjectManager manager;
	// The bells are deliberately left unbound here, so distance alone decides: the near crow is
	// frightened once and the far one stays in state 2.
	manager.collect(level.content);
	int frights = 0;
	level.find<Crow>("Crow10")->onFrightened = [&] { ++frights; };
	church->ringBells();
	manager.update(kFrame);
	EXPECT_EQ(frights, 1);
	EXPECT_EQ(level.find<Crow>("Crow11")->getCrowState(), 2);
}

TEST(ChurchTest, WithoutItsSkeletonTheChurchStaysQuiet)
{
	Level level(churchScene(false));
	auto* church = level.find<Church>("Church");
	ASSERT_NE(church, nullptr);
	// Ringing still marks the church as a stimulus, but with no animation there are no events, and
	// so no strokes.
	church->ringBells();
	EXPECT_TRUE(church->isStimulating());
	EXPECT_EQ(church->getStrokeCount(), 0);
}

namespace
{
SceneBuilder cowardScene(const std::string& animation, const std::string& properties)
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").bone("cowardBody", "root", 0.0f, 0.0f);
	skeleton.slot("body", "cowardBody", "body").region("body", "body", 16, 16);
	for (const char* name : {"Calmness2", "OnCoward2", "Coward2"})
		skeleton.animation(name, 0.5f);
	skeleton.write(resourceFolder() + "/world/animations/Hedgehog");

	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(2.0f, 1.0f), "AnimationCowardlyObject", 5, "Hedgehog");
	// Without properties the creature has no radius set and reports 0, which the loading test
	// relies on.
	if (!properties.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& image = scene.addImage(body, "", 1.0f, "HedgehogImage");
	SceneBuilder::setPart(image, "AnimationCowardlyObject", 5, "ImageAnimationCowardlyObject");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Hedgehog/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", animation);
	return scene;
}
} // namespace

TEST(AnimationCowardlyObjectTest, CalmCreatureCowersForGoodAfterItsFright)
{
	// Pairs the animation the creature starts with and the state expected from it. Both starting
	// states can be frightened and must end the same way.
	struct Case
	{
		const char* animation;
		int first;
	};
	for (const Case& c : {Case{"Calmness2", 1}, Case{"OnCoward2", 3}})
	{
		Level level(cowardScene(c.animation, "{\"CowardlyObject\": {\"Radius\": 1.5}}"));
		auto* coward = level.find<AnimationCowardlyObject>("Hedgehog");
		ASSERT_NE(coward, nullptr);
		EXPECT_EQ(coward->getType(), 229);
		EXPECT_EQ(coward->getCowardState(), c.first) << c.animation;
		EXPECT_FLOAT_EQ(coward->getRadius(), 1.5f);
		EXPECT_TRUE(coward->canBeFrightened());
		coward->frighten();
		EXPECT_EQ(coward->getCowardState(), 2);
		EXPECT_EQ(savedState(coward), member("state", 2));
		// 0.6 s outlasts the half-second fright animation. Its end moves the creature from state 2
		// to state 0, from which it can no longer be frightened.
		play(coward->findSkeletonAnimationByTypeName("ImageAnimationCowardlyObject"), 0.6f);
		EXPECT_EQ(coward->getCowardState(), 0) << c.animation;
		EXPECT_FALSE(coward->canBeFrightened());
	}
}

TEST(AnimationCowardlyObjectTest, SavedFrightLoadsAsCoweringAndBadStatesChangeNothing)
{
	Level level(cowardScene("Calmness2", ""));
	auto* coward = level.find<AnimationCowardlyObject>("Hedgehog");
	ASSERT_NE(coward, nullptr);
	EXPECT_FLOAT_EQ(coward->getRadius(), 0.0f);
	// A number outside the known states, a string and a null must each leave the starting state 1
	// untouched.
	for (const Json::Value& bad : {Json::Value(7), Json::Value("0"), Json::Value()})
	{
		loadState(coward, member("state", bad));
		EXPECT_EQ(coward->getCowardState(), 1);
	}
	// A fright saved halfway is not replayed: state 2 loads as 0, the state it would have ended
	// in. Loading 1 afterwards shows that a save can still bring the creature back out of
	// cowering.
	loadState(coward, member("state", 2));
	EXPECT_EQ(coward->getCowardState(), 0);
	loadState(coward, member("state", 1));
	EXPECT_EQ(coward->getCowardState(), 1);
}
