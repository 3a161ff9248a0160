#include "ui/menu/MenuCaption.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"
#include "ui/text/DialogResource.h"
#include "ui/text/ResourceItemText.h"

CaptionStyle captionStyleOf(DialogResource* dialog, int index)
{
	CaptionStyle style;
	if (!dialog || index < 0 || index >= dialog->getCount())
		return style;
	ResourceItem* element = dialog->getItem(index);
	auto* text = dynamic_cast<ResourceItemText*>(element);
	if (!text)
		return style;
	style.text = text->getText();
	// Until captions carry their own font, the language font stands in.
	style.font = GameSettings::getInstance()->getLanguageFont();
	style.size = element->getFontSize();
	style.valid = true;
	return style;
}

void applyMenuCaption(engine::Label* label, DialogResource* caption)
{
	const CaptionStyle style = captionStyleOf(caption);
	if (!label || !style.valid)
		return;
	label->setTTFConfig(engine::TTFConfig(style.font, style.size));
	label->setString(style.text);
}
