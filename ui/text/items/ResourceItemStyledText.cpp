/*
 * Shows a caption in its own font through one retained label. updateFrom changes that label in
 * place, so a consumer that already placed the node keeps it.
 */
#include "text/items/ResourceItemStyledText.h"

#include "engine/nodes/Label.h"

ResourceItemStyledText::~ResourceItemStyledText()
{
	if (label)
		label->release();
}

void ResourceItemStyledText::updateFrom(const ResourceItem* other)
{
	const auto* fresh = dynamic_cast<const ResourceItemStyledText*>(other);
	if (!fresh)
		return;
	position = fresh->position;
	font = fresh->font;
	fontSize = fresh->fontSize;
	caption = fresh->caption;
	// Before loading only the fields change; loadResources then builds the label from them.
	if (label)
	{
		label->setTTFConfig(engine::TTFConfig("fonts/" + font, fontSize));
		label->setString(caption);
	}
}

void ResourceItemStyledText::loadResources()
{
	if (label)
		return;
	label = engine::Label::createWithTTF(caption, "fonts/" + font, fontSize, engine::Size::ZERO,
		engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
	if (label)
		label->retain();
}

engine::Node* ResourceItemStyledText::getNode()
{
	return label;
}
