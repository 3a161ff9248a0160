#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerCustom.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerMouse.h"
#include "engine/EventMouse.h"
#include "engine/GLViewImpl.h"
#include "engine/IMEDelegate.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Pumps the window's events until cond holds or a second has gone by.
template <class Cond>
bool pumpUntil(GLView* view, Cond cond)
{
    for (int i = 0; i < 100; ++i) {
        view->pollEvents();
        if (cond()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return cond();
}

// Detaches a view from the director and frees it.
void closeView(GLViewImpl* view)
{
    Director* director = Director::getInstance();
    if (director->getOpenGLView() == view) {
        director->setOpenGLView(nullptr);
    }
    delete view;
}

// A text field that records what the window types into it.
class RecordingField final : public IMEDelegate {
public:
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    void insertText(const char* text, size_t len) override { typed.append(text, len); }
    void deleteBackward() override { ++deletes; }

    std::string typed;
    int deletes = 0;
};

} // namespace

TEST(Window, OpensAtTheAskedSize)
{
    GLViewImpl* view = GLViewImpl::createWithRect("size test", Rect(-1.0f, -1.0f, 400.0f, 300.0f), 1.0f, false);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isOpenGLReady());
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(view->getWindow(), &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(view->getFrameSize(), Size(400.0f, 300.0f));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(400.0f, 300.0f));

    Director::getInstance()->setOpenGLView(view);
    view->setDesignResolutionSize(800.0f, 600.0f, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(800.0f, 600.0f));
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.5f);
    closeView(view);
}

TEST(Window, FullScreenAndBackKeepsTheDesignResolution)
{
    GLViewImpl* view = GLViewImpl::createWithRect("fullscreen test", Rect(-1.0f, -1.0f, 640.0f, 360.0f));
    ASSERT_NE(view, nullptr);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(640.0f, 360.0f, ResolutionPolicy::SHOW_ALL);

    view->setFullscreen();
    EXPECT_TRUE(view->isFullscreen());
    EXPECT_TRUE(pumpUntil(view, [&] { return view->getFrameSize() != Size(640.0f, 360.0f); }));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(640.0f, 360.0f));
    EXPECT_EQ(director->getWinSize(), Size(640.0f, 360.0f));
    // The whole design area stays visible, letterboxed and centred.
    const Size frame = view->getFrameSize();
    const Rect& vp = view->getViewPortRect();
    EXPECT_LE(vp.size.width, frame.width + 0.5f);
    EXPECT_LE(vp.size.height, frame.height + 0.5f);
    EXPECT_NEAR(vp.size.width / vp.size.height, 640.0f / 360.0f, 0.01f);

    view->setWindowed(640, 360);
    EXPECT_FALSE(view->isFullscreen());
    pumpUntil(view, [&] { return view->getFrameSize() == Size(640.0f, 360.0f); });
    EXPECT_EQ(view->getFrameSize(), Size(640.0f, 360.0f));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(640.0f, 360.0f));
    EXPECT_EQ(director->getWinSize(), Size(640.0f, 360.0f));
    EXPECT_EQ(view->getViewPortRect(), Rect(0.0f, 0.0f, 640.0f, 360.0f));
    closeView(view);
}

TEST(Window, RoutesKeyboardMouseTextAndControllerEvents)
{
    GLViewImpl* view = GLViewImpl::createWithRect("input test", Rect(-1.0f, -1.0f, 400.0f, 200.0f));
    ASSERT_NE(view, nullptr);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(800.0f, 400.0f, ResolutionPolicy::SHOW_ALL);
    EventDispatcher* dispatcher = director->getEventDispatcher();

    std::vector<std::pair<EventKeyboard::KeyCode, bool>> keys;
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](EventKeyboard::KeyCode code, Event*) { keys.emplace_back(code, true); };
    keyboard->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) { keys.emplace_back(code, false); };
    dispatcher->addEventListenerWithFixedPriority(keyboard, 1);
    std::vector<Vec2> downs;
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseDown = [&](EventMouse* e) { downs.push_back(e->getLocation()); };
    dispatcher->addEventListenerWithFixedPriority(mouse, 1);
    RecordingField field;
    ASSERT_TRUE(field.attachWithIME());
    std::vector<Uint32> controllerEvents;
    view->setControllerEventHandler([&](const SDL_Event& e) { controllerEvents.push_back(e.type); });

    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_e;
    view->handleEvent(e);
    e.key.repeat = 1; // held keys repeat without new presses
    view->handleEvent(e);
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    view->handleEvent(e);
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    view->handleEvent(e);
    SDL_zero(e);
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "ж", sizeof(e.text.text));
    view->handleEvent(e);
    SDL_zero(e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 50;
    view->handleEvent(e);
    SDL_zero(e);
    e.type = SDL_CONTROLLERDEVICEADDED;
    view->handleEvent(e);
    e.type = SDL_CONTROLLERBUTTONDOWN;
    view->handleEvent(e);
    e.type = SDL_JOYAXISMOTION;
    view->handleEvent(e);

    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0], std::make_pair(EventKeyboard::KeyCode::KEY_E, true));
    EXPECT_EQ(keys[1], std::make_pair(EventKeyboard::KeyCode::KEY_E, false));
    EXPECT_EQ(keys[2], std::make_pair(EventKeyboard::KeyCode::KEY_BACKSPACE, true));
    EXPECT_EQ(field.typed, "ж");
    EXPECT_EQ(field.deletes, 1);
    // Window (100, 50) of a 400x200 window showing an 800x400 design: y up, design points.
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_NEAR(downs[0].x, 200.0f, 0.01f);
    EXPECT_NEAR(downs[0].y, 300.0f, 0.01f);
    EXPECT_EQ(controllerEvents,
              (std::vector<Uint32>{SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERBUTTONDOWN, SDL_JOYAXISMOTION}));

    field.detachWithIME();
    dispatcher->removeEventListener(keyboard);
    dispatcher->removeEventListener(mouse);
    closeView(view);
}

namespace {

// Opens a window and closes it again after a few frames, as the user would.
class ClosingApp final : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        GLContextAttrs attrs{8, 8, 8, 8, 24, 8, 0};
        GLView::setGLContextAttrs(attrs);
        view = GLViewImpl::createWithRect("run test", Rect(-1.0f, -1.0f, 200.0f, 100.0f));
        if (view == nullptr) {
            return false;
        }
        Director* director = Director::getInstance();
        director->setOpenGLView(view);
        director->setAnimationInterval(1.0f / 240.0f);
        director->runWithScene(Scene::create());
        director->getScheduler()->schedule(
            [this](float) {
                if (++frames == 5) {
                    SDL_Event quit;
                    SDL_zero(quit);
                    quit.type = SDL_WINDOWEVENT;
                    quit.window.event = SDL_WINDOWEVENT_CLOSE;
                    quit.window.windowID = SDL_GetWindowID(view->getWindow());
                    SDL_PushEvent(&quit);
                }
            },
            this, 0.0f, false, "close");
        return true;
    }
    void initGLContextAttrs() override { attrsAsked = true; }

    GLViewImpl* view = nullptr;
    int frames = 0;
    bool attrsAsked = false;
};

} // namespace

TEST(Window, ClosingTheWindowEndsApplicationRun)
{
    ClosingApp app;
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.run(), 0);
    EXPECT_TRUE(app.attrsAsked);
    EXPECT_GE(app.frames, 5);
    EXPECT_LT(app.frames, 200);
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_FALSE(app.view->isOpenGLReady());
    delete app.view;
    Director::getInstance()->purge();
    Director::getInstance()->setAnimationInterval(1.0f / 60.0f);
}
