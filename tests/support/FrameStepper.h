#pragma once

namespace engine {
class Scene;
}

// Drives the director frame by frame with a fixed dt and no view, as the game loop would.
// Starts from a clean director and purges it again when it goes away.
class FrameStepper final
{
public:
    explicit FrameStepper(float dt = 1.0f / 60.0f);
    ~FrameStepper();
    FrameStepper(const FrameStepper&) = delete;
    FrameStepper& operator=(const FrameStepper&) = delete;

    /// Runs a fresh empty scene and steps one frame so that it has entered.
    engine::Scene* runScene();
    /// Runs the given scene (already created) and steps one frame.
    engine::Scene* runScene(engine::Scene* scene);

    /// Runs frames of the fixed dt.
    void step(int frames = 1);
    /// Runs as many frames as cover seconds (rounded up).
    void stepSeconds(float seconds);

    float getDt() const { return _dt; }
    int getFrames() const { return _frames; }

private:
    float _dt;
    int _frames = 0;
};
