/*
 * Defines the bus names that FModSoundEngine compares with to choose a path.
 */
#include "media/sound/SoundBusName.h"

namespace SoundBusName {

const std::string MainBus = "MainBus";
const std::string MusicBus = "MusicBus";
const std::string SFXBus = "SFXBus";

} // namespace SoundBusName
