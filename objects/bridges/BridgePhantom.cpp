/*
 * Configures a RepairableStructure with its names and flags, and passes its repaired event on to
 * an optional callback.
 */
#include "objects/bridges/BridgePhantom.h"

namespace
{
constexpr int kBridgePhantomType = 155;
} // namespace

BridgePhantom::BridgePhantom()
	: RepairableStructure({"BridgePhantom", "Animation", "BridgeFixture", nullptr, "BridgeFixture", false, true})
{
}

int BridgePhantom::getType()
{
	return kBridgePhantomType;
}

void BridgePhantom::onRepairedEvent()
{
	if (onRepaired)
		onRepaired();
}
