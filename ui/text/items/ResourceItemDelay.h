#pragma once

#include "text/ResourceItem.h"

// A pause between two dialog items.
class ResourceItemDelay final : public ResourceItem
{
public:
	ResourceItemDelay() = default;

	int getType() const override { return ResourceItemTypeDelay; }
	void updateFrom(const ResourceItem* other) override;

	/// 0 never ends by time.
	float seconds = 0.0f;
};
