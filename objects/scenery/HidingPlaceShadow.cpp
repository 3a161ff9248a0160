#include "objects/scenery/HidingPlaceShadow.h"

namespace
{
constexpr int kHidingPlaceShadowType = 169;
}

int HidingPlaceShadow::getType()
{
	return kHidingPlaceShadowType;
}
