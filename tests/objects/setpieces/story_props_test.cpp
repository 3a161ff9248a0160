/*
 * Checks a set of story props by building small scenes in memory, loading them as levels and
 * driving the objects through their public calls. The helpers write a throwaway skeleton, attach
 * it to a body and advance it in small steps, so animation ends and events arrive at known times.
 * Tests then compare the object's state number, the animation on track 0, the sounds started and
 * the saved JSON. Skeleton time and level time are advanced separately, so a test has to choose
 * the clock that the behaviour depends on.
 */
#include "../ObjectTestSupport.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/actions/ActionInterval.h"
#include "objects/setpieces/Act3HomeDoor.h"
#include "objects/setpieces/Arena.h"
#include "objects/setpieces/Corpse.h"
#include "objects/setpieces/Garland.h"
#include "objects/setpieces/OtherStatue.h"
#include "objects/setpieces/Painter.h"
#include "objects/setpieces/Tardis.h"
#include "objects/setpieces/TreeLightBossMoon.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Skin.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"

using namespace objecttest;

namespace
{
using StoryPropsEvents = std::vector<std::tuple<std::string, std::string, float>>;

/// A skeleton of the animations (0.5 s each) with events (animation, name, time) and skins.
std::string propSkeleton(const std::string& name, const std::vector<std::string>& animations,
                         const StoryPropsEvents& events = {}, const std::vector<std::string>& skins = {})
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	// Each skin gets its own region on the one body slot, which is what makes the skin exist under
	// its name.
	for (const std::string& skin : skins)
		skeleton.region("body", "body", 16, 16, 0.0f, 0.0f, 0xff0000ffu, skin);
	for (const std::string& animation : animations)
		skeleton.animation(animation, 0.5f);
	for (const auto& event : events)
		skeleton.event(std::get<0>(event), std::get<1>(event), std::get<2>(event));
	skeleton.write(resourceFolder() + "/world/animations/" + name);
	// The result is relative to the animations folder, the form the AnimationFile property takes,
	// so it can go straight into addProp.
	return name + "/skeleton";
}

/// One object of the key: a static main body named after the key, with a skeleton image.
int addProp(SceneBuilder& scene, const std::string& key, const std::string& imageName, const std::string& skeletonFile,
            const std::string& custom = std::string(), const b2Vec2& at = b2Vec2(0.0f, 0.0f))
{
	const int body = addObjectBody(scene, 0, at, key, 30, key);
	scene.addBox(body, 0.5f, 0.5f)["filter-groupIndex"] = 1;
	if (!custom.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", custom);
	// An empty file name leaves the prop without an image. Tests use this for objects that must
	// cope without a skeleton, or that get a different image added to the returned body.
	if (!skeletonFile.empty())
	{
		Json::Value& image = scene.addImage(body, "", 3.0f, imageName);
		SceneBuilder::setPart(image, key, 30, "Image");
		SceneBuilder::setStringProperty(image, "AnimationFile", skeletonFile);
	}
	return body;
}

// A missing skeleton and an empty track 0 both give an empty string, so a test can compare names
// without checking for null first.
std::string animationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

// Advances only the skeleton, in 60 Hz steps, while the physics world and the level's own updates
// stand still. The small margin absorbs float rounding: 0.6 s should take 36 steps, and a sum that
// lands just under 0.6 would otherwise add a 37th.
void play(SkeletonAnimationBody* skeleton, float seconds)
{
	for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
		skeleton->update(1.0f / 60.0f);
}

// Damage with a chosen amount and type. The fixtures are inherited fields that a test fills in
// itself when the reaction depends on who hit what.
class Hit final : public DamageInfo
{
public:
	Hit(float amount, int type) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};
} // namespace

TEST(StoryPropsTest, EveryKeyMakesItsClassWithItsTypeAndSaving)
{
	struct Case
	{
		const char* key;
		int type;
		bool saved;
	};
	const Case cases[] = {{"Act3HomeDoor", 264, true}, {"Corpse", 110, false},  {"Garland", 180, true},
	                      {"Arena", 234, true},        {"OtherStatue", 159, true}, {"Painter", 133, true},
	                      {"Tardis", 245, false},      {"TreeLightBossMoon", 244, false}};
	SceneBuilder scene;
	float x = 0.0f;
	// The position grows by 3 before each use, so the props stand at 3, 6 and so on up to 24 and
	// do not overlap. The image name is never used here, because the skeleton file is empty.
	for (const Case& c : cases)
		addProp(scene, c.key, "none", "", "", b2Vec2(x += 3.0f, 0.0f));
	Level level(scene);
	for (const Case& c : cases)
	{
		auto* object = level.find<DefaultWorldObject>(c.key);
		ASSERT_NE(object, nullptr) << c.key;
		EXPECT_EQ(object->getType(), c.type) << c.key;
		EXPECT_EQ(object->isStateSaved(), c.saved) << c.key;
	}
	// Without their skeletons they stay still and take every call quietly.
	level.find<Act3HomeDoor>("Act3HomeDoor")->lightUp();
	level.find<Corpse>("Corpse")->setHanging();
	level.find<Painter>("Painter")->advance();
	level.steps(5);
}

// ---- Home door ----

TEST(StoryPropsTest, HomeDoorLightsOnceThenCloses)
{
	SceneBuilder scene;
	addProp(scene, "Act3HomeDoor", "Animation", propSkeleton("HomeDoor", {"Wait", "Light", "None"}));
	Level level(scene);
	auto* door = level.find<Act3HomeDoor>("Act3HomeDoor");
	ASSERT_NE(door, nullptr);
	ASSERT_NE(door->getSkeleton(), nullptr);
	EXPECT_EQ(door->getDoorState(), 0);
	EXPECT_EQ(animationOf(door->getSkeleton()), "Wait");

	door->lightUp();
	play(door->getSkeleton(), 0.3f);
	door->lightUp();
	EXPECT_EQ(animationOf(door->getSkeleton()), "Light");
	EXPECT_EQ(level.started("HOME_DOOR_OPEN"), 2);
	// The repeated call above starts the sound again, hence the count of two. Playing 0.6 s
	// outlasts a whole 0.5 s Light, so the door ends in state 2 even if that call had begun the
	// animation afresh.
	play(door->getSkeleton(), 0.6f);
	EXPECT_EQ(door->getDoorState(), 2);
	EXPECT_EQ(animationOf(door->getSkeleton()), "None");
	EXPECT_EQ(level.started("HOME_DOOR_EXIT"), 0) << "the exit sound is the level's to start";
	EXPECT_EQ(savedState(door), member("State", 2));
}

TEST(StoryPropsTest, HomeDoorLoadsUsedWithoutLightingAgain)
{
	SceneBuilder scene;
	addProp(scene, "Act3HomeDoor", "Animation", propSkeleton("HomeDoor", {"Wait", "Light", "None"}));
	Level level(scene);
	auto* door = level.find<Act3HomeDoor>("Act3HomeDoor");
	ASSERT_NE(door, nullptr);
	// The cases run in order on one door, and each starts from what the last one left. A saved 1,
	// caught while lighting, becomes 2. The 7 is taken as it is and then serves as a marker: the
	// string and the junk value after it must leave it in place.
	const std::vector<std::pair<Json::Value, int>> cases = {
		{member("State", 1), 2}, {member("State", 0), 0}, {member("State", 2), 2}, {member("State", 7), 7},
		{member("State", "1"), 7}, {Json::Value("junk"), 7}};
	for (const auto& c : cases)
	{
		loadState(door, c.first);
		EXPECT_EQ(door->getDoorState(), c.second) << c.first.toStyledString();
	}
	// Counted after the whole run of loads, so not even the saved 1 may replay the opening.
	EXPECT_EQ(level.started("HOME_DOOR_OPEN"), 0);
	EXPECT_NE(animationOf(door->getSkeleton()), "Light");
}

TEST(StoryPropsTest, HomeDoorMovedUnderTheHeroIsDrawnThereAtOnce)
{
	SceneBuilder scene;
	addProp(scene, "Act3HomeDoor", "Animation", propSkeleton("HomeDoor", {"Wait", "Light", "None"}));
	Level level(scene);
	auto* door = level.find<Act3HomeDoor>("Act3HomeDoor");
	ASSERT_NE(door, nullptr);
	// Gives the door some frames at its first place, so there is an old position that a later
	// blend could slide from.
	level.steps(2);
	door->setTransform(6.0f, -2.0f, 0.5f);
	// The door is moved in metres but its image is placed in pixels. The checks come before any
	// further step, so the image must have been moved by setTransform itself.
	const engine::Vec2 expected = metersToPixels(6.0f, -2.0f);
	EXPECT_FLOAT_EQ(door->getSkeleton()->getPosition().x, expected.x);
	EXPECT_FLOAT_EQ(door->getSkeleton()->getPosition().y, expected.y);
	// The next frame's blend finds nothing to slide between.
	level.driver->update(1.0f / 120.0f, 0);
	EXPECT_FLOAT_EQ(door->getSkeleton()->getPosition().x, expected.x);
	EXPECT_FLOAT_EQ(door->getMainBody()->GetAngle(), 0.5f);
}

// ---- Corpse, garland, arena ----

TEST(StoryPropsTest, PulledCorpseHangsOnUntilLetBack)
{
	SceneBuilder scene;
	addProp(scene, "Corpse", "Corpse",
	        propSkeleton("Corpse", {"Wait", "Hang", "Hanging", "MovingBack"}, {},
	                     {"Skin_0", "Skin_1", "Skin_2", "Skin_3", "Skin_4"}));
	Level level(scene);
	auto* corpse = level.find<Corpse>("Corpse");
	ASSERT_NE(corpse, nullptr);
	ASSERT_NE(corpse->getSkeleton(), nullptr);
	EXPECT_EQ(corpse->getCorpseState(), 1);
	corpse->setWait();
	corpse->setHanging();
	// Two seconds are four lengths of the 0.5 s Hang, so a corpse still in state 1 and showing
	// Hang does not move on by itself; it takes moveBack to release it.
	play(corpse->getSkeleton(), 2.0f);
	EXPECT_EQ(corpse->getCorpseState(), 1);
	EXPECT_EQ(animationOf(corpse->getSkeleton()), "Hang");
	corpse->moveBack();
	EXPECT_EQ(animationOf(corpse->getSkeleton()), "MovingBack");
	// Runs past the end of the 0.5 s MovingBack, and that end is what puts the corpse in state 0
	// and back on Wait.
	play(corpse->getSkeleton(), 0.6f);
	EXPECT_EQ(corpse->getCorpseState(), 0);
	EXPECT_EQ(animationOf(corpse->getSkeleton()), "Wait");

	corpse->setSkin(3);
	skeleton::Skeleton* bones = corpse->getSkeleton()->getSkeleton();
	ASSERT_NE(bones->getSkin(), nullptr);
	EXPECT_EQ(bones->getSkin()->getName(), "Skin_3");
	// The skeleton has Skin_0 to Skin_4 only, so 9 names no skin.
	corpse->setSkin(9);
	EXPECT_EQ(bones->getSkin()->getName(), "Skin_3") << "an unknown skin keeps the one shown";
}

TEST(StoryPropsTest, GarlandShowsOnlyRealPatternsAndKeepsItsAnimationRunning)
{
	SceneBuilder scene;
	addProp(scene, "Garland", "image0", propSkeleton("Garland", {"OneZeroSix", "ThreeOneFive", "TwoFourZero", "Off"}));
	Level level(scene);
	auto* garland = level.find<Garland>("Garland");
	ASSERT_NE(garland, nullptr);
	ASSERT_NE(garland->getSkeleton(), nullptr);
	// Pattern 3 is the dark one the garland starts with. It cannot be chosen again later, as the
	// ignored values below include it.
	EXPECT_EQ(garland->getPattern(), 3);
	EXPECT_EQ(animationOf(garland->getSkeleton()), "Off");

	garland->setPattern(1);
	play(garland->getSkeleton(), 0.3f);
	// The track entry is compared instead of the animation name, because a restart would show the
	// same name and go unnoticed.
	skeleton::TrackEntry* running = garland->getSkeleton()->getCurrent(0);
	garland->setPattern(1);
	EXPECT_EQ(garland->getSkeleton()->getCurrent(0), running) << "the same pattern is not restarted";
	for (int ignored : {3, -1, 4, 7})
	{
		garland->setPattern(ignored);
		EXPECT_EQ(garland->getPattern(), 1) << ignored;
	}
	EXPECT_EQ(animationOf(garland->getSkeleton()), "ThreeOneFive");
	EXPECT_EQ(savedState(garland), member("State", 1));
	loadState(garland, member("State", 2));
	EXPECT_EQ(animationOf(garland->getSkeleton()), "TwoFourZero");
	// Neither load may change the pattern: 3 is refused just as in setPattern, and "0" is a string
	// where a number is needed. The 2 from the load before must survive both.
	loadState(garland, member("State", 3));
	loadState(garland, member("State", "0"));
	EXPECT_EQ(garland->getPattern(), 2);
}

TEST(StoryPropsTest, ArenaCurtainLoadStopsAScriptedFade)
{
	SceneBuilder scene;
	// The prop is made without a skeleton, and the curtain is then added to the same body as a
	// plain picture, under the part name the arena looks for.
	const int body = addProp(scene, "Arena", "", "");
	Json::Value& curtain = scene.addImage(body, writePicture("curtain", 8, 8), 2.0f, "Curtain");
	SceneBuilder::setPart(curtain, "Arena", 30, "Curtain");
	Level level(scene);
	auto* arena = level.find<Arena>("Arena");
	ASSERT_NE(arena, nullptr);
	SpriteBodyImage* sprite = arena->getCurtain();
	ASSERT_NE(sprite, nullptr);
	EXPECT_TRUE(arena->isCurtainShown());
	EXPECT_EQ(savedState(arena), member("CurtainShown", true));

	// A three-second fade is still running when the load arrives. The load has to stop it as well
	// as set the opacity to 0, or the fade would go on and bring the curtain back.
	sprite->runAction(engine::FadeIn::create(3.0f));
	loadState(arena, member("CurtainShown", false));
	EXPECT_FALSE(arena->isCurtainShown());
	EXPECT_EQ(sprite->getOpacity(), 0);
	EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
	loadState(arena, member("CurtainShown", "yes"));
	EXPECT_FALSE(arena->isCurtainShown()) << "a flag of another type changes nothing";
	loadState(arena, member("CurtainShown", true));
	EXPECT_EQ(sprite->getOpacity(), 255);
}

// ---- Painter ----

SceneBuilder painterScene()
{
	// Each change lasts 0.5 s and has its event at 0.2 s, so a colour is reported part of the way
	// through a change and the painter settles only at its end.
	SceneBuilder scene;
	addProp(scene, "Painter", "Painter",
	        propSkeleton("Painter",
	                     {"Blue", "BlueToWhite", "Green", "GreenToBlue", "Red", "RedToGreen", "White", "WhiteToRed"},
	                     {{"BlueToWhite", "change", 0.2f},
	                      {"GreenToBlue", "change", 0.2f},
	                      {"RedToGreen", "change", 0.2f},
	                      {"WhiteToRed", "change", 0.2f},
	                      {"Red", "change", 0.2f}}));
	return scene;
}

TEST(StoryPropsTest, PainterCyclesItsColoursOneChangeAtATime)
{
	Level level(painterScene());
	auto* painter = level.find<Painter>("Painter");
	ASSERT_NE(painter, nullptr);
	ASSERT_NE(painter->getSkeleton(), nullptr);
	painter->advance();
	EXPECT_EQ(painter->getPainterState(), -1) << "an unplaced painter does not move";

	// Even states are resting colours and odd ones are the changes between them: 0 blue, 2 green,
	// 4 red, 6 white, with 1, 3, 5 and 7 leading from blue, green, red and white. Before it is
	// placed the state is -1.
	std::vector<std::tuple<int, int, int>> colours;
	painter->onColor = [&](int r, int g, int b) { colours.emplace_back(r, g, b); };
	painter->setWhite();
	play(painter->getSkeleton(), 1.2f);
	EXPECT_TRUE(colours.empty()) << "a resting colour's events report nothing";

	// Entries come in pairs, a change and then the colour it ends in, which is why the loop moves
	// on by two. From white the painter goes to red, green and blue.
	const std::vector<std::pair<int, std::string>> cycle = {
		{7, "WhiteToRed"}, {4, "Red"}, {5, "RedToGreen"}, {2, "Green"}, {3, "GreenToBlue"}, {0, "Blue"}};
	for (size_t i = 0; i < cycle.size(); i += 2)
	{
		painter->advance();
		EXPECT_EQ(painter->getPainterState(), cycle[i].first);
		// This second call falls inside the change. Had it been taken, the painter would skip
		// ahead and the colour list below would not hold exactly one entry per change.
		painter->advance();
		EXPECT_EQ(animationOf(painter->getSkeleton()), cycle[i].second) << "mid-change advance does nothing";
		play(painter->getSkeleton(), 0.6f);
		EXPECT_EQ(painter->getPainterState(), cycle[i + 1].first);
		EXPECT_EQ(animationOf(painter->getSkeleton()), cycle[i + 1].second);
	}
	using C = std::tuple<int, int, int>;
	EXPECT_EQ(colours, (std::vector<C>{C(255, 174, 176), C(218, 255, 211), C(205, 209, 255)}));
	EXPECT_EQ(savedState(painter), member("State", 0));
}

TEST(StoryPropsTest, PainterStepHookSeesWhiteOnlyAfterItRuns)
{
	Level level(painterScene());
	auto* painter = level.find<Painter>("Painter");
	ASSERT_NE(painter, nullptr);
	std::vector<int> seen;
	// The hook advances the painter from inside its own step, which tests whether the new state is
	// set before or after the hook is called.
	painter->onStep = [&](Painter* p) {
		seen.push_back(p->getPainterState());
		p->advance();
	};
	painter->setBlue();
	painter->advance();
	play(painter->getSkeleton(), 0.6f);
	// Still changing when told, so its advance was ignored; white is set after.
	EXPECT_EQ(seen, std::vector<int>{1});
	EXPECT_EQ(painter->getPainterState(), 6);

	// The change ends at 0.5 s, where red is set and the hook starts state 5 at once. The
	// remaining 0.05 s stay well inside that change, so the hook is not called a second time.
	painter->advance();
	play(painter->getSkeleton(), 0.55f);
	// Red is set before the hook, whose advance starts the next change at once.
	EXPECT_EQ(seen, (std::vector<int>{1, 4}));
	EXPECT_EQ(painter->getPainterState(), 5);
}

// A load replays the change into the saved colour and reports it; a change caught mid-way (as
// older saves keep it) plays again from its start, so the painter ends where it was going instead
// of where the level's set-up puts it.
TEST(StoryPropsTest, PainterLoadPlaysTheChangeIntoTheSavedColourOrTheSavedChangeItself)
{
	using C = std::tuple<int, int, int>;
	const C blue(205, 209, 255), white(255, 255, 255), green(218, 255, 211), red(255, 174, 176);
	// Saved state, the change the load must play, the state it settles in and the colour reported
	// on the way. Saved 2 and saved 5, for example, both play RedToGreen, report green at 0.2 s
	// and settle in 2 at 0.5 s.
	struct Case
	{
		int saved;
		const char* change;
		int settled;
		C colour;
	};
	const Case cases[] = {{0, "GreenToBlue", 0, blue},  {1, "BlueToWhite", 6, white}, {2, "RedToGreen", 2, green},
	                      {3, "GreenToBlue", 0, blue},  {4, "WhiteToRed", 4, red},    {5, "RedToGreen", 2, green},
	                      {6, "BlueToWhite", 6, white}, {7, "WhiteToRed", 4, red}};
	for (const Case& c : cases)
	{
		// A new level for each case keeps the painter unplaced before the load and the counts free
		// of earlier cases.
		Level level(painterScene());
		auto* painter = level.find<Painter>("Painter");
		ASSERT_NE(painter, nullptr);
		std::vector<C> colours;
		int steps = 0;
		painter->onColor = [&](int r, int g, int b) { colours.emplace_back(r, g, b); };
		painter->onStep = [&](Painter*) { ++steps; };
		loadState(painter, member("State", c.saved));
		EXPECT_EQ(animationOf(painter->getSkeleton()), c.change) << "saved " << c.saved;
		// Covers the whole 0.5 s change and 0.1 s of rest, enough to show that one load gives one
		// colour and one step.
		play(painter->getSkeleton(), 0.6f);
		EXPECT_EQ(colours, std::vector<C>{c.colour}) << "saved " << c.saved;
		EXPECT_EQ(steps, 1) << "saved " << c.saved;
		EXPECT_EQ(painter->getPainterState(), c.settled) << "saved " << c.saved;
	}
}

TEST(StoryPropsTest, PainterLoadOfNoStateItKnowsLeavesItAlone)
{
	Level level(painterScene());
	auto* painter = level.find<Painter>("Painter");
	ASSERT_NE(painter, nullptr);
	// Red is set first so that a load wrongly taken would show, either in the state or in the
	// animation.
	painter->setRed();
	// The states run from 0 to 7, so 9 is too high and -1 is what an unplaced painter saves. The
	// others are a string and a null value.
	for (const Json::Value& saved : {member("State", 9), member("State", -1), member("State", "2"), Json::Value()})
	{
		loadState(painter, saved);
		EXPECT_EQ(painter->getPainterState(), 4) << saved.toStyledString();
		EXPECT_EQ(animationOf(painter->getSkeleton()), "Red");
	}
}

// A checkpoint may catch the painter mid-change: it keeps the colour the change leads to, which a
// load brings back by the same change, so what is saved again after the load is what was saved.
TEST(StoryPropsTest, PainterSavesAChangeAsTheColourItLeadsTo)
{
	Level level(painterScene());
	auto* painter = level.find<Painter>("Painter");
	ASSERT_NE(painter, nullptr);
	EXPECT_EQ(savedState(painter), member("State", -1)) << "unplaced";
	// Each method is paired with the state expected in the save. A resting colour saves itself,
	// while a change saves its goal: playBlueToWhite puts the painter in state 1 but 6 is saved.
	const std::vector<std::pair<void (Painter::*)(), int>> cases = {
	    {&Painter::setBlue, 0},         {&Painter::playBlueToWhite, 6}, {&Painter::setGreen, 2},
	    {&Painter::playGreenToBlue, 0}, {&Painter::setRed, 4},          {&Painter::playRedToGreen, 2},
	    {&Painter::setWhite, 6},        {&Painter::playWhiteToRed, 4}};
	for (const auto& c : cases)
	{
		(painter->*c.first)();
		const int state = painter->getPainterState();
		EXPECT_EQ(savedState(painter), member("State", c.second)) << "state " << state;
		// Loading the painter's own save plays the change into the saved colour, so it is in an
		// odd state until the 0.6 s below have passed.
		loadState(painter, savedState(painter));
		play(painter->getSkeleton(), 0.6f);
		EXPECT_EQ(painter->getPainterState(), c.second) << "state " << state;
	}
}

// ---- Statue ----

SceneBuilder statueScene()
{
	SceneBuilder scene;
	// Statue and holder are two static bodies of one object, joined by sharing its key and number
	// 40. The holder is found by its part name and its fixture name.
	const int statue = addObjectBody(scene, 0, b2Vec2(0.0f, 2.0f), "OtherStatue", 40, "Statue");
	scene.addBox(statue, 0.5f, 1.0f);
	const int holder = addObjectBody(scene, 0, b2Vec2(0.0f, 0.5f), "OtherStatue", 40, "Holder", "LeftHolderBody");
	Json::Value& fixture = scene.addBox(holder, 0.5f, 0.5f);
	fixture["name"] = "LeftHolderFixture";
	// These filter values are unlike the ones the holder gets when it lets go, so the test can see
	// both the release and the later restore.
	fixture["filter-categoryBits"] = 4;
	fixture["filter-maskBits"] = 6;
	fixture["filter-groupIndex"] = -2;
	// The cart is a separate dynamic body to the left of the holder, which makes a knock away from
	// it point along positive x.
	const int cart = addObjectBody(scene, 2, b2Vec2(-3.0f, 0.5f), "Object", 41, "Cart");
	scene.addBox(cart, 0.5f, 0.5f);
	return scene;
}

TEST(StoryPropsTest, FastCartBreaksTheStatueOnceAndTheHolderLetsGoASecondLater)
{
	Level level(statueScene());
	auto* statue = level.find<OtherStatue>("Statue");
	ASSERT_NE(statue, nullptr);
	ASSERT_NE(statue->getHolderFixture(), nullptr);
	int crashes = 0;
	statue->onCrash = [&] { ++crashes; };
	b2Fixture* cartFixture = level.body("Cart")->GetFixtureList();

	// Neither hit may break the statue: the first does damage but is of another type, the second
	// is of the cart's type but has an amount of zero.
	for (const auto& ignored : {std::make_pair(1.0f, DamageType::CartDamageInfo + 1),
	                            std::make_pair(0.0f, DamageType::CartDamageInfo)})
	{
		Hit hit(ignored.first, ignored.second);
		statue->takeDamage(&hit);
	}
	EXPECT_FALSE(statue->isCrashed());

	// The same hit is given twice, and only the first may call onCrash and start the sound.
	for (int i = 0; i < 2; ++i)
	{
		Hit hit(1.0f, DamageType::CartDamageInfo);
		// Both fixtures are filled in so that the hit has a struck side and a striking side; the
		// push checked below points away from the cart.
		hit.damagedFixture = statue->getHolderFixture();
		hit.damagingFixture = cartFixture;
		statue->takeDamage(&hit);
	}
	EXPECT_EQ(crashes, 1);
	EXPECT_EQ(level.started("STATUE_CRASH"), 1);
	b2Body* holder = statue->getHolderBody();
	EXPECT_EQ(holder->GetType(), b2_dynamicBody);
	EXPECT_EQ(level.body("Statue")->GetType(), b2_dynamicBody);
	EXPECT_GT(holder->GetLinearVelocity().x, 0.0f) << "knocked away from the cart";
	EXPECT_LT(holder->GetAngularVelocity(), 0.0f);

	// At 60 steps a second, 50 steps are about 0.83 s, when the holder must still have its own
	// filter. With 15 more it is about 1.08 s, just past the second. The group stays -2
	// throughout.
	level.steps(50);
	EXPECT_EQ(statue->getHolderFixture()->GetFilterData().categoryBits, 4);
	level.steps(15);
	const b2Filter loose = statue->getHolderFixture()->GetFilterData();
	EXPECT_EQ(loose.categoryBits, 0x0010);
	EXPECT_EQ(loose.maskBits, 0x0010);
	EXPECT_EQ(loose.groupIndex, -2);

	EXPECT_EQ(savedState(statue), member("State", 1));
	// Loading the whole state has to undo the release too, so the filter returns to the 4 and 6
	// given by the scene.
	loadState(statue, member("State", 0));
	EXPECT_FALSE(statue->isCrashed());
	EXPECT_EQ(statue->getHolderFixture()->GetFilterData().categoryBits, 4);
	EXPECT_EQ(statue->getHolderFixture()->GetFilterData().maskBits, 6);
}

// ---- Tardis ----

TEST(StoryPropsTest, TardisWaitsItsWholeTimeOnEveryAppearance)
{
	SceneBuilder scene;
	addProp(scene, "Tardis", "Tardis", propSkeleton("Tardis", {"Gone", "Disappear", "Wait"}));
	Level level(scene);
	auto* tardis = level.find<Tardis>("Tardis");
	ASSERT_NE(tardis, nullptr);
	EXPECT_EQ(tardis->getTardisState(), 0);
	EXPECT_EQ(animationOf(tardis->getSkeleton()), "Gone");

	for (int appearance = 0; appearance < 2; ++appearance)
	{
		// Appearing is a matter of chance, so the call is repeated until it succeeds. The limit of
		// 1000 only keeps a broken object from hanging the test.
		for (int i = 0; i < 1000 && tardis->getTardisState() != 2; ++i)
			tardis->tryAppear();
		ASSERT_EQ(tardis->getTardisState(), 2);
		EXPECT_EQ(animationOf(tardis->getSkeleton()), "Wait");
		// 355 steps are about 5.92 s, just short of the six. The tryAppear that follows must not
		// restart the wait, because the next 10 steps, to about 6.08 s, have to end it. The second
		// round shows that the wait starts again from its full length.
		level.steps(355);
		tardis->tryAppear();
		EXPECT_EQ(tardis->getTardisState(), 2) << "appearance " << appearance << " waits six seconds";
		level.steps(10);
		EXPECT_EQ(tardis->getTardisState(), 1);
		EXPECT_FALSE(EntityManager::getInstance()->contains(tardis));
		// State 1 lasts as long as the 0.5 s Disappear, so the skeleton has to be played to its
		// end before the object is back in state 0.
		play(tardis->getSkeleton(), 0.6f);
		EXPECT_EQ(tardis->getTardisState(), 0);
		EXPECT_EQ(animationOf(tardis->getSkeleton()), "Gone");
	}
}

TEST(StoryPropsTest, TardisShowsUpAboutOneTryInSix)
{
	SceneBuilder scene;
	addProp(scene, "Tardis", "Tardis", propSkeleton("Tardis", {"Gone", "Disappear", "Wait"}));
	Level level(scene);
	auto* tardis = level.find<Tardis>("Tardis");
	ASSERT_NE(tardis, nullptr);
	int shown = 0;
	for (int i = 0; i < 1200; ++i)
	{
		tardis->tryAppear();
		if (tardis->getTardisState() != 2)
			continue;
		++shown;
		// Runs the wait out in whole seconds, without stepping the level, so that the next try can
		// count.
		while (tardis->getTardisState() == 2)
			tardis->fixedUpdate(1.0f);
	}
	// One in six of 1200 tries is 200 on average, with a standard deviation of about 13. The
	// limits lie 60 to either side, more than four deviations, so chance alone should hardly ever
	// fail the test.
	EXPECT_GT(shown, 140);
	EXPECT_LT(shown, 260);
}

TEST(StoryPropsTest, TardisSceneStateDecidesItsFirstAnimation)
{
	// Scene property and expected first animation. Only the string "Gone" leaves track 0 empty;
	// another name, a number or no property at all plays Gone. The state is 0 in each case, so the
	// animation alone tells them apart.
	const std::vector<std::pair<std::string, std::string>> cases = {
		{"{\"State\": \"Gone\"}", ""}, {"{\"State\": \"Wait\"}", "Gone"}, {"{\"State\": 4}", "Gone"}, {"", "Gone"}};
	for (const auto& c : cases)
	{
		SceneBuilder scene;
		addProp(scene, "Tardis", "Tardis", propSkeleton("Tardis", {"Gone", "Disappear", "Wait"}), c.first);
		Level level(scene);
		auto* tardis = level.find<Tardis>("Tardis");
		ASSERT_NE(tardis, nullptr);
		EXPECT_EQ(tardis->getTardisState(), 0) << c.first;
		EXPECT_EQ(animationOf(tardis->getSkeleton()), c.second) << c.first;
	}
}
