#pragma once

#include "ui/menu/GameMenuItem.h"

#include <string>

namespace engine
{
class Action;
class Label;
}

// A text entry of the developer level list: its label pulses in size and opacity while focused.
class LabelMenuItem : public GameMenuItem
{
public:
	explicit LabelMenuItem(std::string itemText = std::string());

	void focus(std::function<void()> done) override;
	void unfocus() override;
	void updateCaption(DialogResource* caption) override;

	std::string text;
	/// Not owned; set by the creator right after construction.
	engine::Label* label = nullptr;
	engine::Action* pulseScaleAction = nullptr;
	engine::Action* pulseFadeAction = nullptr;

protected:
	/// Starts the endless scale and opacity pulse, the scale going up to peakScale.
	void startPulse(float peakScale);
	/// Stops the pulse and eases the label back to full size and opacity over a second.
	void stopPulse();
};
