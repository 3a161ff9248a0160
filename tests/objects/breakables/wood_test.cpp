/*
 * Tests a wooden barrier that only a striking lightning bolt can break, and a piece of wood that
 * vanishes shortly after being asked to. The barrier scene writes its own particle file and
 * picture, and the bolt is moved onto the barrier so that hits arrive through real Box2D contacts.
 * Other hits are handed straight to takeDamage. Saved states are loaded as well, to check that the
 * barrier's look and body follow without replaying the crash.
 */
#include "../ObjectTestSupport.h"

#include "level/acts/ActsHandler.h"
#include "objects/breakables/Wood.h"
#include "objects/breakables/WoodBarrier.h"
#include "objects/damagers/Lightning.h"
#include "support/ParticleEmitterFixture.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"

#include <box2d/b2_body.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace objecttest;

namespace
{
// Lets a test send any damage type with any force, without building the object that would normally
// deal it.
class WoodHit final : public DamageInfo
{
public:
	WoodHit(int type, float amount) : _type(type) { damage = amount; }
	int getType() const override { return _type; }

private:
	int _type;
};

// Returns void because the ASSERT macros need it. A failed assertion leaves only this helper: the
// test is marked as failed, but the scene builder carries on.
void writeSplinters()
{
	const std::string folder = resourceFolder() + "/particles";
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/splinters.plist").c_str(), "w");
	ASSERT_NE(file, nullptr);
	std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	           "<key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>"
	           "<key>duration</key><real>0.5</real><key>emitterType</key><real>0</real></dict></plist>",
	           file);
	std::fclose(file);
}

/// A barrier with its sprite and splinters, and a lightning bolt (a sensor) off to the side.
SceneBuilder barrierSceneWood()
{
	// The file has to exist before a level is made from this scene, because both particle images
	// name it.
	writeSplinters();
	SceneBuilder scene;
	const int barrier = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "WoodBarrier", 30, "Barrier");
	Json::Value& fixture = scene.addBox(barrier, 0.5f, 2.0f);
	fixture["filter-groupIndex"] = 1;
	setFixturePart(fixture, "WoodBarrier", 30, "Main");
	SceneBuilder::setBoolProperty(fixture, "Damageable", true);
	Json::Value& sprite = scene.addImage(barrier, writePicture("wood_barrier", 16, 64), 1.0f, "WoodBarrier");
	SceneBuilder::setPart(sprite, "WoodBarrier", 30, "Image");
	for (const char* name : {"BreakParticle1", "BreakParticle2"})
	{
		Json::Value& image = scene.addImage(barrier, "", 2.0f, name);
		SceneBuilder::setPart(image, "WoodBarrier", 30, "Particles");
		SceneBuilder::setStringProperty(image, "AnimationFile", "splinters.plist");
	}
	// The bolt is dynamic because Box2D makes no contact between two static bodies, and the
	// barrier is static. With gravity off it stays where a test puts it.
	const int bolt = addObjectBody(scene, 2, b2Vec2(8.0f, 0.0f), "Lightning", 31, "Lightning");
	Json::Value& strike = scene.addBox(bolt, 0.2f, 1.0f);
	// A sensor reports the touch without pushing. Sharing the positive group 1 with the barrier
	// makes Box2D let the two touch whatever their category and mask bits are.
	strike["sensor"] = true;
	strike["filter-groupIndex"] = 1;
	setFixturePart(strike, "Lightning", 31, "Damage");
	SceneBuilder::setBoolProperty(strike, "DamageFixture", true);
	SceneBuilder::setBoolProperty(scene.body(bolt), "IsGravityApplicable", false);
	return scene;
}

/// Brings the bolt onto the barrier (a fresh touch) and steps once so the hit is delivered.
void touch(Level& level, b2Body* bolt)
{
	// Stepping once with the bolt far away ends any earlier contact, so coming back counts as a
	// new touch.
	bolt->SetTransform(b2Vec2(8.0f, 0.0f), 0.0f);
	level.steps(1);
	bolt->SetTransform(b2Vec2(0.0f, 0.0f), 0.0f);
	// SetTransform does not wake a body, and Box2D updates no contact between a sleeping body and
	// a static one.
	bolt->SetAwake(true);
	level.steps(2);
}
} // namespace

TEST(WoodBarrierTest, OnlyAStrikingLightningBreaksItOnce)
{
	Level level(barrierSceneWood());
	auto* barrier = level.find<WoodBarrier>("Barrier");
	auto* lightning = level.find<Lightning>("Lightning");
	ASSERT_NE(barrier, nullptr);
	ASSERT_NE(lightning, nullptr);
	EXPECT_EQ(barrier->getType(), 88);
	// Two parts of three pieces each are added, so one complete burst calls the shared counter 2 x
	// 3 = 6 times. A second burst would show up as more than 6.
	ParticleEmitterFixture planks1(3), planks2(3);
	int thrown = 0;
	planks1.particles->emitCallback = [&] { ++thrown; };
	planks2.particles->emitCallback = [&] { ++thrown; };
	barrier->addPart(planks1.particles);
	barrier->addPart(planks2.particles);
	int crashes = 0;
	barrier->crashCallback = [&] { ++crashes; };

	// Attacks, saws, blasts, traps, and a lightning hit without force leave it standing.
	const struct
	{
		int type;
		float damage;
	} ignored[] = {{1, 1.0f}, {66, 1.0f}, {4, 1.0f}, {3, 1.0f}, {6, 0.0f}};
	for (const auto& c : ignored)
	{
		WoodHit hit(c.type, c.damage);
		barrier->takeDamage(&hit);
		EXPECT_FALSE(barrier->isCrashed()) << c.type;
	}
	b2Body* bolt = lightning->getMainBody();
	touch(level, bolt);
	EXPECT_FALSE(barrier->isCrashed()) << "an idle bolt without thunder does nothing";
	EXPECT_EQ(lightning->getState(), 0);

	ParticlesBody* splinters = barrier->findParticles("BreakParticle1");
	ASSERT_NE(splinters, nullptr);
	// Stopped by hand first, so finding the splinters active after the hit proves that the crash
	// started them.
	splinters->stopSystem();
	// Puts the bolt into its strike before the same touch as above, which is the one difference
	// between the two attempts.
	lightning->setLighting();
	touch(level, bolt);
	ASSERT_TRUE(barrier->isCrashed());
	EXPECT_EQ(thrown, 6) << "each part bursts once, all its pieces";
	EXPECT_EQ(crashes, 1);
	EXPECT_EQ(level.started("WOOD_BARRIER_CRASH"), 1);
	EXPECT_TRUE(splinters->isActive());
	EXPECT_FALSE(barrier->findSprite("WoodBarrier")->isVisible());
	EXPECT_FALSE(barrier->getMainBody()->IsEnabled());
	EXPECT_EQ(savedState(barrier), member("Crashed", true));

	// The caller owns the returned damage, so a unique_ptr takes it over. It is delivered by hand
	// because the broken barrier's body is disabled and can no longer be touched.
	std::unique_ptr<DamageInfo> strike(lightning->getDamageInfo(nullptr));
	barrier->takeDamage(strike.get());
	EXPECT_EQ(thrown, 6);
	EXPECT_EQ(crashes, 1);
	EXPECT_EQ(level.started("WOOD_BARRIER_CRASH"), 1) << "later strikes do nothing";
}

TEST(WoodBarrierTest, AnIdleThunderingBoltStrikesAsItTouchesTheBarrier)
{
	Level level(barrierSceneWood());
	auto* barrier = level.find<WoodBarrier>("Barrier");
	auto* lightning = level.find<Lightning>("Lightning");
	ASSERT_NE(barrier, nullptr);
	ASSERT_NE(lightning, nullptr);
	// With thunder on, the first touch only sets off the strike: the hit sent at that moment still
	// has no force. The second touch meets a bolt already striking, and that one breaks the
	// barrier.
	lightning->doThunder = true;
	touch(level, lightning->getMainBody());
	EXPECT_EQ(lightning->getState(), 1) << "the bolt strikes";
	EXPECT_EQ(level.started("THUNDER"), 1);
	EXPECT_FALSE(barrier->isCrashed()) << "the hit that made it strike had no force";
	touch(level, lightning->getMainBody());
	EXPECT_TRUE(barrier->isCrashed());
}

TEST(WoodBarrierTest, LoadShowsTheSavedBarrierQuietly)
{
	Level level(barrierSceneWood());
	auto* barrier = level.find<WoodBarrier>("Barrier");
	ASSERT_NE(barrier, nullptr);
	ParticleEmitterFixture planks(3);
	int thrown = 0;
	planks.particles->emitCallback = [&] { ++thrown; };
	barrier->addPart(planks.particles);

	// Loading applies the result of a crash, hidden sprite and disabled body, but throws no pieces
	// and plays no sound.
	loadState(barrier, member("Crashed", true));
	EXPECT_TRUE(barrier->isCrashed());
	EXPECT_FALSE(barrier->findSprite("WoodBarrier")->isVisible());
	EXPECT_FALSE(barrier->getMainBody()->IsEnabled());
	EXPECT_EQ(thrown, 0);
	EXPECT_EQ(level.started("WOOD_BARRIER_CRASH"), 0);

	loadState(barrier, member("Crashed", "yes"));
	EXPECT_TRUE(barrier->isCrashed()) << "a value of the wrong type keeps the state";
	// Loading also works the other way: a barrier that was broken is shown and made solid again.
	loadState(barrier, member("Crashed", false));
	EXPECT_TRUE(barrier->findSprite("WoodBarrier")->isVisible());
	EXPECT_TRUE(barrier->getMainBody()->IsEnabled());
}

TEST(WoodTest, VanishesATenthOfASecondAfterTheFirstRequest)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Wood", 32, "Wood");
	scene.addBox(body, 1.0f, 0.2f);
	Json::Value& sprite = scene.addImage(body, writePicture("wood", 32, 8), 1.0f, "Wood");
	SceneBuilder::setPart(sprite, "Wood", 32, "Image");
	Level level(scene);
	auto* wood = level.find<Wood>("Wood");
	ASSERT_NE(wood, nullptr);
	EXPECT_EQ(wood->getType(), 73);
	EXPECT_FALSE(wood->isStateSaved());
	SpriteBodyImage* picture = wood->findSprite("Wood");
	ASSERT_NE(picture, nullptr);
	// Counted before the request, so that the drop by one afterwards shows the body has really
	// left the physics world.
	const int bodies = level.physics()->GetBodyCount();

	// The second request comes while the first is still pending and must not schedule another
	// removal. The act count of zero further down confirms that nothing is left over.
	wood->vanish();
	wood->vanish();
	EXPECT_EQ(wood->getState(), 1);
	// At 60 steps a second, five steps are 0.083 s and the wood is still there. Two more make
	// 0.117 s, past the tenth of a second.
	level.steps(5);
	EXPECT_EQ(wood->getState(), 1) << "still there before 0.1 s";
	EXPECT_NE(picture->getParent(), nullptr);
	level.steps(2);
	EXPECT_EQ(wood->getState(), 2);
	EXPECT_EQ(level.physics()->GetBodyCount(), bodies - 1);
	EXPECT_EQ(wood->getMainBody(), nullptr);
	// The sprite is looked up by name again because the pointer taken earlier may no longer be
	// valid once the wood is removed.
	EXPECT_EQ(wood->findSprite("Wood"), nullptr);
	EXPECT_EQ(wood->getActsHandler()->getActCount(), 0u) << "one removal, not two";
	// A request after the removal must leave the final state alone, although the body is already
	// gone.
	wood->vanish();
	EXPECT_EQ(wood->getState(), 2);
}
