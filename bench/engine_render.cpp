// Frame cost of the sprite batcher and a large particle system, drawn into a real window
// (run under xvfb-run: the figures are Mesa's software rasteriser).
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;

// The window outlives the benchmark that opened it: the director keeps the view, and the next
// caller returns at the first check.
bool openView()
{
    Director* director = Director::getInstance();
    if (director->getOpenGLView() != nullptr) {
        return true;
    }
    GLViewImpl* view = GLViewImpl::createWithRect("engine_render bench", Rect(-1.0f, -1.0f, kWidth, kHeight));
    if (view == nullptr) {
        return false;
    }
    view->setVSync(false);
    director->setOpenGLView(view);
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
    return true;
}

// Fills all four channels with 200, so the quads are slightly transparent. The caller holds the
// reference from new and releases it when its run ends. A size of 16 needs 16 × 16 × 4 = 1,024
// bytes.
Texture2D* makeTexture(int size)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(size) * size * 4, 200);
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), Texture2D::PixelFormat::RGBA8888, size,
                          size, Size(static_cast<float>(size), static_cast<float>(size)));
    return texture;
}

// The visit queues the draw commands of the tree and render carries them out. The closing glFinish
// waits for the rasteriser, so the time covers the drawing and not just the submission.
void drawFrame(Node* root)
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->clear();
    root->visit(renderer, Mat4::IDENTITY, 0);
    renderer->render();
    glFinish();
}

void BM_Sprites(benchmark::State& state)
{
    if (!openView()) {
        state.SkipWithError("no GL window");
        return;
    }
    Texture2D* texture = makeTexture(16);
    Node* root = Node::create();
    root->retain();
    // The sprite count comes from the registered arguments, 1,000 and 10,000.
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // Sharing one texture lets neighbouring sprites go into one batch; a new texture would
        // break the batch. The draw_calls counter shows how well that worked.
        Sprite* sprite = Sprite::createWithTexture(texture);
        // Column and row repeat together only after 11,520 sprites, the least common multiple of
        // 1,280 and 720, so even 10,000 sprites have distinct positions.
        sprite->setPosition(static_cast<float>((i * 37) % static_cast<int>(kWidth)),
                            static_cast<float>((i * 53) % static_cast<int>(kHeight)));
        sprite->setRotation(static_cast<float>(i % 360));
        root->addChild(sprite);
    }
    for (auto _ : state) {
        drawFrame(root);
    }
    state.counters["draw_calls"] = static_cast<double>(Director::getInstance()->getRenderer()->getDrawnBatches());
    root->release();
    texture->release();
}
BENCHMARK(BM_Sprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Particles(benchmark::State& state)
{
    if (!openView()) {
        state.SkipWithError("no GL window");
        return;
    }
    Texture2D* texture = makeTexture(32);
    Node* root = Node::create();
    root->retain();
    // The cap matches the steady state: 1,000 particles a second living 2 s on average make about
    // 2,000 alive. Raising the rate or the life alone would run into the cap.
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithTotalParticles(2000);
    ps->setTexture(texture);
    ps->setLife(2.0f);
    ps->setLifeVar(0.5f);
    ps->setEmissionRate(1000.0f);
    ps->setAngle(90.0f);
    ps->setAngleVar(60.0f);
    ps->setSpeed(200.0f);
    ps->setSpeedVar(50.0f);
    ps->setGravity(Vec2(0.0f, -100.0f));
    ps->setStartSize(24.0f);
    ps->setEndSize(4.0f);
    ps->setStartColor(Color4F(1.0f, 0.6f, 0.2f, 1.0f));
    ps->setEndColor(Color4F(1.0f, 0.0f, 0.0f, 0.0f));
    ps->setPosition(kWidth / 2.0f, kHeight / 4.0f);
    root->addChild(ps);
    // 180 steps are 3 s, longer than the longest life of 2.5 s, so the first particles have died
    // and births balance deaths before timing starts.
    for (int i = 0; i < 180; ++i) {
        ps->update(1.0f / 60.0f); // reach the steady state
    }
    for (auto _ : state) {
        // The simulation step is timed along with the drawing, so this figure covers moving the
        // particles as well as batching them.
        ps->update(1.0f / 60.0f);
        drawFrame(root);
    }
    state.counters["particles"] = ps->getParticleCount();
    state.counters["draw_calls"] = static_cast<double>(Director::getInstance()->getRenderer()->getDrawnBatches());
    root->release();
    texture->release();
}
BENCHMARK(BM_Particles)->Unit(benchmark::kMillisecond);

} // namespace
