/*
 * Loads small generated levels and checks how a gravity point answers to objects crossing its rim.
 * A scene is put together as JSON, turned into a Level and searched for the point by body name;
 * the point's aura, sounds and burst bodies are then read back. Crossings reach the point either
 * through an updated GravityHandler or by direct calls to onObjectEnter and onObjectExit.
 * Successive entries take the bursts in turn, so the burst to look at depends on how many entries
 * came before.
 */
#include "ObjectTestSupport.h"

#include "app/state/GameSettings.h"
#include "objects/GravityPoint.h"
#include "objects/scenery/FlyIsland.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/objects/GravityPointApplicableObject.h"
#include "level/handlers/GravityHandler.h"

#include <cstdio>
#include <cstdlib>

using namespace objecttest;

namespace
{
/// Something the point attracts, standing wherever the test puts it.
struct Traveller final : GravityPointApplicableObject
{
	// Starts 10 m from the point that gravityScene puts at (10, 0), so outside a radius of 5 but
	// inside the default of 30.
	b2Vec2 at{0.0f, 0.0f};
	int enters = 0;
	int exits = 0;
	void onEnterGravityPoint(GravityPoint*) override { ++enters; }
	// The rim itself counts as inside. With the centre at (10, 0) and a radius of 5, (10, 4) is
	// inside at 4 m and (10, 6) is outside at 6 m.
	bool isInGravityPoint(GravityPoint* point) override { return (at - point->getPosition()).Length() <= point->getRadius(); }
	void onExitGravityPoint(GravityPoint*) override { ++exits; }
	b2Vec2 getPosition() override { return at; }
};

// Writes the particle file that the burst images refer to by name alone. A failed ASSERT returns
// from this function only: the test is marked as failed, but the caller goes on building its
// scene.
void writeBurst()
{
	const std::string folder = resourceFolder() + "/particles";
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/gravity_burst.plist").c_str(), "w");
	ASSERT_NE(file, nullptr);
	std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	           "<key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>"
	           "<key>duration</key><real>0.5</real><key>emitterType</key><real>0</real></dict></plist>",
	           file);
	std::fclose(file);
}

/// A gravity point at (10, 0) with its aura and, each on a body of its own, the bursts named.
SceneBuilder gravityScene(const std::string& properties, const std::vector<std::string>& bursts, bool aura = true)
{
	writeBurst();
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(10.0f, 0.0f), "Gravity", 5, "Point");
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	if (aura)
	{
		Json::Value& image = scene.addImage(body, writePicture("gravity_aura", 512, 8), 1.0f, "Aura");
		SceneBuilder::setPart(image, "Gravity", 5, "Image");
	}
	for (const std::string& name : bursts)
	{
		// The holder starts at the origin, away from the point, so a later position near x = 10
		// shows that a crossing moved it. Bursts are looked up by the image's name, not by the
		// holder's longer one.
		const int holder = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Gravity", 5, "Burst" + name, "Burst");
		Json::Value& image = scene.addImage(holder, "", 2.0f, name);
		SceneBuilder::setPart(image, "Gravity", 5, "Particles");
		SceneBuilder::setStringProperty(image, "AnimationFile", "gravity_burst.plist");
	}
	const int island = addObjectBody(scene, 0, b2Vec2(-20.0f, 0.0f), "FlyIsland", 6, "Island");
	scene.addBox(island, 2.0f, 1.0f);
	return scene;
}

const std::vector<std::string> kAllBursts = {"EnterParticles1", "EnterParticles2", "EnterParticles3",
                                             "ExitParticles1",  "ExitParticles2",  "ExitParticles3"};
} // namespace

TEST(GravityPointTest, AuraFitsTheRadiusAndTheHumStartsWithTheView)
{
	const struct
	{
		// A missing radius and one of the wrong type both fall back to 30.
		const char* properties;
		float radius;
	} cases[] = {{"{}", 30.0f}, {"{\"Radius\": 12.8}", 12.8f}, {"{\"Radius\": \"far\"}", 30.0f}};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(c.properties);
		Level level(gravityScene(c.properties, kAllBursts));
		auto* point = level.find<GravityPoint>("Point");
		ASSERT_NE(point, nullptr);
		EXPECT_EQ(point->getType(), 19);
		EXPECT_FLOAT_EQ(point->getRadius(), c.radius);
		ASSERT_NE(point->getAura(), nullptr);
		// 512 pixels wide at 20 pixels a metre is a 12.8 m radius at scale 1.
		EXPECT_FLOAT_EQ(point->getAura()->getScale(), c.radius / 12.8f);
		EXPECT_EQ(level.started("GRAVITY_POINT"), 1);
		auto* island = level.find<FlyIsland>("Island");
		ASSERT_NE(island, nullptr);
		EXPECT_EQ(island->getType(), 251);
	}
}

TEST(GravityPointTest, CrossingsFireTheBurstsInTurnJustInsideTheRim)
{
	Level level(gravityScene("{\"Radius\": 5}", kAllBursts));
	auto* point = level.find<GravityPoint>("Point");
	ASSERT_NE(point, nullptr);
	Traveller traveller;
	GravityHandler handler(point, {&traveller});

	// In and out on alternate steps: enter, exit, enter, exit ...
	for (int i = 0; i < 8; ++i)
	{
		// Even steps stand 4 m from the centre and odd ones 6 m, either side of the 5 m rim, so
		// eight updates make four entries and four exits.
		traveller.at = i % 2 == 0 ? b2Vec2(10.0f, 4.0f) : b2Vec2(10.0f, 6.0f);
		handler.update(1.0f / 60.0f);
	}
	EXPECT_EQ(traveller.enters, 4);
	EXPECT_EQ(traveller.exits, 4);
	EXPECT_EQ(level.started("GRAVITY_POINT_ENTER"), 4);
	EXPECT_EQ(level.started("GRAVITY_POINT_EXIT"), 4);
	// The index counts from 0 and wraps at three: after four entries it is 4 % 3 = 1, so
	// EnterParticles2 comes next.
	EXPECT_EQ(point->getNextEnterBurst(), 1) << "the fourth entry reused the first burst";
	EXPECT_EQ(point->getNextExitBurst(), 1);

	// The last entry was from straight above: the burst points down to the centre.
	b2Body* first = point->findParticles("EnterParticles1")->getBody();
	ASSERT_NE(first, nullptr);
	EXPECT_NEAR(first->GetPosition().x, 10.0f, 1e-5f);
	// The burst sits 95% of the way from the centre to the traveller: 0.95 * 4 + 0.05 * 0 = 3.8.
	EXPECT_NEAR(first->GetPosition().y, 0.95f * 4.0f, 1e-5f);
	// The direction from (10, 4) to the centre is (0, -1), an angle of -pi/2; the body is turned a
	// further quarter turn back, to -pi.
	EXPECT_NEAR(first->GetAngle(), -b2_pi, 1e-5f);

	// At the very centre the direction stays zero.
	traveller.at = b2Vec2(10.0f, 0.0f);
	point->onObjectEnter(&traveller);
	b2Body* second = point->findParticles("EnterParticles2")->getBody();
	EXPECT_NEAR(second->GetPosition().x, 10.0f, 1e-5f);
	// A zero direction counts as angle 0, which leaves only the quarter turn back.
	EXPECT_NEAR(second->GetAngle(), -b2_pi / 2.0f, 1e-5f);
}

TEST(GravityPointTest, MissingAuraOrBurstsStillAttractAndSound)
{
	Level level(gravityScene("{}", {"EnterParticles2"}, false));
	auto* point = level.find<GravityPoint>("Point");
	ASSERT_NE(point, nullptr);
	EXPECT_EQ(point->getAura(), nullptr);
	Traveller traveller;
	traveller.at = b2Vec2(11.0f, 0.0f);
	// Three rounds are enough for a turn of three to come to EnterParticles2, the one burst
	// present. The calls go straight to the point, so the traveller need not leave the radius.
	for (int i = 0; i < 3; ++i)
	{
		point->onObjectEnter(&traveller);
		point->onObjectExit(&traveller);
	}
	EXPECT_EQ(level.started("GRAVITY_POINT_ENTER"), 3);
	EXPECT_EQ(level.started("GRAVITY_POINT_EXIT"), 3);
	EXPECT_NEAR(point->findParticles("EnterParticles2")->getBody()->GetPosition().x, 0.95f * 11.0f + 0.05f * 10.0f, 1e-5f);
}

TEST(GravityPointTest, GeneratedAuraBurstsAndIslandDressALevel)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(10.0f, 0.0f), "Gravity", 5, "Point");
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", "{\"Radius\": 8}");
	Json::Value& aura = scene.addImage(body, "textures/objects/gravity/aura.png", 1.0f, "Aura");
	SceneBuilder::setPart(aura, "Gravity", 5, "Image");
	for (const std::string& name : kAllBursts)
	{
		const int holder = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Gravity", 5, "Burst" + name, "Burst");
		Json::Value& image = scene.addImage(holder, "", 2.0f, name);
		SceneBuilder::setPart(image, "Gravity", 5, "Particles");
		// Searching backwards from position 0 can match only at the start of the name, so this
		// tests for the prefix.
		SceneBuilder::setStringProperty(image, "AnimationFile",
		                                name.rfind("Enter", 0) == 0 ? "gravity_enter.plist" : "gravity_exit.plist");
		SceneBuilder::setStringProperty(image, "AnimationName", "Off");
	}
	const int island = addObjectBody(scene, 0, b2Vec2(-20.0f, 0.0f), "FlyIsland", 6, "Island");
	scene.addBox(island, 2.0f, 1.0f);
	Json::Value& rock = scene.addImage(island, "textures/objects/gravity/fly_island.png", 1.0f, "Island");
	SceneBuilder::setPart(rock, "FlyIsland", 6, "Image");

	Level level(scene);
	auto* point = level.find<GravityPoint>("Point");
	ASSERT_NE(point, nullptr);
	SpriteBodyImage* sprite = point->getAura();
	ASSERT_NE(sprite, nullptr) << "the generated aura is found";
	const float pixelsPerMeter = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	// Worked out from the loaded picture's own width, so the check holds for other sizes too: 512
	// pixels at 20 a metre would give 8 / 12.8 = 0.625.
	EXPECT_FLOAT_EQ(sprite->getScale(), 8.0f / (sprite->getContentSize().width * 0.5f / pixelsPerMeter));
	for (const std::string& name : kAllBursts)
	{
		ParticlesBody* burst = point->findParticles(name);
		ASSERT_NE(burst, nullptr) << name;
		EXPECT_NE(burst->getTexture(), nullptr) << name << " draws the generated spark";
		// A burst, not an endless glow: it runs out once the crossing has been marked.
		EXPECT_GT(burst->getDuration(), 0.0f) << name;
		EXPECT_LT(burst->getDuration(), 1.0f) << name;
	}
	auto* flyIsland = level.find<FlyIsland>("Island");
	ASSERT_NE(flyIsland, nullptr);
	EXPECT_NE(flyIsland->getMainNode(), nullptr) << "the island has its picture";
}
