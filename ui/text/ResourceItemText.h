#pragma once

#include "ui/text/ResourceItem.h"

#include <string>

/// Who says a dialog text.
enum DialogSpeaker
{
	DialogSpeakerOther = 0,
	DialogSpeakerPlayer = 1,
	DialogSpeakerNone = 2,
};

// A line of dialog text, shown letter by letter.
class ResourceItemText final : public ResourceItem
{
public:
	ResourceItemText() = default;

	int getType() const override { return ResourceItemTypeText; }
	float getFontSize() override { return size; }

	std::string getText() const { return text; }

	/// UTF-8.
	std::string text;
	/// Seconds until the text counts as read: its byte length times charTime.
	float duration = 0.0f;
	/// Seconds per byte.
	float charTime = 0.0f;
	float size = 24.0f;
	int speaker = DialogSpeakerPlayer;
};
