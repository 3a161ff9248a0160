#include "debug/imgui/ImGuiLayer.h"

#include "debug/imgui/CCIMGUI.h"
#include "debug/imgui/ImguiWindowManager.h"
#include "engine/base/Director.h"
#include "engine/platform/GLView.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Renderer.h"

#include <GL/glew.h>
#include <imgui.h>

ImGuiLayer::ImGuiLayer() = default;

ImGuiLayer::~ImGuiLayer() = default;

bool ImGuiLayer::init()
{
    if (!engine::Layer::init())
        return false;
    // The ImGui context and style exist before anything touches ImGui's IO.
    CCIMGUI* imgui = CCIMGUI::getInstance();
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (auto* impl = dynamic_cast<engine::GLViewImpl*>(view))
    {
        if (impl->getWindow() != nullptr)
            imgui->setGlWindow(impl->getWindow());
    }
    _windowManager = std::make_unique<ImguiWindowManager>();
    _windowManager->init();
    return true;
}

void ImGuiLayer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags)
{
    engine::Layer::visit(renderer, parentTransform, parentFlags);
    if (!isVisible() || renderer == nullptr)
        return;
    _command.init(getGlobalZOrder());
    _command.func = [this]() { onDraw(); };
    renderer->addCommand(&_command);
}

void ImGuiLayer::onDraw()
{
    CCIMGUI* imgui = CCIMGUI::getInstance();
    if (imgui->getGlWindow() == nullptr || !engine::GL::isContextReady())
        return;
    // An off-screen capture visits the scene again: one ImGui frame per engine frame.
    engine::Director* director = engine::Director::getInstance();
    if (director->getTotalFrames() == _lastFrame)
        return;
    _lastFrame = director->getTotalFrames();

    // The engine's program is put back afterwards, whichever it was.
    GLint previousProgram = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previousProgram);
    glUseProgram(0);
    ImGuiIO& io = ImGui::GetIO();
    const float dt = director->getDeltaTime();
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    _windowManager->newFrame();
    imgui->drawCallbacks();
    ImGui::Render();
    ImguiWindowManager::renderDrawLists(ImGui::GetDrawData());
    glUseProgram(static_cast<GLuint>(previousProgram));
    // ImGui bound its own program and textures behind the engine's back.
    engine::GL::invalidateStateCache();
}
