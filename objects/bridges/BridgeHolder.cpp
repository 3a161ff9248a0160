/*
 * Gives the bridge posts their type number; the rest is inherited.
 */
#include "objects/bridges/BridgeHolder.h"

namespace
{
constexpr int kBridgeHolderType = 214;
} // namespace

int BridgeHolder::getType()
{
	return kBridgeHolderType;
}
