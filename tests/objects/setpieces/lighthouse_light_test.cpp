/*
 * Plays the opening of a lighthouse from its generated skeleton, then switches on the lamp above
 * it and restores the lamp from a checkpoint. The two are separate objects, and the test moves
 * from one to the other through the birth hook's count. Skeletons are advanced by hand, so states
 * reached at an animation's end need a call to run.
 */
#include "../ObjectTestSupport.h"

#include "app/state/StateFileStorage.h"
#include "objects/lights/LanternLight.h"
#include "objects/setpieces/Lighthouse.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
void run(SkeletonAnimationBody* skeleton, float seconds)
{
	for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
		skeleton->update(1.0f / 60.0f);
}

/// The generated lighthouse standing as the dry tree, and the lamp at its top.
SceneBuilder lighthouseScene()
{
	SceneBuilder scene;
	const int tower = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Lighthouse", 30, "Lighthouse");
	scene.addBox(tower, 1.0f, 3.0f)["isSensor"] = true;
	Json::Value& picture = scene.addImage(tower, "", 6.0f, "Lighthouse");
	SceneBuilder::setPart(picture, "Lighthouse", 30, "Lighthouse");
	// This path leads to the skeleton made by the build, whereas the lamp below uses a small one
	// written by the test.
	SceneBuilder::setStringProperty(picture, "AnimationFile", "setpieces/Lighthouse/skeleton");
	SceneBuilder::setStringProperty(picture, "AnimationName", "Tree");

	const int lamp = addObjectBody(scene, 0, b2Vec2(0.0f, 6.0f), "LanternLight", 20, "LighthouseLanternLight");
	scene.addBox(lamp, 0.2f, 0.2f)["isSensor"] = true;
	Json::Value& light = scene.addImage(lamp, "", 1.0f, "LanternLight");
	SceneBuilder::setPart(light, "LanternLight", 20, "LanternLight");
	SceneBuilder::setStringProperty(light, "AnimationFile", writeSkeleton("LighthouseLamp", {"On", "Off", "Blink"}));
	return scene;
}
} // namespace

TEST(LighthouseLightTest, TheLighthouseRisesFromTheTreeAndItsLampComesBackLitFromTheCheckpoint)
{
	Level level(lighthouseScene());
	auto* lighthouse = level.find<Lighthouse>("Lighthouse");
	auto* lamp = level.find<LanternLight>("LighthouseLanternLight");
	ASSERT_NE(lighthouse, nullptr);
	ASSERT_NE(lamp, nullptr);
	ASSERT_NE(lighthouse->getSkeleton(), nullptr) << "the generated lighthouse skeleton is found";
	lighthouse->setTree();
	EXPECT_EQ(lighthouse->getLighthouseState(), 2);
	EXPECT_FALSE(lamp->isLightOn());

	int born = 0;
	lighthouse->onBirthFinished = [&] { ++born; };
	lighthouse->setBirth();
	// Twelve seconds must outlast the generated birth; the count of exactly 1 also shows that the
	// hook is not called again while the lighthouse works.
	run(lighthouse->getSkeleton(), 12.0f);
	ASSERT_EQ(born, 1) << "the generated birth ends";
	EXPECT_EQ(lighthouse->getLighthouseState(), 3);

	lamp->start();
	// start does not have to light the lamp at once, so its skeleton runs for a second before the
	// state is checked.
	run(lamp->findSkeletonAnimation("LanternLight"), 1.0f);
	ASSERT_EQ(lamp->getState(), 1);

	StateFileStorage checkpoint(lamp);
	checkpoint.addObject(lamp);
	checkpoint.save();
	// Switching off after the save makes the lit state below come from the file.
	lamp->setOff();
	run(lamp->findSkeletonAnimation("LanternLight"), 1.0f);
	EXPECT_FALSE(lamp->isLightOn());
	ASSERT_TRUE(checkpoint.load());
	// The state is checked without another run, so the load itself must put the lamp back on.
	EXPECT_EQ(lamp->getState(), 1);
	EXPECT_TRUE(lamp->isLightOn());
	checkpoint.removeFile();
}
