#include "ui/text/items/ResourceItemSwitchBranch.h"

#include "ui/text/ResourceItem.h"

ResourceItemSwitchBranch::~ResourceItemSwitchBranch()
{
	for (ResourceItem* item : items)
		delete item;
}
