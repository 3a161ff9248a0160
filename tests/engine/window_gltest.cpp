/*
 * Opens real SDL windows with a GL context and checks sizing, full screen, event routing, focus,
 * closing and redrawing in a new context. Tests attach their view to the shared Director and must
 * detach it before freeing it, or the next test would find a dead view there. Input is mostly
 * imitated by filling an SDL_Event and passing it straight to the view's handler, so results don't
 * depend on a real keyboard or mouse. The application test instead pushes its close event into
 * SDL's queue, so that the running loop has to pick it up.
 */
#include "engine/base/Application.h"
#include "support/TestTempFolder.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerMouse.h"
#include "engine/events/EventMouse.h"
#include "engine/events/IMEDelegate.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/Renderer.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Pumps the window's events until cond holds or a second has gone by.
template <class Cond>
bool pumpUntil(GLView* view, Cond cond)
{
    // A hundred rounds of 10 ms make up the second. Events are polled before the condition is
    // tested, because the state it looks at changes as they are handled.
    for (int i = 0; i < 100; ++i) {
        view->pollEvents();
        if (cond()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the final sleep, without another poll.
    return cond();
}

// Detaches a view from the director and frees it.
void closeView(GLViewImpl* view)
{
    Director* director = Director::getInstance();
    // The director's pointer is cleared before the delete so that it never refers to a freed view.
    // A view that was never attached is simply deleted.
    if (director->getOpenGLView() == view) {
        director->setOpenGLView(nullptr);
    }
    delete view;
}

// A text field that records what the window types into it.
class RecordingField final : public IMEDelegate {
public:
    // Agreeing here lets the field take the input focus when the test calls attachWithIME.
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return true; }
    // Takes exactly len bytes, which matters for text beyond ASCII: one character may be several
    // bytes in UTF-8.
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
    // Before a design resolution is set, it equals the frame size.
    EXPECT_EQ(view->getDesignResolutionSize(), Size(400.0f, 300.0f));

    // Window icon from a picture file.
    const std::string dir = makeTestTempFolder("quillmoor-icon");
    ASSERT_FALSE(dir.empty());
    std::string icon = dir + "/icon.png";
    std::vector<unsigned char> pixels(16 * 16 * 4, 180);
    // The last argument is the row stride in bytes: 16 pixels of 4 channels, 64 in all.
    ASSERT_NE(stbi_write_png(icon.c_str(), 16, 16, 4, pixels.data(), 16 * 4), 0);
    EXPECT_TRUE(view->setIcon(icon));
    EXPECT_FALSE(view->setIcon(std::string(dir) + "/missing.png"));
    // The picture goes first, since rmdir removes only an empty folder.
    std::remove(icon.c_str());
    rmdir(dir.c_str());

    Director::getInstance()->setOpenGLView(view);
    view->setDesignResolutionSize(800.0f, 600.0f, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(800.0f, 600.0f));
    // 400 / 800 and 300 / 600 both give 0.5, so the design fills this window without bars.
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.5f);
    closeView(view);
}

// The frame size may change as the window switches mode, while the design resolution and the
// director's window size must stay at 640 x 360 throughout.
TEST(Window, FullScreenAndBackKeepsTheDesignResolution)
{
    GLViewImpl* view = GLViewImpl::createWithRect("fullscreen test", Rect(-1.0f, -1.0f, 640.0f, 360.0f));
    ASSERT_NE(view, nullptr);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    view->setDesignResolutionSize(640.0f, 360.0f, ResolutionPolicy::SHOW_ALL);

    view->setFullscreen();
    EXPECT_TRUE(view->isFullscreen());
    // Window systems may resize late, so the change is awaited. The check needs a display whose
    // full-screen size differs from 640 x 360.
    EXPECT_TRUE(pumpUntil(view, [&] { return view->getFrameSize() != Size(640.0f, 360.0f); }));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(640.0f, 360.0f));
    EXPECT_EQ(director->getWinSize(), Size(640.0f, 360.0f));
    // The whole design area stays visible, letterboxed and centred.
    const Size frame = view->getFrameSize();
    const Rect& vp = view->getViewPortRect();
    // SHOW_ALL uses the smaller of the two axis scales. On a 1920 x 1200 frame these are 3 and
    // 3.33, so the viewport is 1920 x 1080 and keeps the 16:9 shape. Half a pixel is allowed for
    // rounding.
    EXPECT_LE(vp.size.width, frame.width + 0.5f);
    EXPECT_LE(vp.size.height, frame.height + 0.5f);
    EXPECT_NEAR(vp.size.width / vp.size.height, 640.0f / 360.0f, 0.01f);

    view->setWindowed(640, 360);
    EXPECT_FALSE(view->isFullscreen());
    // The result is ignored because the size check that follows reports the actual size if the
    // wait runs out.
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

    // Holds the key code and whether it went down, in order of arrival, so a press and its release
    // can be told apart.
    std::vector<std::pair<EventKeyboard::KeyCode, bool>> keys;
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](EventKeyboard::KeyCode code, Event*) { keys.emplace_back(code, true); };
    keyboard->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) { keys.emplace_back(code, false); };
    // Fixed-priority listeners are tied to no node, so they are removed by hand at the end. Their
    // callbacks refer to locals of this test and must not outlive it.
    dispatcher->addEventListenerWithFixedPriority(keyboard, 1);
    std::vector<Vec2> downs;
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseDown = [&](EventMouse* e) { downs.push_back(e->getLocation()); };
    dispatcher->addEventListenerWithFixedPriority(mouse, 1);
    RecordingField field;
    ASSERT_TRUE(field.attachWithIME());
    SDL_Event e;
    // SDL_Event is a union that is reused throughout, so it is zeroed to keep fields of one event
    // kind from leaking into the next.
    SDL_zero(e);
    e.type = SDL_CONTROLLERDEVICEADDED; // before anyone listens: kept for the handler
    view->handleEvent(e);
    std::vector<Uint32> controllerEvents;
    // Setting the handler must also deliver the device event that arrived earlier, which is why
    // that one is expected first in the list below.
    view->setControllerEventHandler([&](const SDL_Event& ev) { controllerEvents.push_back(ev.type); });

    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_e;
    view->handleEvent(e);
    e.key.repeat = 1; // held keys repeat without new presses
    view->handleEvent(e);
    e.type = SDL_KEYUP;
    // The struct still carries the repeat flag from the held key, so it is reset for the release.
    e.key.repeat = 0;
    view->handleEvent(e);
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    // One press has two effects: the keyboard listener records it and the attached field gets a
    // deleteBackward.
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
    e.type = SDL_CONTROLLERBUTTONDOWN;
    view->handleEvent(e);
    // Only the type changes here, as the handler records nothing else. Button and axis events must
    // both reach it.
    e.type = SDL_JOYAXISMOTION;
    view->handleEvent(e);

    // Five key events would be wrong: E down, E up and Backspace down count, while the repeated E
    // adds nothing.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0], std::make_pair(EventKeyboard::KeyCode::KEY_E, true));
    EXPECT_EQ(keys[1], std::make_pair(EventKeyboard::KeyCode::KEY_E, false));
    EXPECT_EQ(keys[2], std::make_pair(EventKeyboard::KeyCode::KEY_BACKSPACE, true));
    EXPECT_EQ(field.typed, "ж");
    EXPECT_EQ(field.deletes, 1);
    // Window (100, 50) of a 400x200 window showing an 800x400 design: y up, design points.
    ASSERT_EQ(downs.size(), 1u);
    // The window shows the design at scale 0.5, so x is 100 / 0.5 = 200. SDL counts y from the
    // top, so y is (200 - 50) / 0.5 = 300.
    EXPECT_NEAR(downs[0].x, 200.0f, 0.01f);
    EXPECT_NEAR(downs[0].y, 300.0f, 0.01f);
    EXPECT_EQ(controllerEvents,
              (std::vector<Uint32>{SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERBUTTONDOWN, SDL_JOYAXISMOTION}));

    // The field lives on the stack, so it is detached before it goes out of scope.
    field.detachWithIME();
    dispatcher->removeEventListener(keyboard);
    dispatcher->removeEventListener(mouse);
    closeView(view);
}

namespace {

// Counts the background and foreground calls the window makes.
class CountingApp final : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }

    int background = 0;
    int foreground = 0;
};

} // namespace

TEST(Window, FocusAndMinimiseReachTheGame)
{
    // Constructing an Application makes it the current instance, so it has to exist before the
    // window events arrive. Being declared first, it also outlasts the view.
    CountingApp app;
    GLViewImpl* view = GLViewImpl::createWithRect("focus test", Rect(-1.0f, -1.0f, 200.0f, 100.0f));
    ASSERT_NE(view, nullptr);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    std::vector<std::string> events;
    EventDispatcher* dispatcher = director->getEventDispatcher();
    auto* focused = dispatcher->addCustomEventListener(GLViewImpl::EVENT_WINDOW_FOCUSED,
                                                       [&](EventCustom*) { events.push_back("focused"); });
    auto* unfocused = dispatcher->addCustomEventListener(GLViewImpl::EVENT_WINDOW_UNFOCUSED,
                                                         [&](EventCustom*) { events.push_back("unfocused"); });
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(view->getWindow());
    // Minimise and restore are sent twice, as repeats must not be counted again: one background
    // and one foreground call are expected. Losing focus alone changes neither counter.
    for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                       SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED}) {
        e.window.event = kind;
        view->handleEvent(e);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"unfocused", "focused"}));
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 1);
    EXPECT_FALSE(view->windowShouldClose());
    // Closing raises a flag and leaves the view alive; freeing it stays with the test.
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    view->handleEvent(e);
    EXPECT_TRUE(view->windowShouldClose());
    dispatcher->removeEventListener(focused);
    dispatcher->removeEventListener(unfocused);
    closeView(view);
}

namespace {

// Opens a window and closes it again after a few frames, as the user would.
class ClosingApp final : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        GLContextAttrs attrs{8, 8, 8, 8, 24, 8, 0};
        // Context attributes take effect when the context is created, so they are set before the
        // window is opened.
        GLView::setGLContextAttrs(attrs);
        view = GLViewImpl::createWithRect("run test", Rect(-1.0f, -1.0f, 200.0f, 100.0f));
        if (view == nullptr) {
            return false;
        }
        Director* director = Director::getInstance();
        director->setOpenGLView(view);
        // A short frame interval keeps the test quick. The director is shared, so the test sets it
        // back to 1/60 s afterwards.
        director->setAnimationInterval(1.0f / 240.0f);
        director->runWithScene(Scene::create());
        director->getScheduler()->schedule(
            [this](float) {
                // Testing for equality pushes the close event once, though frames may go on being
                // counted until the loop notices it.
                if (++frames == 5) {
                    SDL_Event quit;
                    SDL_zero(quit);
                    quit.type = SDL_WINDOWEVENT;
                    quit.window.event = SDL_WINDOWEVENT_CLOSE;
                    quit.window.windowID = SDL_GetWindowID(view->getWindow());
                    // SDL copies the event into its queue, so the local struct may go out of scope
                    // right away.
                    SDL_PushEvent(&quit);
                }
            },
            this, 0.0f, false, "close");
        return true;
    }
    void initGLContextAttrs() override { attrsAsked = true; }

    // Not freed by this class: the test reads it after run returns and then deletes it.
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
    // The upper limit shows that the loop ended soon after the close event, which was pushed in
    // frame 5.
    EXPECT_LT(app.frames, 200);
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
    // When run returns, the view object still exists but its context is gone, and the director has
    // already let go of it.
    EXPECT_FALSE(app.view->isOpenGLReady());
    delete app.view;
    Director::getInstance()->purge();
    Director::getInstance()->setAnimationInterval(1.0f / 60.0f);
}

// GL textures and buffers die with their context, but the label object lives on. Drawing it once
// in each window shows that it can rebuild what it needs.
TEST(Window, LabelsSurviveANewContext)
{
    Director* director = Director::getInstance();
    GLViewImpl* first = GLViewImpl::createWithRect("first context", Rect(-1.0f, -1.0f, 200.0f, 100.0f));
    ASSERT_NE(first, nullptr);
    director->setOpenGLView(first);
    Label* label = Label::createWithTTF("Kept", "", 40.0f);
    ASSERT_NE(label, nullptr);
    // The label has no parent, so this reference is what keeps it alive across the two windows.
    label->retain();
    label->setPosition(100.0f, 50.0f);
    Renderer* renderer = director->getRenderer();
    renderer->clear();
    // Visiting queues the label's draw commands and render carries them out, so the order clear,
    // visit, render matters.
    label->visit(renderer, Mat4::IDENTITY, 0);
    renderer->render();
    closeView(first);

    GLViewImpl* second = GLViewImpl::createWithRect("second context", Rect(-1.0f, -1.0f, 200.0f, 100.0f));
    ASSERT_NE(second, nullptr);
    director->setOpenGLView(second);
    renderer->clear();
    label->visit(renderer, Mat4::IDENTITY, 0);
    renderer->render();
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(GLView::readPixels(0, 0, 200, 100, &pixels));
    int lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // Steps through four-byte pixels and looks at the first channel of each. More than 100 of
        // the 20000 pixels must be bright for the text to count as drawn.
        lit += pixels[i] > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 100);
    // Given back while the second context is still open, so GL objects the label frees can be
    // deleted in the context they belong to.
    label->release();
    closeView(second);
}
