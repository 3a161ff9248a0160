#include "ui/menu/MenuCaption.h"

#include "app/state/GameSettings.h"
#include "engine/nodes/Label.h"
#include "ui/text/DialogResource.h"
#include "ui/text/ResourceItemText.h"

void applyMenuCaption(engine::Label* label, DialogResource* caption)
{
	if (!label || !caption || caption->getCount() < 1)
		return;
	ResourceItem* element = caption->getItem(0);
	auto* text = dynamic_cast<ResourceItemText*>(element);
	if (!text)
		return;
	// Until captions carry their own font, the language font stands in.
	engine::TTFConfig config(GameSettings::getInstance()->getLanguageFont(), element->getFontSize());
	label->setTTFConfig(config);
	label->setString(text->getText());
}
