/*
 * Tentacles are checked for how they react to the player's contact, to hits and to loaded states,
 * and TentaclePiston for what it reads from its joint. Contact begins and ends through simulated
 * steps, which switch the tentacles between idle and attack. A strong enough hit of one type sends
 * them through a hiding clip, advanced by hand, into a final hidden state. The piston test stands
 * apart, with its own scene and no skeleton.
 */
#include "../ObjectTestSupport.h"

#include "objects/damagers/TentaclePiston.h"
#include "objects/damagers/Tentacles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/b2_prismatic_joint.h>

#include <memory>

using namespace objecttest;

namespace
{
// A hit with a chosen type and amount, the type first; takeDamage looks at both.
class TentaclesHit final : public DamageInfo
{
public:
	TentaclesHit(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

/// Tentacles on the floor whose image names "Wait2" as the idle pose, and the player above.
SceneBuilder tentaclesScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene);
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 1.0f), "Tentacles", 20, "Tentacles");
	Json::Value& fixture = scene.addBox(body, 1.0f, 0.5f);
	fixture["filter-groupIndex"] = 1;
	setFixturePart(fixture, "Tentacles", 20, "Main");
	Json::Value& image = scene.addImage(body, "", 1.0f, "Tentacles");
	SceneBuilder::setPart(image, "Tentacles", 20, "Tentacles");
	// The list order is not the state order: Hiding is fifth here but state 2, and Hidden is third
	// but state 1. The tests match clips by name.
	SceneBuilder::setStringProperty(
		image, "AnimationFile", writeSkeleton("TestTentacles", {"Attack", "Wait", "Hidden", "Wait2", "Hiding"}));
	// Naming a clip other than "Wait" shows that the idle pose comes from the scene, both at the
	// start and on each return to rest.
	SceneBuilder::setStringProperty(image, "AnimationName", "Wait2");
	// The player starts above the tentacles and falls onto them in the first steps, so a test can
	// check the idle state before there is contact.
	addPlayer(scene, b2Vec2(0.0f, 2.6f));
	return scene;
}

std::string animationOf(Tentacles* tentacles)
{
	// An empty track gives an empty string, so a missing clip shows up as a failed comparison and
	// not as a crash.
	skeleton::TrackEntry* track = tentacles->findSkeletonAnimation("Tentacles")->getCurrent(0);
	return track ? track->getAnimationName() : std::string();
}

// Returns the amount of damage. The info is used without a null check because calm, attacking and
// hidden tentacles alike return one of type 5, with zero damage unless they are attacking.
float lash(Tentacles* tentacles)
{
	std::unique_ptr<DamageInfo> info(tentacles->getDamageInfo(nullptr));
	EXPECT_EQ(info->getType(), 5);
	return info->getDamage();
}
} // namespace

TEST(TentaclesTest, LashAtThePlayerWhoStepsInAndCalmDownWhenTheyLeave)
{
	Level level(tentaclesScene());
	auto* tentacles = level.find<Tentacles>("Tentacles");
	ASSERT_NE(tentacles, nullptr);
	EXPECT_EQ(tentacles->getType(), 135);
	EXPECT_EQ(tentacles->getState(), 3);
	EXPECT_EQ(animationOf(tentacles), "Wait2") << "the idle pose the scene named";
	EXPECT_FLOAT_EQ(lash(tentacles), 0.0f);

	level.steps(60);
	EXPECT_EQ(tentacles->getState(), 0);
	EXPECT_EQ(animationOf(tentacles), "Attack");
	EXPECT_FLOAT_EQ(lash(tentacles), 1.0f);

	b2Body* player = level.body("Player");
	player->SetTransform(b2Vec2(6.0f, 2.0f), 0.0f);
	// SetTransform alone does not end the contact; Box2D notices the separation during a step, and
	// the tentacles calm down after that.
	level.steps(2);
	EXPECT_EQ(tentacles->getState(), 3);
	EXPECT_EQ(animationOf(tentacles), "Wait2");
	EXPECT_FLOAT_EQ(lash(tentacles), 0.0f);
}

TEST(TentaclesTest, OnlyAGasTubeBlastMakesThemHideForGood)
{
	Level level(tentaclesScene());
	auto* tentacles = level.find<Tentacles>("Tentacles");
	ASSERT_NE(tentacles, nullptr);
	SkeletonAnimationBody* skeleton = tentacles->findSkeletonAnimation("Tentacles");
	// The first three have damage but the wrong type; the last two have the right type, 4, but an
	// amount of zero or below. A hit needs type 4 and a positive amount to count.
	const struct
	{
		int type;
		float damage;
	} ignored[] = {{1, 1.0f}, {6, 1.0f}, {3, 5.0f}, {4, 0.0f}, {4, -1.0f}};
	for (const auto& c : ignored)
	{
		TentaclesHit hit(c.type, c.damage);
		tentacles->takeDamage(&hit);
		EXPECT_EQ(tentacles->getState(), 3) << c.type << " " << c.damage;
	}

	// Attacking first shows that the blast also interrupts a lash and does not depend on the idle
	// state.
	tentacles->attack();
	TentaclesHit blast(4, 1.0f);
	tentacles->takeDamage(&blast);
	EXPECT_EQ(tentacles->getState(), 2);
	EXPECT_EQ(animationOf(tentacles), "Hiding");
	skeleton->update(1.0f);
	EXPECT_EQ(tentacles->getState(), 1);
	EXPECT_EQ(animationOf(tentacles), "Hidden");
	tentacles->takeDamage(&blast);
	EXPECT_EQ(tentacles->getState(), 1) << "hidden stays hidden";
	// These steps bring the falling player into contact, which in the first test was enough to
	// start an attack.
	level.steps(60);
	EXPECT_EQ(tentacles->getState(), 1) << "the player standing in them no longer wakes them";
	EXPECT_FLOAT_EQ(lash(tentacles), 0.0f);
	EXPECT_EQ(savedState(tentacles), member("State", 1));
}

TEST(TentaclesTest, LoadRestoresEachStateAndReplaysAnInterruptedHiding)
{
	Level level(tentaclesScene());
	auto* tentacles = level.find<Tentacles>("Tentacles");
	ASSERT_NE(tentacles, nullptr);
	const struct
	{
		Json::Value saved;
		int state;
		const char* animation;
	} cases[] = {
		{member("State", 0), 0, "Attack"}, {member("State", 1), 1, "Hidden"},
		{member("State", 3), 3, "Wait2"},  {member("State", 2), 2, "Hiding"},
		{member("State", 7), 2, "Hiding"}, {member("State", "3"), 2, "Hiding"},
	};
	// The rows share one object and run in order. The last two hold a number out of range and a
	// string, and expect 2, the state the row before them left behind, so moving a row can change
	// what the next should find.
	for (const auto& c : cases)
	{
		loadState(tentacles, c.saved);
		EXPECT_EQ(tentacles->getState(), c.state) << c.saved.toStyledString();
		EXPECT_EQ(animationOf(tentacles), c.animation) << c.saved.toStyledString();
	}
	// The loaded hiding is played from the clip and still ends in the hidden state, so a save made
	// halfway does not leave the tentacles stuck.
	tentacles->findSkeletonAnimation("Tentacles")->update(1.0f);
	EXPECT_EQ(tentacles->getState(), 1);
}

TEST(TentaclePistonTest, KeepsItsJointAndTheSceneMotorSpeed)
{
	SceneBuilder scene;
	const int base = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "TentaclePiston", 21, "Piston");
	const int rod = addObjectBody(scene, 2, b2Vec2(0.0f, 1.0f), "TentaclePiston", 21, "Rod", "Rod");
	scene.addBox(rod, 0.2f, 1.0f);
	Json::Value& joint = scene.addJoint("prismatic", base, rod);
	// The joint has this name in addition to its part; the second piston below has no joint at
	// all.
	joint["name"] = "TentaclePistonJoint";
	SceneBuilder::setVector(joint, "localAxisA", b2Vec2(0.0f, 1.0f));
	joint["enableMotor"] = true;
	SceneBuilder::setFloat(joint, "motorSpeed", 0.75f);
	SceneBuilder::setFloat(joint, "maxMotorForce", 100.0f);
	SceneBuilder::setPart(joint, "TentaclePiston", 21, "Joint");
	// A second piston whose joint is missing stays inert.
	addObjectBody(scene, 0, b2Vec2(5.0f, 0.0f), "TentaclePiston", 22, "Bare");
	Level level(scene);

	auto* piston = level.find<TentaclePiston>("Piston");
	ASSERT_NE(piston, nullptr);
	EXPECT_EQ(piston->getType(), 146);
	ASSERT_NE(piston->getJoint(), nullptr);
	EXPECT_FLOAT_EQ(piston->getMotorSpeed(), 0.75f);
	// The joint now runs at -1.5, yet getMotorSpeed still gives 0.75. Code that reverses or scales
	// the motor can therefore start from the scene's value each time without the changes piling
	// up.
	piston->getJoint()->SetMotorSpeed(-2.0f * piston->getMotorSpeed());
	EXPECT_FLOAT_EQ(piston->getMotorSpeed(), 0.75f) << "read once, from the scene";

	auto* bare = level.find<TentaclePiston>("Bare");
	ASSERT_NE(bare, nullptr);
	// A missing joint gives null and a speed of 0, so whoever drives a piston has to check the
	// joint before using it.
	EXPECT_EQ(bare->getJoint(), nullptr);
	EXPECT_FLOAT_EQ(bare->getMotorSpeed(), 0.0f);
}
