#include "../../LevelContinueSupport.h"

#include "levels/chapter2/level13/Level13Logic.h"
#include "objects/lights/LightWall.h"
#include "objects/setpieces/Painter.h"

#include <box2d/b2_fixture.h>

namespace level13continue
{
class Level13PainterContinue : public levelcontinue::LevelContinueFixture<Level13Logic>
{
protected:
	Level13PainterContinue() : LevelContinueFixture(12, "level13.xml", "lvl13.json") {}

	bool wallOpen(const char* name) const
	{
		auto* wall = find<LightWall>(name);
		return wall && wall->isPassable();
	}
};
} // namespace level13continue

using level13continue::Level13PainterContinue;

// The level places a fresh painter on white; one saved green comes back green (its change into
// green replayed, its record as saved), with the left and first upper walls open and no other.
TEST_F(Level13PainterContinue, AGreenPainterComesBackGreenWithItsWallsOpen)
{
	Level13Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* painter = find<Painter>("Painter");
	ASSERT_NE(painter, nullptr);
	painter->setGreen();
	const std::map<std::string, Json::Value> saved = saveAtCheckpoint(logic);
	ASSERT_NE(continueLevel(), nullptr);
	_frames.stepSeconds(3.0f);
	painter = find<Painter>("Painter");
	ASSERT_NE(painter, nullptr);
	EXPECT_EQ(painter->getPainterState(), 2);
	expectSameRecords(saved, levelcontinue::levelRecords(_world->getLevelLogic()), {painter->getStateKey()});
	EXPECT_TRUE(wallOpen("LeftLightWall"));
	EXPECT_TRUE(wallOpen("Up1LightWall"));
	EXPECT_FALSE(wallOpen("RightLightWall"));
	EXPECT_FALSE(wallOpen("Up2LightWall"));
}
