/*
 * Draws the ImGui and Box2D debug layers with real GL into a 320 by 240 window and judges them by
 * the colours that come back. A test hangs a layer under the fixture's root, drawFrame() clears,
 * visits and renders that tree and reads the pixels, and at() picks single ones out of them.
 * Layout given from the top is turned round first, because the pixels have y up. The last test
 * skips the read-back, runs a layer's draw call directly and asks GL for its state. Singletons and
 * settings outlive a test, so each one undoes what it changed there.
 */
#include "app/state/GameSettings.h"
#include "debug/draw/B2DebugDrawLayer.h"
#include "debug/imgui/CCIMGUI.h"
#include "debug/views/GameDebugViewManager.h"
#include "debug/imgui/ImGuiLayer.h"
#include "debug/imgui/ImguiManager.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"
#include "support/GlTestWindow.h"

#include <GL/glew.h>
#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace engine;

namespace debugdrawgltest
{
// Also the row length and size of the read-back buffer, so at() finds the right pixel only while
// the window has this size.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Pixel
{
    int r, g, b;
};

GLViewImpl* drawingView()
{
	return openTestWindow("debug gl tests", kWidth, kHeight);
}

// Draws the tree over a black frame and reads it back (bottom row first).
std::vector<uint8_t> drawFrame(Node* root)
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->setClearColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    renderer->clear();
    // The visit only queues the draw commands; render() carries them out, so the pixels can be
    // read only after it.
    root->visit(renderer, Mat4::IDENTITY, 0);
    renderer->render();
    std::vector<uint8_t> pixels;
    EXPECT_TRUE(GLView::readPixels(0, 0, kWidth, kHeight, &pixels));
    // A failed read does not stop the test here, so the buffer is brought to 320 * 240 * 4 =
    // 307200 bytes and at() stays inside it; missing bytes become zero and read as background.
    pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    return pixels;
}

/// Pixel at x right, y up from the bottom-left corner.
Pixel at(const std::vector<uint8_t>& pixels, int x, int y)
{
    // Four bytes a pixel, rows from the bottom: x 100, y 169 starts at byte (169 * 320 + 100) * 4
    // = 216720. Callers keep x and y inside the window, as nothing is checked here.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
}

bool isBackground(const Pixel& p)
{
    return p.r < 8 && p.g < 8 && p.b < 8;
}

class DebugGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _view = drawingView();
        ASSERT_NE(_view, nullptr) << "no GL window (run under xvfb-run)";
        _root = Node::create();
        _root->retain();
    }
    void TearDown() override
    {
        // TearDown runs even when SetUp stopped at its assertion, and then there is no root yet.
        if (_root != nullptr)
            _root->release();
    }

    GLViewImpl* _view = nullptr;
    Node* _root = nullptr;
};

TEST_F(DebugGL, ImguiWindowIsDrawnWhereItStands)
{
    ImGuiLayer* layer = ImGuiLayer::create();
    ASSERT_NE(layer, nullptr);
    _root->addChild(layer);
    // The callback list belongs to a singleton, so the name given here is needed to take the
    // window out again after the frame.
    CCIMGUI::getInstance()->addCallback(
        []() {
            ImGui::SetNextWindowPos(ImVec2(40.0f, 30.0f));
            ImGui::SetNextWindowSize(ImVec2(120.0f, 80.0f));
            ImGui::Begin("gl test window", nullptr, ImGuiWindowFlags_NoTitleBar);
            ImGui::End();
        },
        "glTestWindow");
    const std::vector<uint8_t> pixels = drawFrame(_root);
    CCIMGUI::getInstance()->removeCallback("glTestWindow");

    // Window coordinates have y down: the window spans rows 30..110 from the top.
    const Pixel inside = at(pixels, 100, kHeight - 1 - 70);
    // The window covers columns 40 to 160. The four samples lie inside it, to its right, below it
    // and to its left.
    EXPECT_FALSE(isBackground(inside)) << inside.r << "," << inside.g << "," << inside.b;
    EXPECT_TRUE(isBackground(at(pixels, 250, kHeight - 1 - 70)));
    EXPECT_TRUE(isBackground(at(pixels, 100, kHeight - 1 - 200)));
    EXPECT_TRUE(isBackground(at(pixels, 20, kHeight - 1 - 70)));
}

TEST_F(DebugGL, FpsWindowShowsAtTheBottomLeft)
{
    addGameDebugViewManager();
    GameDebugViewManager::getInstance()->setShowFps(true);
    ImguiManager::getInstance()->start();
    // A window that sizes itself to its text stays hidden on its first frame; the layer runs one
    // ImGui frame per engine frame, so the second frame comes from a fresh layer.
    _root->addChild(ImGuiLayer::create());
    drawFrame(_root);
    _root->removeAllChildren();
    _root->addChild(ImGuiLayer::create());
    const std::vector<uint8_t> pixels = drawFrame(_root);
    // Both managers go before the checks, so no FPS window is left for a later test.
    GameDebugViewManager::destroyInstance();
    ImguiManager::destroyInstance();

    // The window sits at x 10, its top 120 pixels above the bottom edge; yellow text inside.
    int yellow = 0;
    for (int y = 0; y < 120; ++y)
    {
        for (int x = 10; x < 200; ++x)
        {
            const Pixel p = at(pixels, x, y);
            // Yellow means strong red and green with little blue. Counting such pixels over the
            // whole area keeps the test independent of the digits shown.
            if (p.r > 150 && p.g > 150 && p.b < 80)
                ++yellow;
        }
    }
    EXPECT_GT(yellow, 20);
    EXPECT_TRUE(isBackground(at(pixels, 300, 10)));
    EXPECT_TRUE(isBackground(at(pixels, 5, 200)));
}

TEST_F(DebugGL, BoxBodyOutlineIsDrawnWhereTheBodyIs)
{
    // Switching shapes on through the layer also writes to the saved debug settings, hence this
    // copy, put back after the frame.
    DebugSettings saved = GameSettings::getInstance()->getDebugSettings();
    b2World world(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    def.position = b2Vec2(5.0f, 5.0f); // static, at 100,100 px
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(1.0f, 1.0f);
    body->CreateFixture(&shape, 0.0f);

    // At 20 pixels a metre the body's centre is at 100 and its half width of 1 metre reaches from
    // 80 to 120.
    B2DebugDrawLayer* layer = B2DebugDrawLayer::create(&world, 20.0f);
    ASSERT_NE(layer, nullptr);
    _root->addChild(layer);
    layer->setShowShapes(true);
    const std::vector<uint8_t> pixels = drawFrame(_root);
    // The layer draws a world that is local to this test, so it leaves the tree while that world
    // still exists.
    _root->removeAllChildren();
    GameSettings::getInstance()->getDebugSettings() = saved;

    // Box2D draws static bodies in (0.5, 0.9, 0.5): look for that outline along the left edge at x = 80.
    bool outline = false;
    for (int x = 78; x <= 82 && !outline; ++x)
    {
        const Pixel p = at(pixels, x, 100);
        // 0.5 and 0.9 of 255 are 127.5 and 229.5; the margin of 3 takes up rounding either way.
        outline = std::abs(p.r - 127) <= 3 && std::abs(p.g - 229) <= 3 && std::abs(p.b - 127) <= 3;
    }
    EXPECT_TRUE(outline);
    EXPECT_FALSE(isBackground(at(pixels, 100, 100))); // filled inside
    EXPECT_TRUE(isBackground(at(pixels, 150, 100)));
    EXPECT_TRUE(isBackground(at(pixels, 100, 150)));
}

TEST_F(DebugGL, ImguiFramePutsBackTheProgramBoundBeforeIt)
{
    ImGuiLayer* layer = ImGuiLayer::create();
    ASSERT_NE(layer, nullptr);
    _root->addChild(layer);
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_U_COLOR);
    ASSERT_NE(program, nullptr);
    glUseProgram(program->getProgram());
    // Called directly instead of through the renderer, so nothing but the ImGui frame comes
    // between binding the program and asking for it.
    layer->onDraw();
    GLint bound = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), program->getProgram());
}
} // namespace debugdrawgltest
