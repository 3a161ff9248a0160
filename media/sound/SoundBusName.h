#pragma once

#include <string>

// The names game code gives the three mixer buses; the engine maps them to its own buses.
namespace SoundBusName {

extern const std::string MainBus;  ///< master
extern const std::string MusicBus;
extern const std::string SFXBus;

} // namespace SoundBusName
