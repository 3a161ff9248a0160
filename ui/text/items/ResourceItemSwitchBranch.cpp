/*
 * Frees the items a branch owns along with the branch.
 */
#include "text/items/ResourceItemSwitchBranch.h"

#include "text/ResourceItem.h"

ResourceItemSwitchBranch::~ResourceItemSwitchBranch()
{
	for (ResourceItem* item : items)
		delete item;
}
