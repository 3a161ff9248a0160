#pragma once

namespace engine {

/// The program's run loop. The game derives its delegate from it; constructing the delegate makes
/// it the instance.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application constructed last (null when none lives).
    static Application* getInstance();

    /// Start-up: open the window and run the first scene; false ends run() at once.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    /// Seconds per frame of the loop (1/60 unless set).
    virtual void setAnimationInterval(float interval);
    /// Sets the GL context attributes before the window opens.
    virtual void initGLContextAttrs() {}

    /// initGLContextAttrs, applicationDidFinishLaunching, then frames at the animation interval
    /// until the window closes or the director ends. Returns 0, or 1 when launching failed.
    int run();

protected:
    float _animationInterval = 1.0f / 60.0f;
};

} // namespace engine
