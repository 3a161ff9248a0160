/*
 * Runs the debug interface without a window or a renderer: ImGui frames are opened and closed by
 * hand, and the tests read ImGui's state and draw lists. They cover the named callbacks and view
 * lists drawn in a frame, the colour tables, the manager that attaches a debug view to match the
 * scene, and the path of key, mouse and text events into ImGui. CCIMGUI, the director, the
 * settings and the ImGui context are shared by the whole process, so tests undo what they change
 * there. Between beginFrame and endFrame the drawing calls must stay balanced.
 */
#include "app/state/GameSettings.h"
#include "debug/draw/B2DebugDrawLayer.h"
#include "debug/imgui/CCIMGUI.h"
#include "debug/views/DebugView.h"
#include "debug/views/DefaultDebugView.h"
#include "debug/views/GameDebugViewManager.h"
#include "debug/imgui/ImGuiLayer.h"
#include "debug/imgui/ImguiManager.h"
#include "debug/imgui/ImguiView.h"
#include "debug/imgui/ImguiWindowManager.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "input/ControllerKeyEvent.h"
#include "input/GameControllerListener.h"
#include "input/IMEEvent.h"
#include "input/MouseKeyEvent.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A headless ImGui frame of a fixed display, as the layer runs it without a window.
void beginFrame()
{
    // ImGui::GetIO needs a current context and the tests create none themselves, so the instance
    // is asked for first.
    CCIMGUI::getInstance();
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    // The pixels are not used. Asking for them builds the font atlas, without which NewFrame stops
    // on an assertion.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.DisplaySize = ImVec2(800.0f, 600.0f);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
}

void endFrame()
{
    // Render also ends the frame and fills the draw data, which stays readable until the next
    // NewFrame.
    ImGui::Render();
}

// Several views write into one log, so the log shows the order in which they were drawn. The log
// belongs to the test and must outlive the views.
struct RecordingView final : ImguiView
{
    RecordingView(std::vector<std::string>* log, std::string name)
        : _log(log)
        , _name(std::move(name))
    {
    }
    void draw() override { _log->push_back(_name); }
    std::vector<std::string>* _log;
    std::string _name;
};

// Counts the calls instead of setting flags, so an attach or detach that happens twice is noticed
// too.
struct CountingDebugView final : DebugView
{
    void draw() override { ++draws; }
    void onAttach() override { ++attaches; }
    void onDetach() override { ++detaches; }
    int draws = 0;
    int attaches = 0;
    int detaches = 0;
};
} // namespace

TEST(CCIMGUI, CallbackUnderExistingNameReplacesIt)
{
    CCIMGUI* imgui = CCIMGUI::getInstance();
    int first = 0;
    int second = 0;
    imgui->addCallback([&first]() { ++first; }, "testCallback");
    imgui->addCallback([&second]() { ++second; }, "testCallback");
    beginFrame();
    imgui->drawCallbacks();
    endFrame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The lambdas refer to locals of this test while the instance lives on, so the callback has to
    // go before the test returns.
    imgui->removeCallback("testCallback");
    EXPECT_FALSE(imgui->hasCallback("testCallback"));
    // The style editor registers itself when the instance is made.
    EXPECT_TRUE(imgui->hasCallback("styleEditor"));
}

TEST(ImguiManager, DrawsVisibleViewsInListOrderAndRegistersWithTheFrame)
{
    ImguiManager manager;
    std::vector<std::string> log;
    RecordingView a(&log, "a");
    RecordingView hidden(&log, "hidden");
    RecordingView b(&log, "b");
    hidden.setVisible(false);
    manager.addView(&a);
    manager.addView(&hidden);
    manager.addView(&b);
    // Added a second time, yet the log below holds "a" once: a view already in the list is not
    // added again.
    manager.addView(&a);
    // Called outside a frame, which works here because the recording views make no ImGui calls.
    manager.drawViews();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    manager.start();
    EXPECT_TRUE(CCIMGUI::getInstance()->hasCallback("WindowsID"));
    manager.stop();
    EXPECT_FALSE(CCIMGUI::getInstance()->hasCallback("WindowsID"));
}

TEST(ImguiManager, PutsOneLayerOnTopOfTheRunningScene)
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // The director takes up the new scene in its main loop, so one turn is needed before the scene
    // counts as running.
    director->mainLoop(1.0f / 60.0f);
    ASSERT_EQ(director->getRunningScene(), scene);

    // A deeper node of that name does not count.
    engine::Node* holder = engine::Node::create();
    engine::Node* deep = engine::Node::create();
    deep->setName("ImguiLayer");
    holder->addChild(deep);
    scene->addChild(holder);

    ImguiManager manager;
    manager.ensureImguiLayer();
    engine::Node* layer = scene->getChildByName("ImguiLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer, deep);
    EXPECT_NE(dynamic_cast<ImGuiLayer*>(layer), nullptr);
    // The largest 32-bit integer, so no sibling can have a higher order and the layer is drawn on
    // top.
    EXPECT_EQ(layer->getLocalZOrder(), 2147483647);
    const auto count = scene->getChildrenCount();
    // The second call must find the layer that is there; the count of children shows that none was
    // added.
    manager.ensureImguiLayer();
    EXPECT_EQ(scene->getChildrenCount(), count);
    scene->removeChildByName("ImguiLayer");
}

TEST(HueStyle, CreationTableKeepsPopupAndEditorTableSetsIt)
{
    ImGuiStyle style;
    const ImVec4 sentinel(0.1f, 0.2f, 0.3f, 0.4f);
    // A colour that neither table produces, so it survives only if the creation table leaves the
    // popup background alone.
    style.Colors[ImGuiCol_PopupBg] = sentinel;
    HueStyleParams params;
    CCIMGUI::applyHueStyle(params, false, style);
    EXPECT_FLOAT_EQ(style.Alpha, 0.98f);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_PopupBg].x, sentinel.x);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_PopupBg].w, sentinel.w);

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Hue, saturation and value are kept on a scale of 255 and turned into fractions for ImGui.
    // The expected colours are computed with ImGui's own conversion, not typed in as numbers.
    ImGui::ColorConvertHSVtoRGB(140.0f / 255.0f, 20.0f / 255.0f, 235.0f / 255.0f, r, g, b);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_Text].x, r);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_Text].y, g);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_Text].z, b);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_TextDisabled].w, 0.58f);
    ImGui::ColorConvertHSVtoRGB(140.0f / 255.0f, params.backSat, params.backVal, r, g, b);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_WindowBg].x, r);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_WindowBg].w, 1.0f);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_ChildBg].w, 0.0f);

    // The same style is passed on, so this also shows that the editor table overwrites what the
    // creation table set: alpha goes from 0.98 to 1, and the popup background gets a colour at
    // last.
    CCIMGUI::applyHueStyle(params, true, style);
    EXPECT_FLOAT_EQ(style.Alpha, 1.0f);
    ImGui::ColorConvertHSVtoRGB(140.0f / 255.0f, params.mainSat, params.mainVal, r, g, b);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_PopupBg].x, r);
    EXPECT_FLOAT_EQ(style.Colors[ImGuiCol_PopupBg].w, 0.92f);
}

TEST(HueStyle, SaturationAndValueOfEditedColours)
{
    struct Case
    {
        float r, g, b, saturation, value;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, // black: no division by zero
        {1.0f, 1.0f, 1.0f, 0.0f, 1.0f},
        {0.8f, 0.4f, 0.2f, 0.75f, 0.8f},
        {0.2f, 0.4f, 0.8f, 0.75f, 0.8f}, // another hue, same result: the hue is dropped
    };
    for (const Case& c : cases)
    {
        // Starts at an impossible number so that a result left unwritten, for black above all,
        // does not pass as 0.
        float s = -1.0f;
        float v = -1.0f;
        CCIMGUI::saturationValueOf(c.r, c.g, c.b, &s, &v);
        EXPECT_NEAR(s, c.saturation, 1e-6f);
        EXPECT_NEAR(v, c.value, 1e-6f);
    }
}

TEST(HueStyle, FirstEditorFrameAppliesTheEditorTable)
{
    CCIMGUI* imgui = CCIMGUI::getInstance();
    // Puts the alpha of the creation table back, since an earlier test may have changed the shared
    // style. With the editor hidden it must stay; the first frame that shows the editor must raise
    // it to 1.
    ImGui::GetStyle().Alpha = 0.98f;
    imgui->setShowStyleEditor(false);
    beginFrame();
    imgui->drawHueStyleWindow();
    endFrame();
    EXPECT_FLOAT_EQ(ImGui::GetStyle().Alpha, 0.98f);

    imgui->setShowStyleEditor(true);
    beginFrame();
    imgui->drawHueStyleWindow();
    endFrame();
    EXPECT_FLOAT_EQ(ImGui::GetStyle().Alpha, 1.0f);
    EXPECT_FLOAT_EQ(ImGui::GetStyle().Colors[ImGuiCol_PopupBg].w, 0.92f);
    EXPECT_EQ(imgui->getHueParams().masterHue, 140);
    // The value is held as a fraction, 161 / 255 or about 0.631, while the master hue stays a
    // whole number on the 255 scale.
    EXPECT_NEAR(imgui->getHueParams().mainVal, 161.0f / 255.0f, 1e-5f);
    imgui->setShowStyleEditor(false);
}

TEST(GameDebugViewManager, ViewOfTheSceneKindAttachesWhileViewsAreOn)
{
    addGameDebugViewManager();
    GameDebugViewManager* manager = GameDebugViewManager::getInstance();
    ASSERT_NE(manager, nullptr);
    manager->setShowFps(true);
    auto owned = std::make_unique<CountingDebugView>();
    // The manager takes ownership in the next call. This pointer is good for reading the counters
    // until the manager is destroyed at the end.
    CountingDebugView* view = owned.get();
    manager->setView(0, std::move(owned));
    int kind = 0;
    // The resolver tells the manager which kind of scene runs, and with it which view belongs
    // there. It refers to the local kind, so it has to be cleared before the test returns.
    GameDebugViewManager::setSceneKindResolver([&kind](engine::Scene*) { return kind; });
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);

    auto frame = [manager]() {
        beginFrame();
        manager->draw();
        endFrame();
    };
    frame();
    EXPECT_EQ(view->attaches, 0);

    // F1 goes through the application-wide listener under the debug switch.
    manager->toggleViews();
    EXPECT_TRUE(manager->isViewsEnabled());
    frame();
    frame();
    // Attaching happens once when the view becomes current, drawing in each frame after that, so
    // two frames give one attach and two draws.
    EXPECT_EQ(view->attaches, 1);
    EXPECT_EQ(view->draws, 2);
    EXPECT_EQ(manager->getCurrentView(), view);

    // No view is set for this kind, so the next frame detaches the current one. Going back to kind
    // 0 attaches the same view again.
    kind = -1; // a loading scene
    frame();
    EXPECT_EQ(view->detaches, 1);
    EXPECT_EQ(manager->getCurrentView(), nullptr);
    kind = 0;
    frame();
    EXPECT_EQ(view->attaches, 2);

    manager->toggleViews();
    frame();
    EXPECT_EQ(view->detaches, 2);
    // Two draws before the loading scene and one after it; the frame that detaches the view no
    // longer draws it.
    EXPECT_EQ(view->draws, 3);
    // Switching the views off also takes the focus from ImGui's windows, so none of them goes on
    // claiming the keyboard.
    EXPECT_EQ(ImGui::GetCurrentContext()->NavWindow, nullptr);

    GameDebugViewManager::setSceneKindResolver(nullptr);
    GameDebugViewManager::destroyInstance();
}

// ---- input ---------------------------------------------------------------------------------

class ImguiInput : public ::testing::Test
{
protected:
    // ImGui's input state outlives a test, so keys and characters left by an earlier one are
    // cleared. The event manager needs no reset, as each test gets a new one with the fixture.
    void SetUp() override
    {
        CCIMGUI::getInstance();
        ImGuiIO& io = ImGui::GetIO();
        for (bool& down : io.KeysDown)
            down = false;
        io.ClearInputCharacters();
        ImguiWindowManager::writeKeyMap(io);
    }
    // The result says whether the event was consumed, which means that the game should not see it
    // as well.
    bool key(int code, int state)
    {
        ControllerKeyEvent event(CONTROLLER_TYPE_KEYBOARD, code, state, 1.0f);
        return _manager.onKeyEvent(&event);
    }
    bool mouse(int code, int state, float x = 0.0f, float y = 0.0f)
    {
        MouseKeyEvent event(code, state, 1.0f, x, y);
        return _manager.onKeyEvent(&event);
    }
    // The text goes in as UTF-8 bytes together with their count.
    bool text(const std::string& value)
    {
        IMEEvent event;
        event.setText(value.data(), value.size());
        return _manager.onKeyEvent(&event);
    }
    ImguiWindowManager _manager;
};

TEST_F(ImguiInput, KeyMapUsesGameKeyCodes)
{
    const ImGuiIO& io = ImGui::GetIO();
    // ImGui looks up its own keys through this map and uses the result as an index into KeysDown.
    // With the game's codes in the map, events can set KeysDown directly by their own code.
    EXPECT_EQ(io.KeyMap[ImGuiKey_Tab], 17);
    EXPECT_EQ(io.KeyMap[ImGuiKey_LeftArrow], 10);
    EXPECT_EQ(io.KeyMap[ImGuiKey_RightArrow], 9);
    EXPECT_EQ(io.KeyMap[ImGuiKey_Backspace], 77);
    EXPECT_EQ(io.KeyMap[ImGuiKey_Escape], 14);
    // Zero is a real code here; ImGui takes only negative entries as unmapped.
    EXPECT_EQ(io.KeyMap[ImGuiKey_A], 0);
    EXPECT_EQ(io.KeyMap[ImGuiKey_Z], 82);
}

TEST_F(ImguiInput, KeysGoDownOnHeldAndUpOnRelease)
{
    ImGuiIO& io = ImGui::GetIO();
    // The pressed state alone does not put the key down, held does, and a later pressed does not
    // lift it. Only the release clears it.
    key(GK_TAB, KEY_STATE_PRESSED);
    EXPECT_FALSE(io.KeysDown[GK_TAB]);
    key(GK_TAB, KEY_STATE_HELD);
    EXPECT_TRUE(io.KeysDown[GK_TAB]);
    key(GK_TAB, KEY_STATE_PRESSED);
    EXPECT_TRUE(io.KeysDown[GK_TAB]);
    key(GK_TAB, KEY_STATE_RELEASED);
    EXPECT_FALSE(io.KeysDown[GK_TAB]);

    // The right Ctrl key sets the common modifier flag; ImGui keeps one flag for both sides.
    key(GK_RIGHT_CTRL, KEY_STATE_HELD);
    key(GK_LEFT_SHIFT, KEY_STATE_HELD);
    EXPECT_TRUE(io.KeyCtrl);
    EXPECT_TRUE(io.KeyShift);
    EXPECT_FALSE(io.KeyAlt);
    key(GK_RIGHT_CTRL, KEY_STATE_RELEASED);
    EXPECT_FALSE(io.KeyCtrl);
    // Lifts the key again so that the shared input state does not carry Shift into another test.
    key(GK_LEFT_SHIFT, KEY_STATE_RELEASED);
}

TEST_F(ImguiInput, SpaceNeverReachesImguiNorIsConsumed)
{
    beginFrame();
    ImGui::Begin("focused for the test");
    ImGui::End();
    endFrame();
    // ImGui works out in NewFrame whether it wants the keyboard, from the window focused before.
    // The window gets its focus in the first frame, so a second one is needed to see the wish.
    beginFrame();
    _manager.updateCaptureFlags();
    endFrame();
    // Without this the refusal of the space key below would prove nothing, since no key is
    // consumed while ImGui does not want the keyboard.
    ASSERT_TRUE(_manager.wantsKeyboard());

    EXPECT_FALSE(key(GK_SPACE, KEY_STATE_HELD));
    EXPECT_FALSE(ImGui::GetIO().KeysDown[GK_SPACE]);
    EXPECT_TRUE(key(GK_TAB, KEY_STATE_HELD));
    key(GK_TAB, KEY_STATE_RELEASED);

    // With no focused window, updating the flags is enough to let Tab through to the game again.
    ImGui::FocusWindow(nullptr);
    _manager.updateCaptureFlags();
    EXPECT_FALSE(key(GK_TAB, KEY_STATE_HELD));
    key(GK_TAB, KEY_STATE_RELEASED);
}

TEST_F(ImguiInput, MouseButtonsAndWheelGatherUntilTheFrame)
{
    ImGuiIO& io = ImGui::GetIO();
    // Buttons follow the same rule as keys: pressed alone does nothing, held puts the button down.
    mouse(GK_MOUSE_LEFT, KEY_STATE_PRESSED);
    EXPECT_FALSE(_manager.isLeftDown());
    mouse(GK_MOUSE_LEFT, KEY_STATE_HELD);
    mouse(GK_MOUSE_RIGHT, KEY_STATE_HELD);
    EXPECT_TRUE(_manager.isLeftDown());
    EXPECT_TRUE(_manager.isRightDown());
    mouse(GK_MOUSE_RIGHT, KEY_STATE_RELEASED);
    // Wheel up arrives negative; ImGui scrolls up on positive.
    mouse(GK_MOUSE_WHEEL, KEY_STATE_HELD, 0.0f, -1.0f);
    mouse(GK_MOUSE_WHEEL, KEY_STATE_HELD, 0.0f, -2.0f);
    // The two wheel steps, -1 and -2, are summed and turned round to +3. Handing them over empties
    // the sum, so the second call gives 0, while the left button stays down until its release.
    _manager.applyMouseState(io);
    EXPECT_TRUE(io.MouseDown[0]);
    EXPECT_FALSE(io.MouseDown[1]);
    EXPECT_FLOAT_EQ(io.MouseWheel, 3.0f);
    _manager.applyMouseState(io);
    EXPECT_FLOAT_EQ(io.MouseWheel, 0.0f);
    mouse(GK_MOUSE_LEFT, KEY_STATE_RELEASED);
    EXPECT_FALSE(_manager.isLeftDown());
}

TEST_F(ImguiInput, EachTextEventReplacesPendingCharacters)
{
    ImGuiIO& io = ImGui::GetIO();
    EXPECT_FALSE(text("ab"));
    // C3 A9 is the UTF-8 form of the single character E9. The queue then holds two characters and
    // not four, because "ab" was dropped and the two bytes were decoded into one.
    EXPECT_FALSE(text("c\xC3\xA9"));
    ASSERT_EQ(io.InputQueueCharacters.Size, 2);
    EXPECT_EQ(io.InputQueueCharacters[0], 'c');
    EXPECT_EQ(io.InputQueueCharacters[1], 0xE9);

    // The same key code from a game controller must not reach ImGui's keyboard state.
    ControllerKeyEvent pad(CONTROLLER_TYPE_SDL, GK_TAB, KEY_STATE_HELD, 1.0f);
    EXPECT_FALSE(_manager.onKeyEvent(&pad));
    EXPECT_FALSE(io.KeysDown[GK_TAB]);
}

TEST(ImguiRenderer, ProjectionAndScissorFollowImguiDisplay)
{
    float m[16];
    ImguiWindowManager::projectionFor(800.0f, 600.0f, m);
    // Top-left maps to (-1, 1), bottom-right to (1, -1).
    auto apply = [&m](float x, float y, float* ox, float* oy) {
        *ox = m[0] * x + m[4] * y + m[12];
        *oy = m[1] * x + m[5] * y + m[13];
    };
    float x = 0.0f;
    float y = 0.0f;
    apply(0.0f, 0.0f, &x, &y);
    EXPECT_FLOAT_EQ(x, -1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    apply(800.0f, 600.0f, &x, &y);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, -1.0f);

    int box[4];
    // ImGui gives left, top, right and bottom from the top edge, while OpenGL wants a corner,
    // width and height from the bottom edge. So y is 600 - 70 = 530, the width 110 - 10 = 100 and
    // the height 70 - 20 = 50.
    ImguiWindowManager::scissorFor(10.0f, 20.0f, 110.0f, 70.0f, 600, box);
    EXPECT_EQ(box[0], 10);
    EXPECT_EQ(box[1], 530);
    EXPECT_EQ(box[2], 100);
    EXPECT_EQ(box[3], 50);
}

TEST(ImguiRenderer, DrawListsUseTheVertexLayoutOfTheShaders)
{
    // Position at 0, UV at 8, colour bytes at 16; 16-bit indices.
    EXPECT_EQ(sizeof(ImDrawVert), 20u);
    // Two pairs of floats take 8 bytes each and the packed colour 4, which gives the 20 bytes of a
    // vertex. A build of ImGui with another layout would feed the shaders wrong attributes.
    EXPECT_EQ(offsetof(ImDrawVert, pos), 0u);
    EXPECT_EQ(offsetof(ImDrawVert, uv), 8u);
    EXPECT_EQ(offsetof(ImDrawVert, col), 16u);
    EXPECT_EQ(sizeof(ImDrawIdx), 2u);

    beginFrame();
    ImGui::SetNextWindowPos(ImVec2(10.0f, 20.0f));
    ImGui::SetNextWindowSize(ImVec2(100.0f, 50.0f));
    ImGui::Begin("layout check");
    ImGui::End();
    endFrame();
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_NE(data, nullptr);
    ASSERT_GT(data->CmdListsCount, 0);
    bool found = false;
    for (int n = 0; n < data->CmdListsCount; ++n)
    {
        const ImDrawList* list = data->CmdLists[n];
        unsigned int elements = 0;
        for (const ImDrawCmd& cmd : list->CmdBuffer)
            elements += cmd.ElemCount;
        // The commands together cover the index buffer exactly, so a renderer that moves its
        // offset by each command's count ends at the end of the buffer.
        EXPECT_EQ(elements, static_cast<unsigned int>(list->IdxBuffer.Size));
        for (const ImDrawVert& v : list->VtxBuffer)
        {
            // The window spans 10 to 110 and 20 to 70, so a vertex in that range shows that
            // positions are in display pixels.
            if (v.pos.x >= 10.0f && v.pos.x <= 110.0f && v.pos.y >= 20.0f && v.pos.y <= 70.0f)
                found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST(DefaultDebugView, MenuBarAndPhysicsKeysWhileAttached)
{
    DefaultDebugView view;
    view.onAttach();
    // No level runs: the keys are not registered.
    EXPECT_EQ(view.getPriority(), 0);
    beginFrame();
    view.draw();
    endFrame();
    // This is the name ImGui itself gives the window of the main menu bar.
    EXPECT_NE(ImGui::FindWindowByName("##MainMenuBar"), nullptr);

    // A copy of the shared settings, put back at the end. The line after it starts the test from
    // the defaults, whatever was stored before.
    DebugSettings saved = GameSettings::getInstance()->getDebugSettings();
    GameSettings::getInstance()->getDebugSettings() = DebugSettings();
    b2World world(b2Vec2(0.0f, 0.0f));
    B2DebugDrawLayer* layer = B2DebugDrawLayer::create(&world, 32.0f);
    ASSERT_NE(layer, nullptr);
    // The test holds a reference of its own, so the layer stays until the release at the end,
    // which comes before the world is destroyed.
    layer->retain();
    ControllerKeyEvent pressed(CONTROLLER_TYPE_KEYBOARD, GK_4, KEY_STATE_PRESSED, 1.0f);
    EXPECT_FALSE(view.onKeyEvent(&pressed)); // no debug layer yet
    EXPECT_FALSE(layer->isShowPairs());
    view.setDebugDrawLayer(layer);
    // The key does its work and still reports false, so it is not kept from other listeners.
    EXPECT_FALSE(view.onKeyEvent(&pressed));
    EXPECT_TRUE(layer->isShowPairs());
    ControllerKeyEvent held(CONTROLLER_TYPE_KEYBOARD, GK_4, KEY_STATE_HELD, 1.0f);
    // Only the pressed state switches. If held did too, keeping the key down would flip the
    // display over and over.
    view.onKeyEvent(&held);
    EXPECT_TRUE(layer->isShowPairs());
    view.onKeyEvent(&pressed);
    EXPECT_FALSE(layer->isShowPairs());
    ControllerKeyEvent one(CONTROLLER_TYPE_KEYBOARD, GK_1, KEY_STATE_PRESSED, 1.0f);
    view.onKeyEvent(&one);
    EXPECT_TRUE(layer->isShowShapes());
    // The choice is also written to the settings, not just to the layer.
    EXPECT_TRUE(GameSettings::getInstance()->getDebugSettings().doShowShape);

    view.setCameraType(0);
    EXPECT_EQ(GameSettings::getInstance()->getDebugSettings().cameraType, "MOUSE");
    view.onDetach();
    EXPECT_FALSE(view.isAttached());
    // Another press would switch the shapes off if the view still listened; they stay on because
    // it is detached.
    view.onKeyEvent(&one);
    EXPECT_TRUE(layer->isShowShapes());
    layer->release();
    GameSettings::getInstance()->getDebugSettings() = saved;
}

TEST(GameDebugViewManager, F1UnderTheDebugSwitchShowsTheDefaultView)
{
    GameSettings* settings = GameSettings::getInstance();
    const bool debug = settings->isDebugMode();
    addGameDebugViewManager();
    GameDebugViewManager* manager = GameDebugViewManager::getInstance();
    ASSERT_NE(manager, nullptr);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);

    GameControllerListener listener;
    ControllerKeyEvent f1(CONTROLLER_TYPE_KEYBOARD, GK_F1, KEY_STATE_PRESSED, 1.0f);
    settings->setDebugMode(false);
    // The listener lets F1 through only in debug mode, so the first press changes nothing and the
    // second switches the views on.
    listener.onKeyEvent(&f1);
    EXPECT_FALSE(manager->isViewsEnabled());
    settings->setDebugMode(true);
    listener.onKeyEvent(&f1);
    EXPECT_TRUE(manager->isViewsEnabled());
    beginFrame();
    manager->draw();
    endFrame();
    // No view was set for the scene here, so the manager falls back to the default one.
    EXPECT_NE(dynamic_cast<DefaultDebugView*>(manager->getCurrentView()), nullptr);

    // The press only changes the switch; the manager acts on it in its next draw, so a frame has
    // to run before the view is checked.
    listener.onKeyEvent(&f1);
    beginFrame();
    manager->draw();
    endFrame();
    EXPECT_EQ(manager->getCurrentView(), nullptr);
    // Debug mode belongs to the shared settings, so the value found at the start goes back.
    settings->setDebugMode(debug);
    GameDebugViewManager::destroyInstance();
}
