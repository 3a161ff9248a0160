// What level 2's machines show as they work: the crane's sparks at the top of its rail and its
// dust at the bottom, the bricks the charge throws, and the light the lighthouse pours out once it
// has flashed. Each comes from the level's scene: without it the moment shows nothing.
#include "support/ScriptedLevelFixture.h"

#include "Level2Arrival.h"

#include "levels/chapter1/level2/Level2Logic.h"
#include "objects/batteries/BatteryPlace.h"
#include "objects/cranes/Crane.h"
#include "objects/explosives/DynamitePlace.h"
#include "objects/setpieces/Lighthouse.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"

#include <functional>

using namespace scriptedlevel;

namespace level2effectstest
{
class Level2Effects : public ScriptedLevelFixture<Level2Logic>
{
protected:
	Level2Effects() : ScriptedLevelFixture(1, "level2.xml", "lvl2.json") {}

	/// Steps at most seconds until reached() holds; false when it never did.
	bool stepUntil(float seconds, const std::function<bool()>& reached)
	{
		for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !reached(); ++frame)
			_frames.step();
		return reached();
	}

	/// Out of the light, the first idle moment's dialog moved on.
	void arrive(Level2Logic* logic)
	{
		EXPECT_TRUE(level2arrival::getUpAfterTheFall(_frames, logic->getPlayer())) << "the hero lies where he fell in";
		stepUntil(4.0f, [this, logic]() { return currentDialog(logic) == "ONE"; });
		stepUntil(4.0f, [this, logic]() {
			logic->closeDialog();
			return currentDialog(logic) != "ONE";
		});
		_frames.stepSeconds(0.5f);
	}
};

TEST_F(Level2Effects, TheCraneSparksAtTheTopOfItsRailAndRaisesDustWhereItsBlockCrashesDown)
{
	ASSERT_NE(build(), nullptr);
	auto* crane = find<Crane>("BrokenCrane");
	ASSERT_NE(crane, nullptr);
	ParticlesBody* sparks = crane->findParticles("ElectricSparks");
	ParticlesBody* dust = crane->findParticles("DustParticles");
	ASSERT_TRUE(sparks && dust);
	EXPECT_FALSE(sparks->isActive()) << "both wait for the crane";
	EXPECT_FALSE(dust->isActive());

	crane->moveUp();
	ASSERT_TRUE(stepUntil(5.0f, [crane]() { return crane->getState() == 5; })) << "the block reaches the top";
	EXPECT_TRUE(sparks->isActive());
	EXPECT_FALSE(dust->isActive());
	_frames.stepSeconds(1.0f);
	EXPECT_FALSE(sparks->isActive()) << "one crackle, not a fire";

	crane->moveDown();
	ASSERT_TRUE(stepUntil(5.0f, [crane]() { return crane->getState() == 2; })) << "the block comes down";
	EXPECT_TRUE(dust->isActive());
	EXPECT_FALSE(sparks->isActive());
}

TEST_F(Level2Effects, TheBlastThrowsItsBricksFromTheCharge)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* place = find<DynamitePlace>("DynamitePlace");
	auto* battery = find<BatteryPlace>("DynamiteBatteryPlace");
	auto* bricks = find<PhysicsParticles>("DynamiteParticles");
	ASSERT_TRUE(place && battery && bricks);
	b2Body* charge = place->getBodyInfo("Explosion").first;
	ASSERT_NE(charge, nullptr);
	arrive(logic);
	place->setHasDynamite(true);
	battery->setHasBattery(true);
	logic->onSwitcherBoom();
	ASSERT_TRUE(stepUntil(1.0f, [logic]() { return logic->hasBombExploded(); }));
	EXPECT_EQ(bricks->getActiveParticles().size(), bricks->getPool().size()) << "every brick flies";
	EXPECT_LT(b2Distance(bricks->getMainBody()->GetPosition(), charge->GetPosition()), 0.01f)
	    << "out of the charge";
}

TEST_F(Level2Effects, TheLighthousePoursOutItsLightOnceItHasFlashed)
{
	Level2Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	arrive(logic);
	auto* lighthouse = find<Lighthouse>("Lighthouse");
	ASSERT_NE(lighthouse, nullptr);
	ParticlesBody* light = lighthouse->findParticles("Light");
	ASSERT_NE(light, nullptr);
	EXPECT_FALSE(light->isActive());

	lighthouse->performAction();
	_frames.step();
	EXPECT_TRUE(lighthouse->flashAfterWorking) << "the hero went into the light";
	EXPECT_FALSE(light->isActive()) << "the light waits for the flash";
	bool flashed = false;
	lighthouse->onFlashFinished = [&flashed]() { flashed = true; };
	ASSERT_TRUE(stepUntil(8.0f, [&flashed]() { return flashed; })) << "it flashes after its working loop";
	EXPECT_TRUE(light->isActive());
}
} // namespace level2effectstest
