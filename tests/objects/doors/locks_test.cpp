/*
 * Checks an animated lock, a pair of doors turned by a motorised hinge, and an animated gate whose
 * tune starts sounds through animation events. After each order the tests compare states, started
 * sounds, motor values or collision bits. The animated objects are advanced by updating their
 * skeleton through finish, without stepping physics, while the hinged doors advance with
 * level.steps. Loaded states are compared with the state the object settles in, which is not in
 * every case the saved one.
 */
#include "../ObjectTestSupport.h"

#include "objects/doors/Doors.h"
#include "objects/doors/EyeLock.h"
#include "objects/doors/MusicGate.h"
#include "world/display/SkeletonAnimationBody.h"

#include <box2d/box2d.h>

using namespace objecttest;

namespace
{
// Gives the animation on track 0. A null skeleton or an empty track yields an empty string, so a
// failed lookup shows up as a mismatch instead of a crash.
std::string lockAnimationOf(SkeletonAnimationBody* skeleton)
{
	skeleton::TrackEntry* track = skeleton ? skeleton->getCurrent(0) : nullptr;
	return track ? track->getAnimationName() : std::string();
}

// Runs 120 updates of 1/60 s, two seconds in all, so that one call can carry a skeleton through
// several short animations in a row.
void finish(SkeletonAnimationBody* skeleton)
{
	for (int i = 0; i < 120; ++i)
		skeleton->update(1.0f / 60.0f);
}

SceneBuilder eyeScene()
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "EyeLock", 3, "Eye");
	setFixturePart(scene.addBox(body, 0.5f, 0.5f), "EyeLock", 3, "Main");
	Json::Value& image = scene.addImage(body, "", 1.0f, "ImageEyeLock");
	SceneBuilder::setPart(image, "EyeLock", 3, "ImageEyeLock");
	SceneBuilder::setStringProperty(image, "AnimationFile",
	                                writeSkeleton("EyeLock", {"Closing", "Closed", "Opening", "Opened"}));
	addPlayer(scene, b2Vec2(5.0f, 2.0f));
	return scene;
}

/// A static frame and a swinging door hinged to it, its motor turning it at the given speed.
SceneBuilder doorScene(float speed)
{
	SceneBuilder scene;
	// Without gravity the hinge motor alone turns the wing, so the sign of its angle follows the
	// motor speed.
	scene.setGravity(b2Vec2(0.0f, 0.0f));
	const int frame = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Doors", 4, "Doors");
	setFixturePart(scene.addBox(frame, 0.2f, 0.2f), "Doors", 4, "Main");
	const int wing = addObjectBody(scene, 2, b2Vec2(1.0f, 0.0f), "Doors", 4, "Wing", "Wing");
	setFixturePart(scene.addBox(wing, 1.0f, 0.1f), "Doors", 4, "Wing");
	Json::Value& hinge = scene.addJoint("revolute", frame, wing);
	SceneBuilder::setPart(hinge, "Doors", 4, "JointDoors");
	hinge["enableMotor"] = true;
	SceneBuilder::setFloat(hinge, "motorSpeed", speed);
	SceneBuilder::setFloat(hinge, "maxMotorTorque", 50.0f);
	// The wing's centre is at x = 1 and its half-width is 1, so this anchor puts the hinge on its
	// left edge, at the frame's origin: 1 - 1 = 0.
	SceneBuilder::setVector(hinge, "anchorB", b2Vec2(-1.0f, 0.0f));
	addPlayer(scene, b2Vec2(10.0f, 2.0f), false);
	return scene;
}
} // namespace

TEST(EyeLockTest, OpensFromClosedClosesFromOpenedAndRestoresOpeningAsOpen)
{
	Level level(eyeScene());
	auto* eye = level.find<EyeLock>("Eye");
	ASSERT_NE(eye, nullptr);
	EXPECT_EQ(eye->getType(), 107);
	EXPECT_TRUE(eye->isClosed());
	auto* skeleton = eye->findSkeletonAnimation("ImageEyeLock");

	eye->close();
	EXPECT_EQ(level.started("EYE_LOCK_CLOSE"), 0);
	eye->open();
	EXPECT_EQ(eye->getState(), 2);
	EXPECT_EQ(level.started("EYE_LOCK_OPEN"), 1);
	eye->close();
	EXPECT_EQ(eye->getState(), 2) << "an opening eye keeps opening";
	finish(skeleton);
	EXPECT_TRUE(eye->isOpened());
	// The close ordered during the opening was dropped, not queued, so the opened eye needs a new
	// order.
	eye->close();
	finish(skeleton);
	EXPECT_TRUE(eye->isClosed());
	EXPECT_EQ(lockAnimationOf(skeleton), "Closed");

	// No update runs between the load and the check, so a saved opening counts as finished at
	// once. A saved closing, loaded next, stays in progress instead.
	loadState(eye, member("State", 2));
	EXPECT_EQ(eye->getState(), 3);
	loadState(eye, member("State", 0));
	EXPECT_EQ(eye->getState(), 0);
	EXPECT_EQ(level.started("EYE_LOCK_CLOSE"), 2) << "an eye restored closing replays its sound";
	EXPECT_FALSE(eye->hasPhysicsState());
}

TEST(DoorsTest, StartClosedAndOpeningReversesTheScenesMotorSpeedOnce)
{
	Level level(doorScene(1.5f));
	auto* doors = level.find<Doors>("Doors");
	ASSERT_NE(doors, nullptr);
	EXPECT_EQ(doors->getType(), 89);
	// The cast is unchecked. It holds because doorScene builds JointDoors as a revolute joint.
	auto* joint = static_cast<b2RevoluteJoint*>(doors->getJointInfo("JointDoors").first);
	ASSERT_NE(joint, nullptr);

	EXPECT_EQ(savedState(doors), member("State", 0)) << "doors nobody opened are saved closed";
	doors->open();
	// The second call must not negate the speed again, or the motor would be back at 1.5.
	doors->open();
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), -1.5f);
	EXPECT_FLOAT_EQ(joint->GetMaxMotorTorque(), 50.0f);
	level.steps(30);
	// Half a second at -1.5 rad/s allows at most about -0.75 rad. The loose bound proves the
	// direction and leaves room for the wing to gather speed.
	EXPECT_LT(joint->GetJointAngle(), -0.1f);
	// Closing again needs the scene's own 1.5, so that value has to outlive the reversal made by
	// open.
	loadState(doors, member("State", 0));
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), 1.5f);
	// An unknown state number leaves the doors in state 0.
	loadState(doors, member("State", 5));
	EXPECT_EQ(doors->getState(), 0);
	loadState(doors, member("State", 1));
	EXPECT_EQ(doors->getState(), 1);
}

TEST(DoorsTest, WithoutItsJointTheDoorsAreInert)
{
	SceneBuilder scene;
	const int frame = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Doors", 4, "Doors");
	setFixturePart(scene.addBox(frame, 0.2f, 0.2f), "Doors", 4, "Main");
	addPlayer(scene, b2Vec2(10.0f, 2.0f), false);
	Level level(scene);
	auto* doors = level.find<Doors>("Doors");
	ASSERT_NE(doors, nullptr);
	doors->open();
	EXPECT_EQ(doors->getState(), 1);
}

TEST(MusicGateTest, TunePlaysItsPipesAndOnlyAClosedGateOpensAndLetsThrough)
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	skeleton.animation("Closed", 0.5f).animation("Open", 0.5f).animation("Opened", 0.5f).animation("Play", 0.5f);
	// All three events fall inside the half-second tune. The drum is there to show that an event
	// without a pipe name starts no pipe sound.
	skeleton.event("Play", "Tube2", 0.1f).event("Play", "Tube3", 0.2f).event("Play", "Drum", 0.3f);
	skeleton.write(resourceFolder() + "/world/animations/MusicGates");
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "MusicGates", 3, "Gate");
	setFixturePart(scene.addBox(body, 0.5f, 2.0f), "MusicGates", 3, "Main");
	Json::Value& image = scene.addImage(body, "", 1.0f, "ImageMusicGates");
	SceneBuilder::setPart(image, "MusicGates", 3, "ImageMusicGates");
	SceneBuilder::setStringProperty(image, "AnimationFile", "MusicGates/skeleton");
	addPlayer(scene, b2Vec2(5.0f, 2.0f));
	Level level(scene);
	auto* gate = level.find<MusicGate>("Gate");
	ASSERT_NE(gate, nullptr);
	EXPECT_EQ(gate->getType(), 97);
	auto* spine = gate->findSkeletonAnimation("ImageMusicGates");
	b2Fixture* fixture = gate->getMainBody()->GetFixtureList();
	gate->setClosed();
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 1);

	// Opened while the tune plays: the gate finishes the tune first, then opens.
	gate->play();
	gate->open();
	EXPECT_EQ(gate->getState(), 3) << "no opening while the tune plays";
	EXPECT_EQ(level.started("GATES_OPENING"), 0);
	// The two seconds cover the 0.5 s tune and the 0.5 s opening that was ordered meanwhile, with
	// a second to spare.
	finish(spine); // the tune, then the whole opening
	EXPECT_EQ(level.started("TUBE2"), 1);
	EXPECT_EQ(level.started("TUBE3"), 1);
	EXPECT_EQ(level.started("TUBE1"), 0) << "other events of the tune are silent";
	EXPECT_EQ(level.started("GATES_OPENING"), 1);
	EXPECT_EQ(gate->getState(), 2);

	// A closed gate opens at once and stays solid until its opening ends.
	gate->setClosed();
	gate->open();
	EXPECT_EQ(level.started("GATES_OPENING"), 2);
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 1) << "solid until the opening ends";
	finish(spine);
	EXPECT_EQ(gate->getState(), 2);
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 0);
	gate->play();
	finish(spine);
	// The tune ends in state 0 here although the gate is passable, so state 0 alone does not tell
	// whether the fixture is solid.
	EXPECT_EQ(gate->getState(), 0);
	EXPECT_EQ(fixture->GetFilterData().categoryBits, 0) << "the tune does not shut an open gate";

	loadState(gate, member("State", 1));
	EXPECT_EQ(gate->getState(), 1);
	// The first load found state 0 and started the third opening. This one finds state 1, and
	// starting again would raise the count to 4.
	loadState(gate, member("State", 1));
	EXPECT_EQ(level.started("GATES_OPENING"), 3) << "an opening restores only from closed";
}
