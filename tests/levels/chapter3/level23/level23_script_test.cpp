#include "support/ScriptedLevelFixture.h"

#include "creatures/dog/Dog.h"
#include "creatures/headless/Headless.h"
#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestHandler.h"
#include "levels/chapter3/level23/Level23Logic.h"
#include "objects/damagers/CorpseWall.h"
#include "objects/draggables/DogPile.h"
#include "objects/lights/LightWall.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/setpieces/Painter.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/teleports/Portal.h"
#include "player/Player.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

using namespace scriptedlevel;

namespace level23test
{
constexpr int kPainterWhite = 6;
constexpr int kPainterWhiteToRed = 7;
constexpr int kPainterRed = 4;
constexpr int kPainterRedToGreen = 5;
constexpr int kPainterGreen = 2;

class Level23Script : public ScriptedLevelFixture<Level23Logic>
{
protected:
	Level23Script() : ScriptedLevelFixture(22, "level23.xml", "lvl23.json") {}

	Level23Logic* buildPastOpening()
	{
		Level23Logic* logic = build();
		if (logic)
			_frames.stepSeconds(4.5f);
		return logic;
	}

	bool wallOpen()
	{
		b2Fixture* wall = find<LightWall>("RightLightWall")->getWallFixture();
		const b2Filter& filter = wall->GetFilterData();
		return filter.categoryBits == 0 && filter.maskBits == 0;
	}
};
} // namespace level23test

using namespace level23test;

TEST_F(Level23Script, TheLevelLoadsArmedAndTheOpeningGivesControlBackAfterFourSeconds)
{
	Level23Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	for (const std::string& line : badLines())
		ADD_FAILURE() << line;
	ASSERT_NE(logic->getMusic(), nullptr);
	EXPECT_EQ(started("LEVEL_22_MUSIC"), 1);
	EXPECT_EQ(find<Painter>("Painter")->getPainterState(), kPainterWhite);
	EXPECT_FALSE(wallOpen());
	ASSERT_NE(logic->getPriestHandler(), nullptr);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	_frames.stepSeconds(3.9f);
	EXPECT_FALSE(logic->isPlayerControlEnabled());
	_frames.stepSeconds(0.2f);
	EXPECT_TRUE(logic->isPlayerControlEnabled());
	EXPECT_TRUE(logic->hasCheckpointSave());
}
