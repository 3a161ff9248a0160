/*
 * Keeps a dialog line and its label, which is created once by loadResources and rewritten in place
 * by updateFrom when the texts change.
 */
#include "text/ResourceItemText.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"

ResourceItemText::~ResourceItemText()
{
	if (label)
		label->release();
}

void ResourceItemText::updateFrom(const ResourceItem* other)
{
	const auto* fresh = dynamic_cast<const ResourceItemText*>(other);
	if (!fresh)
		return;
	charTime = fresh->charTime;
	text = fresh->text;
	speaker = fresh->speaker;
	// Derived from both text and charTime, so it is computed after they are copied.
	duration = static_cast<float>(text.size()) * charTime;
	font = GameSettings::getInstance()->getLanguageFont();
	if (label)
	{
		label->setTTFConfig(engine::TTFConfig(font, size));
		label->setString(text);
	}
}

void ResourceItemText::loadResources()
{
	if (label)
		return;
	font = GameSettings::getInstance()->getLanguageFont();
	label = engine::Label::createWithTTF(text, font, size, engine::Size::ZERO, engine::TextHAlignment::LEFT,
		engine::TextVAlignment::TOP);
	// This reference is the one the destructor releases.
	if (label)
		label->retain();
}

engine::Node* ResourceItemText::getNode()
{
	return label;
}
