// Frame cost of skeletons: 100 skeletons of 30 bones (one region per bone), updated and drawn.

#include "engine/base/Director.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/Node.h"
#include "engine/renderer/Renderer.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "support/SkeletonBuilder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSkeletons = 100;
constexpr int kBones = 30;

/// The skeleton files, written once for the whole run.
const std::string& skeletonFolder()
{
    // Runs on the first call only, as the initialiser of a function-local static; later calls give
    // back the same path, so the benchmarks share one set of files.
    static const std::string folder = [] {
        std::string made = SkeletonBuilder::makeTempFolder();
        SkeletonBuilder builder;
        builder.bone("bone0");
        // Each new bone hangs from the one before, so the result is a single chain 30 deep, not a
        // fan: bone29 hangs from bone28, and so on down to bone0.
        for (int i = 1; i < kBones; ++i) {
            builder.bone("bone" + std::to_string(i), "bone" + std::to_string(i - 1), 6.0f, 0.0f, 3.0f, 6.0f);
        }
        for (int i = 0; i < kBones; ++i) {
            const std::string name = "part" + std::to_string(i);
            builder.slot(name, "bone" + std::to_string(i), name).region(name, name, 8, 8, 0, 0, 0x80c0ffffu);
        }
        builder.animation("Wave", 1.0f);
        // Three rotation and two translation keys on each bone make 150 keys, so no bone is idle
        // while "Wave" plays.
        for (int i = 0; i < kBones; ++i) {
            const std::string bone = "bone" + std::to_string(i);
            builder.rotateKey("Wave", bone, 0.0f, 0.0f).rotateKey("Wave", bone, 0.5f, 10.0f).rotateKey("Wave", bone, 1.0f, 0.0f);
            builder.translateKey("Wave", bone, 0.0f, 0.0f, 0.0f).translateKey("Wave", bone, 1.0f, 1.0f, 0.5f);
        }
        builder.event("Wave", "step", 0.5f);
        builder.write(made);
        return made;
    }();
    return folder;
}

/// 100 playing skeletons under one root node.
struct Crowd {
    engine::Node* root = nullptr;
    std::vector<skeleton::SkeletonAnimation*> nodes;

    Crowd()
    {
        const std::string& folder = skeletonFolder();
        root = engine::Node::create();
        root->retain();
        for (int i = 0; i < kSkeletons; ++i) {
            auto* node = skeleton::SkeletonAnimation::createWithJsonFile(folder + "/skeleton.json",
                                                                         folder + "/skeleton.atlas", 1.0f);
            // Ten to a row, the integer division picking the row: number 37 lands in column 7, row
            // 3, at (420, 120).
            node->setPosition(static_cast<float>(i % 10) * 60.0f, static_cast<float>(i / 10) * 40.0f);
            // Staggers the start times from 0 to 0.99 s within the one-second animation, so the
            // skeletons don't all hold the same pose.
            node->setAnimation(0, "Wave", true)->setTrackTime(i * 0.01f);
            node->setEventListener([](int, const skeleton::Event*) {});
            root->addChild(node);
            nodes.push_back(node);
        }
    }
    ~Crowd() { root->release(); }
};

void BM_SkeletonUpdate(benchmark::State& state)
{
    // Built before the timed loop, so loading and setup stay out of the result.
    Crowd crowd;
    for (auto _ : state) {
        for (auto* node : crowd.nodes) {
            node->update(1.0f / 60.0f);
        }
    }
    state.counters["skeletons"] = kSkeletons;
    // One iteration handles 100 skeletons, so the items rate is per skeleton, while the time shown
    // is for the whole crowd.
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_SkeletonUpdate)->Unit(benchmark::kMicrosecond);

void BM_SkeletonDraw(benchmark::State& state)
{
    Crowd crowd;
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // A single untimed update poses the skeletons first; the loop below then draws without moving
    // them, which keeps animation cost out of the figure.
    for (auto* node : crowd.nodes) {
        node->update(1.0f / 60.0f);
    }
    for (auto _ : state) {
        crowd.root->visit(renderer, engine::Mat4::IDENTITY, 0);
        renderer->render();
    }
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_SkeletonDraw)->Unit(benchmark::kMicrosecond);

/// One whole frame: update then draw, as the game does.
void BM_SkeletonFrame(benchmark::State& state)
{
    Crowd crowd;
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    for (auto _ : state) {
        // The fixed step of 1/60 s advances the animation equally per iteration, however fast the
        // machine runs.
        for (auto* node : crowd.nodes) {
            node->update(1.0f / 60.0f);
        }
        crowd.root->visit(renderer, engine::Mat4::IDENTITY, 0);
        renderer->render();
    }
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

} // namespace
