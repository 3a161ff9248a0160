/*
 * Drives a text entry's highlight: focusing runs two endless actions on the label, and unfocusing
 * replaces them with a one-second ease back.
 */
#include "ui/menu/LabelMenuItem.h"

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Label.h"
#include "ui/menu/MenuCaption.h"

#include <utility>

namespace
{
// Growing and shrinking take half a second each, so one full pulse lasts a second.
constexpr float kPulseHalf = 0.5f;
constexpr float kSettleSeconds = 1.0f;
}

LabelMenuItem::LabelMenuItem(std::string itemText) : text(std::move(itemText))
{
}

void LabelMenuItem::startPulse(float peakScale)
{
	if (!label)
		return;
	pulseScaleAction = label->runAction(engine::RepeatForever::create(engine::Sequence::create(
	    engine::ScaleTo::create(kPulseHalf, peakScale), engine::ScaleTo::create(kPulseHalf, 1.0f), nullptr)));
	pulseFadeAction = label->runAction(engine::RepeatForever::create(engine::Sequence::create(
	    engine::FadeTo::create(kPulseHalf, 128), engine::FadeTo::create(kPulseHalf, 255), nullptr)));
}

void LabelMenuItem::stopPulse()
{
	pulseScaleAction = nullptr;
	pulseFadeAction = nullptr;
	if (!label)
		return;
	// Ends every action on the label, since an endless pulse would keep overriding the easing
	// started below.
	label->stopAllActions();
	label->runAction(engine::ScaleTo::create(kSettleSeconds, 1.0f));
	label->runAction(engine::FadeTo::create(kSettleSeconds, 255));
}

void LabelMenuItem::focus(std::function<void()> done)
{
	startPulse(1.2f);
	focused = true;
	// Reports at once, because the pulse never finishes.
	if (done)
		done();
}

void LabelMenuItem::unfocus()
{
	stopPulse();
	focused = false;
}

void LabelMenuItem::updateCaption(DialogResource* caption)
{
	applyMenuCaption(label, caption);
}
