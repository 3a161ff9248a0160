/*
 * Checks hanging props that hold by a joint, and what cuts them. A rope takes a hit through
 * takeDamage, and a player's blow with positive damage destroys its top joint, clears its
 * fixture's filter and plays a sound. Hits can be passed directly or through the damage queue,
 * which delivers them once the world has stepped. Save and load cover the torn flag, the filter
 * and finding a joint again. The dog props are checked just for type, registration and saving
 * nothing.
 */
#include "../ObjectTestSupport.h"

#include "objects/kennel/DogHolder.h"
#include "objects/kennel/DogHouse.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/ropes/RopeTest.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/entities/EntityQueueManager.h"

using namespace objecttest;

namespace
{
// A bare hit whose type and damage can be set freely, so a test can pair a type with an amount the
// game's own classes might not produce.
class Hit final : public DamageInfo
{
public:
	// The amount is a member of the base class, so it is assigned in the body and cannot go in the
	// initialiser list.
	Hit(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

/// A rope body hanging from a static hook by the joint that holds it; either part may be left out.
SceneBuilder ropeScene(bool withJoint = true, bool withFixtureName = true)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int hook = addObjectBody(scene, 0, b2Vec2(0.0f, 5.0f), "Rope", 3, "Hook", "Hook");
	setFixturePart(scene.addBox(hook, 0.2f, 0.2f), "Rope", 3, "Hook");
	const int rope = addObjectBody(scene, 2, b2Vec2(0.0f, 4.0f), "Rope", 3, "Rope");
	Json::Value& fixture = scene.addBox(rope, 0.05f, 1.0f);
	// Category 4, mask 6 and group -2 are unlike Box2D's defaults, so restoring them cannot be
	// confused with a reset.
	fixture["filter-categoryBits"] = 4;
	fixture["filter-maskBits"] = 6;
	fixture["filter-groupIndex"] = -2;
	// With an empty name the fixture still exists in the world, but the rope cannot find it by
	// name.
	setFixturePart(fixture, "Rope", 3, "Rope", withFixtureName ? "RopeFixture" : "");
	if (withJoint)
	{
		Json::Value& joint = scene.addJoint("revolute", hook, rope);
		joint["name"] = "RopeJointTop";
		SceneBuilder::setPart(joint, "Rope", 3, "Joint");
		// The anchor lies 1 m above the rope's centre at y 4, which puts it on the hook at y 5.
		SceneBuilder::setVector(joint, "anchorB", b2Vec2(0.0f, 1.0f));
	}
	return scene;
}

// Counts every joint in the world. The rope scene has at most one, so 0 after a blow means the
// rope's own joint is gone.
int jointCount(const Level& level)
{
	return level.physics()->GetJointCount();
}
} // namespace

TEST(RopeTest, OnlyAPlayersBlowWithDamageCutsIt)
{
	struct Blow
	{
		int type;
		float damage;
		bool cuts;
	};
	// Zero and negative damage test the lower edge, and 0.25 shows that a fraction of a point is
	// enough. Trap and dog hits do carry damage, so their type alone must stop them.
	const Blow blows[] = {
		{DamageType::PlayerAttackDamageInfo, 0.0f, false},
		{DamageType::PlayerAttackDamageInfo, -1.0f, false},
		{DamageType::TrapDamageInfo, 5.0f, false},
		{DamageType::DogDamageInfo, 1.0f, false},
		{DamageType::PlayerAttackDamageInfo, 0.25f, true},
	};
	for (const Blow& blow : blows)
	{
		Level level(ropeScene());
		auto* rope = level.find<Rope>("Rope");
		ASSERT_NE(rope, nullptr);
		EXPECT_EQ(rope->getType(), 173);
		ASSERT_NE(rope->getTopJoint(), nullptr);
		// The hit lives on the stack, so takeDamage must not delete it.
		Hit hit(blow.type, blow.damage);
		rope->takeDamage(&hit);
		level.steps(30);
		const b2Filter filter = rope->getRopeFixture()->GetFilterData();
		SCOPED_TRACE("type " + std::to_string(blow.type) + " damage " + std::to_string(blow.damage));
		EXPECT_EQ(rope->isTorn(), blow.cuts);
		EXPECT_EQ(jointCount(level), blow.cuts ? 0 : 1);
		EXPECT_EQ(filter.categoryBits, blow.cuts ? 0 : 4);
		EXPECT_EQ(filter.maskBits, blow.cuts ? 0 : 6);
		// The group index has to be cleared as well, because in Box2D two fixtures sharing a
		// non-zero group ignore category and mask.
		EXPECT_EQ(filter.groupIndex, blow.cuts ? 0 : -2);
		EXPECT_EQ(level.started("ROPE_BREAKS"), blow.cuts ? 1 : 0);
		EXPECT_EQ(savedState(rope)["IsTorn"], blow.cuts);
		// A cut rope falls; a whole one hangs on.
		EXPECT_EQ(rope->getMainBody()->GetPosition().y < 3.0f, blow.cuts);
	}
}

TEST(RopeTest, TheGamesOwnAttackCutsOnceAndASecondBlowIsSilent)
{
	Level level(ropeScene());
	auto* rope = level.find<Rope>("Rope");
	ASSERT_NE(rope, nullptr);
	PlayerAttackDamageInfo blow(nullptr, 0, 1);
	blow.damage = 1.0f;
	rope->takeDamage(&blow);
	rope->takeDamage(&blow);
	EXPECT_TRUE(rope->isTorn());
	// The pointer must be null straight after the cut, since the joint it named has been destroyed
	// and a second blow would otherwise reach it.
	EXPECT_EQ(rope->getTopJoint(), nullptr);
	EXPECT_EQ(level.started("ROPE_BREAKS"), 1);
}

TEST(RopeTest, LoadRestoresTheFilterOfAWholeRopeAndKeepsTheFlagWithoutTheKey)
{
	Level level(ropeScene());
	auto* rope = level.find<Rope>("Rope");
	ASSERT_NE(rope, nullptr);
	b2Fixture* fixture = rope->getRopeFixture();
	// Overwrites the authored filter with Box2D's defaults, so the category 4 found after the load
	// can only come from the rope's own copy.
	fixture->SetFilterData(b2Filter());

	// An object without the IsTorn key; loading must then rebuild the filter from the flag the
	// rope already has.
	loadState(rope, Json::Value(Json::objectValue));
	EXPECT_FALSE(rope->isTorn());
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 4) << "a whole rope gets its own filter back";
	EXPECT_NE(rope->getTopJoint(), nullptr);

	Hit blow(DamageType::PlayerAttackDamageInfo, 1.0f);
	rope->takeDamage(&blow);
	loadState(rope, Json::Value(Json::objectValue));
	EXPECT_TRUE(rope->isTorn()) << "no key: the flag stays";
	EXPECT_EQ(fixture->GetFilterData().maskBits, 0);
	// A string where a boolean belongs must be ignored and not read as true or false.
	loadState(rope, member("IsTorn", "yes"));
	EXPECT_TRUE(rope->isTorn()) << "a flag of the wrong type changes nothing";

	// An explicit false does mend the flag and brings back the whole filter, group index included.
	loadState(rope, member("IsTorn", false));
	EXPECT_FALSE(rope->isTorn());
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 4);
	EXPECT_EQ(fixture->GetFilterData().groupIndex, -2);
}

TEST(RopeTest, ARopeWithoutItsJointOrFixtureStaysWhole)
{
	for (bool joint : {false, true})
	{
		// Each pass leaves out exactly one part: first the joint, then the fixture's name.
		Level level(ropeScene(joint, !joint));
		auto* rope = level.find<Rope>("Rope");
		ASSERT_NE(rope, nullptr);
		Hit blow(DamageType::PlayerAttackDamageInfo, 1.0f);
		rope->takeDamage(&blow);
		// Without its joint there is nothing to cut; without its fixture the joint still goes.
		EXPECT_EQ(rope->isTorn(), joint);
		EXPECT_EQ(level.started("ROPE_BREAKS"), joint ? 1 : 0);
	}
}

TEST(RopeDeadDogTest, KeepsItsCutJointAndFindsItAgainOnLoad)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int hook = addObjectBody(scene, 0, b2Vec2(0.0f, 5.0f), "RopeDeadDog", 4, "RopeToCut1", "Hook");
	setFixturePart(scene.addBox(hook, 0.2f, 0.2f), "RopeDeadDog", 4, "Hook");
	const int dog = addObjectBody(scene, 2, b2Vec2(0.0f, 3.0f), "RopeDeadDog", 4, "RopeToCut1");
	setFixturePart(scene.addBox(dog, 0.8f, 0.3f), "RopeDeadDog", 4, "Dog");
	Json::Value& joint = scene.addJoint("revolute", hook, dog);
	// The dog hangs 2 m below the hook: its centre at y 3 plus this anchor gives y 5.
	SceneBuilder::setVector(joint, "anchorB", b2Vec2(0.0f, 2.0f));
	joint["name"] = "DogRopeJointToCut";
	SceneBuilder::setPart(joint, "RopeDeadDog", 4, "Joint");
	Level level(scene);
	auto* rope = level.find<RopeDeadDog>("RopeToCut1");
	ASSERT_NE(rope, nullptr);
	EXPECT_EQ(rope->getType(), 206);
	b2Joint* cut = rope->getCutJoint();
	ASSERT_NE(cut, nullptr);
	// Nothing about the cut is saved here, so a load has to look for the joint in the world.
	EXPECT_TRUE(savedState(rope).isNull());

	// Only the pointer is cleared; the joint itself remains in the world and can be found again.
	rope->setCutJoint(nullptr);
	loadState(rope, Json::Value());
	EXPECT_EQ(rope->getCutJoint(), cut) << "a load finds the joint again";

	// The level's cut: the joint goes and the dog drops.
	rope->destroyJoint(cut);
	// Clearing the pointer is the caller's task after destroyJoint; left alone, it would point at
	// a destroyed joint.
	rope->setCutJoint(nullptr);
	level.steps(30);
	EXPECT_LT(level.body("RopeToCut1")->GetPosition().y, 2.0f);
	loadState(rope, Json::Value());
	EXPECT_EQ(rope->getCutJoint(), nullptr) << "a cut joint is not found again";
}

TEST(DogPropsTest, TypedPropsComeFromTheRegistryAndSaveNothingOfTheirOwn)
{
	struct Prop
	{
		const char* key;
		int type;
	};
	const Prop props[] = {{"RopeTest", 204}, {"DogHolder", 205}, {"DogHouse", 207}, {"DeadDog", 203}};
	SceneBuilder scene;
	int id = 10;
	for (const Prop& prop : props)
	{
		// The id doubles as spacing: ids 10 to 13 land at x 30, 33, 36 and 39, so the props do not
		// overlap.
		const int body = addObjectBody(scene, 0, b2Vec2(3.0f * id, 0.0f), prop.key, id, prop.key);
		setFixturePart(scene.addBox(body, 0.5f, 0.5f), prop.key, id, "Main");
		// Parts are tied to their object by key and id, so each prop gets an id of its own.
		++id;
	}
	Level level(scene);
	for (const Prop& prop : props)
	{
		// The shared base class allows one loop for the four props; the exact classes of three are
		// checked afterwards.
		auto* object = level.find<DefaultWorldObject>(prop.key);
		ASSERT_NE(object, nullptr) << prop.key;
		EXPECT_EQ(object->getType(), prop.type) << prop.key;
		EXPECT_TRUE(savedState(object).isNull()) << prop.key;
	}
	EXPECT_NE(level.find<RopeTest>("RopeTest"), nullptr);
	EXPECT_NE(level.find<DogHolder>("DogHolder"), nullptr);
	EXPECT_NE(level.find<DogHouse>("DogHouse"), nullptr);
}

TEST(DogPropsTest, GeneratedPicturesOfTheRopesAndTheDogsYardExist)
{
	// EXPECT lets the loop go on, so one run names each picture that is absent.
	for (const char* picture : {"textures/objects/ropes/rope.png", "textures/objects/kennel/dog_holder.png",
	                            "textures/objects/kennel/dog_house.png", "textures/objects/kennel/dead_dog.png",
	                            "textures/objects/kennel/blocks.png", "textures/objects/kennel/hiding_shadow.png"})
		EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(picture)) << picture;
}

TEST(RopeTest, AHitQueuedDuringTheStepCutsItAfterTheStep)
{
	Level level(ropeScene());
	auto* rope = level.find<Rope>("Rope");
	ASSERT_NE(rope, nullptr);
	// As a contact hands hits out: queued, and dispatched once the world has stepped.
	EntityQueueManager* queue = EntityManager::getInstance()->getQueueManager();
	// The trap hit is queued first and must leave the rope whole, so the single sound belongs to
	// the player's blow behind it. Both hits are allocated with new because they are handed over
	// to the queue.
	queue->push(new DamageQueueMessage(nullptr, rope, new Hit(DamageType::TrapDamageInfo, 1.0f)));
	queue->push(new DamageQueueMessage(nullptr, rope, new Hit(DamageType::PlayerAttackDamageInfo, 1.0f)));
	// Pushing alone changes nothing. The delay matters because Box2D does not allow a joint to be
	// destroyed while the world is stepping, which is when contacts are reported.
	EXPECT_FALSE(rope->isTorn());
	level.steps(1);
	EXPECT_TRUE(rope->isTorn());
	EXPECT_EQ(jointCount(level), 0);
	EXPECT_EQ(level.started("ROPE_BREAKS"), 1);
}
