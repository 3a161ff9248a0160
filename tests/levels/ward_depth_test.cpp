// The hospital wards are flat rooms with depth: the curtained back wall and, further off, the dark
// surroundings stand in platformer parallax layers of their own that lag behind the view, the
// surroundings the more.
#include "levels/ShippedLevelCase.h"

#include "view/parallax/PlatformerParallaxLayer.h"

#include <ostream>
#include <string>

namespace warddepth
{
using namespace shippedlevelcase;

const ShippedLevelCase kWardCases[] = {
	{25, "hospital1", "hospital1.xml", "hospital1.json"},
	{26, "hospital2", "hospital2.xml", "hospital2.json"},
};

class WardDepth : public ShippedLevelTest
{
protected:
	PlatformerParallaxLayer* layer(const char* name)
	{
		return dynamic_cast<PlatformerParallaxLayer*>(_world->getLayer(name));
	}
};

TEST_P(WardDepth, BackWallAndSurroundingsLagInLayersOfTheirOwn)
{
	const ShippedLevelCase& ward = GetParam();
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
                         levelNameOf);
} // namespace warddepth
