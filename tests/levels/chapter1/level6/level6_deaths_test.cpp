#include "levels/HazardDeathFixture.h"

#include "levels/chapter1/level6/Level6Logic.h"
#include "view/particles/PhysicsParticle.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"

#include <box2d/b2_body.h>

namespace level6deaths
{
class Level6Deaths : public HazardDeathFixture<Level6Logic>
{
protected:
	Level6Deaths() : HazardDeathFixture(5, "level6.xml", "lvl6.json") {}
};

// Where the hero dies in level 6, as a player meets it.
const HazardDeath kLevel6Deaths[] = {
    // Straight right from the light, past the slow lever and the saw battery left in its place,
    // into the running saws.
    {"level6_saw_death.txt", {"SawMotor"}, {"Simple"}},
};
} // namespace level6deaths

using namespace level6deaths;

TEST_F(Level6Deaths, TheRunningSawsCutTheHeroDown)
{
	playDeath(kLevel6Deaths[0]);
}

// Cut down, the hero bleeds where he falls: his blood's spray runs and its drops fly off him.
TEST_F(Level6Deaths, TheHerosBloodSpraysAndItsDropsFlyWhereHeFalls)
{
	playDeath(kLevel6Deaths[0]);
	auto* blood = find<PhysicsParticles>("PlayerBlood");
	ASSERT_NE(blood, nullptr) << "the level has no blood of the hero's";
	const std::vector<ParticlesBody*> sprays = blood->getParticlesOfBody(blood->getMainBody());
	ASSERT_FALSE(sprays.empty()) << "his blood shows nothing";
	// Still spraying, or its drops still in the air.
	EXPECT_TRUE(sprays.front()->isActive() || sprays.front()->getParticleCount() > 0) << "the spray did not start";
	ASSERT_FALSE(blood->getActiveParticles().empty()) << "no drop was thrown";
	const b2Vec2 from = blood->getMainBody()->GetPosition();
	_frames.stepSeconds(0.5f);
	float farthest = 0.0f;
	for (const PhysicsParticle* drop : blood->getActiveParticles())
		farthest = std::max(farthest, (drop->getBody()->GetPosition() - from).Length());
	EXPECT_GT(farthest, 0.5f) << "the drops did not fly";
}
