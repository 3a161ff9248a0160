/*
 * Checks grass that bends when touched and a floodlight that swings and breaks, both driven
 * through short generated skeletons. Each scene function writes a skeleton and returns a scene
 * that names it, then the test calls the object directly and uses play to carry the current
 * animation to its end. State changes at an animation's end therefore happen inside play, not in
 * the world step. Saved state goes through the JSON member "State".
 */
#include "../ObjectTestSupport.h"

#include "media/sound/SoundIds.h"
#include "objects/scenery/AnimatedGrass.h"
#include "objects/scenery/Floodlight.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

void play(SkeletonAnimationBody* skeleton, float seconds)
{
	// The animations here last 0.5 s, so the 0.55 s and 0.6 s the tests ask for pass one end
	// without reaching a second.
	for (float t = 0.0f; t < seconds; t += kFrame)
		skeleton->update(kFrame);
}

/// A tuft at the origin whose main body is turned by angle; its skeleton holds "bushA_" and "fern".
SceneBuilder grassScene(const std::string& animation, float angle = 0.0f)
{
	// Two naming styles share the skeleton: "bushA_Wait" leaves the prefix "bushA_" for the Left
	// and Right animations, while "fern" has the three endings added to it directly.
	writeSkeleton("Grass", {"bushA_Left", "bushA_Right", "bushA_Wait", "fernLeft", "fernRight", "fernWait"}, 0.5f);
	SceneBuilder scene;
	addFloor(scene, true, 1, b2Vec2(0.0f, -1.0f));
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "AnimatedGrass", 3, "Grass");
	SceneBuilder::setFloat(scene.body(body), "angle", angle);
	setFixturePart(scene.addBox(body, 0.5f, 0.5f), "AnimatedGrass", 3, "Main");
	Json::Value& image = scene.addImage(body, "", 1.0f, "grass");
	SceneBuilder::setPart(image, "AnimatedGrass", 3, "Image");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Grass/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", animation);
	return scene;
}

b2Body* probe(PhysicsWorld* physics, float x, float y)
{
	b2BodyDef def;
	def.type = b2_dynamicBody;
	def.position.Set(x, y);
	return physics->CreateBody(&def);
}
} // namespace

TEST(AnimatedGrassTest, BendsAwayFromTheSideItIsTouchedFromAndOnlyWhileStill)
{
	struct Case
	{
		float angle;
		float x;
		int bend;
	};
	// Left when the toucher is on the side the grass's x axis points to; level with it: right.
	for (const Case& c : {Case{0.0f, 1.0f, 1}, Case{0.0f, -1.0f, 2}, Case{0.0f, 0.0f, 2}, Case{3.1415927f, 1.0f, 2}})
	{
		Level level(grassScene("bushA_Wait", c.angle));
		auto* grass = level.find<AnimatedGrass>("Grass");
		ASSERT_NE(grass, nullptr);
		EXPECT_EQ(grass->getType(), 1);
		EXPECT_EQ(grass->getWaitName(), "bushA_Wait");
		// The probe has no fixture and is not stepped; its position alone decides the side, and
		// the second body may be null.
		EXPECT_TRUE(grass->onCollision(probe(level.physics(), c.x, 0.3f), nullptr));
		EXPECT_EQ(grass->getGrassState(), c.bend) << c.angle << " " << c.x;
		EXPECT_EQ(level.started(SoundId::GRASS_FLAP), 1);

		EXPECT_TRUE(grass->onCollision(probe(level.physics(), -c.x, 0.3f), nullptr));
		EXPECT_EQ(grass->getGrassState(), c.bend) << "a second touch while bending does nothing";
		EXPECT_EQ(level.started(SoundId::GRASS_FLAP), 1);
		// The 0.5 s bend ends within this time, and state 0 means the grass can be bent again.
		play(grass->findSkeletonAnimation("grass"), 0.6f);
		EXPECT_EQ(grass->getGrassState(), 0);
	}
}

TEST(AnimatedGrassTest, AShortAnimationNameIsTheWholePrefix)
{
	Level level(grassScene("fern"));
	auto* grass = level.find<AnimatedGrass>("Grass");
	ASSERT_NE(grass, nullptr);
	EXPECT_EQ(grass->getWaitName(), "fernWait");
}

namespace
{
SceneBuilder floodlightScene()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").bone("lantern", "root", 0.0f, 64.0f);
	skeleton.slot("lamp", "lantern", "lamp").region("lamp", "lamp", 16, 16);
	// Counted from zero, the places in this list agree with the state numbers checked below:
	// LeftToWait is 0, the two waits are 2 and 3, Right is 7, Breaking is 8 and Broken is 9.
	for (const char* name : {"LeftToWait", "RightToWait", "Wait1", "Wait2", "WaitToRight", "WaitToLeft", "Left",
	                         "Right", "Breaking", "Broken"})
		skeleton.animation(name, 0.5f);
	skeleton.write(resourceFolder() + "/world/animations/Floodlight");
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Floodlight", 4, "Floodlight");
	scene.addBox(body, 0.5f, 1.0f)["isSensor"] = true;
	Json::Value& image = scene.addImage(body, "", 1.0f, "Floodlight");
	SceneBuilder::setPart(image, "Floodlight", 4, "Image");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Floodlight/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Wait1");
	return scene;
}
} // namespace

TEST(FloodlightTest, SwingsArriveBeforeTheirHooksAndReturnToAWaitingPose)
{
	Level level(floodlightScene());
	auto* light = level.find<Floodlight>("Floodlight");
	ASSERT_NE(light, nullptr);
	EXPECT_EQ(light->getType(), 152);
	const int start = light->getFloodlightState();
	// Either waiting pose is accepted at the start and after a return swing, so the test does not
	// depend on which one is taken.
	EXPECT_TRUE(start == 2 || start == 3);
	SkeletonAnimationBody* skeleton = light->findSkeletonAnimation("Floodlight");
	ASSERT_NE(skeleton, nullptr);

	// The hook sends it straight back: the arrival pose was set before the hook ran.
	light->onTurnedLeft = [light] { light->setLeftToWait(); };
	light->setWaitToLeft();
	play(skeleton, 0.55f);
	EXPECT_EQ(light->getFloodlightState(), 0);
	play(skeleton, 0.55f);
	EXPECT_TRUE(light->getFloodlightState() == 2 || light->getFloodlightState() == 3);

	// Without a hook the swing only changes the pose.
	light->setWaitToRight();
	play(skeleton, 0.55f);
	EXPECT_EQ(light->getFloodlightState(), 7);
	EXPECT_EQ(savedState(light), member("State", 7));
}

TEST(FloodlightTest, BreaksForGoodWithSparksAndComesBackBrokenWithoutThem)
{
	Level level(floodlightScene());
	auto* light = level.find<Floodlight>("Floodlight");
	ASSERT_NE(light, nullptr);
	loadState(light, member("State", 6));
	EXPECT_EQ(light->getFloodlightState(), 6);
	// A number beyond the known states and a value of the wrong type both leave the current state
	// as it was.
	for (const Json::Value& ignored : {Json::Value(12), Json::Value("Left")})
	{
		loadState(light, member("State", ignored));
		EXPECT_EQ(light->getFloodlightState(), 6);
	}
	// A lamp saved broken, or breaking, is broken again after the load, and throws no sparks.
	for (int broken : {8, 9})
	{
		loadState(light, member("State", broken));
		EXPECT_EQ(light->getFloodlightState(), broken);
	}
	EXPECT_EQ(level.started(SoundId::ELECTRIC_SPARCLES), 0);
	// Loading an unbroken state first makes the 8 below come from breakDown and not from the load
	// before it.
	loadState(light, member("State", 6));
	light->breakDown();
	EXPECT_EQ(light->getFloodlightState(), 8);
	EXPECT_EQ(level.started(SoundId::ELECTRIC_SPARCLES), 1);
	play(light->findSkeletonAnimation("Floodlight"), 0.55f);
	EXPECT_EQ(light->getFloodlightState(), 9);
	// A second full animation length shows that 9 is an end state, which does not lead back to a
	// wait.
	play(light->findSkeletonAnimation("Floodlight"), 0.55f);
	EXPECT_EQ(light->getFloodlightState(), 9);
}
