#pragma once

#include <string>

class DialogResource;

namespace engine
{
class Label;
}

/// The look of one element of a caption dialog: its text, font file and size.
struct CaptionStyle
{
	std::string text;
	std::string font;
	float size = 24.0f;
	/// Whether the element exists and carries text.
	bool valid = false;
};

/// The style of element index of a dialog; invalid for a null dialog or a missing element.
CaptionStyle captionStyleOf(DialogResource* dialog, int index = 0);

/// Restyles a menu label from the first element of a caption dialog: its font, size and text.
/// A null label or dialog, or a dialog without elements, leaves the label as it is.
void applyMenuCaption(engine::Label* label, DialogResource* caption);
