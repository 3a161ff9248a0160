#pragma once

#include "Canvas.h"

/// The fast headless's parts, drawn four times finer than the units they are laid out in and facing
/// left: a lean grey-skinned body in a torn red sash and dark breeches, sinewy limbs with hands and
/// boots, and the long hooked blade it swings.
Canvas drawHeadlessFastTorso();              // 24 x 32
Canvas drawHeadlessFastLeg(bool near);       // 8 x 20
Canvas drawHeadlessFastArm(bool near);       // 8 x 18
Canvas drawHeadlessFastBlade();              // 20 x 10
