#pragma once

#include "Canvas.h"

/// The carried items' pictures, drawn finer than the units they are laid out in: the ring shows
/// each item several times larger than it lies in the world. Sizes are in layout units.
Canvas drawKeyItem();            // 48 x 20
Canvas drawBatteryItem();        // 24 x 40
Canvas drawDarkCoreItem();       // 32 x 32
Canvas drawValveWheelItem();     // 32 x 32
Canvas drawLighterItem();        // 20 x 36
Canvas drawDynamiteItem();       // 14 x 36
