#pragma once

class DialogResource;

namespace engine
{
class Label;
}

/// Restyles a menu label from the first element of a caption dialog: its font, size and text.
/// A null label or dialog, or a dialog without elements, leaves the label as it is.
void applyMenuCaption(engine::Label* label, DialogResource* caption);
