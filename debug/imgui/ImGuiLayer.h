#pragma once

#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"
#include "engine/renderer/CustomCommand.h"

#include <memory>

class ImguiWindowManager;

// The layer on top of every running scene that runs the frame's ImGui pass at render time.
class ImGuiLayer final : public engine::Layer
{
public:
    CREATE_FUNC(ImGuiLayer);

    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    bool init() override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    /// One ImGui frame: new frame, every callback, render (runs inside the render command).
    void onDraw();

    ImguiWindowManager* getWindowManager() const { return _windowManager.get(); }

private:
    ImGuiLayer();

    engine::CustomCommand _command;
    std::unique_ptr<ImguiWindowManager> _windowManager;
    unsigned int _lastFrame = ~0u;
};
