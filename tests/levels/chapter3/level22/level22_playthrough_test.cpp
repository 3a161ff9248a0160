#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "levels/chapter3/level22/Level22Logic.h"
#include "levels/KnifeBlowScreen.h"
#include "objects/GravityPoint.h"
#include "objects/bridges/Bridge.h"
#include "objects/moons/Catcher.h"
#include "objects/platforms/IslandMechanizm.h"
#include "objects/platforms/IslandPrismatic.h"
#include "objects/scenery/FlyIsland.h"
#include "objects/teleports/Portal.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level22playthrough
{
constexpr int kIslandAtLowerLimit = 3;

class Level22PlayThrough : public ScriptedLevelFixture<Level22Logic>
{
protected:
	Level22PlayThrough() : ScriptedLevelFixture(21, "level22.xml", "lvl22.json") {}
};
} // namespace level22playthrough

using level22playthrough::Level22PlayThrough;

// The recorded keys bring the hero out of the light and through the opening's dialog, then right:
// the battery is picked up and put into the catcher, whose button then sends the flying island
// down; from its deck the hero jumps up the two saw platforms onto the plateau, where the Other
// notices him and leaps into the portal; the hero walks in after him and the portal's exit ends
// the level and opens level 23. QM_TRACE_PLAYTHROUGH prints where the hero is and how the island
// stands every 30 frames (QM_TRACE_EVERY frames), to re-record by.
TEST_F(Level22PlayThrough, OutOfTheLightAndIntoThePortalAfterTheOther)
{
	Level22Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	ASSERT_NE(player, nullptr);
	auto* catcher = find<Catcher>("Catcher");
	auto* island = find<IslandPrismatic>("IslandPrismatic");
	ASSERT_NE(catcher, nullptr);
	ASSERT_NE(island, nullptr);
	// The winch stays where it hangs the island from, and is saved with it.
	ASSERT_NE(find<IslandMechanizm>("IslandMechanizm"), nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	const int traceEvery = std::getenv("QM_TRACE_EVERY") ? std::max(1, std::atoi(std::getenv("QM_TRACE_EVERY"))) : 30;
	int frame = 0;
	ASSERT_TRUE(play("level22_playthrough.txt",
	                 [&]() {
		                 if (trace && frame++ % traceEvery == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f lift %.2f state %d catcher %d island %d at %.2f portal %d\n",
			                             frame - 1, std::atan2(p.y, p.x) * 57.29578f, p.Length() - 16.0f,
			                             static_cast<int>(player->getStateType()), catcher->getState(),
			                             island->getState(),
			                             island->getJoint() ? island->getJoint()->GetJointTranslation() : 0.0f,
			                             logic->getPortal()->getState());
		                 }
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_EQ(island->getState(), level22playthrough::kIslandAtLowerLimit) << "the island came down to carry the hero up";
	expectUsed({"Battery", "Catcher", "ButtonCatcher"});
	// The second, passed on the run-up to the lowered island: the continue at the tear-down starts
	// there and must find the island still down.
	expectCheckpoints(2);
	// The Other's leap and the portal's state are kept in no record.
	EXPECT_EQ(logic->getOther()->getStateId(), OtherBroStateId::JumpPortal) << "the Other leapt first";
	EXPECT_TRUE(logic->isPortalExitRunning());
	EXPECT_EQ(logic->getPortal()->getState(), 3) << "the portal blew up";
	EXPECT_EQ(logic->getDeathCount(), 0);
	expectNoDeaths();
	expectUnhurt();
	expectLevelEnd("level23", "the portal's exit did not end the level");
}

// The recorded keys bring the hero out of the light and through the opening's dialog, then left,
// behind the start: over the plank bridge that dropped into place as the level began, into the
// gravity point's pull, and with the higher jump it gives up onto the fly island it holds, which a
// plain jump does not reach. When the scene changes, edit or re-record level22_gravity.txt beside
// this file (QM_TRACE_PLAYTHROUGH=1 prints where the hero is every 10 frames).
TEST_F(Level22PlayThrough, OverTheBridgeAndUpOntoTheFlyIslandInThePull)
{
	ASSERT_NE(build(), nullptr);
	Player* player = find<Player>("Player");
	auto* bridge = find<Bridge>("Bridge");
	auto* point = find<GravityPoint>("GravityPoint");
	auto* island = find<FlyIsland>("FlyIsland");
	ASSERT_TRUE(player && bridge && point && island);
	ASSERT_NE(player->getMovementController(), nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	int frame = 0;
	bool crossedBridge = false;
	bool jumpedInPull = false;
	int islandFrames = 0;
	ASSERT_TRUE(playAll("level22_gravity.txt",
	                    [&]() {
		                    const b2Fixture* ground = player->getMovementController()->groundFixture;
		                    const b2Body* under = ground ? ground->GetBody() : nullptr;
		                    crossedBridge = crossedBridge || under == bridge->getMainBody();
		                    jumpedInPull = jumpedInPull || (player->inGravityPoint &&
		                                                    player->getStateType() == PlayerStateTypeId::Jumping);
		                    islandFrames = under == island->getMainBody() ? islandFrames + 1 : 0;
		                    if (trace && frame++ % 10 == 0 && player->getMainBody())
		                    {
			                    const b2Vec2 p = player->getMainBody()->GetPosition();
			                    std::printf("frame %d polar %.1f lift %.2f state %d pull %d bridge %d island %d\n",
			                                frame - 1, std::atan2(p.y, p.x) * 57.29578f, p.Length() - 16.0f,
			                                static_cast<int>(player->getStateType()), player->inGravityPoint ? 1 : 0,
			                                under == bridge->getMainBody() ? 1 : 0, under == island->getMainBody() ? 1 : 0);
		                    }
	                    },
	                    90));
	EXPECT_TRUE(bridge->isHitGround()) << "the bridge never dropped onto the ground";
	EXPECT_TRUE(saved("Bridge").get("_isHitGround", false).asBool()) << "its landing is not kept for a continue";
	EXPECT_TRUE(crossedBridge) << "the hero did not walk over the bridge";
	EXPECT_TRUE(jumpedInPull) << "the hero did not jump inside the pull";
	EXPECT_EQ(point->getNextEnterBurst(), 1) << "one crossing into the pull, one burst";
	EXPECT_GE(islandFrames, 60) << "the hero did not come to stand on the fly island";
	expectUsed({"GravityPoint"});
	expectNoDeaths();
	expectUnhurt();
}

// The hero carries the knife: a light blow and a strong one on the ground where he stands each
// shake the screen and darken it, the strong one the more, and each throws up its effect where it
// lands; the strong one also sends the wave round him. When the scene changes, edit or re-record
// level22_knife.txt.
TEST_F(Level22PlayThrough, TheKnifesBlowsOnTheGroundShakeAndDarkenTheScreen)
{
	Level22Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	// An effect has run once its spray started (a spray of a moment may have stopped by the next look).
	auto spray = [this](const char* name) -> ParticlesBody* {
		auto* emitter = find<PhysicsParticles>(name);
		if (!emitter)
			return nullptr;
		const std::vector<ParticlesBody*> systems = emitter->getParticlesOfBody(emitter->getMainBody());
		return systems.empty() ? nullptr : systems.front();
	};
	auto running = [](ParticlesBody* system) {
		return system && (system->isActive() || system->getParticleCount() > 0);
	};
	ParticlesBody* strongHit = spray("PlayerKnifeGroundHit");
	const std::vector<ParticlesBody*> lightHits = {spray("PlayerKnifeWeakGroundHit"),
	                                               spray("PlayerKnifeWeakGroundScratchLeft"),
	                                               spray("PlayerKnifeWeakGroundScratchRight")};
	ParticlesBody* wave = logic->getPlayer()->getWaveAura();
	ASSERT_NE(strongHit, nullptr) << "the strong blow's effect shows nothing";
	ASSERT_NE(wave, nullptr) << "the hero carries no wave";
	EXPECT_FALSE(running(wave)) << "the wave runs before any blow";
	bool lightShown = false;
	bool strongShown = false;
	bool waveShown = false;
	KnifeBlowScreen screen;
	ASSERT_TRUE(playAll("level22_knife.txt",
	                    [&]() {
		                    screen.watch(*logic, 400, 500);
		                    lightShown = lightShown || std::any_of(lightHits.begin(), lightHits.end(), running);
		                    strongShown = strongShown || running(strongHit);
		                    waveShown = waveShown || running(wave);
	                    },
	                    120));
	screen.expectBothBlowsShown();
	EXPECT_TRUE(lightShown) << "the light blow threw up nothing";
	EXPECT_TRUE(strongShown) << "the strong blow threw up nothing";
	EXPECT_TRUE(waveShown) << "the strong blow sent no wave";
	expectNoDeaths();
}

// The hero walks off the lowered island's deck and on under the first saw platform instead of
// jumping up onto it: the blade hung beneath it cuts him down. When the scene changes, edit or
// re-record level22_saw.txt beside this file.
TEST_F(Level22PlayThrough, UnderTheSawPlatformItsBladeCutsTheHeroDown)
{
	Level22Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(play("level22_saw.txt", [&]() { return hurtBy("SawMotor"); }, 60));
	EXPECT_TRUE(hurtBy("SawMotor")) << "the blade under the platform never reached the hero";
}

