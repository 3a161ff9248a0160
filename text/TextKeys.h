/*
 * Declares the keys to pass to CommonTextContent::getText, which answers an unknown key with an
 * empty string, so a mismatch with the file raises no error.
 */
#pragma once

#include <string>

/// Keys of the common texts that the game's screens read.
namespace TextKeys
{
// Defined elsewhere, so another file's static set-up cannot count on these strings being
// constructed yet.
extern const std::string PAUSE;
extern const std::string PAUSE_CONTINUE;
extern const std::string PAUSE_RESTART;
extern const std::string PAUSE_OPTIONS;
extern const std::string PAUSE_MENU;
extern const std::string PAUSE_CONTROLS;
extern const std::string SKIP_ITEM_KEYBOARD;
extern const std::string SKIP_ITEM_GAMEPAD;
extern const std::string SKIP_VIDEO_KEY;
extern const std::string SKIP_VIDEO_GAMEPAD;
extern const std::string CONTINUE_LOGO;
extern const std::string USE_GAMEPAD;
extern const std::string SPIKES_DEATH_COUNT;
extern const std::string EXPLOSION_DEATH_COUNT;
extern const std::string MONSTERS_DEATH_COUNT;
extern const std::string TRAP_DEATH_COUNT;
extern const std::string TOTAL_DEATH_COUNT;
extern const std::string BLOOD_DROPS_COUNT;
} // namespace TextKeys
