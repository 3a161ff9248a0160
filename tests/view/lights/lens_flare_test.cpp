/*
 * Drives a light's lens flare through a Box2D world, the texture cache and an effects layer, with
 * only the light's screen position and the covering fixture chosen by the test. The fixture gives
 * a LightSource a body and its settings text, then builds the LensFlareEffecHelper on it. An
 * update() of the helper turns the screen position into visibility, opacity and place of the ring
 * sprites, which the tests read back through the light's settings. The last test checks the
 * overlap functions on two bare bodies.
 */
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "level/world/EffectsLayer.h"
#include "view/lights/BodyOverlap.h"
#include "view/lights/LensFlareEffecHelper.h"
#include "view/lights/LensFlareLens.h"
#include "view/lights/LensFlareOverlapObject.h"
#include "view/lights/LensFlareSettings.h"
#include "view/lights/LightSource.h"
#include "app/state/ObjectState.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lensflaretest
{
const char* const kRing = "lensflare_test/ring.png";

/// A ring picture in the texture cache under a name no file has.
void cacheRing()
{
	// 8 x 8 pixels of 4 bytes make 256 bytes. The lens settings name the same key as their
	// ImagePath.
	std::vector<unsigned char> pixels(8 * 8 * 4, 255);
	auto* image = new engine::Image();
	image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 8, 8, 4);
	engine::TextureCache::getInstance()->addImage(image, kRing);
	image->release();
}

/// A light whose place on screen the test chooses.
struct Light final : LightSource
{
	engine::Vec2 screen;
	engine::Vec2 getLightPosition() override { return screen; }
};

struct Cover final : LensFlareOverlapObject
{
	b2Fixture* fixture = nullptr;
	b2Fixture* getOverlapFixture() override { return fixture; }
};

struct LensFlare : ::testing::Test
{
	b2World world{b2Vec2(0.0f, 0.0f)};
	Light* light = new Light();
	EffectsLayer* layer = nullptr;
	std::unique_ptr<LensFlareEffecHelper> helper;

	void SetUp() override
	{
		cacheRing();
		layer = EffectsLayer::create();
		layer->retain();
	}
	void TearDown() override
	{
		// The helper goes first, because it was built on pointers to the light and the layer. The
		// light goes while the world, a member that outlives TearDown(), still holds its body.
		helper.reset();
		layer->release();
		delete light;
	}
	// Builds light and helper from one settings text. The order counts: the light gets its body
	// and main properties before init(), and the helper gets an initialised light and its layer
	// before its own init(), which leaves the rings as children of that layer.
	void make(const std::string& flare)
	{
		b2BodyDef def;
		def.position.Set(5.0f, 5.0f);
		auto* properties = new BodyProperties("Lamp", "LightSource", "MainBody", flare, 0, 1, false, false, "MAIN_LAYER",
		                                      "", "", "");
		light->addBody(world.CreateBody(&def), properties);
		light->setMainProperties(properties);
		light->init();
		helper = std::make_unique<LensFlareEffecHelper>(light);
		helper->setLayer(layer);
		helper->init();
	}
	engine::Sprite* ring(size_t i) const { return light->getLensFlare()->lenses[i]->sprite; }
};

// The first lens gives only its picture and so shows the defaults; the second sets its own
// distance and scale.
const std::string kTwoRings = std::string(R"({"LensFlare": {"Lenses": [{"ImagePath": ")") + kRing +
                              R"("}, {"ImagePath": ")" + kRing + R"(", "Distance": 100, "Scale": 2}]}})";

TEST_F(LensFlare, SettingsAreReadWithTheirDefaults)
{
	make(kTwoRings);
	LensFlareSettings* settings = light->getLensFlare();
	ASSERT_NE(settings, nullptr);
	ASSERT_EQ(settings->lenses.size(), 2u);
	EXPECT_FLOAT_EQ(settings->showDistance, 200.0f);
	EXPECT_FLOAT_EQ(settings->maxAlpha, 1.0f);
	EXPECT_TRUE(settings->useOverlap);
	EXPECT_FLOAT_EQ(settings->lenses[1]->distance, 100.0f);
	ASSERT_NE(ring(1), nullptr);
	EXPECT_FLOAT_EQ(ring(1)->getScale(), 2.0f);
	EXPECT_EQ(ring(0)->getOpacity(), 0);
	EXPECT_EQ(ring(0)->getParent(), layer);
	EXPECT_EQ(helper->getStateKey(), "LensFlareEffect" + light->getStateKey());
}

TEST_F(LensFlare, AlphaFadesSidewaysAndIsDividedByThreeUnderACover)
{
	make(kTwoRings);
	const engine::Vec2 centre(640.0f, 720.0f / 4.5f);
	light->screen = centre + engine::Vec2(100.0f, 0.0f);
	helper->update(0.016f);
	EXPECT_TRUE(ring(0)->isVisible());
	// 1 - (100 + 1) / 200.
	EXPECT_EQ(ring(0)->getOpacity(), static_cast<uint8_t>((1.0f - 101.0f / 200.0f) * 255.0f));

	// The box spans 4 to 6 on both axes, around the light's body at (5, 5), so the light counts as
	// covered.
	b2BodyDef def;
	def.position.Set(5.0f, 5.0f);
	b2Body* body = world.CreateBody(&def);
	b2PolygonShape box;
	box.SetAsBox(1.0f, 1.0f);
	Cover cover;
	cover.fixture = body->CreateFixture(&box, 1.0f);
	layer->addOverlapObject(&cover);
	helper->update(0.016f);
	// The cast cuts the fraction off: 0.495 x 255 gives 126 in the open, and a third of it, 42.07,
	// gives 42 here.
	EXPECT_EQ(ring(0)->getOpacity(), static_cast<uint8_t>((1.0f - 101.0f / 200.0f) / 3.0f * 255.0f));
	// The cover is a local, so the layer must let go of it before the test returns.
	layer->removeOverlapObject(&cover);

	// The second ring sits 100 x d / (half the view width) points towards the centre.
	light->screen = centre + engine::Vec2(0.0f, 128.0f);
	// 100 x 128 / 640 is 20, so the second ring lies 20 points below the first, which sits on the
	// light.
	helper->update(0.016f);
	EXPECT_NEAR(ring(0)->getPosition().y, light->screen.y, 1e-3f);
	EXPECT_NEAR(ring(1)->getPosition().y, light->screen.y - 20.0f, 1e-3f);
}

TEST_F(LensFlare, RingsHideBeyondTheShowDistanceAndAfterAStateLoad)
{
	make(kTwoRings);
	const engine::Vec2 centre(640.0f, 720.0f / 4.5f);
	// 200 is the last distance that still shows. The sideways fade gives 1 - 201 / 200, just below
	// zero, and the opacity ends at 0.
	light->screen = centre + engine::Vec2(200.0f, 0.0f);
	helper->update(0.016f);
	EXPECT_TRUE(helper->areRingsVisible()) << "exactly at the show distance still shows";
	EXPECT_TRUE(ring(0)->isVisible());
	EXPECT_EQ(ring(0)->getOpacity(), 0) << "but faded out sideways";

	light->screen = centre + engine::Vec2(0.0f, 201.0f);
	helper->update(0.016f);
	EXPECT_FALSE(helper->areRingsVisible());
	EXPECT_FALSE(ring(0)->isVisible());
	// Saved while hidden, so the load below brings a false flag to a helper whose rings are
	// showing.
	std::unique_ptr<ObjectState> saved(helper->save());
	EXPECT_FALSE(saved->getState()["_ringsVisible"].asBool());

	light->screen = centre;
	helper->update(0.016f);
	EXPECT_TRUE(ring(1)->isVisible());
	helper->load(saved.get());
	EXPECT_FALSE(ring(1)->isVisible()) << "a loaded state hides every ring";
	helper->update(0.016f);
	EXPECT_TRUE(ring(1)->isVisible()) << "until the next step finds the light in view";
}

TEST_F(LensFlare, ALightThatIsOffKeepsItsRings)
{
	make(kTwoRings);
	// About 57 points from (640, 160), well within the show distance, so the zero opacity comes
	// from the light being off.
	light->screen = engine::Vec2(600.0f, 200.0f);
	light->stop();
	EXPECT_FALSE(light->getLightOnFlag());
	helper->update(0.016f);
	EXPECT_EQ(ring(0)->getOpacity(), 0);
	Light plain;
	EXPECT_EQ(plain.getLensFlare(), nullptr);
	plain.start();
	EXPECT_TRUE(plain.getLightOnFlag());
}

TEST(BodyOverlap, FiltersAndShapesDecide)
{
	b2World world(b2Vec2(0.0f, 0.0f));
	b2BodyDef def;
	b2Body* a = world.CreateBody(&def);
	b2Body* b = world.CreateBody(&def);
	b2PolygonShape box;
	box.SetAsBox(1.0f, 1.0f);
	b2FixtureDef fixture;
	fixture.shape = &box;
	// The group index works as a set of bits here: 1 is 01 and 2 is 10, which share none, while 3
	// is 11 and shares the low bit with 1.
	fixture.filter.groupIndex = 1;
	b2Fixture* fa = a->CreateFixture(&fixture);
	fixture.filter.groupIndex = 2;
	b2Fixture* fb = b->CreateFixture(&fixture);
	// Bodies are compared by shape alone, so the differing groups do not matter; a null body
	// overlaps nothing.
	EXPECT_TRUE(bodiesOverlap(a, b));
	EXPECT_FALSE(bodiesOverlap(a, nullptr));
	EXPECT_EQ(getBodyFixtures(a), std::vector<b2Fixture*>{fa});
	EXPECT_FALSE(fixturesMatchAndOverlap(fa, fb)) << "group bit sets share no bit";
	b2Filter filter = fb->GetFilterData();
	filter.groupIndex = 3;
	fb->SetFilterData(filter);
	EXPECT_TRUE(fixturesMatchAndOverlap(fa, fb));
	// Now the boxes span -1 to 1 and 4 to 6 in x, and matching groups no longer help.
	b->SetTransform(b2Vec2(5.0f, 0.0f), 0.0f);
	EXPECT_FALSE(fixturesMatchAndOverlap(fa, fb));
	EXPECT_FALSE(bodiesOverlap(a, b));
}
} // namespace lensflaretest
