/*
 * Drives a hand-lit stick, a plunger, a wick-fired charge and a radial push through small levels
 * built in code. Each test finds its object by the name given in the scene, and hooks are counted
 * through lambdas. Time moves in two ways: finish and fixedUpdate advance one skeleton or one
 * object by hand, while level.steps runs the physics world, which the tests on contacts and
 * velocities need. Some saved states are loaded back into the same object to see whether it blows
 * or hurts again.
 */
#include "../ObjectTestSupport.h"

#include "objects/damagers/CorpseWall.h"
#include "objects/explosives/BoomPlace.h"
#include "objects/explosives/Dynamite2.h"
#include "objects/explosives/DynamiteSwitcher.h"
#include "objects/explosives/ExplosionPlace.h"
#include "player/InventoryObject.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

#include <memory>

using namespace objecttest;

namespace
{
// An item with nothing but a type name and a state: the empty overrides let it be used up or
// hidden without a body in the level.
class ItemDouble final : public InventoryObject
{
public:
	explicit ItemDouble(const std::string& typeName)
	{
		_typeName = typeName;
		_state = InInventory;
	}
	void appear() override {}
	void disappear() override {}
	void stopMotion() override {}
	void placeAt(float, float, float) override {}
};

SceneBuilder explosiveScene(const std::string& key, const std::string& imageName, const std::string& skeletonFile)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), key, 7, "Thing");
	setFixturePart(scene.addBox(body, 0.5f, 0.5f), key, 7, "Main");
	// With an empty image name the object gets no skeleton and skeletonFile goes unused; the
	// ExplosionPlace test runs on fixedUpdate alone.
	if (!imageName.empty())
	{
		Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
		SceneBuilder::setPart(image, key, 7, imageName);
		SceneBuilder::setStringProperty(image, "AnimationFile", skeletonFile);
	}
	addPlayer(scene, b2Vec2(5.0f, 2.0f));
	return scene;
}

int damageOf(DamageEntity* entity)
{
	// The caller owns the returned DamageInfo, so the unique_ptr frees it. No info at all becomes
	// -1, which tells a harmless object from the damage types expected here.
	std::unique_ptr<DamageInfo> info(entity->getDamageInfo(nullptr));
	return info ? info->getType() : -1;
}

void finish(SkeletonAnimationBody* skeleton)
{
	// 120 frames make 2 s, longer than the 0.5 s animations of the plunger test. Nothing here
	// calls fixedUpdate, so timers counted there stand still.
	for (int i = 0; i < 120; ++i)
		skeleton->update(1.0f / 60.0f);
}
} // namespace

TEST(Dynamite2Test, OnlyTheLighterLightsAWaitingStickAndTheBlastHurtsForItsWindow)
{
	Level level(explosiveScene("Dynamite2", "Dynamite", writeSkeleton("Dynamite", {"Exploded", "Fire", "Wait"})));
	auto* stick = level.find<Dynamite2>("Thing");
	ASSERT_NE(stick, nullptr);
	EXPECT_EQ(stick->getType(), 142);
	EXPECT_EQ(stick->getState(), 2);
	int exploded = 0;
	stick->onExploded = [&] { ++exploded; };
	// The second lighter is a fresh item, so its refusal cannot be put down to the first one
	// having been used already.
	ItemDouble key("KEY"), lighter("LIGHTER"), second("LIGHTER");

	EXPECT_FALSE(stick->useItem(&key));
	EXPECT_TRUE(stick->useItem(&lighter));
	EXPECT_EQ(stick->getState(), 1);
	EXPECT_EQ(level.started("DYNAMITE2_SPARKLES"), 1);
	EXPECT_FALSE(stick->useItem(&second)) << "a burning stick takes no second light";
	EXPECT_EQ(damageOf(stick), -1);

	// The end of the burning animation is what takes state 1 to 0 and calls the hook. No
	// fixedUpdate has run since, so the damage window is still whole.
	finish(stick->findSkeletonAnimation("Dynamite"));
	EXPECT_EQ(stick->getState(), 0);
	EXPECT_EQ(exploded, 1);
	EXPECT_EQ(level.started("DYNAMITE2_EXPLOSION"), 1);
	EXPECT_EQ(damageOf(stick), 9);
	// Two steps of 0.1 s use up the window: the stick still hurts after the first and has stopped
	// after the second.
	stick->fixedUpdate(0.1f);
	EXPECT_TRUE(stick->isDamaging());
	stick->fixedUpdate(0.1f);
	EXPECT_FALSE(stick->isDamaging()) << "the blast hurts for 0.2 s";
	EXPECT_FALSE(stick->useItem(&second));

	// A stick saved burning burns and blows again.
	loadState(stick, member("State", 1));
	finish(stick->findSkeletonAnimation("Dynamite"));
	EXPECT_EQ(exploded, 2);
	Json::Value blown(Json::objectValue);
	blown["State"] = 0;
	blown["Explosion"] = false;
	EXPECT_EQ(savedState(stick)["State"], 0);
	loadState(stick, blown);
	EXPECT_EQ(exploded, 2);
}

// What lay in the blast's reach before the stick went off began touching the blast long ago, yet
// the blast hits it: a corpse wall beside the stick dies.
TEST(Dynamite2Test, TheBlastHitsWhatAlreadyLayInItsReach)
{
	SceneBuilder scene = explosiveScene("Dynamite2", "Dynamite", writeSkeleton("Dynamite", {"Exploded", "Fire", "Wait"}));
	const int blast = scene.addBody(2, b2Vec2(0.0f, 0.0f), "ExplosionBody");
	SceneBuilder::setPart(scene.body(blast), "Dynamite2", 7, "ExplosionBody");
	// The scene's gravity would otherwise pull the reach away from the stick during the steps.
	scene.body(blast)["gravityScale"] = 0.0f;
	// Taken as half-extents, the reach spans x from -1.5 to 1.5 and the wall below from 0.9 to
	// 1.5, so the two overlap from the start.
	Json::Value& reach = scene.addBox(blast, 1.5f, 1.0f);
	reach["sensor"] = true;
	// Box2D lets two fixtures with the same positive group index touch whatever their category and
	// mask bits say; the wall's fixture carries the same 1.
	reach["filter-groupIndex"] = 1;
	setFixturePart(reach, "Dynamite2", 7, "ExplosionBody");
	SceneBuilder::setBoolProperty(reach, "DamageFixture", true);
	const int wall = addObjectBody(scene, 0, b2Vec2(1.2f, 0.0f), "CorpseWall", 8, "Wall");
	Json::Value& corpses = scene.addBox(wall, 0.3f, 1.5f);
	corpses["sensor"] = true;
	corpses["filter-groupIndex"] = 1;
	setFixturePart(corpses, "CorpseWall", 8, "Main");
	SceneBuilder::setBoolProperty(corpses, "DamageFixture", true);
	SceneBuilder::setBoolProperty(corpses, "Damageable", true);
	Level level(scene);
	auto* stick = level.find<Dynamite2>("Thing");
	auto* corpseWall = level.find<CorpseWall>("Wall");
	ASSERT_TRUE(stick && corpseWall);
	level.steps(3);
	EXPECT_EQ(corpseWall->getState(), 4) << "the quiet stick does nothing to the wall";
	ItemDouble lighter("LIGHTER");
	ASSERT_TRUE(stick->useItem(&lighter));
	finish(stick->findSkeletonAnimation("Dynamite"));
	level.steps(2);
	EXPECT_EQ(corpseWall->getState(), 2) << "the blast tore the wall apart";
}

TEST(DynamiteSwitcherTest, PushPlaysOnceTellsTheBoomAndReturnsToWait)
{
	// Built by hand because the boom hangs on an event inside an animation: "Boom" comes 0.3 s
	// into the 0.5 s "Push", before the end that returns the plunger to state 0.
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	skeleton.animation("Wait", 0.5f).animation("Push", 0.5f).event("Push", "Boom", 0.3f);
	skeleton.write(resourceFolder() + "/world/animations/DynamiteSwitcher");
	Level level(explosiveScene("DynamiteSwitcher", "DynamiteSwitcher", "DynamiteSwitcher/skeleton"));
	auto* plunger = level.find<DynamiteSwitcher>("Thing");
	ASSERT_NE(plunger, nullptr);
	EXPECT_EQ(plunger->getType(), 83);
	int booms = 0;
	plunger->onBoom = [&] { ++booms; };
	plunger->push();
	plunger->push();
	EXPECT_EQ(plunger->getState(), 1);
	finish(plunger->findSkeletonAnimation("DynamiteSwitcher"));
	EXPECT_EQ(booms, 1);
	EXPECT_EQ(plunger->getState(), 0);
	plunger->push();
	EXPECT_EQ(plunger->getState(), 1);
}

TEST(ExplosionPlaceTest, WickHissesThenBlowsASecondLaterUsingTheItemAndKeepsHurting)
{
	Level level(explosiveScene("ExplosionPlace", "", ""));
	auto* charge = level.find<ExplosionPlace>("Thing");
	ASSERT_NE(charge, nullptr);
	EXPECT_EQ(charge->getType(), 224);
	int exploded = 0;
	charge->onExploded = [&] { ++exploded; };
	ItemDouble dynamite("DYNAMITE_BRICK");
	charge->setItemToUse(&dynamite);
	EXPECT_FALSE(charge->useItem(&dynamite)) << "nothing goes in by hand";

	charge->ignite();
	charge->fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(level.started("WICK_DETONATION"), 1);
	// With the step above this makes 59 steps, or 0.983 s, just short of the one-second wick. The
	// three steps after it reach 62, or 1.033 s, which leaves room for rounding in the summed
	// time.
	for (int i = 0; i < 58; ++i)
		charge->fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(exploded, 0);
	charge->fixedUpdate(1.0f / 60.0f);
	charge->fixedUpdate(1.0f / 60.0f);
	charge->fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(exploded, 1);
	EXPECT_EQ(level.started("DYNAMITE_EXPLOSION"), 1);
	EXPECT_EQ(dynamite.getState(), Hidden) << "the blast uses the stick up";
	EXPECT_FALSE(charge->isBurning());
	for (int i = 0; i < 120; ++i)
		charge->fixedUpdate(1.0f / 60.0f);
	EXPECT_EQ(damageOf(charge), 36) << "the crater keeps hurting";
	EXPECT_EQ(savedState(charge), member("_doDamage", true));
	loadState(charge, member("_doDamage", false));
	EXPECT_EQ(damageOf(charge), -1);
}

TEST(BoomPlaceTest, PushesGravityBodiesInsideTheRadiusOncePerFixture)
{
	SceneBuilder scene;
	// Without gravity, a velocity seen after the step can come only from the push.
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int centre = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "BoomPlace", 2, "Boom");
	setFixturePart(scene.addCircle(centre, 0.1f), "BoomPlace", 2, "Main");
	SceneBuilder::setStringProperty(scene.body(centre), "CustomProperty", "{\"Radius\": 3.0, \"ForceValue\": 10.0}");
	struct Crate
	{
		const char* name;
		b2Vec2 at;
		int fixtures;
		bool gravity;
	};
	// Near and Floating both lie 2 from the centre, inside the radius of 3, and differ in the
	// gravity flag. Far lies at 3.5, and even its nearest edge, at about 3.3, stays outside.
	const Crate crates[] = {{"Near", b2Vec2(2.0f, 0.0f), 3, true},
	                        {"Floating", b2Vec2(-2.0f, 0.0f), 1, false},
	                        {"Far", b2Vec2(0.0f, 3.5f), 1, true}};
	int id = 10;
	for (const Crate& crate : crates)
	{
		const int body = addObjectBody(scene, 2, crate.at, "Crate", id, crate.name);
		SceneBuilder::setBoolProperty(scene.body(body), "IsGravityApplicable", crate.gravity);
		for (int i = 0; i < crate.fixtures; ++i)
			setFixturePart(scene.addBox(body, 0.2f, 0.2f), "Crate", id, "Main");
		++id;
	}
	addPlayer(scene, b2Vec2(20.0f, 0.0f), false);
	Level level(scene);
	auto* boom = level.find<BoomPlace>("Boom");
	ASSERT_NE(boom, nullptr);
	EXPECT_FLOAT_EQ(boom->getRadius(), 3.0f);
	boom->boom();
	auto* near = level.find<DefaultWorldObject>("Near");
	auto* floating = level.find<DefaultWorldObject>("Floating");
	auto* far = level.find<DefaultWorldObject>("Far");
	ASSERT_TRUE(near && floating && far);
	// The push is a force, so it shows as velocity only once the world has stepped; boom has to
	// come before this.
	level.steps(1);
	b2Body* pushed = near->getMainBody();
	// Three fixtures in the blast: three pushes of 10 away from the centre.
	EXPECT_NEAR(pushed->GetLinearVelocity().x, 30.0f / pushed->GetMass() / 60.0f, 1e-3f);
	EXPECT_NEAR(pushed->GetLinearVelocity().y, 0.0f, 1e-4f);
	EXPECT_FLOAT_EQ(floating->getMainBody()->GetLinearVelocity().Length(), 0.0f);
	EXPECT_FLOAT_EQ(far->getMainBody()->GetLinearVelocity().Length(), 0.0f);
}
