/*
 * Runs teleport pads and portals inside small levels built in memory and checks their states,
 * sounds, animations and where travellers end up. The helpers write the skeleton and particle
 * files into the resource folder, describe the bodies in a SceneBuilder, and a Level is then built
 * from that description. Most pad tests start a teleport by calling onObjectEnter themselves and
 * then advance skeletons and level steps together, because the teleport's progress hangs on events
 * inside the pads' animations. The portal tests call the portal directly or let a player's contact
 * reach it, and they drive its sprites through the shared scheduler.
 */
#include "../ObjectTestSupport.h"
#include "GeneratedPortalScene.h"

#include "level/acts/ActsHandler.h"
#include "objects/draggables/DraggableBox.h"
#include "objects/teleports/Portal.h"
#include "objects/teleports/Teleport.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/objects/TeleportableObject.h"
#include "world/properties/BodyProperties.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"

#include <cstdio>
#include <cstdlib>

using namespace objecttest;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

/// Something that travels: a small body that follows the pads' calls.
class Traveller final : public DefaultWorldObject, public TeleportableObject
{
public:
	// Names of the pad's calls in the order they came, so a test can check the sequence as well as
	// the count.
	std::vector<std::string> calls;
	// True from teleportIn until teleportOut; isTeleporting reports it back to whoever asks.
	bool inside = false;
	void teleportIn() override
	{
		calls.push_back("in");
		inside = true;
	}
	void teleportOut() override
	{
		calls.push_back("out");
		inside = false;
	}
	// Jumps at once with no travel in between, so the body's position and angle afterwards are
	// exactly what the pad passed in.
	void moveTo(float x, float y, float angle) override
	{
		calls.push_back("move");
		getMainBody()->SetTransform(b2Vec2(x, y), angle);
	}
	// Claims whatever fixture it is asked about, so the tests can hand over the body's only
	// fixture without marking it as a special part.
	bool ownsFixture(b2Fixture*) override { return true; }
	bool isTeleporting() override { return inside; }
	bool isStateSaved() override { return false; }
};

// The ASSERT macros return from the enclosing function, which is why this one returns void. A
// failure here ends only this helper; the calling scene builder carries on, with the failure
// already recorded.
void writeAura()
{
	const std::string folder = resourceFolder() + "/particles";
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/teleport_aura.plist").c_str(), "w");
	ASSERT_NE(file, nullptr);
	std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	           "<key>maxParticles</key><real>40</real><key>particleLifespan</key><real>1</real>"
	           "<key>duration</key><real>-1</real><key>emitterType</key><real>0</real></dict></plist>",
	           file);
	std::fclose(file);
}

// Writes a one-bone skeleton whose event times set the timetable for the pad tests. A touch at 0 s
// reaches the first TeleportIn event at 0.2 s and the second at 0.6 s. The destination's
// TeleportOut then starts, so its own events fall at about 0.9 s and 1.4 s and it ends at about
// 1.6 s. Changing a time here means reworking the run lengths in the tests.
std::string writePadSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	skeleton.animation("Off", 0.5f);
	skeleton.animation("TeleportIn", 1.0f);
	skeleton.animation("TeleportOut", 1.0f);
	skeleton.event("TeleportIn", "start_teleporting_in", 0.2f);
	skeleton.event("TeleportIn", "teleporting_in", 0.6f);
	skeleton.event("TeleportOut", "start_teleporting_out", 0.3f);
	skeleton.event("TeleportOut", "teleporting_out", 0.8f);
	skeleton.write(resourceFolder() + "/world/animations/TeleportPad");
	// The name is relative to the world/animations folder written to above, and it ends in the
	// skeleton's file name rather than the folder alone.
	return "TeleportPad/skeleton";
}

void addParticles(SceneBuilder& scene, int body, const std::string& key, int id, const std::string& name)
{
	Json::Value& image = scene.addImage(body, "", 2.0f, name);
	// The key and id must match those of the owning body, since they tie the image to that object;
	// the name then tells one emitter from another.
	SceneBuilder::setPart(image, key, id, "Particles");
	SceneBuilder::setStringProperty(image, "AnimationFile", "teleport_aura.plist");
}

/// A pad of the id at x, sending to the destination id; its exit just above, turned by the angle.
void addPad(SceneBuilder& scene, int id, float x, const std::string& properties, float exitAngle = 0.0f)
{
	const int body = addObjectBody(scene, 0, b2Vec2(x, 0.0f), "Teleport", id, "Pad" + std::to_string(id));
	Json::Value& pad = scene.addBox(body, 0.6f, 0.2f);
	// Box2D lets fixtures that share a positive group index collide whatever their category bits
	// say. The falling box uses the same index 1, so its contact with the pad cannot be filtered
	// out.
	pad["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(pad, "IsGround", true);
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	Json::Value& image = scene.addImage(body, "", 1.0f, "TeleportImage");
	SceneBuilder::setPart(image, "Teleport", id, "TeleportImage");
	SceneBuilder::setStringProperty(image, "AnimationFile", writePadSkeleton());
	for (const char* name : {"TeleportIn", "TeleportOut", "TeleportInAura", "TeleportOutAura"})
		addParticles(scene, body, "Teleport", id, name);
	// The exit is a second body under the same key and id, told apart by its part name BodyIn. A
	// traveller arriving at pad 2 therefore lands at (10, 0.3) with the exit's angle of 0.5, not
	// at the pad's own origin.
	const int exit = addObjectBody(scene, 0, b2Vec2(x, 0.3f), "Teleport", id, "TeleportBodyIn", "BodyIn");
	scene.body(exit)["angle"] = SceneBuilder::encodeFloat(exitAngle);
}

SceneBuilder padScene(const std::string& firstProperties = "{\"DestinationTeleportId\": 2}")
{
	// The aura file has to exist before a Level is built from the scene, as each pad's emitters
	// refer to it by name.
	writeAura();
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	// The pads form the routes 1 to 2, 2 to 1 and 3 to 2, so pad 2 is a shared destination. Only
	// pad 1's properties can be replaced by the caller.
	addPad(scene, 1, 0.0f, firstProperties);
	addPad(scene, 2, 10.0f, "{\"DestinationTeleportId\": 1}", 0.5f);
	addPad(scene, 3, 20.0f, "{\"DestinationTeleportId\": 2}");
	return scene;
}

/// Travellers standing where given, put into the content before the level is built.
std::function<void(WorldContent*)> travellers(std::vector<std::pair<std::string, b2Vec2>> list)
{
	// The list is captured by copy because the function returned here runs later, while the level
	// is being built, when the parameter is already gone.
	return [list](WorldContent* content) {
		for (const auto& entry : list)
		{
			// A b2BodyDef is static unless told otherwise, so gravity leaves the traveller where
			// it was put. Only moveTo or a test's own SetTransform changes its place.
			b2BodyDef def;
			def.position = entry.second;
			b2Body* body = content->getPhysicsWorld()->CreateBody(&def);
			b2PolygonShape shape;
			shape.SetAsBox(0.2f, 0.2f);
			b2FixtureDef fixture;
			fixture.shape = &shape;
			fixture.isSensor = true;
			// CreateFixture clones the shape and copies the settings, so these locals may go out
			// of scope on each turn of the loop.
			body->CreateFixture(&fixture);
			auto* properties = new BodyProperties(entry.first, "Traveller", "MainBody", "", 0, 0, false, false,
			                                      "MAIN_LAYER", "", "", "");
			auto* traveller = new Traveller();
			traveller->addBody(body, properties);
			traveller->setMainProperties(properties);
			traveller->init();
			content->addObject(traveller);
		}
	};
}

/// Frames of display and fixed steps alike: skeletons, acts and physics.
void run(Level& level, std::initializer_list<Teleport*> pads, float seconds)
{
	// The small margin absorbs the rounding gathered by adding kFrame over and over. For 0.2 s the
	// loop makes 12 turns, and a sum slightly under 0.2 does not add a thirteenth.
	for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
	{
		// Each pad's skeleton moves before the level's step, so whatever an animation event sets
		// off is in place for the step of the same frame. A destination pad must be listed too, or
		// this loop will not advance its TeleportOut.
		for (Teleport* pad : pads)
			pad->findSkeletonAnimation("TeleportImage")->update(kFrame);
		level.steps(1);
	}
}

std::string animationOf(Teleport* pad)
{
	skeleton::TrackEntry* track = pad->findSkeletonAnimation("TeleportImage")->getCurrent(0);
	// Track 0 may hold no entry; an empty name then makes the comparison fail cleanly instead of
	// reading through null.
	return track ? track->getAnimationName() : std::string();
}
} // namespace

TEST(TeleportTest, TravellerGoesFromAToBsExitAndBothRestTwoSecondsAfter)
{
	Level level(padScene(), travellers({{"Walker", b2Vec2(0.0f, 0.3f)}}));
	auto* a = level.find<Teleport>("Pad1");
	auto* b = level.find<Teleport>("Pad2");
	auto* walker = level.find<Traveller>("Walker");
	ASSERT_NE(a, nullptr);
	ASSERT_NE(b, nullptr);
	ASSERT_NE(walker, nullptr);
	EXPECT_EQ(a->getType(), 199);
	EXPECT_EQ(a->getDestination(), b);
	EXPECT_EQ(a->getState(), 2);
	EXPECT_EQ(animationOf(a), "Off");
	ASSERT_NE(a->getInAura(), nullptr);
	EXPECT_FLOAT_EQ(a->getInAura()->getEmissionRate(), 0.0f);

	b2Fixture* fixture = walker->getMainBody()->GetFixtureList();
	a->onObjectEnter(walker, fixture);
	EXPECT_EQ(a->getState(), 1);
	EXPECT_EQ(animationOf(a), "TeleportIn");
	EXPECT_EQ(level.started("TELEPORT_CHARGE"), 1);
	// A second touch, on either pad, while they are busy does nothing.
	a->onObjectEnter(walker, fixture);
	b->onObjectEnter(walker, fixture);
	EXPECT_EQ(level.started("TELEPORT_CHARGE"), 1);

	run(level, {a, b}, 0.2f);
	EXPECT_GT(a->getInAura()->getEmissionRate(), 0.0f) << "the aura has risen";
	// The clock now stands at 0.3 s, a margin past the 0.2 s event, so frame rounding cannot
	// decide the result.
	run(level, {a, b}, 0.1f);
	EXPECT_TRUE(a->isTakenIn());
	EXPECT_EQ(level.started("TELEPORT_IN"), 1);
	// At 0.75 s the 0.6 s event has passed and the traveller has been moved, but the destination's
	// first event, due at about 0.9 s, has not.
	run(level, {a, b}, 0.45f);
	EXPECT_EQ(b->getState(), 0);
	EXPECT_EQ(animationOf(b), "TeleportOut");
	const b2Vec2 at = walker->getMainBody()->GetPosition();
	EXPECT_NEAR(at.x, 10.0f, 1e-5f);
	EXPECT_NEAR(at.y, 0.3f, 1e-5f);
	EXPECT_NEAR(walker->getMainBody()->GetAngle(), 0.5f, 1e-5f);
	// This brings the clock to 1.15 s, past the destination's first event but short of its second
	// at about 1.4 s; "out" is already expected here.
	run(level, {a, b}, 0.4f);
	EXPECT_EQ(walker->calls, (std::vector<std::string>{"in", "move", "out"}));
	EXPECT_EQ(level.started("TELEPORT_OUT"), 1);

	// Both animations end within the second; two seconds later each pad is idle again.
	run(level, {a, b}, 1.2f);
	// At 2.35 s pad 1 is still resting: its animation ended at 1.0 s, so the two seconds last
	// until about 3.0 s. The next run reaches 4.15 s, which also covers pad 2's end at about 3.6
	// s.
	EXPECT_EQ(a->getState(), 1);
	run(level, {a, b}, 1.8f);
	EXPECT_EQ(a->getState(), 2);
	EXPECT_EQ(b->getState(), 2);
	EXPECT_EQ(animationOf(a), "Off");

	// The way back works too.
	b->onObjectEnter(walker, fixture);
	run(level, {a, b}, 1.0f);
	EXPECT_NEAR(walker->getMainBody()->GetPosition().x, 0.0f, 1e-5f);
}

TEST(TeleportTest, SharedDestinationLetsEachTravellerOutAtItsOwnExit)
{
	Level level(padScene(), travellers({{"First", b2Vec2(0.0f, 0.3f)}, {"Second", b2Vec2(20.0f, 0.3f)}}));
	auto* a = level.find<Teleport>("Pad1");
	auto* b = level.find<Teleport>("Pad2");
	auto* c = level.find<Teleport>("Pad3");
	auto* first = level.find<Traveller>("First");
	auto* second = level.find<Traveller>("Second");
	ASSERT_TRUE(a && b && c && first && second);
	// Pad 3 was built after pad 1 and also sends to pad 2.
	a->onObjectEnter(first, first->getMainBody()->GetFixtureList());
	// Four seconds outlast pad 2's animation and rest, about 3.6 s in all, so it is idle again
	// before pad 3 sends to it.
	run(level, {a, b, c}, 4.0f);
	EXPECT_NEAR(first->getMainBody()->GetPosition().x, 10.0f, 1e-5f);
	EXPECT_TRUE(second->calls.empty());
	c->onObjectEnter(second, second->getMainBody()->GetFixtureList());
	run(level, {a, b, c}, 1.0f);
	EXPECT_NEAR(second->getMainBody()->GetPosition().x, 10.0f, 1e-5f);
}

TEST(TeleportTest, TravellerThatLeftOrPadWithoutDestinationGoesNowhere)
{
	{
		// Empty properties name no destination, so the touch is refused at once: the pad stays
		// idle and no charge sound starts.
		Level level(padScene("{}"), travellers({{"Walker", b2Vec2(0.0f, 0.3f)}}));
		auto* a = level.find<Teleport>("Pad1");
		auto* walker = level.find<Traveller>("Walker");
		ASSERT_NE(a, nullptr);
		EXPECT_EQ(a->getDestination(), nullptr);
		a->onObjectEnter(walker, walker->getMainBody()->GetFixtureList());
		EXPECT_EQ(a->getState(), 2);
		EXPECT_EQ(level.started("TELEPORT_CHARGE"), 0);
	}
	{
		Level level(padScene(), travellers({{"Walker", b2Vec2(0.0f, 0.3f)}}));
		auto* a = level.find<Teleport>("Pad1");
		auto* b = level.find<Teleport>("Pad2");
		auto* walker = level.find<Traveller>("Walker");
		a->onObjectEnter(walker, walker->getMainBody()->GetFixtureList());
		// The traveller is moved away after the charge began but before the 0.2 s event, which is
		// when the pad would take it in.
		walker->getMainBody()->SetTransform(b2Vec2(-5.0f, 0.3f), 0.0f);
		run(level, {a, b}, 1.1f);
		EXPECT_FALSE(a->isTakenIn());
		EXPECT_EQ(b->getState(), 2);
		EXPECT_TRUE(walker->calls.empty());
		// The total is now 3.1 s, just beyond the 1 s animation plus the 2 s rest, so even a
		// failed teleport brings the pad back to idle.
		run(level, {a, b}, 2.0f);
		EXPECT_EQ(a->getState(), 2);
	}
}

TEST(TeleportTest, BoxLandingOnAPadStartsIt)
{
	SceneBuilder scene = padScene();
	const int main = addObjectBody(scene, 2, b2Vec2(0.0f, 1.5f), "DraggableBox", 20, "Box");
	scene.addBox(main, 0.5f, 0.45f, 1.0f, b2Vec2(0.0f, 0.05f))["filter-groupIndex"] = 1;
	const int ground = addObjectBody(scene, 2, b2Vec2(0.0f, 1.5f), "DraggableBox", 20, "BoxGround", "GroundBody");
	// Read as half extents, the plate spans -0.5 to -0.4 below the body's origin and the main box
	// starts at -0.4, so the plate is the lowest part and meets the pad first.
	Json::Value& plate = scene.addBox(ground, 0.5f, 0.05f, 8.0f, b2Vec2(0.0f, -0.45f));
	plate["filter-groupIndex"] = 1;
	setFixturePart(plate, "DraggableBox", 20, "GroundFixture");
	Json::Value& weld = scene.addJoint("weld", main, ground);
	weld["name"] = "BoxWeld";
	SceneBuilder::setPart(weld, "DraggableBox", 20, "BoxWeld");
	Level level(scene);
	auto* a = level.find<Teleport>("Pad1");
	ASSERT_NE(a, nullptr);
	ASSERT_NE(level.find<DraggableBox>("Box"), nullptr);
	// Nothing calls onObjectEnter here; the pad has to start from the physics contact alone.
	level.steps(60);
	EXPECT_EQ(a->getState(), 1) << "the box's ground plate touched the pad";
}

// ---- Portal ----

namespace
{
SceneBuilder portalScene(const std::vector<std::string>& particles, bool images = true)
{
	writeAura();
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Portal", 8, "Portal");
	Json::Value& swirl = scene.addBox(body, 1.0f, 1.0f);
	swirl["isSensor"] = true;
	swirl["filter-groupIndex"] = 1;
	// The caller chooses the emitters, so a test can leave one out and see how the portal copes.
	for (const std::string& name : particles)
		addParticles(scene, body, "Portal", 8, name);
	if (images)
		for (const char* name : {"Image1", "Image2"})
		{
			Json::Value& image = scene.addImage(body, writePicture("portal_swirl", 32, 32), 1.0f, name);
			SceneBuilder::setPart(image, "Portal", 8, "Image");
		}
	return scene;
}

const std::vector<std::string> kPortalParticles = {"PortalCenter", "Portal", "PortalBounds", "PortalEnter"};

/// The portal's sprites run their actions for the time (they are on no running scene).
void runActions(Portal* portal, float seconds)
{
	portal->getImage1()->resume();
	portal->getImage2()->resume();
	// This is the Director's shared scheduler, so each update also advances anything else
	// registered with it, not just this portal's sprites.
	engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
	for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
		scheduler->update(kFrame);
}
} // namespace

TEST(PortalTest, PlayerBodyRunsTheCallbackOnlyWhileIdle)
{
	SceneBuilder scene = portalScene(kPortalParticles);
	const int player = addPlayer(scene, b2Vec2(0.0f, 1.2f), false);
	// A second player fixture that is not the body.
	Json::Value& feet = scene.addBox(player, 0.1f, 0.1f, 1.0f, b2Vec2(0.0f, -0.6f));
	feet["isSensor"] = true;
	// The feet share the portal's group index, so they do overlap its sensor; it is their part,
	// not the collision filter, that must keep them from counting.
	feet["filter-groupIndex"] = 1;
	setFixturePart(feet, "Player", 1, "Feet", "FeetSensor");
	Level level(scene);
	auto* portal = level.find<Portal>("Portal");
	ASSERT_NE(portal, nullptr);
	EXPECT_EQ(portal->getType(), 198);
	EXPECT_FALSE(portal->isInert());
	EXPECT_EQ(level.started("PORTAL_IDLE"), 1);
	int entered = 0;
	portal->enterCallback = [&] { ++entered; };
	level.steps(40);
	EXPECT_EQ(entered, 1) << "the body counts once, the feet not at all";
	portal->startEntering();
	EXPECT_EQ(level.started("PORTAL_IN"), 1);
	// Called by hand after startEntering, this shows that the portal's own state blocks the
	// callback, not a lack of contact.
	portal->onPlayerEnter();
	EXPECT_EQ(entered, 1);
}

TEST(PortalTest, EffectsTurnCollapseAndExplode)
{
	Level level(portalScene(kPortalParticles));
	auto* portal = level.find<Portal>("Portal");
	ASSERT_NE(portal, nullptr);
	// The two directions lie a quarter turn apart, (-3, 0) giving 0 degrees and (0, 3) giving 90,
	// so a swapped axis would show up.
	portal->playEnterEffect(-3.0f, 0.0f);
	EXPECT_NEAR(portal->getEnterParticles()->getRotation(), 0.0f, 1e-4f);
	portal->playEnterEffect(0.0f, 3.0f);
	EXPECT_NEAR(portal->getEnterParticles()->getRotation(), 90.0f, 1e-3f);
	EXPECT_EQ(level.started("GRAVITY_POINT_ENTER"), 2);

	portal->collapse();
	EXPECT_EQ(portal->getState(), 2);
	runActions(portal, 0.15f);
	EXPECT_NEAR(portal->getImage1()->getScale(), 0.01f, 1e-4f);
	portal->explode();
	EXPECT_EQ(level.started("PORTAL_DESTROY"), 1);
	runActions(portal, 0.6f);
	EXPECT_NEAR(portal->getImage2()->getScale(), 3.0f, 1e-4f);
}

TEST(PortalTest, MissingImageLeavesItInert)
{
	// PortalEnter is left out while both pictures are present: one absent emitter is enough to
	// turn every call below into a no-op.
	Level level(portalScene({"PortalCenter", "Portal", "PortalBounds"}));
	auto* portal = level.find<Portal>("Portal");
	ASSERT_NE(portal, nullptr);
	EXPECT_TRUE(portal->isInert());
	int entered = 0;
	portal->enterCallback = [&] { ++entered; };
	portal->onPlayerEnter();
	portal->playEnterEffect(1.0f, 1.0f);
	portal->collapse();
	portal->explode();
	EXPECT_EQ(entered, 0);
	EXPECT_EQ(portal->getState(), 0);
	EXPECT_EQ(level.started("PORTAL_IDLE"), 0);
}

TEST(PortalTest, GeneratedEffectsLetItCollapseAndExplode)
{
	SceneBuilder scene;
	addGeneratedPortal(scene);
	Level level(scene);
	auto* portal = level.find<Portal>("Portal");
	ASSERT_NE(portal, nullptr);
	ASSERT_FALSE(portal->isInert()) << "the generated pictures and emitters are all found";
	for (const auto& emitter : kPortalEmitters)
		EXPECT_NE(portal->findParticles(emitter.first)->getTexture(), nullptr) << emitter.first;
	ParticlesBody* centre = portal->findParticles("PortalCenter");
	ParticlesBody* bounds = portal->findParticles("PortalBounds");
	// The collapse and the explosion work on radii: those two emitters must orbit.
	EXPECT_EQ(centre->getEmitterMode(), engine::ParticleSystem::Mode::RADIUS);
	EXPECT_EQ(bounds->getEmitterMode(), engine::ParticleSystem::Mode::RADIUS);
	// Checked before the collapse so that the later drop to zero means a real change.
	EXPECT_GT(bounds->getEndRadius(), 0.0f);
	EXPECT_GT(portal->findParticles("PortalEnter")->getDuration(), 0.0f) << "the entry is a short jet";

	portal->collapse();
	// No actions are run before these checks, so collapse and explode must set the emitter values
	// directly within the call.
	EXPECT_FLOAT_EQ(bounds->getEndRadius(), 0.0f);
	portal->explode();
	EXPECT_FLOAT_EQ(centre->getStartRadius(), 500.0f);
	EXPECT_EQ(centre->getTotalParticles(), 1000);
}
