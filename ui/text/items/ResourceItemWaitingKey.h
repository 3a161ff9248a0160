#pragma once

#include "text/ResourceItem.h"

#include <vector>

// A stop in a dialog until the player presses one of the named keys.
class ResourceItemWaitingKey final : public ResourceItem
{
public:
	ResourceItemWaitingKey() { keyboardSkip = false; }

	int getType() const override { return ResourceItemTypeWaitingKey; }
	void updateFrom(const ResourceItem* other) override;

	std::vector<int> getKeys() const { return keys; }

	/// Game key codes, in file order.
	std::vector<int> keys;
};
