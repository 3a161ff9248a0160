#pragma once

// Names under which a level world registers its layers; objects name their layer in their
// properties, and scripts look layers up by these.
namespace LayerNames
{
/// The camera's zoom and turn act on this layer (about the window centre).
inline constexpr const char* kContentParent = "ContentParent";
/// The content layer that draws the whole level (and its full-screen effect).
inline constexpr const char* kContentParentParent = "ContentParentParent";
/// Where world objects put their display nodes unless they name another layer.
inline constexpr const char* kMainLayer = "MAIN_LAYER";
inline constexpr const char* kEffectsLayer = "EffectsLayer";
/// Above the content, untouched by the camera: the level's heads-up display.
inline constexpr const char* kHud = "HUD";
} // namespace LayerNames
