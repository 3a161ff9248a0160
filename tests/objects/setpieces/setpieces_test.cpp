#include "../ObjectTestSupport.h"

#include "app/state/StateFileStorage.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "objects/setpieces/Cannon.h"
#include "objects/setpieces/Home.h"
#include "objects/setpieces/Level1ChairIntro.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/setpieces/Lvl20MusicMachine.h"
#include "objects/setpieces/MusicMachine.h"
#include "objects/setpieces/Planet.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"

#include <cstdio>
#include <cstdlib>

using namespace objecttest;

namespace
{
using Events = std::vector<std::pair<std::string, std::pair<std::string, float>>>;

/// A skeleton with the animations (0.5 s each unless listed) and events (animation, name, time).
std::string writeEventSkeleton(const std::string& name, const std::vector<std::string>& animations,
                               const Events& events = {}, const std::vector<std::string>& bones = {})
{
	SkeletonBuilder skeleton;
	skeleton.bone("root");
	for (const std::string& bone : bones)
		skeleton.bone(bone, "root", 10.0f, 20.0f);
	skeleton.slot("body", "root", "body").region("body", "body", 16, 16);
	for (const std::string& animation : animations)
		skeleton.animation(animation, 0.5f);
	for (const auto& event : events)
		skeleton.event(event.first, event.second.first, event.second.second);
	skeleton.write(resourceFolder() + "/world/animations/" + name);
	return name + "/skeleton";
}

void writeParticles(const std::string& name)
{
	const std::string folder = resourceFolder() + "/particles";
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/" + name).c_str(), "w");
	ASSERT_NE(file, nullptr);
	std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	           "<key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>"
	           "<key>duration</key><real>0.5</real><key>emitterType</key><real>0</real></dict></plist>",
	           file);
	std::fclose(file);
}

/// An object body of the key with a skeleton image (named imageName) and particle images.
int addSetPiece(SceneBuilder& scene, const std::string& key, int id, const b2Vec2& at, const std::string& imageName,
                const std::string& skeletonFile, const std::vector<std::pair<std::string, std::string>>& particles = {},
                const std::string& imageTypeName = "Image")
{
	const int body = addObjectBody(scene, 0, at, key, id, key);
	scene.addBox(body, 0.5f, 0.5f)["filter-groupIndex"] = 1;
	if (!skeletonFile.empty())
	{
		Json::Value& image = scene.addImage(body, "", 3.0f, imageName);
		SceneBuilder::setPart(image, key, id, imageTypeName);
		SceneBuilder::setStringProperty(image, "AnimationFile", skeletonFile);
	}
	for (const auto& particle : particles)
	{
		writeParticles("burst.plist");
		Json::Value& image = scene.addImage(body, "", 4.0f, particle.first);
		SceneBuilder::setPart(image, key, id, particle.second);
		SceneBuilder::setStringProperty(image, "AnimationFile", "burst.plist");
	}
	return body;
}

/// Lets the node's animations, schedules and actions run for the given time.
void run(engine::Node* node, float seconds)
{
	node->resume();
	engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
	for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
		scheduler->update(1.0f / 60.0f);
}
} // namespace

// ---- Intro chair ----

SceneBuilder chairScene(bool withSkeleton = true)
{
	SceneBuilder scene;
	addSetPiece(scene, "Level1ChairIntro", 10, b2Vec2(0.0f, 0.0f), "imageChair",
	            withSkeleton ? writeEventSkeleton("Chair", {"EmptyChair", "Sit", "StandUp"},
	                                              {{"StandUp", {"creak", 0.1f}}, {"Sit", {"creak", 0.2f}},
	                                               {"Sit", {"Creak", 0.3f}}})
	                         : std::string());
	return scene;
}

TEST(SetPiecesTest, ChairCallsItsHookOnceWhenTheHeroHasStoodUp)
{
	Level level(chairScene());
	auto* chair = level.find<Level1ChairIntro>("Level1ChairIntro");
	ASSERT_NE(chair, nullptr);
	EXPECT_EQ(chair->getType(), 85);
	EXPECT_FALSE(chair->isStateSaved());
	ASSERT_NE(chair->getSkeleton(), nullptr);
	EXPECT_EQ(chair->getChairState(), 0);

	int stoodUp = 0;
	chair->onStoodUp = [&] { ++stoodUp; };
	chair->setSitting();
	run(chair->getSkeleton(), 1.2f);
	EXPECT_EQ(stoodUp, 0) << "sitting loops call nothing";
	EXPECT_EQ(level.started("CHAIR_CREAK"), 2) << "one creak per loop, the capitalised event is not one";

	chair->setStandUp();
	run(chair->getSkeleton(), 1.5f);
	EXPECT_EQ(stoodUp, 1);
	EXPECT_EQ(chair->getChairState(), 2);
	EXPECT_EQ(level.started("CHAIR_CREAK"), 3);

	chair->setStandUp();
	chair->setEmpty();
	run(chair->getSkeleton(), 1.5f);
	EXPECT_EQ(stoodUp, 1) << "an empty chair's loops do not call the hook";
	EXPECT_EQ(chair->getChairState(), 0);

	chair->onStoodUp = nullptr;
	chair->setStandUp();
	run(chair->getSkeleton(), 1.0f);
	EXPECT_EQ(chair->getChairState(), 2);
}

TEST(SetPiecesTest, ChairWithoutItsSkeletonIsInert)
{
	Level level(chairScene(false));
	auto* chair = level.find<Level1ChairIntro>("Level1ChairIntro");
	ASSERT_NE(chair, nullptr);
	EXPECT_EQ(chair->getSkeleton(), nullptr);
	chair->setStandUp();
	EXPECT_EQ(chair->getChairState(), 2);
}
