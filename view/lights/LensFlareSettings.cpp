/*
 * Defines the constructor and destructor where LensFlareLens is complete, which deleting through
 * the unique_ptr list requires.
 */
#include "view/lights/LensFlareSettings.h"

#include "view/lights/LensFlareLens.h"

LensFlareSettings::LensFlareSettings() = default;

LensFlareSettings::~LensFlareSettings() = default;
