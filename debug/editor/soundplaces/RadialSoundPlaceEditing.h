#pragma once

#include "debug/editor/soundplaces/SoundPlaceCommandValues.h"

#include <memory>
#include <string>
#include <vector>

class BaseSoundPlaceCommand;
class RadialSoundPlace;
struct RadialSoundPlaceValues;

/// One sound record per 2-D sound child of the root sequence, in order; others are skipped.
std::vector<std::unique_ptr<SoundPlaceCommandValues>> collectSoundCommandValues(BaseSoundPlaceCommand* root);
/// The editor's record of a live place.
std::unique_ptr<RadialSoundPlaceValues> readRadialSoundPlaceValues(RadialSoundPlace* place);
/// Radius, active flag, a new command tree (not started) and the in-memory custom-property text.
bool applyRadialSoundPlaceValues(RadialSoundPlace* place, const RadialSoundPlaceValues& values);
/// The place's custom-property text for the record: "Commands" always, "Active" only when
/// false, "Radius" only when not 0; keys sorted, three-space indentation, a final line break.
std::string radialSoundPlaceValuesToJson(const RadialSoundPlaceValues& values);
