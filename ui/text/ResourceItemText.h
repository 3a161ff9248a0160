#pragma once

#include "text/ResourceItem.h"

#include <string>

namespace engine
{
class Label;
}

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
	/// Releases the label.
	~ResourceItemText() override;

	int getType() const override { return ResourceItemTypeText; }
	/// Text, char time, duration and speaker of the other language; the label keeps its size.
	void updateFrom(const ResourceItem* other) override;
	/// The label in the language's font.
	void loadResources() override;
	engine::Node* getNode() override;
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
	/// Retained; null until loaded.
	engine::Label* label = nullptr;
	/// Font file of the label; empty until loaded.
	std::string font;
};
