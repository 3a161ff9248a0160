/*
 * Checks a tree that glows, a stone that is lit by an item and a sea that sounds while it moves.
 * The three share one scene builder, whose flags can leave out the skeleton or the main body part,
 * so the tests can also see how an object behaves without them. State 0 is on and 1 is off
 * throughout, and the tests compare it with the animation on track 0, the hook or the sound.
 * States come from item calls or from loadState, and odd saved values are tried as well.
 */
#include "../ObjectTestSupport.h"

#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/receivers/Sacura.h"
#include "objects/receivers/SacuraStone.h"
#include "objects/scenery/Sea.h"
#include "player/InventoryObject.h"
#include "world/display/SkeletonAnimationBody.h"

using namespace objecttest;

namespace
{
class SacuraItemDouble final : public InventoryObject
{
public:
	SacuraItemDouble()
	{
		_typeName = "KEY";
		_state = InInventory;
	}
	void appear() override {}
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float, float, float) override {}
};

/// One object of the key on a static body with its skeleton image (or none); plus the player.
SceneBuilder propScene(const std::string& key, const std::string& imageName, const std::string& custom = "",
                       bool withSkeleton = true, bool withBodyPart = true)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	// Naming the part "Decor" leaves the body in the scene but gives the object no main body.
	const int body = withBodyPart ? addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), key, 7, "Thing")
	                              : addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), key, 7, "Thing", "Decor");
	setFixturePart(scene.addBox(body, 0.5f, 0.5f), key, 7, "Main");
	if (!custom.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", custom);
	if (withSkeleton)
	{
		Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
		SceneBuilder::setPart(image, key, 7, imageName);
		// The three kinds of object use the same two looks, so one pair of animations serves them
		// all; the key keeps their files apart, as in "SeaLooks".
		SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton(key + "Looks", {"On", "Off"}));
	}
	addPlayer(scene, b2Vec2(5.0f, 2.0f));
	return scene;
}

std::string sacuraAnimationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}
} // namespace

TEST(SacuraTest, TreeGlowsAfterItsViewWhateverTheSceneSays)
{
	// No state, a matching one, the opposite one and a number in place of text must all end in the
	// same glow.
	for (const char* custom : {"", "{\"State\": \"On\"}", "{\"State\": \"Off\"}", "{\"State\": 3}"})
	{
		Level level(propScene("Sacura", "ImageSacura", custom));
		auto* tree = level.find<Sacura>("Thing");
		ASSERT_NE(tree, nullptr) << custom;
		EXPECT_EQ(tree->getType(), 252);
		EXPECT_EQ(tree->getState(), 0) << custom;
		EXPECT_EQ(sacuraAnimationOf(tree->findSkeletonAnimation("ImageSacura")), "On") << custom;
	}
}

TEST(SacuraTest, GlowingTreeGivesItsItemBackOnceAndGoesOut)
{
	Level level(propScene("Sacura", "ImageSacura"));
	auto* tree = level.find<Sacura>("Thing");
	ASSERT_NE(tree, nullptr);
	SkeletonAnimationBody* skeleton = tree->findSkeletonAnimation("ImageSacura");
	SacuraItemDouble seed;
	ASSERT_TRUE(tree->useItem(&seed));
	EXPECT_EQ(seed.getState(), Hidden);

	// Giving the item back is what puts the tree out: the state goes from 0 to 1 along with the
	// look.
	EXPECT_TRUE(tree->takeBackItem(&seed));
	EXPECT_EQ(tree->getState(), 1);
	EXPECT_EQ(sacuraAnimationOf(skeleton), "Off");
	// A dark tree still accepts an item but does not return it, so an item used now stays hidden.
	ASSERT_TRUE(tree->useItem(&seed));
	EXPECT_FALSE(tree->takeBackItem(&seed)) << "a dark tree keeps what it holds";
	EXPECT_EQ(seed.getState(), Hidden);
	// The tree and the stone save under "state" in lower case, while the sea uses "State";
	// changing either key would make older saves unreadable.
	EXPECT_EQ(savedState(tree), member("state", 1));

	loadState(tree, member("state", 0));
	EXPECT_EQ(tree->getState(), 0);
	EXPECT_EQ(sacuraAnimationOf(skeleton), "On");
	// Numbers outside 0 and 1, text, and a value with no member at all are ignored, so the 0
	// loaded above has to survive each of them.
	for (const Json::Value& bad : {member("state", 2), member("state", -1), member("state", "On"), Json::Value()})
	{
		loadState(tree, bad);
		EXPECT_EQ(tree->getState(), 0) << bad.toStyledString();
	}
}

TEST(SacuraStoneTest, StoneLightsOncePerSwitchAndRefusesItemsWhileLit)
{
	Level level(propScene("SacuraStone", "ImageSacuraStone"));
	auto* stone = level.find<SacuraStone>("Thing");
	ASSERT_NE(stone, nullptr);
	EXPECT_EQ(stone->getType(), 253);
	SkeletonAnimationBody* skeleton = stone->findSkeletonAnimation("ImageSacuraStone");
	EXPECT_EQ(stone->getState(), 1);
	EXPECT_EQ(sacuraAnimationOf(skeleton), "Off");
	int lit = 0;
	// Set after the level is loaded, so the count covers just the lighting done by the items
	// below.
	stone->onLit = [&] { ++lit; };
	SacuraItemDouble first, second;

	EXPECT_TRUE(stone->useItem(&first));
	EXPECT_EQ(stone->getState(), 0);
	EXPECT_EQ(sacuraAnimationOf(skeleton), "On");
	EXPECT_FALSE(stone->useItem(&second)) << "a lit stone takes nothing more";
	EXPECT_EQ(second.getState(), InInventory);
	EXPECT_EQ(lit, 1);
	EXPECT_EQ(savedState(stone), member("state", 0));

	// A load may darken the stone, which makes it ready for another item. The item refused earlier
	// is then accepted and the hook runs again.
	loadState(stone, member("state", 1));
	EXPECT_EQ(stone->getState(), 1);
	EXPECT_EQ(lit, 1) << "a load lights nothing";
	EXPECT_TRUE(stone->useItem(&second));
	EXPECT_EQ(lit, 2);
}

TEST(SacuraStoneTest, WithoutItsSkeletonTheStoneStillAnswersItems)
{
	// With no skeleton there is no animation to wait for, so the state and the hook must follow
	// directly from the item.
	Level level(propScene("SacuraStone", "ImageSacuraStone", "", false));
	auto* stone = level.find<SacuraStone>("Thing");
	ASSERT_NE(stone, nullptr);
	int lit = 0;
	stone->onLit = [&] { ++lit; };
	SacuraItemDouble item;
	EXPECT_TRUE(stone->useItem(&item));
	EXPECT_EQ(stone->getState(), 0);
	EXPECT_EQ(lit, 1);
}

TEST(SeaTest, WavesRollAndSoundOnlyWhileOnAndOddStatesAreOnlyKept)
{
	Level level(propScene("Sea", "Sea"));
	auto* sea = level.find<Sea>("Thing");
	ASSERT_NE(sea, nullptr);
	EXPECT_EQ(sea->getType(), 233);
	SkeletonAnimationBody* skeleton = sea->findSkeletonAnimation("Sea");
	// The sound object exists even while the sea is off; it just has not been started.
	BaseSound* waves = sea->getWavesSound();
	ASSERT_NE(waves, nullptr);
	EXPECT_EQ(sea->getState(), 1);
	EXPECT_EQ(sacuraAnimationOf(skeleton), "Off");
	EXPECT_FALSE(waves->isPlaying());
	EXPECT_EQ(level.started(SoundId::CARDBOARD_WAVES), 0);

	loadState(sea, member("State", 0));
	EXPECT_EQ(sacuraAnimationOf(skeleton), "On");
	EXPECT_TRUE(waves->isPlaying());

	// State 2 is neither on nor off. It is stored and saved again, but look and sound stay as the
	// last known state left them.
	loadState(sea, member("State", 2));
	EXPECT_EQ(sea->getState(), 2);
	EXPECT_EQ(sacuraAnimationOf(skeleton), "On") << "an odd state keeps the look";
	EXPECT_TRUE(waves->isPlaying());
	EXPECT_EQ(savedState(sea), member("State", 2));

	loadState(sea, member("State", "On"));
	EXPECT_EQ(sea->getState(), 2) << "a wrong type changes nothing";
	// Setting the state directly has the same effect on look and sound as a load, and takes the
	// sea out of the odd state.
	sea->setState(1);
	EXPECT_EQ(sacuraAnimationOf(skeleton), "Off");
	EXPECT_FALSE(waves->isPlaying());
	// One start in the whole test: loading the odd state while the waves were playing did not
	// start them again.
	EXPECT_EQ(level.started(SoundId::CARDBOARD_WAVES), 1);
}

TEST(SeaTest, WithoutItsMainBodyTheSeaIsSilentButStillSwitches)
{
	// The last two arguments keep the skeleton but drop the main body part. The sound depends on
	// that part and is null, so code that uses it must check for that, while the look still
	// follows the state.
	Level level(propScene("Sea", "Sea", "", true, false));
	auto* sea = level.find<Sea>("Thing");
	ASSERT_NE(sea, nullptr);
	EXPECT_EQ(sea->getWavesSound(), nullptr);
	loadState(sea, member("State", 0));
	EXPECT_EQ(sacuraAnimationOf(sea->findSkeletonAnimation("Sea")), "On");
}
