/*
 * Allows continuing only when an item exists and permits keyboardSkip.
 */
#include "level/dialogs/DialogLayerElement.h"

#include "text/ResourceItem.h"

DialogLayerElement::DialogLayerElement(ResourceItem* item)
	: _item(item)
{
}

bool DialogLayerElement::canContinue() const
{
	return _item && _item->keyboardSkip;
}
