/*
 * Draws one effect node at a time into a small GL window and judges it by the pixels read back.
 * The fixture secures the window and an autorelease pool, each test loads a level and takes a node
 * from its object, drawAlone renders that node, and channel picks single colour bytes out of the
 * result. Checks compare brightness between places or count lit pixels, not exact images.
 */
#include "ObjectTestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/Renderer.h"
#include "objects/GravityPoint.h"
#include "objects/teleports/Portal.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "support/GlTestWindow.h"
#include "teleports/GeneratedPortalScene.h"

using namespace objecttest;

namespace generatedeffectsgltest
{
constexpr int kWidth = 160;
constexpr int kHeight = 120;

engine::GLViewImpl* drawingView()
{
	return openTestWindow("effects", kWidth, kHeight);
}

struct EffectsGL : ::testing::Test
{
	void SetUp() override
	{
		ASSERT_NE(drawingView(), nullptr) << "no GL window (run under xvfb-run)";
		// Objects autoreleased during the test collect in this pool and are let go when TearDown
		// pops it.
		engine::PoolManager::getInstance()->push();
	}
	void TearDown() override { engine::PoolManager::getInstance()->pop(); }
};

/// Draws the node alone in the middle of the window and reads the window back (RGBA rows, bottom first).
std::vector<uint8_t> drawAlone(engine::Node* node, float scale)
{
	engine::Node* parent = node->getParent();
	// The parent may hold the last reference, so the node is kept alive until it has been added
	// back.
	node->retain();
	node->removeFromParentAndCleanup(false);
	// Rotation, scale and position are not put back afterwards; the node returns to its parent
	// with these values.
	node->setRotation(0.0f);
	node->setScale(scale);
	node->setPosition(engine::Vec2(kWidth * 0.5f, kHeight * 0.5f));
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	renderer->clear();
	// Visiting only queues draw commands; render carries them out, so the pixels must be read
	// after it.
	node->visit(renderer, engine::Mat4::IDENTITY, 1);
	renderer->render();
	std::vector<uint8_t> pixels;
	engine::GLView::readPixels(0, 0, kWidth, kHeight, &pixels);
	if (parent)
		parent->addChild(node);
	node->release();
	return pixels;
}

int channel(const std::vector<uint8_t>& pixels, int x, int y, int c)
{
	// Four bytes per pixel, bottom row first: x 80, y 60, channel 2 is (60 * 160 + 80) * 4 + 2 =
	// 38722. Coordinates must lie inside the window.
	return pixels[(static_cast<size_t>(y) * kWidth + x) * 4 + static_cast<size_t>(c)];
}

TEST_F(EffectsGL, TheGravityAuraIsABubbleBrightestAtItsRim)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Gravity", 5, "Point");
	Json::Value& aura = scene.addImage(body, "textures/objects/gravity/aura.png", 1.0f, "Aura");
	SceneBuilder::setPart(aura, "Gravity", 5, "Image");
	Level level(scene);
	auto* point = level.find<GravityPoint>("Point");
	ASSERT_NE(point, nullptr);
	ASSERT_NE(point->getAura(), nullptr);

	// 256 pixels drawn 100 wide: the rim lies 50 pixels from the centre.
	const std::vector<uint8_t> pixels = drawAlone(point->getAura(), 100.0f / 256.0f);
	const int cx = kWidth / 2;
	const int cy = kHeight / 2;
	const int centre = channel(pixels, cx, cy, 2);
	// This sample sits 4 pixels inside the rim; the one at 56 below sits 6 outside it.
	const int nearRim = channel(pixels, cx + 46, cy, 2);
	EXPECT_GT(centre, 5) << "a faint glow fills it";
	EXPECT_GT(nearRim, centre + 40) << "its edge shines";
	EXPECT_GT(nearRim, channel(pixels, cx + 46, cy, 0)) << "a cool blue light";
	EXPECT_LT(channel(pixels, cx + 56, cy, 2), 10) << "nothing outside the radius";
	EXPECT_LT(channel(pixels, 2, 2, 2), 10);
}

TEST_F(EffectsGL, ThePortalSwirlAndItsHeartGlowViolet)
{
	SceneBuilder scene;
	addGeneratedPortal(scene);
	Level level(scene);
	auto* portal = level.find<Portal>("Portal");
	ASSERT_NE(portal, nullptr);
	ASSERT_FALSE(portal->isInert());

	// The swirl: violet arms, more blue and red than green.
	const std::vector<uint8_t> swirl = drawAlone(portal->getImage1(), 100.0f / 256.0f);
	int violet = 0;
	// These bounds are exactly the 100 by 100 square the swirl is drawn in, so the 1000 asked for
	// below is a tenth of it.
	for (int y = 10; y < kHeight - 10; ++y)
		for (int x = 30; x < kWidth - 30; ++x)
			if (channel(swirl, x, y, 2) > 60 && channel(swirl, x, y, 2) > channel(swirl, x, y, 1) + 30)
				++violet;
	EXPECT_GT(violet, 1000) << "the swirl's arms show";
	EXPECT_LT(channel(swirl, 2, 2, 2), 10);

	// The heart's sparks, after a second of orbiting, light pixels round the middle.
	ParticlesBody* heart = portal->findParticles("PortalCenter");
	ASSERT_NE(heart, nullptr);
	// Grouped particles move with their emitter, so sparks emitted before drawAlone shifts the
	// node still appear round the middle.
	heart->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
	heart->resetSystem();
	for (int i = 0; i < 60; ++i)
		heart->update(1.0f / 60.0f);
	ASSERT_GT(heart->getParticleCount(), 10);
	const std::vector<uint8_t> glow = drawAlone(heart, 1.0f);
	int lit = 0;
	for (int y = 0; y < kHeight; ++y)
		for (int x = 0; x < kWidth; ++x)
			if (channel(glow, x, y, 2) > 40)
				++lit;
	EXPECT_GT(lit, 100) << "the sparks are drawn";
	EXPECT_LT(channel(glow, 2, 2, 2), 10) << "only round the middle";
}
} // namespace generatedeffectsgltest
