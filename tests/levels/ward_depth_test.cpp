// The hospital wards are flat rooms with depth: the curtained back wall and, further off, the dark
// surroundings stand in platformer parallax layers of their own that lag behind the view, the
// surroundings the more.
#include "support/ScriptedLevelFixture.h"

#include "view/parallax/PlatformerParallaxLayer.h"

#include <ostream>
#include <string>

namespace warddepth
{
using namespace scriptedlevel;

struct WardCase
{
	int id;
	const char* level;
	const char* dialogFile;
	const char* sceneFile;
};

const WardCase kWardCases[] = {
	{25, "hospital1", "hospital1.xml", "hospital1.json"},
	{26, "hospital2", "hospital2.xml", "hospital2.json"},
};

void PrintTo(const WardCase& c, std::ostream* out)
{
	*out << c.level;
}

class WardDepth : public ScriptedLevelFixture<BaseLevelLogic>, public ::testing::WithParamInterface<WardCase>
{
protected:
	WardDepth() : ScriptedLevelFixture(GetParam().id, GetParam().dialogFile, GetParam().sceneFile) {}

	PlatformerParallaxLayer* layer(const char* name)
	{
		return dynamic_cast<PlatformerParallaxLayer*>(_world->getLayer(name));
	}
};

TEST_P(WardDepth, BackWallAndSurroundingsLagInLayersOfTheirOwn)
{
	const WardCase& ward = GetParam();
	ASSERT_NE(build(), nullptr);
	PlatformerParallaxLayer* back = layer("WardBack");
	PlatformerParallaxLayer* far = layer("WardFar");
	ASSERT_NE(back, nullptr) << ward.level << " has no platformer layer for its back wall";
	ASSERT_NE(far, nullptr) << ward.level << " has no platformer layer for its surroundings";
	EXPECT_GE(back->getChildrenCount(), 3) << ward.level << ": the three curtains of the back wall";
	EXPECT_GE(far->getChildrenCount(), 1) << ward.level << ": the surroundings' picture";
	// Drawn at (p - camera) * scale + p: a negative scale lags, the further off the more.
	EXPECT_LT(back->getParameters().xParallaxScale, 0.0f);
	EXPECT_LT(far->getParameters().xParallaxScale, back->getParameters().xParallaxScale);
	EXPECT_EQ(far->getParameters().yParallaxScale, 0.0f);
	EXPECT_LT(far->getLocalZOrder(), back->getLocalZOrder()) << "the surroundings are drawn behind the wall";
}

INSTANTIATE_TEST_SUITE_P(BothWards, WardDepth, ::testing::ValuesIn(kWardCases),
                         [](const ::testing::TestParamInfo<WardCase>& info) { return std::string(info.param.level); });
} // namespace warddepth
