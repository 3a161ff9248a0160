#pragma once

#include "text/ResourceItem.h"

#include <functional>
#include <string>
#include <vector>

class ResourceItemSwitchBranch;

// A choice inside a dialog: shows the branch whose value its provider names (keyboard or pad texts).
class ResourceItemSwitch final : public ResourceItem
{
public:
	ResourceItemSwitch() = default;
	/// Deletes the branches and their items.
	~ResourceItemSwitch() override;

	int getType() const override { return ResourceItemTypeSwitch; }
	/// Each own branch takes over, item by item, the other's branch of the same value.
	void updateFrom(const ResourceItem* other) override;
	/// Every item of every branch, whichever is shown.
	void loadResources() override;

	/// The branch of the provider's value (the first branch's value without a provider); null
	/// when the switch has no branch at all.
	ResourceItemSwitchBranch* getSelectedBranch() const;
	/// The first branch of that value, else the first branch; null without branches.
	ResourceItemSwitchBranch* findBranch(const std::string& value) const;
	std::string getId() const { return id; }

	/// Set by the consumer; empty at first.
	std::function<std::string()> valueProvider;
	/// Owned, in file order.
	std::vector<ResourceItemSwitchBranch*> branches;
	std::string id;
};
