/*
 * Builds world objects from a Box2D body and image records, then checks the display node each
 * image turns into: a sprite, a render texture, a skeleton animation or a particle emitter. Nearly
 * all tests take the same path: add the body, add the image, call init, then createView, and look
 * the node up to compare its scale, position or settings. Positions are expected in points, 20 to
 * the metre. Nodes register with the shared EntityManager, so the fixture destroys that instance
 * before and after each test to keep counts and passes independent.
 */
#include "../WorldTestSupport.h"

#include "content/format/b2dJsonImage.h"
#include "engine/files/FileUtils.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "support/SkeletonBuilder.h"
#include "world/display/ParticlesBody.h"
#include "world/display/RenderTextureBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/objects/DefaultWorldObject.h"
#include "app/state/ObjectState.h"
#include "world/physics/FixedTimeInterpolationTest.h"
#include "world/properties/AnimationParams.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/ImageProperties.h"
#include "world/properties/SpriteParams.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>
#include <json/reader.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace worldtest;

namespace displaybodytest
{
/// A picture of the given size in the test's temporary folder.
std::string writePicture(int width, int height)
{
	// The size is part of the name, so pictures of different sizes do not overwrite each other,
	// while tests asking for the same size share one path.
	const std::string path =
		::testing::TempDir() + "/display_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
	// Four bytes per pixel, all 200, which is why the row stride passed to the writer is width *
	// 4.
	std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
	stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
	return path;
}

struct DisplayFixture : ::testing::Test
{
	// No gravity, so a body moves only when a test gives it a velocity or a transform.
	std::unique_ptr<PhysicsWorld> world = makeWorld(b2Vec2(0.0f, 0.0f));
	// The objects receive raw pointers to these images. Holding each one by unique_ptr keeps its
	// address fixed when the vector grows, and the fixture outlives the objects local to a test.
	std::vector<std::unique_ptr<b2dJsonImage>> images;

	void SetUp() override { EntityManager::destroyInstance(); }
	void TearDown() override { EntityManager::destroyInstance(); }

	// The body may be null, which one test uses on purpose. The render order of 3 comes back as
	// the sprite's local z order.
	b2dJsonImage* image(b2Body* body, const std::string& file, float scale, bool flip = false)
	{
		auto img = std::make_unique<b2dJsonImage>();
		img->name = "picture";
		img->file = file;
		img->body = body;
		img->scale = scale;
		img->flip = flip;
		img->renderOrder = 3.0f;
		images.push_back(std::move(img));
		return images.back().get();
	}

	// Returns a new record for the caller to pass straight to addImage; the tests never delete one
	// themselves.
	static ImageProperties* imageRecord(const std::string& typeName = "MainImage", const std::string& custom = "",
	                                    bool editOnly = false, const std::string& animation = "")
	{
		return new ImageProperties("picture", "Prop", typeName, custom, 0, 1, animation, "", 1.0f, editOnly);
	}
};

TEST_F(DisplayFixture, SpriteIsAsHighAsItsScaleInMetres)
{
	const std::string file = writePicture(64, 256);
	for (bool flip : {false, true})
	{
		DefaultWorldObject object;
		b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(1.0f, 2.0f));
		object.addBody(body, nullptr);
		object.addImage(image(body, file, 2.0f, flip), imageRecord());
		ASSERT_TRUE(object.init());
		ASSERT_TRUE(object.createView());
		SpriteBodyImage* sprite = object.findSpriteByBody(body);
		ASSERT_NE(sprite, nullptr);
		EXPECT_EQ(object.getMainNode(), sprite);
		// Named after its animation file, which a plain picture has not.
		EXPECT_EQ(sprite->getName(), "");
		// The scale is the height in metres: 2 m is 40 points, and 40 / 256 pixels gives 0.15625.
		// The picture's width plays no part, and a flip only changes the sign of the x scale.
		EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.15625f);
		EXPECT_FLOAT_EQ(sprite->getScaleX(), flip ? -0.15625f : 0.15625f);
		EXPECT_EQ(sprite->getLocalZOrder(), 3);
		EXPECT_TRUE(EntityManager::getInstance()->contains(sprite));
	}
}

TEST_F(DisplayFixture, SpriteFollowsTheBlendedPose)
{
	const std::string file = writePicture(64, 256);
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(1.0f, 2.0f));
	object.addBody(body, nullptr);
	object.addImage(image(body, file, 2.0f), imageRecord());
	object.init();
	object.createView();
	SpriteBodyImage* sprite = object.findSprite("picture");
	ASSERT_NE(sprite, nullptr);

	body->SetLinearVelocity(b2Vec2(4.0f, 0.0f));
	body->SetAngularVelocity(2.0f);
	FixedTimeInterpolationTest driver(EntityManager::getInstance(), world.get(), 4);
	driver.init();
	// The driver runs 4 steps a second, so this makes exactly one step. At 4 m/s that carries the
	// body from x = 1 to x = 2; the next update adds half a step of time, blending to 1.5 m, or 30
	// points.
	driver.update(0.25f, 0);
	driver.update(0.125f, 0); // halfway between the last two steps
	const BodyUserData* data = BodyUserData::of(body);
	EXPECT_FLOAT_EQ(data->renderedX, (1.0f + body->GetPosition().x) * 0.5f);
	EXPECT_NEAR(sprite->getPositionX(), data->renderedX * 20.0f, 1e-3f);
	EXPECT_NEAR(sprite->getPositionY(), data->renderedY * 20.0f, 1e-3f);
	// Degrees, clockwise.
	EXPECT_NEAR(sprite->getRotation(), -data->renderedAngle * 57.29578f, 1e-3f);
	// Guards the rotation check above: with an angle of zero, a wrong sign would go unnoticed.
	EXPECT_GT(data->renderedAngle, 0.0f);

	bool overridden = false;
	// An override replaces the normal following. The body takes another step below, but since this
	// callback moves nothing, the sprite has to stay exactly where it was.
	sprite->followOverride = [&](float) { overridden = true; };
	const float x = sprite->getPositionX();
	driver.update(0.25f, 0);
	EXPECT_TRUE(overridden);
	EXPECT_EQ(sprite->getPositionX(), x);
}

TEST_F(DisplayFixture, ImagesThatMakeNoNode)
{
	const std::string file = writePicture(16, 16);
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	object.addBody(body, nullptr);
	// Four separate reasons for getting no node, in order: an edit-only record, a missing picture
	// file, an unknown animation name and an image without a body. None of them makes createView
	// fail.
	object.addImage(image(body, file, 1.0f), imageRecord("MainImage", "", /*editOnly*/ true));
	object.addImage(image(body, "/no/such/picture.png", 1.0f), imageRecord());
	object.addImage(image(body, file, 1.0f), imageRecord("Other", "", false, "no_such_animation"));
	object.addImage(image(nullptr, file, 1.0f), imageRecord());
	object.init();
	EXPECT_TRUE(object.createView());
	EXPECT_TRUE(object.getSprites().empty());
	EXPECT_EQ(object.getMainNode(), nullptr);
	// An object without a main node saves no visibility and ignores it on loading.
	std::unique_ptr<ObjectState> state(object.save());
	EXPECT_FALSE(state->getState().isMember("isVisibleNode"));
	EXPECT_TRUE(object.load(state.get()));
}

TEST_F(DisplayFixture, BlendFuncAndVisibilityState)
{
	const std::string file = writePicture(16, 16);
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	object.addBody(body, nullptr);
	object.addImage(image(body, file, 1.0f),
	                imageRecord("MainImage", R"({"BlendFunc":{"Src":"GL_SRC_ALPHA","Dst":"GL_NOPE"}})"));
	object.init();
	object.createView();
	SpriteBodyImage* sprite = object.getMainSprite() ? object.getMainSprite() : object.findSprite("picture");
	ASSERT_NE(sprite, nullptr);
	// Source and destination are resolved separately. The known name gives GL_SRC_ALPHA, 0x0302,
	// while the unknown one falls back to the default GL_ONE_MINUS_SRC_ALPHA, 0x0303, without
	// spoiling the other.
	EXPECT_EQ(sprite->getBlendFunc().src, 0x0302u);
	EXPECT_EQ(sprite->getBlendFunc().dst, 0x0303u);

	sprite->setVisible(false);
	std::unique_ptr<ObjectState> state(object.save());
	EXPECT_FALSE(state->getState()["isVisibleNode"].asBool());
	// Shown again after saving, so that only the load can be what hides it.
	sprite->setVisible(true);
	object.load(state.get());
	EXPECT_FALSE(sprite->isVisible());

	// A corrupt record changes nothing.
	for (const char* text : {R"({"isVisibleNode": "no"})", R"({"isVisibleNode": {}})", R"([false])"})
	{
		Json::Value value;
		ASSERT_TRUE(Json::Reader().parse(text, value));
		sprite->setVisible(true);
		ObjectState corrupt(value, &object.getStateKey());
		EXPECT_TRUE(object.load(&corrupt));
		EXPECT_TRUE(sprite->isVisible());
	}
}

TEST_F(DisplayFixture, MalformedImageSettingsKeepTheDefaults)
{
	const std::string file = writePicture(16, 16);
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	object.addBody(body, nullptr);
	// Both settings have the wrong JSON type, a number and an array where objects belong. The
	// defaults must survive: GL_ONE for the source, GL_ONE_MINUS_SRC_ALPHA for the destination,
	// and no texture repeat.
	object.addImage(image(body, file, 1.0f), imageRecord("MainImage", R"({"BlendFunc": 5, "TextureParams": []})"));
	object.init();
	object.createView();
	SpriteBodyImage* sprite = object.findSprite("picture");
	ASSERT_NE(sprite, nullptr);
	EXPECT_EQ(sprite->getBlendFunc().src, 0x0001u);
	EXPECT_EQ(sprite->getBlendFunc().dst, 0x0303u);
	EXPECT_FALSE(sprite->getParams()->repeat);
}

TEST_F(DisplayFixture, DestroyedNodesLeaveTheInterpolationPass)
{
	const std::string file = writePicture(16, 16);
	// Held by pointer so that the object can be destroyed in the middle of the test, while the
	// EntityManager lives on.
	auto object = std::make_unique<DefaultWorldObject>();
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	object->addBody(body, nullptr);
	object->addImage(image(body, file, 1.0f), imageRecord());
	object->init();
	object->createView();
	EXPECT_EQ(EntityManager::getInstance()->getEntityCount(), 1u);
	object.reset();
	EXPECT_EQ(EntityManager::getInstance()->getEntityCount(), 0u);
	// A node still registered here would be reached after its deletion, so the pass must run with
	// nothing left in it.
	EntityManager::getInstance()->interpolateAll(0.5f);
}

TEST(DefaultWorldObjectTypes, TypeIdFromTypeName)
{
	// The lookup is case-sensitive: "Road" and "road" are two different types.
	EXPECT_EQ(DefaultWorldObject::typeIdForName("Road"), 39);
	EXPECT_EQ(DefaultWorldObject::typeIdForName("road"), 68);
	EXPECT_EQ(DefaultWorldObject::typeIdForName("Grass"), 18);

	DefaultWorldObject hill;
	auto* record = new BodyProperties("h", "Hill", "MainBody", "", 0, 1, false, false, "", "", "", "");
	auto world = makeWorld();
	hill.addBody(makeBox(world.get(), b2_staticBody, b2Vec2_zero), record);
	// One record serves both as the body's properties and as the object's main properties; init
	// then derives the type from its "Hill" name.
	hill.setMainProperties(record);
	hill.init();
	EXPECT_EQ(hill.getType(), 21);
}

TEST_F(DisplayFixture, RenderTextureWithoutItsPictureMakesNoNode)
{
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	object.addBody(body, nullptr);
	object.addImage(image(body, "/no/such/canvas.png", 1.0f), imageRecord("RenderTexture"));
	object.init();
	EXPECT_TRUE(object.createView());
	EXPECT_TRUE(object.getRenderTextures().empty());
	EXPECT_EQ(object.findRenderTextureByBody(body), nullptr);
	// Not only is no canvas listed, nothing was left registered for the interpolation pass either.
	EXPECT_EQ(EntityManager::getInstance()->getEntityCount(), 0u);
}

TEST_F(DisplayFixture, RenderTextureTakesThePicturesBox)
{
	const std::string file = writePicture(64, 256);
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(2.0f, 1.0f));
	object.addBody(body, nullptr);
	object.addImage(image(body, file, 2.0f), imageRecord("RenderTexture"));
	object.init();
	object.createView();
	RenderTextureBody* canvas = object.findRenderTextureByBody(body);
	ASSERT_NE(canvas, nullptr);
	EXPECT_EQ(object.getMainNode(), canvas);
	// The height is again 2 m, or 40 points, and the width keeps the picture's proportions: 40 *
	// 64 / 256 = 10.
	EXPECT_FLOAT_EQ(canvas->getBoundingBox().size.height, 40.0f);
	EXPECT_FLOAT_EQ(canvas->getBoundingBox().size.width, 10.0f);
	EXPECT_NEAR(canvas->getPositionX(), 40.0f, 1e-3f);
	EXPECT_NEAR(canvas->getPositionY(), 20.0f, 1e-3f);
	EXPECT_TRUE(EntityManager::getInstance()->contains(canvas));
}

/// A skeleton whose "walk" moves the root bone and whose "wave" does not, under a search path
/// the way levels keep them ("world/animations/<name>/skeleton").
std::string writeSkeleton()
{
	const std::string root = SkeletonBuilder::makeTempFolder();
	SkeletonBuilder builder;
	builder.bone("root").bone("arm", "root", 0.0f, 10.0f, 0.0f, 20.0f);
	builder.slot("arm", "arm", "arm").region("arm", "arm", 8, 8);
	// The walk shifts the root by 50 units over one second, while the wave only turns the arm. The
	// two tests below rely on this difference to see root motion cancelled in one case and left
	// alone in the other.
	builder.animation("walk", 1.0f).translateKey("walk", "root", 0.0f, 0.0f, 0.0f).translateKey("walk", "root", 1.0f,
	                                                                                             50.0f, 0.0f);
	builder.animation("wave", 1.0f).rotateKey("wave", "arm", 0.0f, 0.0f).rotateKey("wave", "arm", 1.0f, 90.0f);
	builder.write(root + "/world/animations/Walker");
	engine::FileUtils::getInstance()->addSearchPath(root, true);
	return root;
}

TEST_F(DisplayFixture, SkeletonStaysOnItsBodyWhileTheRootMoves)
{
	writeSkeleton();
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(1.0f, 1.0f));
	object.addBody(body, nullptr);
	auto* record = new ImageProperties("walker", "Prop", "MainImage", R"({"LocalDisplacement":[0.5, 0]})", 0, 1,
	                                   "Walker/skeleton", "walk", 1.0f, false);
	object.addImage(image(body, "", 1.0f), record);
	object.init();
	object.createView();
	ASSERT_EQ(object.getSkeletonAnimations().size(), 1u);
	SkeletonAnimationBody* node = object.findSkeletonAnimationByBody(body);
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(object.getMainNode(), node);
	EXPECT_EQ(node->getName(), "Walker/skeleton");
	EXPECT_EQ(node->getAnimationName(), "walk");
	EXPECT_EQ(object.findSkeletonAnimationByTypeName("MainImage"), node);
	EXPECT_EQ(node->getOwnerObject(), &object);
	// On the body plus its displacement, in points.
	EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
	EXPECT_NEAR(node->getPositionY(), 20.0f, 1e-3f);

	node->update(0.5f);
	skeleton::Bone* rootBone = node->getSkeleton()->getRootBone();
	EXPECT_TRUE(node->isRootMotionCancelled());
	// Halfway through the walk the keys put the root at 25. It is held at 0 because the body
	// already moves the character, and both together would move it twice.
	EXPECT_FLOAT_EQ(rootBone->getX(), 0.0f);

	// Switched off, the animation moves the character and the body no longer places it.
	node->setFollowsBody(false);
	node->update(0.25f);
	EXPECT_GT(rootBone->getX(), 1.0f);
	body->SetTransform(b2Vec2(5.0f, 5.0f), 0.0f);
	// SetTransform moves the body outside the stepping driver, so its interpolation data is reset
	// to the new pose first. A node still following would then jump away from x = 30.
	resetBodyInterpolation(BodyUserData::of(body));
	node->interpolationUpdate(1.0f);
	EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
}

TEST_F(DisplayFixture, AnimationWithoutRootMotionPlaysUnchanged)
{
	writeSkeleton();
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	object.addBody(body, nullptr);
	object.addImage(image(body, "", 1.0f),
	                new ImageProperties("w", "Prop", "MainImage", "", 0, 1, "Walker/skeleton", "wave", 1.0f, false));
	object.init();
	object.createView();
	SkeletonAnimationBody* node = object.findSkeletonAnimation("w");
	ASSERT_NE(node, nullptr);
	node->update(0.5f);
	EXPECT_FALSE(node->isRootMotionCancelled());
	EXPECT_NEAR(node->getSkeleton()->getRootBone()->getX(), 0.0f, 1e-5f);
}

/// A small emitter under "particles/" of a fresh search path.
void writeParticles(const std::string& name)
{
	const std::string root = SkeletonBuilder::makeTempFolder();
	// Every value is written as a real, the whole numbers included.
	auto entry = [](const std::string& key, const std::string& value) {
		return "<key>" + key + "</key><real>" + value + "</real>";
	};
	const std::string text =
		"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entry("maxParticles", "20") +
		entry("particleLifespan", "1") + entry("duration", "-1") + entry("emitterType", "0") +
		entry("speed", "100") + entry("startParticleSize", "8") + entry("finishParticleSize", "2") +
		entry("startColorAlpha", "1") + "</dict></plist>";
	const std::string folder = root + "/particles";
	// A failed ASSERT returns from the function it stands in, so this helper has to be void. It
	// ends only the helper, not the test that called it.
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/" + name).c_str(), "w");
	ASSERT_NE(file, nullptr);
	std::fputs(text.c_str(), file);
	std::fclose(file);
	engine::FileUtils::getInstance()->addSearchPath(root, true);
}

TEST_F(DisplayFixture, ParticlesTakeTheirSettingsFromTheImage)
{
	writeParticles("sparks.plist");
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(1.0f, 0.0f));
	object.addBody(body, nullptr);
	object.addImage(image(body, "", 1.0f),
	                new ImageProperties("sparks", "Prop", "Sparks",
	                                    R"({"PositionType":"Grouped","SpeedDelimiter":2,"Rotation":false,)"
	                                    R"("CullingRect":{"LeftBottom":[-1,-1],"RightTop":[1,2]}})",
	                                    0, 1, "sparks.plist", "On", 0.5f, false));
	object.init();
	object.createView();
	ParticlesBody* node = object.findParticlesByBodyAndType(body, "Sparks");
	ASSERT_NE(node, nullptr);
	EXPECT_EQ(object.getMainNode(), node);
	EXPECT_EQ(node->getPositionType(), engine::ParticleSystem::PositionType::GROUPED);
	// The emitter file's speed of 100 is divided by the SpeedDelimiter of 2.
	EXPECT_FLOAT_EQ(node->getSpeed(), 50.0f);
	EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
	// The culling box grows with how far the scale is from 1.
	EXPECT_FLOAT_EQ(node->getCullingScale(), 1.5f);
	EXPECT_TRUE(node->usesCulling());
	// From -1 to 1 is 2 m, or 40 points, times 1.5 gives 60. The height runs from -1 to 2, so 3 m
	// becomes 60 points and then 90.
	EXPECT_FLOAT_EQ(node->getCullingRect().size.width, 60.0f);
	EXPECT_FLOAT_EQ(node->getCullingRect().size.height, 90.0f);
	EXPECT_FALSE(node->getParams()->followRotation);
	EXPECT_TRUE(EntityManager::getInstance()->contains(node));

	// Follows position only.
	body->SetTransform(b2Vec2(2.0f, 3.0f), 1.0f);
	resetBodyInterpolation(BodyUserData::of(body));
	node->interpolationUpdate(1.0f);
	EXPECT_NEAR(node->getPositionX(), 40.0f, 1e-3f);
	EXPECT_NEAR(node->getPositionY(), 60.0f, 1e-3f);
	EXPECT_EQ(node->getRotation(), 0.0f);

	// Switching the object off takes its particles out of the passes and out of sight.
	object.disableProcessing("1", 0.0f);
	EXPECT_FALSE(node->isVisible());
	EXPECT_FALSE(EntityManager::getInstance()->contains(node));
	// Enabling with the same key undoes both effects: the node is shown and registered again.
	object.enableProcessing("1", 0.0f);
	EXPECT_TRUE(node->isVisible());
	EXPECT_TRUE(EntityManager::getInstance()->contains(node));
}

TEST_F(DisplayFixture, ParticlesWithCullingOffAreAlwaysDrawn)
{
	writeParticles("smoke.plist");
	DefaultWorldObject object;
	b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
	object.addBody(body, nullptr);
	object.addImage(image(body, "", 1.0f),
	                new ImageProperties("smoke", "Prop", "Smoke",
	                                    R"({"CullingRect":{"LeftBottom":[0,0],"RightTop":[1,1],"UseCulling":false}})",
	                                    0, 1, "smoke.plist", "", 1.0f, false));
	object.init();
	object.createView();
	ParticlesBody* node = object.findParticles("smoke");
	ASSERT_NE(node, nullptr);
	// The rectangle itself is valid, so it is the UseCulling flag alone that turns culling off.
	// The node must already count as visible before any drawing has taken place.
	EXPECT_FALSE(node->usesCulling());
	EXPECT_TRUE(node->wasLastVisible());
	// The settings name no position type, so this is the default.
	EXPECT_EQ(node->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
}

TEST_F(DisplayFixture, MalformedCullingRectDoesNotStopTheParticles)
{
	writeParticles("dust.plist");
	// First a number in place of the whole rectangle, then a rectangle whose corners are wrong:
	// one holds a string and an object instead of numbers, the other is not an array.
	for (const char* custom : {R"({"CullingRect": 5})", R"({"CullingRect": {"LeftBottom": ["a", {}], "RightTop": 3}})"})
	{
		SCOPED_TRACE(custom);
		DefaultWorldObject object;
		b2Body* body = makeBox(world.get(), b2_dynamicBody, b2Vec2(0.0f, 0.0f));
		object.addBody(body, nullptr);
		object.addImage(image(body, "", 1.0f),
		                new ImageProperties("dust", "Prop", "Dust", custom, 0, 1, "dust.plist", "", 1.0f, false));
		object.init();
		object.createView();
		ParticlesBody* node = object.findParticles("dust");
		ASSERT_NE(node, nullptr);
		// The unreadable corners leave an empty rectangle, yet the emitter node is still made.
		EXPECT_FLOAT_EQ(node->getCullingRect().size.width, 0.0f);
	}
}
} // namespace displaybodytest
