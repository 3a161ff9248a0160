/*
 * Checks how a mushroom throws what lands on its cap and how it sleeps and wakes. A landing
 * reaches onPlatformContact(), called directly or through a real fall, and starts the "Push"
 * animation; the event inside that animation throws the jumper waiting on the cap. play() advances
 * only the skeleton, so the tests can stop before or after the event. A sleeping mushroom ignores
 * landings until an item or the rain of an active moon makes it grow.
 */
#include "../ObjectTestSupport.h"

#include "app/services/Logger.h"
#include "objects/moons/Moon.h"
#include "objects/moons/MoonRainDamageInfo.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "support/PlayReportProbe.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/TossableObject.h"
#include "world/properties/BodyProperties.h"

#include <cmath>

using namespace objecttest;

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

/// Something that can be thrown: it remembers the throw.
class Jumper final : public DefaultWorldObject, public TossableObject
{
public:
	// Read through canBeTossed(), so a test can make a jumper unfit for the throw after it has
	// landed.
	bool alive = true;
	/// Stands in for the player (its type), whom the play report follows.
	bool player = false;
	int tosses = 0;
	// Keeps the last throw only; it stays zero if none came.
	b2Vec2 velocity{0.0f, 0.0f};
	void toss(float vx, float vy) override
	{
		++tosses;
		velocity.Set(vx, vy);
	}
	bool canBeTossed() override { return alive; }
	bool isStateSaved() override { return false; }
	int getType() override { return player ? ObjectType::Player : DefaultWorldObject::getType(); }
};

/// A mushroom at the origin turned by the angle (radians), with its cap: a one-sided platform,
/// or (oneSided false) an ordinary fixture of that name.
SceneBuilder mushroomScene(float angle, const std::string& properties = "{}", bool oneSided = true)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "JumpMushroom", 3, "Mushroom");
	scene.body(body)["angle"] = SceneBuilder::encodeFloat(angle);
	Json::Value& cap = scene.addBox(body, 1.0f, 0.2f, 1.0f, b2Vec2(0.0f, 1.0f));
	// Box2D lets fixtures of the same positive group collide whatever their categories and masks
	// say. The falling jumper shares this group to land on the cap.
	cap["filter-groupIndex"] = 1;
	// The sleeping test looks for this category again once the mushroom has grown.
	cap["filter-categoryBits"] = 2;
	setFixturePart(cap, "JumpMushroom", 3, oneSided ? "OneSidePlatformMainFixture" : "Cap", "Platform");
	SceneBuilder::setBoolProperty(cap, "IsOneSidePlatform", oneSided);
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	SkeletonBuilder skeleton;
	skeleton.bone("root").slot("body", "root", "body").region("body", "body", 16, 16);
	for (const char* name : {"Wait", "Sleep", "Grow"})
		skeleton.animation(name, 0.5f);
	skeleton.animation("Push", 0.6f);
	// The throw happens halfway through the 0.6 s push, so playing 0.4 s passes the event but
	// leaves the mushroom still pushing.
	skeleton.event("Push", "PushEvent", 0.3f);
	skeleton.write(resourceFolder() + "/world/animations/Mushroom");
	Json::Value& image = scene.addImage(body, "", 1.0f, "JumpMushroom");
	SceneBuilder::setPart(image, "JumpMushroom", 3, "JumpMushroom");
	SceneBuilder::setStringProperty(image, "AnimationFile", "Mushroom/skeleton");
	return scene;
}

/// Jumpers on the cap: each with its feet (gravity applicable) and a weapon body (not).
std::function<void(WorldContent*)> jumpers(int count)
{
	// The count is captured by value because the returned function runs after jumpers() has ended.
	return [count](WorldContent* content) {
		for (int i = 0; i < count; ++i)
		{
			auto* jumper = new Jumper();
			for (bool feet : {true, false})
			{
				// The default body type is static, and Box2D makes no contacts between two static
				// bodies. These jumpers therefore never land by themselves; the tests report each
				// landing by hand.
				b2BodyDef def;
				def.position.Set(0.0f, 1.5f);
				b2Body* body = content->getPhysicsWorld()->CreateBody(&def);
				b2PolygonShape shape;
				// A local shape is enough, since CreateFixture() copies it.
				shape.SetAsBox(0.2f, 0.2f);
				b2FixtureDef fixture;
				fixture.shape = &shape;
				fixture.isSensor = true;
				body->CreateFixture(&fixture);
				auto* properties = new BodyProperties("Jumper" + std::to_string(i), "Jumper", feet ? "MainBody" : "Weapon",
				                                      "", 0, 0, feet, false, "MAIN_LAYER", "", "", "");
				jumper->addBody(body, properties);
				// Only the feet become the main body; the weapon body is there to touch the cap
				// without counting as a landing.
				if (feet)
					jumper->setMainProperties(properties);
			}
			jumper->init();
			content->addObject(jumper);
		}
	};
}

/// One jumper falling onto the cap from above: a solid box on a moving body, its feet.
std::function<void(WorldContent*)> fallingJumper()
{
	return [](WorldContent* content) {
		auto* jumper = new Jumper();
		b2BodyDef def;
		// The mushroom is static, so the jumper must be dynamic for Box2D to report a contact.
		def.type = b2_dynamicBody;
		def.position.Set(0.0f, 1.8f);
		def.linearVelocity.Set(0.0f, -3.0f);
		// Without gravity it keeps falling at a steady 3 m/s until it meets the cap.
		def.gravityScale = 0.0f;
		b2Body* body = content->getPhysicsWorld()->CreateBody(&def);
		b2PolygonShape shape;
		shape.SetAsBox(0.2f, 0.2f);
		b2FixtureDef fixture;
		fixture.shape = &shape;
		fixture.density = 1.0f;
		// The cap's collision group, as the game's bodies share it.
		fixture.filter.groupIndex = 1;
		body->CreateFixture(&fixture);
		auto* properties =
		    new BodyProperties("Jumper0", "Jumper", "MainBody", "", 0, 0, true, false, "MAIN_LAYER", "", "", "");
		jumper->addBody(body, properties);
		jumper->setMainProperties(properties);
		jumper->init();
		content->addObject(jumper);
	};
}

// Any body whose type name is not "MainBody" counts as the weapon. The result is null if the
// jumper has no body of the wanted kind.
b2Fixture* fixtureOf(Jumper* jumper, bool feet)
{
	for (const auto& body : jumper->getBodies())
		if ((body.second->getTypeName() == "MainBody") == feet)
			return body.first->GetFixtureList();
	return nullptr;
}

void play(JumpMushroom* mushroom, float seconds)
{
	for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
		mushroom->findSkeletonAnimation("JumpMushroom")->update(kFrame);
}
} // namespace

TEST(JumpMushroomTest, ThrowsTheLanderAlongItsOwnUpAxisAndIgnoresLateLanders)
{
	Level level(mushroomScene(static_cast<float>(M_PI_2)), jumpers(3));
	auto* mushroom = level.find<JumpMushroom>("Mushroom");
	auto* first = level.find<Jumper>("Jumper0");
	auto* late = level.find<Jumper>("Jumper1");
	auto* dead = level.find<Jumper>("Jumper2");
	ASSERT_TRUE(mushroom && first && late && dead);
	first->player = true;
	dead->player = true;
	PlayReportProbe report;
	EXPECT_EQ(mushroom->getType(), 49);
	EXPECT_EQ(mushroom->getState(), 0);
	int pushes = 0;
	// Counts the pushes started, to show that a later landing does not start another.
	mushroom->onPushStarted = [&] { ++pushes; };

	// A weapon touching the cap is not a landing.
	mushroom->onPlatformContact(mushroom->getPlatform(), fixtureOf(first, false));
	EXPECT_EQ(mushroom->getState(), 0);
	mushroom->onPlatformContact(mushroom->getPlatform(), fixtureOf(first, true));
	EXPECT_EQ(mushroom->getState(), 1);
	// A landing during the push is dropped: it neither starts a new push nor joins those waiting,
	// so the count stays at 1.
	mushroom->onPlatformContact(mushroom->getPlatform(), fixtureOf(late, true));
	EXPECT_EQ(pushes, 1);
	EXPECT_EQ(mushroom->getWaitingCount(), 1u);
	play(mushroom, 0.4f);
	EXPECT_EQ(first->tosses, 1);
	EXPECT_EQ(late->tosses, 0);
	EXPECT_TRUE(report.used("Mushroom", PlayReport::kRode)) << "the player thrown rode it";
	// Turned a quarter left, its up is the world's left.
	EXPECT_NEAR(first->velocity.x, -25.0f, 1e-4f);
	// The throw has speed 25 along the mushroom's own up: (0, 1) turned by 90 degrees is (-1, 0),
	// which gives (-25, 0).
	EXPECT_NEAR(first->velocity.y, 0.0f, 1e-4f);
	EXPECT_EQ(level.started("JUMP_MUSHROOM_PUSH"), 1);
	// Together 0.7 s, past the 0.6 s push, so the mushroom is ready for the next landing.
	play(mushroom, 0.3f);
	EXPECT_EQ(mushroom->getState(), 0);

	// One that can no longer be thrown stays, and is forgotten with the rest.
	PlayReportProbe afterwards;
	mushroom->onPlatformContact(mushroom->getPlatform(), fixtureOf(dead, true));
	// Changed between the landing and the event, which shows that canBeTossed() decides at the
	// moment of the throw. This jumper also counts as the player, so a throw would have shown in
	// the report.
	dead->alive = false;
	play(mushroom, 0.4f);
	EXPECT_EQ(dead->tosses, 0);
	EXPECT_EQ(afterwards.usedCount(), 0) << "a dead player is not thrown, so rides nothing";
	EXPECT_EQ(mushroom->getWaitingCount(), 0u);
	// Only 0.4 s of the push has been played, so the saved state is still 1, pushing.
	EXPECT_EQ(savedState(mushroom), member("State", 1));
}

TEST(JumpMushroomTest, SleepsThroughEverythingUntilAnItemOrActiveRainWakesIt)
{
	Level level(mushroomScene(0.0f, "{\"State\": \"SLEEP\"}"), jumpers(1));
	auto* mushroom = level.find<JumpMushroom>("Mushroom");
	auto* jumper = level.find<Jumper>("Jumper0");
	ASSERT_TRUE(mushroom && jumper);
	EXPECT_EQ(mushroom->getState(), 2);
	EXPECT_EQ(mushroom->getPlatform()->GetFilterData().maskBits, 0);
	// Calling the handler directly goes round the collision filter, so this checks that the
	// sleeping state itself refuses the landing.
	mushroom->onPlatformContact(mushroom->getPlatform(), fixtureOf(jumper, true));
	EXPECT_EQ(mushroom->getState(), 2);

	// A moon without bodies or scene is enough here, as only its state matters to the rain.
	Moon moon;
	// State 0 is flying and 2 activating. The order counts: the moon starts in 0 and is moved on
	// in the second round.
	for (int moonState : {0, 2})
	{
		if (moonState == 2)
			moon.setActivating();
		MoonRainDamageInfo rain(&moon);
		mushroom->takeDamage(&rain);
		EXPECT_EQ(mushroom->getState(), 2) << "a moon that does not rain yet";
	}
	moon.setActive();
	MoonRainDamageInfo rain(&moon);
	mushroom->takeDamage(&rain);
	EXPECT_EQ(mushroom->getState(), 3);
	EXPECT_EQ(level.started("JUMP_MUSHROOM_GROW"), 1);
	EXPECT_FALSE(mushroom->onItemUse()) << "only a sleeping mushroom takes the item";
	// Outlasts the 0.5 s "Grow", after which the mushroom is ready and its cap has the scene's
	// category again.
	play(mushroom, 0.6f);
	EXPECT_EQ(mushroom->getState(), 0);
	EXPECT_EQ(mushroom->getPlatform()->GetFilterData().categoryBits, 2);

	loadState(mushroom, member("State", 2));
	EXPECT_EQ(mushroom->getState(), 2);
	EXPECT_TRUE(mushroom->onItemUse());
	EXPECT_EQ(mushroom->getState(), 3);
}

// The landing comes through the world's contact rules: a cap that is a one-sided platform hears
// it and throws; an ordinary cap of the same name says once that it never will.
TEST(JumpMushroomTest, AJumperFallingOntoTheCapIsThrownOnlyWhenTheCapIsAOneSidedPlatform)
{
	for (bool oneSided : {true, false})
	{
		SCOPED_TRACE(oneSided ? "one-sided cap" : "ordinary cap");
		// The log is shared by the whole process, so the search begins where it ended before this
		// level was built; otherwise a warning from the other round could be found.
		const size_t logStart = Logger::getInstance()->getText().size();
		Level level(mushroomScene(0.0f, "{}", oneSided), fallingJumper());
		auto* mushroom = level.find<JumpMushroom>("Mushroom");
		auto* jumper = level.find<Jumper>("Jumper0");
		ASSERT_TRUE(mushroom && jumper);
		const bool warned = Logger::getInstance()->getText().find("Mushroom: its Platform is no one-sided", logStart) !=
		                    std::string::npos;
		EXPECT_EQ(warned, !oneSided);
		// Half a second of real steps: at 3 m/s the jumper could cover 1.5 m, more than enough to
		// reach the cap from 1.8 m.
		level.steps(30);
		EXPECT_EQ(mushroom->getState(), oneSided ? 1 : 0);
		play(mushroom, 0.4f);
		EXPECT_EQ(jumper->tosses, oneSided ? 1 : 0);
		// With the mushroom upright the same speed of 25 points straight up.
		EXPECT_NEAR(jumper->velocity.y, oneSided ? 25.0f : 0.0f, 1e-4f);
	}
}
