// Frame cost of a level's content layer drawn through the full common shader chain against the
// same layer drawn directly, at 1280x720 (run under xvfb-run: the figures are Mesa's software
// rasteriser). The ratio of the two is the price of the full-screen effect.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "level/world/effects/ContentLayer.h"
#include "level/world/shaders/ShaderContent.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;

// Opens the window on the first call and leaves it with the director, so later benchmarks find it
// there and return early. False means no window could be made.
bool openView()
{
	engine::Director* director = engine::Director::getInstance();
	if (director->getOpenGLView() != nullptr)
		return true;
	engine::GLViewImpl* view =
		engine::GLViewImpl::createWithRect("content_shader bench", engine::Rect(-1.0f, -1.0f, kWidth, kHeight));
	if (view == nullptr)
		return false;
	view->setVSync(false);
	director->setOpenGLView(view);
	view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
	// Comes after the view is set, since compiling shaders needs a current GL context.
	ShaderContent::getInstance()->preloadShaders();
	// The benchmark never runs the director's main loop, so functions queued on the scheduler have
	// to be run by hand before the first frame.
	director->getScheduler()->runFunctionsToBePerformedInCocosThread();
	return true;
}

// Makes a square RGBA texture with 180 in every byte, alpha included, so the sprites are
// translucent. The caller owns the reference that new gives and must release it.
engine::Texture2D* makeTexture(int size)
{
	std::vector<unsigned char> pixels(static_cast<size_t>(size) * size * 4, 180);
	auto* texture = new engine::Texture2D();
	texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), engine::Texture2D::PixelFormat::RGBA8888,
	                      size, size, engine::Size(static_cast<float>(size), static_cast<float>(size)));
	return texture;
}

/// A content layer with a level's worth of sprites and the common effect of every level.
ContentLayer* makeContent(engine::Texture2D* texture)
{
	ContentLayer* layer = ContentLayer::create();
	// Balanced by the release at the end of contentFrame.
	layer->retain();
	for (int i = 0; i < 2000; ++i)
	{
		engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
		// Scatters the sprites by a fixed rule, so both benchmarks draw the same picture. Sprite
		// 100 lands at x = 3700 % 1280 = 1140 and y = 5300 % 720 = 260.
		sprite->setPosition(static_cast<float>((i * 37) % static_cast<int>(kWidth)),
		                    static_cast<float>((i * 53) % static_cast<int>(kHeight)));
		sprite->setRotation(static_cast<float>(i % 360));
		layer->addChild(sprite);
	}
	auto* helper = new CommonShaderEffectHelper();
	helper->init();
	helper->setOrder(1);
	layer->addEffectHelper(helper);
	helper->setValue(CommonShaderEffectHelper::Parameter::Blur, 3.0f);
	// This is the layer's one update; the timed loop only draws, so update work stays out of the
	// figures.
	layer->update(1.0f / 60.0f);
	return layer;
}

void drawFrame(ContentLayer* layer)
{
	engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
	renderer->clear();
	layer->visit(renderer, engine::Mat4::IDENTITY, 0);
	renderer->render();
	// Waits until GL has carried out the frame. Without it the clock could stop while drawing was
	// still pending.
	glFinish();
}

// Builds the same layer with its effect helper attached in both cases; the flag only switches the
// effects on or off, so the difference in time comes from drawing through them.
void contentFrame(benchmark::State& state, bool effects)
{
	if (!openView())
	{
		state.SkipWithError("no GL window");
		return;
	}
	// Objects autoreleased during this run gather in a pool of their own, which the pop at the end
	// drains. Otherwise they would pile up in the outer pool from one run to the next.
	engine::PoolManager::getInstance()->push();
	engine::Texture2D* texture = makeTexture(32);
	ContentLayer* layer = makeContent(texture);
	layer->setEffectsEnabled(effects);
	// One untimed frame takes the costs of first use out of the measurement.
	drawFrame(layer);
	for (auto _ : state)
		drawFrame(layer);
	state.counters["draw_calls"] =
		static_cast<double>(engine::Director::getInstance()->getRenderer()->getDrawnBatches());
	layer->release();
	texture->release();
	engine::PoolManager::getInstance()->pop();
}

void BM_ContentDirect(benchmark::State& state)
{
	contentFrame(state, false);
}
BENCHMARK(BM_ContentDirect)->Unit(benchmark::kMillisecond);

void BM_ContentThroughCommonShader(benchmark::State& state)
{
	contentFrame(state, true);
}
BENCHMARK(BM_ContentThroughCommonShader)->Unit(benchmark::kMillisecond);
} // namespace
