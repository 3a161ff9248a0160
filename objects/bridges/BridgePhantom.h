#pragma once

#include "objects/repairables/RepairableStructure.h"

#include <functional>

/// A ghost bridge: the player falls through it unless the light aura makes it solid for a while.
class BridgePhantom final : public RepairableStructure
{
public:
	BridgePhantom();
	~BridgePhantom() override = default;
	BridgePhantom(const BridgePhantom&) = delete;
	BridgePhantom& operator=(const BridgePhantom&) = delete;

	int getType() override;

	std::function<void()> onRepaired;

protected:
	void onRepairedEvent() override;
};
