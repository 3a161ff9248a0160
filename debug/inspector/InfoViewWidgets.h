#pragma once

#include <string>

class WorldObjectProperties;

// The shared frame of the info windows: one "Object Info" window, yellow property lines and
// read-only text boxes sixteen lines high whose text can be selected and copied.

/// Places the window on first use and begins it; always pair with ImGui::End.
void beginInfoWindow();
/// A yellow line with one printf-style value.
void infoLine(const char* format, const std::string& value);
void infoLine(const char* format, int value);
/// A read-only box; text past 4095 characters is cut.
void infoTextBox(const char* id, const std::string& text);
/// The "CustomProperties:" part shared by every info window.
void customPropertiesPart(const WorldObjectProperties* properties);
