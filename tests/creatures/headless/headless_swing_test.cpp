#include "HeadlessTestSupport.h"

#include "media/sound/SoundIds.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerSkinMode.h"

#include <box2d/b2_body.h>

#include <array>

using namespace creaturetest;

namespace
{
/// The player on top of the planet with its shovel (which deals blows), and a headless close on
/// each side, each with a second damageable fixture over the first; with a wide one, the first
/// headless's second fixture is so large that the blade never leaves it.
SceneBuilder swingScene(bool wide = false)
{
	SceneBuilder scene;
	addPlanetAndPlayer(scene);
	const int shovel = scene.addBody(1, b2Vec2(0.5f, kPlanetRadius + 0.85f), "shovel");
	Json::Value& blade = scene.addBox(shovel, 0.15f, 0.5f, 0.0f);
	blade["sensor"] = true;
	blade["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(blade, "DamageFixture", true);
	SceneBuilder::setPart(scene.body(shovel), "Player", 0, "ShovelBody");
	int id = 7;
	for (float around : {-0.07f, 0.07f})
	{
		const auto place = onPlanet(around, 0.9f);
		const std::string name = "Headless" + std::to_string(id);
		addHeadless(scene, place.first, place.second, id, name, "{\"InitialState\":\"STAND\"}", false);
		const int body = static_cast<int>(scene.world()["body"].size()) - 1;
		Json::Value& upper = wide && id == 7 ? scene.addBox(body, 3.0f, 3.0f, 1.0f, b2Vec2(0.0f, 0.8f))
		                                     : scene.addBox(body, 0.3f, 0.3f, 1.0f, b2Vec2(0.0f, 0.8f));
		upper["filter-groupIndex"] = 1;
		SceneBuilder::setBoolProperty(upper, "Damageable", true);
		++id;
	}
	return scene;
}

/// Steadies the scene, then one weak shovel swing played to its end.
void headlessSwingOnce(Level& level, const std::array<Headless*, 2>& sides)
{
	auto* player = level.find<Player>("Player");
	ASSERT_NE(player, nullptr);
	for (Headless* headless : sides)
		headless->initialiseState();
	player->setSkinMode(PlayerSkinMode::DreamShovel);
	player->applySkin();
	auto frames = [&](int count) {
		for (int i = 0; i < count; ++i)
		{
			level.steps(1);
			player->getSkeleton()->update(kStep);
			for (Headless* headless : sides)
				animate(headless);
		}
	};
	frames(20);
	player->sendCommand(PlayerCommandId::WeakAttack, nullptr);
	frames(90);
}
} // namespace

// The blade rests inside the creature before the swing, so no contact begins while the swing
// hurts: the swing still lands once.
TEST(HeadlessDamage, ASwingLandsOnACreatureTheBladeAlreadyRestsIn)
{
	Level level(swingScene(true));
	const std::array<Headless*, 2> sides = {level.find<Headless>("Headless7"), level.find<Headless>("Headless8")};
	ASSERT_NE(sides[0], nullptr);
	ASSERT_NE(sides[1], nullptr);
	headlessSwingOnce(level, sides);
	EXPECT_FLOAT_EQ(sides[0]->getLife(), 0.5f);
}

TEST(HeadlessDamage, OneShovelSwingOverTwoOfItsFixturesCostsOneLife)
{
	Level level(swingScene());
	auto* player = level.find<Player>("Player");
	ASSERT_NE(player, nullptr);
	Headless* sides[2] = {level.find<Headless>("Headless7"), level.find<Headless>("Headless8")};
	ASSERT_NE(sides[0], nullptr);
	ASSERT_NE(sides[1], nullptr);
	for (Headless* headless : sides)
		headless->initialiseState();
	player->setSkinMode(PlayerSkinMode::DreamShovel);
	player->applySkin();
	auto frames = [&](int count) {
		for (int i = 0; i < count; ++i)
		{
			level.steps(1);
			player->getSkeleton()->update(kStep);
			for (Headless* headless : sides)
				animate(headless);
		}
	};
	frames(20);
	player->sendCommand(PlayerCommandId::WeakAttack, nullptr);
	frames(90);
	// The one in front lost one blow's worth, however many of its fixtures the blade crossed.
	// Each lost one blow's worth, however many of its fixtures the blade crossed: the one in
	// front by the swing, the one behind because the blade already rested in it.
	EXPECT_FLOAT_EQ(sides[0]->getLife(), 0.5f);
	EXPECT_FLOAT_EQ(sides[1]->getLife(), 0.5f);
	EXPECT_EQ(level.started(SoundId::HEADLESS_TAKE_SHOVEL_DAMAGE_SOFT), 2);
}
