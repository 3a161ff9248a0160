#include "../../LevelContinueSupport.h"

#include "engine/math/Color3B.h"
#include "levels/chapter2/level14/Level14Logic.h"
#include "objects/lights/LightWall.h"
#include "objects/setpieces/Painter.h"
#include "world/display/SpriteBodyImage.h"

#include <box2d/b2_fixture.h>

#include <cstdio>

namespace level14continue
{
class Level14PainterContinue : public levelcontinue::LevelContinueFixture<Level14Logic>
{
protected:
	Level14PainterContinue() : LevelContinueFixture(13, "level14.xml", "lvl14.json") {}

	engine::Color3B skyColour() const
	{
		auto* skyBody = find<DefaultWorldObject>("SkyBody");
		SpriteBodyImage* sky = skyBody ? skyBody->findSprite("Sky1") : nullptr;
		return sky ? sky->getColor() : engine::Color3B();
	}

	bool wallPassable() const
	{
		auto* wall = find<LightWall>("LeftLightWall");
		return wall && wall->isPassable();
	}
};
} // namespace level14continue

using level14continue::Level14PainterContinue;

// The painter continued from a checkpoint taken in each of its states ends in the colour it showed
// or was changing to, the sky tinted so and the left wall open only on green: the level's set-up
// (which places a fresh painter on blue) leaves a restored one alone, and the painter's record
// after the continue is the one the checkpoint kept.
TEST_F(Level14PainterContinue, ThePainterComesBackInTheColourItShowedOrWasChangingTo)
{
	const engine::Color3B blue(205, 209, 255), white(255, 255, 255), green(218, 255, 211), red(255, 174, 176);
	struct Case
	{
		void (Painter::*place)();
		int settled;
		engine::Color3B sky;
	};
	const Case cases[] = {{&Painter::setBlue, 0, blue},          {&Painter::playBlueToWhite, 6, white},
	                      {&Painter::setGreen, 2, green},        {&Painter::playGreenToBlue, 0, blue},
	                      {&Painter::setRed, 4, red},            {&Painter::playRedToGreen, 2, green},
	                      {&Painter::setWhite, 6, white},        {&Painter::playWhiteToRed, 4, red}};
	for (const Case& c : cases)
	{
		Level14Logic* logic = build();
		ASSERT_NE(logic, nullptr);
		auto* painter = find<Painter>("Painter");
		ASSERT_NE(painter, nullptr);
		(painter->*c.place)();
		const int placed = painter->getPainterState();
		const std::map<std::string, Json::Value> saved = saveAtCheckpoint(logic);
		ASSERT_NE(continueLevel(), nullptr);
		_frames.stepSeconds(3.0f);
		painter = find<Painter>("Painter");
		ASSERT_NE(painter, nullptr);
		EXPECT_EQ(painter->getPainterState(), c.settled) << "saved in state " << placed;
		const engine::Color3B sky = skyColour();
		EXPECT_TRUE(sky == c.sky) << "saved in state " << placed << ": sky " << int(sky.r) << "," << int(sky.g) << ","
		                          << int(sky.b);
		EXPECT_EQ(wallPassable(), c.settled == 2) << "saved in state " << placed;
		expectSameRecords(saved, levelcontinue::levelRecords(_world->getLevelLogic()), {painter->getStateKey()});
		_frames.runScene();
		_frames.step(2);
		_scene->release();
		_scene = nullptr;
		EntityManager::destroyInstance();
		std::remove(_row->getLevelInfo()->getSaveFilePath().c_str());
	}
}
