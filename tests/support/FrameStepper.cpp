/*
 * Purges the director at both ends of the stepper's life, so scenes do not carry over between
 * tests, and runs every frame through step(), which keeps the count.
 */
#include "support/FrameStepper.h"

#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"

#include <cmath>

FrameStepper::FrameStepper(float dt) : _dt(dt)
{
    engine::Director::getInstance()->purge();
}

FrameStepper::~FrameStepper()
{
    engine::Director::getInstance()->purge();
}

engine::Scene* FrameStepper::runScene()
{
    return runScene(engine::Scene::create());
}

engine::Scene* FrameStepper::runScene(engine::Scene* scene)
{
    auto* director = engine::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(scene);
    } else {
        director->replaceScene(scene);
    }
    step(1);
    return scene;
}

void FrameStepper::step(int frames)
{
    auto* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        director->mainLoop(_dt);
        ++_frames;
    }
}

void FrameStepper::stepSeconds(float seconds)
{
    // The small slack keeps float error from adding a frame: at 1/60, 0.5 seconds gives 30 frames,
    // while 0.51 gives 30.6, rounded up to 31.
    step(static_cast<int>(std::ceil(seconds / _dt - 1e-4f)));
}
