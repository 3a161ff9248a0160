/*
 * Takes two kinds of gas tube through turning the valve, lighting the gas, the fuse, the blast and
 * reloading a save. Valve turns end with the skeleton's animation, so finish completes them, while
 * fuse and blast are timed in fixedUpdate and moved by run. Keeping the two clocks apart lets a
 * test turn a valve without burning any fuse. The last test steps the whole level instead, because
 * a hit on a neighbour needs real contacts.
 */
#include "../ObjectTestSupport.h"

#include "objects/damagers/Tentacles.h"
#include "objects/gas/GasTube.h"
#include "objects/gas/LongGasTube.h"
#include "player/InventoryObject.h"
#include "player/inventory/InteractionInventoryObject.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/WorldObject.h"

#include <memory>
#include <string>

using namespace objecttest;

namespace
{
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
	void placeAt(float x, float y, float) override { placedAt = b2Vec2(x, y); }

	// Starts at a point no scene here uses, so a match with the spawn place proves that placeAt
	// was called.
	b2Vec2 placedAt = b2Vec2(-1.0f, -1.0f);
};

SceneBuilder tubeScene(const std::string& key, const std::vector<std::string>& animations)
{
	SceneBuilder scene;
	// Added first, so the reach test can address the tube's own body as 0. The spawn and gas
	// bodies share its key and id 7, which ties them to the same object.
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), key, 7, "Tube");
	setFixturePart(scene.addBox(body, 0.5f, 0.5f), key, 7, "Main");
	const int spawn = addObjectBody(scene, 0, b2Vec2(2.0f, 3.0f), key, 7, "Spawn", "SpawnBody");
	setFixturePart(scene.addBox(spawn, 0.1f, 0.1f), key, 7, "Spawn");
	const int gas = addObjectBody(scene, 0, b2Vec2(0.0f, 1.0f), key, 7, "Gas", "GasParticle");
	setFixturePart(scene.addBox(gas, 0.1f, 0.1f), key, 7, "Gas");
	// The image is named "GasTube" for either key, so findSkeletonAnimation("GasTube") also works
	// on the long tube.
	Json::Value& image = scene.addImage(body, "", 1.0f, "GasTube");
	SceneBuilder::setPart(image, key, 7, "GasTube");
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton(key, animations));
	addPlayer(scene, b2Vec2(8.0f, 2.0f));
	return scene;
}

float damageOf(DamageEntity* entity)
{
	// A tube hands out an info in each state where it is asked here; the amount, 0 or 1, is what
	// tells the blast from the rest.
	std::unique_ptr<DamageInfo> info(entity->getDamageInfo(nullptr));
	EXPECT_EQ(info->getType(), 4);
	return info->getDamage();
}

void finish(SkeletonAnimationBody* skeleton)
{
	for (int i = 0; i < 120; ++i)
		skeleton->update(1.0f / 60.0f);
}

/// Fixed steps of 1/60 s.
void run(LogicEntity* entity, int steps)
{
	for (int i = 0; i < steps; ++i)
		entity->fixedUpdate(1.0f / 60.0f);
}
} // namespace

TEST(GasTubeTest, ValveGivesTheWheelBackAndTheWheelReopensIt)
{
	Level level(tubeScene("GasTube", {"Vaping", "Using", "Used", "Exploded"}));
	auto* tube = level.find<GasTube>("Tube");
	ASSERT_NE(tube, nullptr);
	EXPECT_EQ(tube->getType(), 138);
	EXPECT_EQ(tube->getState(), 0);
	ItemDouble wheel("GAS_WHEEL"), lighter("LIGHTER");

	EXPECT_TRUE(tube->useItem(&wheel)) << "a wheel on an open valve is taken";
	EXPECT_EQ(tube->getState(), 0);
	// The action starts the turn, state 1; the end of the animation closes the valve, state 2, and
	// only then is the wheel given back.
	tube->onPlayerAction();
	EXPECT_EQ(tube->getState(), 1);
	finish(tube->findSkeletonAnimation("GasTube"));
	EXPECT_EQ(tube->getState(), 2);
	EXPECT_EQ(wheel.getState(), InWorld) << "the wheel comes back into the world";
	EXPECT_EQ(wheel.placedAt, b2Vec2(2.0f, 3.0f)) << "at the spawn place without a wheel bone";
	EXPECT_FALSE(tube->useItem(&lighter)) << "a closed valve does not burn";
	// Stands in for the player picking the wheel up again, since the tube left it InWorld.
	wheel.setState(InInventory);
	EXPECT_TRUE(tube->useItem(&wheel));
	EXPECT_EQ(tube->getState(), 0);
}

TEST(GasTubeTest, LitGasBurnsForTheFuseThenBlastsForItsWindow)
{
	Level level(tubeScene("GasTube", {"Vaping", "Using", "Used", "Exploded"}));
	auto* tube = level.find<GasTube>("Tube");
	ASSERT_NE(tube, nullptr);
	std::vector<GasTube*> exploded;
	tube->onExploded = [&](GasTube* which) { exploded.push_back(which); };
	ItemDouble lighter("LIGHTER"), wheel("GAS_WHEEL");

	EXPECT_TRUE(tube->useItem(&lighter));
	EXPECT_EQ(tube->getState(), 3);
	EXPECT_FALSE(tube->useItem(&wheel)) << "no wheel on a burning pipe";
	tube->onPlayerAction();
	EXPECT_EQ(tube->getState(), 3);
	EXPECT_FLOAT_EQ(damageOf(tube), 0.0f);
	// 23 steps are 0.383 s and 25 are 0.417 s, so the fuse must run out between them. Seven more
	// steps, 0.117 s, are enough to end the blast and reach state 5.
	run(tube, 23);
	EXPECT_TRUE(exploded.empty());
	run(tube, 2);
	EXPECT_EQ(exploded, std::vector<GasTube*>{tube});
	EXPECT_EQ(tube->getState(), 4);
	EXPECT_FLOAT_EQ(damageOf(tube), 1.0f);
	EXPECT_EQ(level.started("GAS_TUBE_EXPLOSION"), 1);
	run(tube, 7);
	EXPECT_EQ(tube->getState(), 5);
	EXPECT_FLOAT_EQ(damageOf(tube), 0.0f);

	loadState(tube, member("State", 4));
	run(tube, 7);
	EXPECT_EQ(tube->getState(), 5);
	EXPECT_EQ(exploded.size(), 1u) << "a blast restored from a save runs no hook";
	loadState(tube, member("State", 3));
	run(tube, 25);
	EXPECT_EQ(exploded.size(), 2u) << "a pipe saved burning blows again";
}

// State numbers differ from the small tube's: 5 is an empty open valve here, not a spent pipe.
// Fitting the wheel gives 6, closing the valve gives 2, and a finished blast leaves 1 with the
// wheel in place or 0 without it.
TEST(LongGasTubeTest, OnlyFlowingLitGasExplodesAndTurningTheValveResetsTheFuse)
{
	Level level(tubeScene("LongGasTube",
	                      {"ExplodedEmpty", "ExplodingWithWheel", "Used", "Using", "UsingAgain", "VapingEmpty",
	                       "VapingWithWheel"}));
	auto* tube = level.find<LongGasTube>("Tube");
	ASSERT_NE(tube, nullptr);
	EXPECT_EQ(tube->getType(), 139);
	EXPECT_EQ(tube->getState(), 5);
	int exploded = 0;
	tube->onExploded = [&](LongGasTube*) { ++exploded; };
	auto* skeleton = tube->findSkeletonAnimation("GasTube");
	ItemDouble wheel("GAS_WHEEL"), spare("GAS_WHEEL"), lighter("LIGHTER");

	EXPECT_TRUE(tube->useItem(&wheel));
	EXPECT_EQ(tube->getState(), 6);
	EXPECT_FALSE(tube->useItem(&spare)) << "the wheel fits an empty valve only";
	EXPECT_FALSE(tube->takeBackItem(&wheel));
	tube->onPlayerAction();
	finish(skeleton);
	EXPECT_EQ(tube->getState(), 2);

	EXPECT_TRUE(tube->useItem(&lighter));
	// A full second is more than twice the fuse, so a fuse that ran behind a closed valve would
	// have blown by now.
	run(tube, 60);
	EXPECT_EQ(exploded, 0) << "a closed valve only burns";
	tube->onPlayerAction();
	finish(skeleton);
	EXPECT_EQ(tube->getState(), 6);
	// The flame survives the turn but the count starts afresh: had the earlier 60 steps counted,
	// the blast would come at once instead of after step 23.
	run(tube, 23);
	EXPECT_EQ(exploded, 0);
	run(tube, 2);
	EXPECT_EQ(exploded, 1);
	EXPECT_FLOAT_EQ(damageOf(tube), 1.0f);
	run(tube, 7);
	EXPECT_EQ(tube->getState(), 1);
	EXPECT_FLOAT_EQ(damageOf(tube), 0.0f);

	// State 5 has no wheel, so this blast must end in 0, where the one above ended in 1.
	Json::Value blast(Json::objectValue);
	blast["State"] = 5;
	blast["Explosion"] = true;
	blast["Fire"] = true;
	loadState(tube, blast);
	run(tube, 7);
	EXPECT_EQ(tube->getState(), 0);
	EXPECT_EQ(exploded, 1) << "a restored blast runs out without a second burst";
}

// The blast's reach is a sensor that whatever stands in it began touching long before the blast:
// the blast still hits it, and only then. Tentacles beside each tube hide from a gas blast.
TEST(GasTubeTest, TheBlastHitsWhatAlreadyStoodInItsReach)
{
	for (const std::string key : {"GasTube", "LongGasTube"})
	{
		SCOPED_TRACE(key);
		// The list joins the animation names of both tubes, so one call serves either key.
		SceneBuilder scene = tubeScene(key, {"Vaping", "Using", "Used", "Exploded", "ExplodedEmpty",
		                                     "ExplodingWithWheel", "UsingAgain", "VapingEmpty", "VapingWithWheel"});
		// The small tube's reach is on its own body, the long one's round its bomb.
		int reachBody = 0;
		if (key == "LongGasTube")
			reachBody = addObjectBody(scene, 0, b2Vec2(2.0f, 0.5f), key, 7, "Bomb", "BombBody");
		// Taken as half-extents, the small tube's reach covers x 0 to 3 and y -1 to 1, the long
		// one's x 0.5 to 3.5 and y -0.5 to 1.5. The tentacles, 0.3 round (2.5, 0.5), lie inside
		// both.
		Json::Value& reach = scene.addBox(reachBody, 1.5f, 1.0f, 0.0f, key == "GasTube" ? b2Vec2(1.5f, 0.0f) : b2Vec2());
		reach["sensor"] = true;
		reach["filter-groupIndex"] = 1;
		setFixturePart(reach, key, 7, key == "GasTube" ? "Main" : "BombBody");
		SceneBuilder::setBoolProperty(reach, "DamageFixture", true);
		const int near = addObjectBody(scene, 2, b2Vec2(2.5f, 0.5f), "Tentacles", 20, "Tentacles");
		scene.body(near)["gravityScale"] = 0.0f;
		Json::Value& body = scene.addBox(near, 0.3f, 0.3f);
		body["filter-groupIndex"] = 1;
		setFixturePart(body, "Tentacles", 20, "Main");
		SceneBuilder::setBoolProperty(body, "Damageable", true);
		Json::Value& image = scene.addImage(near, "", 1.0f, "Tentacles");
		SceneBuilder::setPart(image, "Tentacles", 20, "Tentacles");
		SceneBuilder::setStringProperty(
			image, "AnimationFile", writeSkeleton("GasTentacles", {"Attack", "Wait", "Hidden", "Wait2", "Hiding"}));
		Level level(scene);
		auto* tentacles = level.find<Tentacles>("Tentacles");
		// The two tubes are different classes, so the test reaches useItem through a base they
		// share; a failed cast gives null and stops at the assertion below.
		auto* lit = dynamic_cast<InteractionInventoryObject*>(level.find<WorldObject>("Tube"));
		ASSERT_TRUE(tentacles && lit);
		level.steps(30);
		EXPECT_EQ(tentacles->getState(), 3) << "the quiet tube hurts nothing";
		ItemDouble lighter("LIGHTER");
		ASSERT_TRUE(lit->useItem(&lighter));
		// Thirty steps outlast the fuse, which is over by step 25.
		level.steps(30);
		EXPECT_EQ(tentacles->getState(), 2) << "the blast did not reach them";
	}
}
