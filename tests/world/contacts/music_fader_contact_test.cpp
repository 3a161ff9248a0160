#include "media/music/MusicFader.h"
#include "media/music/MusicFadersManager.h"
#include "objects/ObjectTestSupport.h"
#include "player/Player.h"

#include <gtest/gtest.h>

using namespace objecttest;

namespace
{
/// The game's player on a floor, a music fader zone a little to its right.
SceneBuilder faderScene()
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	addFloor(scene, true, 1);
	addGamePlayer(scene);
	const int fader = addObjectBody(scene, 0, b2Vec2(2.0f, 1.5f), "MusicFader", 4, "Fader");
	Json::Value& zone = scene.addBox(fader, 0.3f, 1.0f);
	zone["sensor"] = true;
	// As the scenes' zones: in the player's collision group.
	zone["filter-groupIndex"] = 1;
	setFixturePart(zone, "MusicFader", 4, "Zone");
	SceneBuilder::setStringProperty(scene.body(fader), "CustomProperty", R"({"Value": 0.2, "Time": 1.0})");
	return scene;
}
} // namespace

TEST(MusicFaderContactTest, ThePlayerWalkingIntoAFaderStartsItsFade)
{
	Level level(faderScene(), {}, "fader.json");
	auto* player = level.find<Player>("Player");
	auto* fader = level.find<MusicFader>("Fader");
	ASSERT_NE(player, nullptr);
	ASSERT_NE(fader, nullptr);
	MusicFadersManager manager;
	manager.setFaders({fader});
	fader->setMusicFadersManager(&manager);
	player->setWorld(level.world);
	player->createView();
	level.steps(10);
	EXPECT_FALSE(fader->isWork());
	b2Body* zone = fader->getMainBody();
	ASSERT_NE(zone, nullptr);

	player->moveRight(1.0f);
	int steps = 0;
	while (!fader->isWork() && steps < 300)
	{
		level.steps(1);
		++steps;
	}
	EXPECT_TRUE(fader->isWork()) << "the player reached x = " << player->getMainBody()->GetPosition().x;
	// It entered the zone on its own feet, not before.
	EXPECT_GT(player->getMainBody()->GetPosition().x + 0.35f, zone->GetPosition().x - 0.3f - 0.05f);
	EXPECT_GT(steps, 5);
	// The zone never stops the player; once running, walking on through it starts nothing new.
	level.steps(90);
	EXPECT_GT(player->getMainBody()->GetPosition().x, zone->GetPosition().x + 0.3f);
}
