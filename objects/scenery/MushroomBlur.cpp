/*
 * Supplies type number 27 and leaves views and bodies to DefaultWorldObject.
 */
#include "objects/scenery/MushroomBlur.h"

namespace
{
constexpr int kMushroomBlurType = 27;
}

int MushroomBlur::getType()
{
	return kMushroomBlurType;
}
