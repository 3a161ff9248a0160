#pragma once

#include <string>
#include <vector>

class ResourceItem;

// One "switchitem" of a dialog switch: the value that selects it and the items it shows.
class ResourceItemSwitchBranch final
{
public:
	ResourceItemSwitchBranch() = default;
	/// Deletes its items.
	~ResourceItemSwitchBranch();
	ResourceItemSwitchBranch(const ResourceItemSwitchBranch&) = delete;
	ResourceItemSwitchBranch& operator=(const ResourceItemSwitchBranch&) = delete;

	std::string value;
	/// Owned, in file order.
	std::vector<ResourceItem*> items;
};
