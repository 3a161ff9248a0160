/*
 * Turns one dialog element into text, font and size, and applies the result to a label. The
 * element's dynamic type picks the branch: styled text may name its own font, plain text takes the
 * language font, and anything else stays invalid. applyMenuCaption tests that valid flag, so a
 * failed lookup leaves the label untouched.
 */
#include "ui/menu/MenuCaption.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"
#include "text/DialogResource.h"
#include "text/ResourceItemText.h"
#include "text/items/ResourceItemStyledText.h"

CaptionStyle captionStyleOf(DialogResource* dialog, int index)
{
	CaptionStyle style;
	if (!dialog || index < 0 || index >= dialog->getCount())
		return style;
	ResourceItem* element = dialog->getItem(index);
	if (auto* styled = dynamic_cast<ResourceItemStyledText*>(element))
	{
		style.text = styled->getCaption();
		style.font = styled->getFont().empty() ? GameSettings::getInstance()->getLanguageFont()
		                                       : "fonts/" + styled->getFont();
		// A size of zero or less keeps the struct's default of 24.
		style.size = styled->getFontSize() > 0.0f ? styled->getFontSize() : style.size;
	}
	else if (auto* text = dynamic_cast<ResourceItemText*>(element))
	{
		// A plain text element: the language's own font.
		style.text = text->getText();
		style.font = GameSettings::getInstance()->getLanguageFont();
		style.size = element->getFontSize();
	}
	else
		return style;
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
