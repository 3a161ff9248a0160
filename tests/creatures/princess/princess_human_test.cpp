/*
 * Checks two skeleton-driven props, the human princess and her fog: the state they start in, the
 * clips they play, and the callbacks and sounds their clip events set off. One scene builder
 * serves both, taking the type, image name, skeleton and starting state text. Tests then set a
 * state and advance the skeleton alone, without stepping the level.
 */
#include "../CreatureTestSupport.h"

#include "creatures/princess/PrincessFog.h"
#include "creatures/princess/PrincessHuman.h"
#include "media/sound/SoundIds.h"

using namespace creaturetest;

namespace
{
std::string humanSkeleton()
{
	// Static, so it is written once for the run. The event times matter below: 40 frames, about
	// 0.67 s, pass every event and the end of any 0.5 s clip here.
	static const std::string file = writeCreatureSkeleton(
		"TestPrincessHuman", {},
		{{"Lie", {1.0f, {}}},
		 {"Falling", {0.5f, {{"SOUND_PRINCESS_FALL", 0.05f}, {"landing", 0.4f}}}},
		 {"Cry", {0.5f, {}}},
		 {"Transformation", {0.5f, {{"start_transformation", 0.1f}, {"crack", 0.2f}, {"impact", 0.3f}}}},
		 {"Wait", {0.5f, {}}}});
	return file;
}

std::string fogSkeleton()
{
	// The fog test expects this clip name letter for letter, so a change of spelling has to be
	// made in both places.
	static const std::string file =
		writeCreatureSkeleton("TestPrincessFog", {}, {{"TranformationMask", {0.5f, {}}}, {"Empty", {0.5f, {}}}});
	return file;
}

/// A still prop of the type, its skeleton image named so, and its "State" text (none when empty).
SceneBuilder propScene(const std::string& type, const std::string& image, const std::string& skeleton,
                       const std::string& state)
{
	SceneBuilder scene;
	const int body = scene.addBody(0, b2Vec2(0.0f, 0.0f), "Prop");
	SceneBuilder::setPart(scene.body(body), type, 1, "MainBody", "Prop_1");
	// The text is pasted into the JSON unescaped, giving for example {"State":"Wait"}, so it must
	// hold no quotes or backslashes.
	if (!state.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", "{\"State\":\"" + state + "\"}");
	scene.addBox(body, 0.5f, 1.0f, 0.0f);
	Json::Value& picture = scene.addImage(body, "", 2.0f, image);
	SceneBuilder::setPart(picture, type, 1, image);
	SceneBuilder::setStringProperty(picture, "AnimationFile", skeleton);
	return scene;
}

// Moves only the clips on; the level is not stepped, so what follows comes from the skeleton's own
// events and endings.
void run(SkeletonAnimationBody* skeleton, int frames)
{
	for (int i = 0; i < frames; ++i)
	{
		skeleton->update(kStep);
		skeleton->resume();
	}
}
} // namespace

TEST(PrincessHuman, StartsCryingUnlessItsStateNamesCryAndNamesAreExact)
{
	struct Case
	{
		const char* state;
		int expected;
		const char* animation;
	};
	// Text that is not exactly "Cry", such as "Wait" or "cry", still ends in the Cry state with
	// its clip playing. The exact name gives the same state, but its clip is not expected to be
	// started.
	const Case cases[] = {{"", PrincessHuman::Cry, "Cry"},   {"Wait", PrincessHuman::Cry, "Cry"},
	                      {"cry", PrincessHuman::Cry, "Cry"}, {"Cry", PrincessHuman::Cry, ""}};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.state);
		objecttest::Level level(propScene("PrincessHuman", "Princess", humanSkeleton(), c.state));
		auto* human = level.find<PrincessHuman>("Prop");
		ASSERT_NE(human, nullptr);
		EXPECT_EQ(human->getType(), 216);
		EXPECT_EQ(human->getState(), c.expected);
		EXPECT_EQ(animationOf(human->getSkeleton()), c.animation);
	}
	EXPECT_EQ(PrincessHuman::stateOfName("CRY"), PrincessHuman::NoState);
	EXPECT_EQ(PrincessHuman::stateOfName("Transformation"), PrincessHuman::Transformation);
}

TEST(PrincessHuman, FallsLandsLiesAndTransforms)
{
	objecttest::Level level(propScene("PrincessHuman", "Princess", humanSkeleton(), ""));
	auto* human = level.find<PrincessHuman>("Prop");
	ASSERT_NE(human, nullptr);
	int falls = 0, landed = 0, started = 0, ended = 0;
	human->fallSoundCallback = [&] { ++falls; };
	human->landedCallback = [&] { ++landed; };
	human->transformationStartCallback = [&] { ++started; };
	human->transformationEndCallback = [&] { ++ended; };

	human->setWaitState();
	// 20 frames are about 0.33 s. A restart would set the track time back to zero, so a time above
	// 0.2 s shows the second call left the loop alone.
	run(human->getSkeleton(), 20);
	human->setWaitState(); // same state: the loop is not restarted
	EXPECT_GT(human->getSkeleton()->getCurrent(0)->getTrackTime(), 0.2f);

	human->setFallingState();
	// Passes the fall sound at 0.05 s, the landing at 0.4 s and the clip's end at 0.5 s, so both
	// callbacks have fired once and the princess lies.
	run(human->getSkeleton(), 40);
	EXPECT_EQ(falls, 1);
	EXPECT_EQ(landed, 1);
	EXPECT_EQ(human->getState(), PrincessHuman::Lie);
	EXPECT_EQ(animationOf(human->getSkeleton()), "Lie");
	EXPECT_EQ(level.started(SoundId::PRINCESS_LANDING), 1);

	human->setTransformationState();
	// Passes the events at 0.1, 0.2 and 0.3 s and the clip's end, so start, crack, impact and end
	// have each come exactly once.
	run(human->getSkeleton(), 40);
	EXPECT_EQ(started, 1);
	EXPECT_EQ(ended, 1);
	EXPECT_EQ(level.started(SoundId::PRINCESS_CRACK), 1);
	EXPECT_EQ(level.started(SoundId::PRINCESS_IMPACT), 1);
}

TEST(PrincessFog, StartsEmptyAndPlaysItsMaskOnce)
{
	objecttest::Level level(propScene("PrincessFog", "Fog", fogSkeleton(), ""));
	auto* fog = level.find<PrincessFog>("Prop");
	ASSERT_NE(fog, nullptr);
	EXPECT_EQ(fog->getType(), 217);
	EXPECT_EQ(fog->getState(), PrincessFog::Empty);
	EXPECT_EQ(animationOf(fog->getSkeleton()), "Empty");
	fog->setTransformationMaskState();
	EXPECT_EQ(animationOf(fog->getSkeleton()), "TranformationMask");
	EXPECT_EQ(fog->getState(), PrincessFog::TransformationMask);

	// As with the princess, naming the starting state outright is a case of its own: the state's
	// clip is not expected to be started.
	objecttest::Level kept(propScene("PrincessFog", "Fog", fogSkeleton(), "Empty"));
	EXPECT_EQ(animationOf(kept.find<PrincessFog>("Prop")->getSkeleton()), "");
}
