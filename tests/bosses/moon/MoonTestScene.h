/*
 * Builds a test moon on its orbit: an anchor at the centre, the moon body, its two arms, the motor
 * joint that carries it round and a skeleton with events at fixed times. A scene calls one
 * function, which writes the skeleton file and names it in the moon's image. The flags let a test
 * leave out the arms, the joint or the skeleton, while the anchor and the moon are always there.
 */
#pragma once

#include "../BossStepping.h"

namespace bosstest
{
using namespace objecttest;

/// Which parts of the moon the scene leaves out.
struct MoonParts
{
	// One flag for both arms: they are present together or not at all.
	bool arms = true;
	bool joint = true;
	bool skeleton = true;
};

inline std::string writeMoonSkeleton()
{
	SkeletonBuilder skeleton;
	// The two finger tips mirror each other, 60 to either side and turned 30 degrees opposite
	// ways, so a mix-up of left and right shows in both place and angle.
	skeleton.bone("root").bone("FingerTop2", "root", 60.0f, 0.0f, 30.0f).bone("FingerTop5", "root", -60.0f, 0.0f, -30.0f);
	skeleton.slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"Sleep", "FlyLeft", "FlyRight", "Caught", "Lie"})
		skeleton.animation(name, 1.0f);
	skeleton.animation("Awakening", 0.5f);
	skeleton.animation("Growl", 0.5f).event("Growl", "Growl", 0.2f);
	skeleton.animation("Hit", 0.5f);
	skeleton.animation("AttackCatcher", 1.0f)
		.event("AttackCatcher", "HitGroundLeft", 0.3f)
		.event("AttackCatcher", "HitGroundRight", 0.4f)
		.event("AttackCatcher", "Hit", 0.5f);
	// The left hand finishes its swing, hit and return by 0.3 s before the right one starts at 0.4
	// s, with 0.1 s between events, so a test can stop between any two of them.
	skeleton.animation("AttackSimple", 1.0f)
		.event("AttackSimple", "SwingLeft", 0.1f)
		.event("AttackSimple", "HitGroundLeft", 0.2f)
		.event("AttackSimple", "SwingBackLeft", 0.3f)
		.event("AttackSimple", "SwingRight", 0.4f)
		.event("AttackSimple", "HitGroundRight", 0.5f)
		.event("AttackSimple", "SwingBackRight", 0.6f);
	skeleton.animation("AttackShoot", 0.5f).event("AttackShoot", "Shoot", 0.25f);
	skeleton.animation("AttackEat", 1.0f)
		.event("AttackEat", "SwingLeft", 0.1f)
		.event("AttackEat", "Grab", 0.4f)
		.event("AttackEat", "Eat", 0.6f);
	skeleton.animation("Falling", 1.0f).event("Falling", "Release", 0.2f).event("Falling", "Fall", 0.6f);
	skeleton.animation("FinalGrab", 0.5f).event("FinalGrab", "SwingRight", 0.1f).event("FinalGrab", "Grab", 0.2f);
	skeleton.animation("LastAttack", 1.0f)
		.event("LastAttack", "SwingRight", 0.2f)
		.event("LastAttack", "Hit", 0.4f)
		.event("LastAttack", "SwingBackRight", 0.6f);
	// Each event above lies before the end of its animation. Keep it so when changing a length, as
	// a time past the end would not be reached.
	skeleton.write(resourceFolder() + "/world/animations/BossMoonTest");
	return "BossMoonTest/skeleton";
}

/// The moon 10 m above a planet anchor at the origin, on a motor of 0.5 rad/s, with a test
/// skeleton whose events come at known times.
inline void addMoon(SceneBuilder& scene, const MoonParts& parts = MoonParts())
{
	const int anchor = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "BossMoon", 1, "BossMoonAnchor", "Anchor");
	scene.addCircle(anchor, 0.5f)["isSensor"] = true;
	const int moon = addObjectBody(scene, 2, b2Vec2(0.0f, 10.0f), "BossMoon", 1, "BossMoon");
	scene.addCircle(moon, 2.0f)["isSensor"] = true;
	// The joint alone is to carry the moon; with gravity on it, the moon's weight would work
	// against the motor on one half of the circle and with it on the other.
	SceneBuilder::setBoolProperty(scene.body(moon), "IsGravityApplicable", false);
	if (parts.arms)
		for (const char* arm : {"ArmLeft", "ArmRight"})
		{
			const int body = addObjectBody(scene, 1, b2Vec2(0.0f, 10.0f), "BossMoon", 1, std::string("BossMoon") + arm, arm);
			scene.addBox(body, 0.5f, 0.5f)["isSensor"] = true;
		}
	if (parts.joint)
	{
		Json::Value& joint = scene.addJoint("revolute", anchor, moon);
		joint["name"] = "JointBossMoon";
		joint["enableMotor"] = true;
		joint["motorSpeed"] = SceneBuilder::encodeFloat(-0.5f);
		joint["maxMotorTorque"] = SceneBuilder::encodeFloat(100000.0f);
		// In the moon's own frame: from (0, 10), ten down is the origin, where the anchor stands,
		// so the moon circles at a radius of 10 m. At 0.5 rad/s that is 5 m/s, and about 12.6 s
		// for a full turn.
		SceneBuilder::setVector(joint, "anchorB", b2Vec2(0.0f, -10.0f));
		SceneBuilder::setPart(joint, "BossMoon", 1, "JointBossMoon");
	}
	if (parts.skeleton)
	{
		Json::Value& image = scene.addImage(moon, "", 1.0f, "BossMoon");
		SceneBuilder::setPart(image, "BossMoon", 1, "BossMoon");
		SceneBuilder::setStringProperty(image, "AnimationFile", writeMoonSkeleton());
	}
}

} // namespace bosstest
