/*
 * Holds alternative lists of items and picks one by a string value, asked from valueProvider at
 * each selection. The switch owns its branches.
 */
#include "text/items/ResourceItemSwitch.h"

#include "text/items/ResourceItemSwitchBranch.h"

#include <algorithm>

ResourceItemSwitch::~ResourceItemSwitch()
{
	for (ResourceItemSwitchBranch* branch : branches)
		delete branch;
}

void ResourceItemSwitch::updateFrom(const ResourceItem* other)
{
	const auto* fresh = dynamic_cast<const ResourceItemSwitch*>(other);
	if (!fresh)
		return;
	for (ResourceItemSwitchBranch* branch : branches)
	{
		// Null only when the other switch has no branches, since findBranch falls back to the
		// first one.
		const ResourceItemSwitchBranch* freshBranch = fresh->findBranch(branch->value);
		if (!freshBranch)
			continue;
		// A translation with fewer or other items updates only the pairs that match.
		const size_t count = std::min(branch->items.size(), freshBranch->items.size());
		for (size_t i = 0; i < count; ++i)
			if (branch->items[i]->getType() == freshBranch->items[i]->getType())
				branch->items[i]->updateFrom(freshBranch->items[i]);
	}
}

// Loads every branch, not just the selected one, so a changed value needs no loading later.
void ResourceItemSwitch::loadResources()
{
	for (ResourceItemSwitchBranch* branch : branches)
		for (ResourceItem* item : branch->items)
			item->loadResources();
}

ResourceItemSwitchBranch* ResourceItemSwitch::getSelectedBranch() const
{
	if (branches.empty())
		return nullptr;
	// Without a provider the first branch is selected.
	std::string value = branches.front()->value;
	if (valueProvider)
		value = valueProvider();
	return findBranch(value);
}

// The first match wins among equal values; an unknown value gives the first branch, and null means
// there are none.
ResourceItemSwitchBranch* ResourceItemSwitch::findBranch(const std::string& value) const
{
	for (ResourceItemSwitchBranch* branch : branches)
		if (branch->value == value)
			return branch;
	return branches.empty() ? nullptr : branches.front();
}
