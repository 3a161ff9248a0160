/*
 * Drives the program: run launches the game, then calls the director's mainLoop whenever a frame
 * interval has passed, until the director is ending or the window should close. One last mainLoop
 * carries out the shutdown.
 */
#include "engine/base/Application.h"

#include "engine/base/Director.h"
#include "engine/platform/GLView.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {
Application* s_instance = nullptr;
}

Application::Application()
{
    s_instance = this;
}

Application::~Application()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

Application* Application::getInstance()
{
    return s_instance;
}

void Application::setAnimationInterval(float interval)
{
    if (interval > 0.0f) {
        _animationInterval = interval;
        Director::getInstance()->setAnimationInterval(interval);
    }
}

int Application::run()
{
    initGLContextAttrs();
    if (!applicationDidFinishLaunching()) {
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    Director* director = Director::getInstance();
    Clock::time_point last = Clock::now();
    while (true) {
        GLView* view = director->getOpenGLView();
        if (director->isEnding() || (view != nullptr && view->windowShouldClose())) {
            break;
        }
        // The director's interval wins; the application's own value is the fallback when that one
        // is not positive.
        float interval = director->getAnimationInterval() > 0.0f ? director->getAnimationInterval() : _animationInterval;
        auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        Clock::time_point now = Clock::now();
        if (now - last >= frame) {
            last = now;
            // The frame pumps the window's events first.
            director->mainLoop();
        } else {
            // Sleeps at most 1 ms before checking again. With a 16.7 ms frame and 10 ms elapsed,
            // 6.7 ms remain, so it sleeps 1 ms.
            std::this_thread::sleep_for(std::min<Clock::duration>(frame - (now - last), std::chrono::milliseconds(1)));
        }
    }
    // Let the director purge its scenes and close the view.
    director->end();
    // end only sets a flag; this call does the purge.
    director->mainLoop();
    return 0;
}

} // namespace engine
