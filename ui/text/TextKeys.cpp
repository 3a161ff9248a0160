/*
 * Defines the string keys of the interface texts, each value spelling its constant's own name.
 */
#include "text/TextKeys.h"

namespace TextKeys
{
// These are std::string objects, constructed during static initialisation. A static initialiser in
// another source file may run earlier and must not read them. Renaming a constant does not change
// its value, so the two have to be edited together.
const std::string PAUSE = "PAUSE";
const std::string PAUSE_CONTINUE = "PAUSE_CONTINUE";
const std::string PAUSE_RESTART = "PAUSE_RESTART";
const std::string PAUSE_OPTIONS = "PAUSE_OPTIONS";
const std::string PAUSE_MENU = "PAUSE_MENU";
const std::string PAUSE_CONTROLS = "PAUSE_CONTROLS";
const std::string SKIP_ITEM_KEYBOARD = "SKIP_ITEM_KEYBOARD";
const std::string SKIP_ITEM_GAMEPAD = "SKIP_ITEM_GAMEPAD";
const std::string SKIP_VIDEO_KEY = "SKIP_VIDEO_KEY";
const std::string SKIP_VIDEO_GAMEPAD = "SKIP_VIDEO_GAMEPAD";
const std::string CONTINUE_LOGO = "CONTINUE_LOGO";
const std::string USE_GAMEPAD = "USE_GAMEPAD";
const std::string SPIKES_DEATH_COUNT = "SPIKES_DEATH_COUNT";
const std::string EXPLOSION_DEATH_COUNT = "EXPLOSION_DEATH_COUNT";
const std::string MONSTERS_DEATH_COUNT = "MONSTERS_DEATH_COUNT";
const std::string TRAP_DEATH_COUNT = "TRAP_DEATH_COUNT";
const std::string TOTAL_DEATH_COUNT = "TOTAL_DEATH_COUNT";
const std::string BLOOD_DROPS_COUNT = "BLOOD_DROPS_COUNT";
} // namespace TextKeys
