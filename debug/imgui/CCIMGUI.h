#pragma once

#include <functional>
#include <string>
#include <unordered_map>

struct ImGuiStyle;
struct ImVec4;

/// Names shared by the ImGui frame.
extern const std::string kImguiLayerCheckKey;   ///< "checkImGUI"
extern const std::string kImguiWindowsCallback; ///< "WindowsID"
extern const std::string kImguiLayerName;       ///< "ImguiLayer"
extern const std::string kImguiStyleCallback;   ///< "styleEditor"

/// The hue-derived colour scheme of the developer windows.
struct HueStyleParams
{
    int masterHue = 140; ///< 0..255
    float mainSat = 180.0f / 255.0f;
    float mainVal = 161.0f / 255.0f;
    float areaSat = 124.0f / 255.0f;
    float areaVal = 100.0f / 255.0f;
    float backSat = 59.0f / 255.0f;
    float backVal = 40.0f / 255.0f;
};

// The developer UI's shared state: the ImGui context, the named per-frame draw callbacks,
// the native window of the GL view and the hue colour theme with its editor.
class CCIMGUI final
{
public:
    /// Created (ImGui context and style) on first use; lives for the process.
    static CCIMGUI* getInstance();

    CCIMGUI(const CCIMGUI&) = delete;
    CCIMGUI& operator=(const CCIMGUI&) = delete;

    /// Stores the callback under the name, replacing one stored there.
    void addCallback(const std::function<void()>& callback, const std::string& name);
    void removeCallback(const std::string& name);
    bool hasCallback(const std::string& name) const { return _callbacks.count(name) != 0; }
    /// Calls every callback once (inside the ImGui frame).
    void drawCallbacks();

    /// The "styleEditor" callback: the "Hue Style" window while showStyleEditor is set.
    void drawHueStyleWindow();

    void setGlWindow(void* window) { _glWindow = window; }
    void* getGlWindow() const { return _glWindow; }
    bool isShowStyleEditor() const { return _showStyleEditor; }
    void setShowStyleEditor(bool show) { _showStyleEditor = show; }
    HueStyleParams& getHueParams() { return _hue; }

    /// Writes the scheme into the style; the editor's variant also sets alpha 1 and the popup background.
    static void applyHueStyle(const HueStyleParams& params, bool fromEditor, ImGuiStyle& style);
    /// Saturation and value of an RGB colour (its hue is dropped).
    static void saturationValueOf(float r, float g, float b, float* saturation, float* value);

private:
    CCIMGUI();
    void initStyle();

    std::unordered_map<std::string, std::function<void()>> _callbacks;
    void* _glWindow = nullptr;
    bool _showStyleEditor = false;
    HueStyleParams _hue;
};
