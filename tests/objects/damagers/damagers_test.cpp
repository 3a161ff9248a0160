/*
 * Five damaging objects are placed in small levels and asked what harm a touch would do, as their
 * state, speed or saved data changes. oneObject builds the common scene, and skeletonObject adds
 * an animated image for those whose state follows a clip. Damage is read by calling getDamageInfo
 * directly, so no real contact with the player is needed. Clip ends are reached by updating the
 * skeleton by hand, while falls are simulated.
 */
#include "../ObjectTestSupport.h"

#include "objects/damagers/BrickTrap.h"
#include "objects/damagers/CommonDamager.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/damagers/CrossingRays.h"
#include "objects/damagers/Lightning.h"
#include "objects/damagers/LightningDamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/damage/DamageInfo.h"

#include <memory>

using namespace objecttest;

namespace
{
// Returns the damage type, or -1 when the object gives no info at all. The caller owns what
// getDamageInfo returns, so it is held in a unique_ptr and freed here.
int damageOf(DamageEntity* entity)
{
	std::unique_ptr<DamageInfo> info(entity->getDamageInfo(nullptr));
	return info ? info->getType() : -1;
}

SceneBuilder oneObject(const std::string& key, int bodyType, const b2Vec2& at, bool floor = false)
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	if (floor)
		addFloor(scene);
	const int body = addObjectBody(scene, bodyType, at, key, 7, "Thing");
	SceneBuilder::setBoolProperty(scene.body(body), "IsGravityApplicable", true);
	Json::Value& fixture = scene.addBox(body, 0.25f, 0.25f);
	fixture["filter-groupIndex"] = 1;
	setFixturePart(fixture, key, 7, "Main", "MainFixture");
	// The player stands 8 m to the side of the objects, which are placed at x = 0, so it does not
	// touch them and disturb the checks.
	addPlayer(scene, b2Vec2(8.0f, 2.0f));
	return scene;
}

SceneBuilder skeletonObject(const std::string& key, const std::string& imageName,
                            const std::vector<std::string>& animations)
{
	SceneBuilder scene = oneObject(key, 0, b2Vec2(0.0f, 0.0f));
	// Index 0 is the object's body because oneObject is called without a floor here; with one, the
	// floor would be added first.
	const int body = 0;
	Json::Value& image = scene.addImage(body, "", 1.0f, imageName);
	SceneBuilder::setPart(image, key, 7, imageName);
	SceneBuilder::setStringProperty(image, "AnimationFile", writeSkeleton(key, animations));
	return scene;
}

// A hit whose type and amount the test picks freely, so that each condition in takeDamage can be
// tried apart from the other.
class Hit final : public DamageInfo
{
public:
	Hit(float amount, int type) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};
} // namespace

TEST(CommonDamagerTest, AlwaysHurtsAndSwitchingItOffTakesItsBodiesAway)
{
	Level level(oneObject("CommonDamager", 0, b2Vec2(0.0f, 0.0f)));
	auto* damager = level.find<CommonDamager>("Thing");
	ASSERT_NE(damager, nullptr);
	EXPECT_EQ(damager->getType(), 130);
	EXPECT_EQ(damageOf(damager), 0);
	// Loading goes further than the flag: it disables the Box2D body, which takes its fixtures out
	// of collision.
	loadState(damager, member("Active", false));
	EXPECT_FALSE(damager->isActive());
	EXPECT_FALSE(damager->getMainBody()->IsEnabled());
	EXPECT_EQ(savedState(damager), member("Active", false));
}

TEST(CrossingRaysTest, HarmlessUntilEnabled)
{
	Level level(oneObject("CrossingRays", 0, b2Vec2(0.0f, 0.0f)));
	auto* rays = level.find<CrossingRays>("Thing");
	ASSERT_NE(rays, nullptr);
	EXPECT_EQ(rays->getType(), 153);
	EXPECT_EQ(damageOf(rays), -1);
	loadState(rays, member("Enabled", true));
	EXPECT_EQ(damageOf(rays), 13);
	rays->setEnabled(false);
	EXPECT_EQ(damageOf(rays), -1);
}

TEST(BrickTrapTest, HurtsOnlyWhileFastAndThudsOnEveryLanding)
{
	Level level(oneObject("BrickTrap", 2, b2Vec2(0.0f, 4.0f), true));
	auto* brick = level.find<BrickTrap>("Thing");
	ASSERT_NE(brick, nullptr);
	EXPECT_EQ(brick->getType(), 247);
	EXPECT_TRUE(brick->isFalling());
	b2Body* body = brick->getMainBody();

	// The two speeds lie on either side of the limit: 1.9 downward is harmless and 2.0 sideways
	// hurts, so it is the speed that counts and not the direction.
	body->SetLinearVelocity(b2Vec2(0.0f, -1.9f));
	EXPECT_EQ(damageOf(brick), -1);
	body->SetLinearVelocity(b2Vec2(2.0f, 0.0f));
	EXPECT_EQ(damageOf(brick), 52);

	// A free fall from 4 m at 10 m/s² takes about 0.9 s, so the 90 steps cover the landing and
	// some time at rest.
	level.steps(90);
	EXPECT_FALSE(brick->isFalling());
	EXPECT_EQ(level.started("BRICK_TRAP_FALL"), 1);
	EXPECT_EQ(damageOf(brick), -1) << "a lying brick is harmless";

	body->SetTransform(b2Vec2(0.0f, 4.0f), 0.0f);
	body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	// SetTransform does not wake a sleeping body, and neither does a zero velocity. Without this
	// call the brick could hang in the air and never land again.
	body->SetAwake(true);
	level.steps(90);
	EXPECT_EQ(level.started("BRICK_TRAP_FALL"), 2) << "dropped again, it thuds again";
}

TEST(LightningTest, StrikesEveryTenSecondsOnlyWithThunderAndItsHitNamesIt)
{
	Level level(skeletonObject("Lightning", "Lightning", {"Wait", "Lighting"}));
	auto* bolt = level.find<Lightning>("Thing");
	ASSERT_NE(bolt, nullptr);
	EXPECT_EQ(bolt->getType(), 140);
	{
		// An idle bolt still returns an info, with zero damage, so a caller has to look at the
		// amount and not just test for null.
		std::unique_ptr<DamageInfo> idle(bolt->getDamageInfo(nullptr));
		auto* hit = dynamic_cast<LightningDamageInfo*>(idle.get());
		ASSERT_NE(hit, nullptr);
		EXPECT_EQ(hit->getType(), 6);
		EXPECT_FLOAT_EQ(hit->getDamage(), 0.0f);
		EXPECT_EQ(hit->lightning, bolt) << "an idle bolt's touch still names it";
	}
	bolt->fixedUpdate(11.0f);
	EXPECT_EQ(bolt->getState(), 0) << "no thunder, no strike";
	bolt->doThunder = true;
	// The 11 s that passed without thunder do not count towards the strike: 9.9 s is still too
	// little, and the next 0.2 s brings the total to 10.1 and sets it off.
	bolt->fixedUpdate(9.9f);
	EXPECT_EQ(bolt->getState(), 0);
	bolt->fixedUpdate(0.2f);
	EXPECT_EQ(bolt->getState(), 1);
	EXPECT_EQ(level.started("THUNDER"), 1);
	std::unique_ptr<DamageInfo> strike(bolt->getDamageInfo(nullptr));
	EXPECT_FLOAT_EQ(strike->getDamage(), 1.0f);
	bolt->findSkeletonAnimation("Lightning")->update(1.0f);
	EXPECT_EQ(bolt->getState(), 0);

	Json::Value saved(Json::objectValue);
	saved["State"] = 1;
	saved["DoThunder"] = false;
	// State 1 is replayed, sound included, even though the same save turns DoThunder off; the flag
	// does not hold back a strike that had already begun.
	loadState(bolt, saved);
	EXPECT_EQ(bolt->getState(), 1);
	EXPECT_EQ(level.started("THUNDER"), 2) << "a load mid-strike replays it";
	EXPECT_FALSE(bolt->doThunder);
}

TEST(CorpseWallTest, FirstTouchWakesItAndOnlyRealDynamiteKillsIt)
{
	Level level(skeletonObject("CorpseWall", "CorpseWall",
	                           {"Attack", "Dead", "DeathPriest", "WaitActive", "WaitPassive", "EatingPlayer",
	                            "WaitAfterEating"}));
	auto* wall = level.find<CorpseWall>("Thing");
	ASSERT_NE(wall, nullptr);
	EXPECT_EQ(wall->getType(), 141);
	EXPECT_EQ(wall->getState(), 4);
	// Asking for damage changes the wall: the first call returns null and moves it from 4 to 0, so
	// the order of these calls matters.
	EXPECT_EQ(wall->getDamageInfo(nullptr), nullptr) << "the waking touch is harmless";
	EXPECT_EQ(wall->getState(), 0);
	std::unique_ptr<DamageInfo> bite(wall->getDamageInfo(nullptr));
	ASSERT_NE(bite, nullptr);
	EXPECT_EQ(bite->getType(), 10);

	int eating = 0;
	wall->onEatingPlayer = [&] { ++eating; };
	wall->startEatingPlayer(nullptr);
	EXPECT_EQ(wall->getState(), 5);
	EXPECT_EQ(eating, 1);

	// Each of the first two hits fails one condition: dud has the right type but no damage, gas
	// has damage but the wrong type. Just dynamite meets both.
	Hit dud(0.0f, DamageType::Dynamite2DamageInfo), gas(1.0f, DamageType::GasTubeExplosionDamage),
	    dynamite(1.0f, DamageType::Dynamite2DamageInfo);
	wall->takeDamage(&dud);
	wall->takeDamage(&gas);
	EXPECT_EQ(wall->getState(), 5);
	wall->takeDamage(&dynamite);
	EXPECT_EQ(wall->getState(), 2) << "it dies even while eating";
	// Running the death clip to its end takes the wall from 2 to 1, where a further blast has no
	// effect.
	wall->findSkeletonAnimation("CorpseWall")->update(1.0f);
	EXPECT_EQ(wall->getState(), 1);
	wall->takeDamage(&dynamite);
	EXPECT_EQ(wall->getState(), 1);

	for (int saved : {5, 6})
	{
		loadState(wall, member("State", saved));
		EXPECT_EQ(wall->getState(), 4) << "a wall saved eating loads passive";
	}
	// State 3 is loaded as it stands, which shows that the reset to 4 above belongs to the eating
	// states and not to loading in general.
	loadState(wall, member("State", 3));
	EXPECT_EQ(wall->getState(), 3);
}
