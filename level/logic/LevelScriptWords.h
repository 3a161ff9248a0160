/*
 * Gathers the strings that level scripts use to name dialogs, music parameters and karma tags, in
 * one namespace per level. The constants hold no logic; what matters is the text on the right,
 * which has to equal the text in the data it refers to. A constant can be renamed with its uses in
 * code alone, but a changed value needs the same change in the data. Being inline, each constant
 * is one object shared by the files that include it.
 */
#pragma once

#include <string>

// The words the level scripts share with the dialog files, the music events and the karma
// statistics: dialog ids, music parameter names and karma tags, one set per script. They must
// match the dialog XML and the sound bank exactly, misspellings included.
namespace scriptwords
{

namespace hospital1
{
// For dialog ids the constant repeats its value, so a script reads the same as the dialog data.
inline const std::string CARD_ACT_DIALOG = "CARD_ACT_DIALOG";
inline const std::string DOOR_DIALOG = "DOOR_DIALOG";
} // namespace hospital1

namespace hospital2
{
inline const std::string TABLE_ACT_DIALOG = "TABLE_ACT_DIALOG";
// The same text as in hospital1. The namespaces keep the two apart, so one level's id can change
// without touching the other's.
inline const std::string DOOR_DIALOG = "DOOR_DIALOG";
} // namespace hospital2

namespace level1
{
inline const std::string INTRO_DIALOG = "INTRO_DIALOG";
inline const std::string DRY_ROSE_DIALOG = "DRY_ROSE_DIALOG";
inline const std::string DRY_ROSE_GROWING_DIALOG = "DRY_ROSE_GROWING_DIALOG";
inline const std::string ENTER_PARK_DIALOG = "ENTER_PARK_DIALOG";
inline const std::string DRY_TREE_FIRST_DIALOG = "DRY_TREE_FIRST_DIALOG";
inline const std::string DRY_TREE_SECOND_DIALOG = "DRY_TREE_SECOND_DIALOG";
inline const std::string LIGHTHOUSE_DIALOG = "LIGHTHOUSE_DIALOG";
inline const std::string TELESCOPE_DIALOG = "TELESCOPE_DIALOG";
// The double L is part of the id. Correcting it here alone would leave the script asking for a
// dialog under another name.
inline const std::string RUN_CONTROLL_DIALOG = "RUN_CONTROLL_DIALOG";
// Karma tags carry a prefix in the constant's name that is not in the value: the tag is "Rose",
// not "KARMA_ROSE".
inline const std::string KARMA_ROSE = "Rose";
} // namespace level1

namespace level2
{
inline const std::string ONE = "ONE";
inline const std::string TELESCOPE = "TELESCOPE";
inline const std::string LIGHTHOUSE_DIALOG = "LIGHTHOUSE_DIALOG";
// Level 25 has an id with this same text, so the level's namespace should stay visible where it is
// used.
inline const std::string OTHER_DIALOG_2 = "OTHER_DIALOG_2";
inline const std::string BROKEN_CRANE_DIALOG = "BROKEN_CRANE_DIALOG";
inline const std::string BOOM_PLACE_DIALOG = "BOOM_PLACE_DIALOG";
} // namespace level2

namespace level3
{
inline const std::string MOON_DIALOG = "MOON_DIALOG";
inline const std::string LIGHTHOUSE_DIALOG = "LIGHTHOUSE_DIALOG";
} // namespace level3

namespace level4
{
inline const std::string PUSHER_BROKEN_DIALOG = "PUSHER_BROKEN_DIALOG";
inline const std::string STUCK_BATTERY_DIALOG = "STUCK_BATTERY_DIALOG";
inline const std::string FINAL_LIGHT_HOUSE_DIALOG = "FINAL_LIGHT_HOUSE_DIALOG";
inline const std::string FIRST_JUMP_MUSHROOM_DIALOG = "FIRST_JUMP_MUSHROOM_DIALOG";
} // namespace level4

namespace level5
{
inline const std::string KEY_PLACE_DIALOG_GET = "KEY_PLACE_DIALOG_GET";
inline const std::string LIGHTHOUSE_DIALOG = "LIGHTHOUSE_DIALOG";
inline const std::string CATCHER_BATTERY_DIALOG = "CATCHER_BATTERY_DIALOG";
inline const std::string OTHER_DIALOG = "OTHER_DIALOG";
// The capital letter counts, as these strings are compared as they stand.
inline const std::string KARMA_ALCOVE = "Alcove";
} // namespace level5

namespace level6
{
inline const std::string LIGHTHOUSE_FINISH_DIALOG = "LIGHTHOUSE_FINISH_DIALOG";
} // namespace level6

namespace level7
{
inline const std::string ANOTHER_PLAYER_DIALOG = "ANOTHER_PLAYER_DIALOG";
} // namespace level7

namespace level10
{
// This id returns in levels 11, 12, 15, 17, 19 and 20. The text alone therefore does not tell
// which level's dialog is meant.
inline const std::string HELLO_WORLD = "HELLO_WORLD";
// Music names are lower case and drop the MUSIC_ prefix of the constant. "choir" is also used by
// levels 12 and 15.
inline const std::string MUSIC_CHOIR = "choir";
inline const std::string MUSIC_DRUMS = "drums";
} // namespace level10

namespace level11
{
inline const std::string HELLO_WORLD = "HELLO_WORLD";
inline const std::string KARMA_FLOWERS = "Flowers";
} // namespace level11

namespace level12
{
inline const std::string HELLO_WORLD = "HELLO_WORLD";
inline const std::string MUSIC_CHOIR = "choir";
// Not the "drums" of levels 10 and 15: this level's parameter has a longer name, so the constants
// cannot stand in for one another.
inline const std::string MUSIC_DRUMS_SHAKERS = "drums_shakers";
inline const std::string MUSIC_DB_PARAM = "db_param";
inline const std::string KARMA_MONSTERS_SIDE = "MonstersSide";
} // namespace level12

namespace level13
{
inline const std::string MUSIC_LEVEL13 = "level13";
} // namespace level13

namespace level14
{
inline const std::string KARMA_KILL_ZOMBIE = "KillZombie";
} // namespace level14

namespace level15
{
inline const std::string HELLO_WORLD = "HELLO_WORLD";
inline const std::string MUSIC_BOSS = "boss";
inline const std::string MUSIC_DRUMS = "drums";
inline const std::string MUSIC_PERCUSSION = "percussion";
inline const std::string MUSIC_CHOIR = "choir";
// Two tags, so that the two altars can be told apart in the statistics.
inline const std::string KARMA_ALTAR1 = "Altar1";
inline const std::string KARMA_ALTAR2 = "Altar2";
} // namespace level15

namespace level16
{
inline const std::string OTHER_APPEARING = "OTHER_APPEARING";
// Written with an underscore before the number, unlike level 21, whose names are "lvl21_phase2"
// and "lvl21_phase3".
inline const std::string MUSIC_PHASE_2 = "phase_2";
inline const std::string MUSIC_PHASE_3 = "phase_3";
} // namespace level16

namespace level17
{
inline const std::string HELLO_WORLD = "HELLO_WORLD";
} // namespace level17

namespace level18
{
inline const std::string SNOW_TOWN_ENTER = "SNOW_TOWN_ENTER";
} // namespace level18

namespace level19
{
inline const std::string HELLO_WORLD = "HELLO_WORLD";
} // namespace level19

namespace level20
{
inline const std::string HELLO_WORLD = "HELLO_WORLD";
// The spelling is the tag's own, in the constant as well as in the value; the value must stay as
// it is to keep matching.
inline const std::string KARMA_NUNBER_GUY = "NunberGuy";
} // namespace level20

namespace level21
{
inline const std::string OTHER_THREAT = "OTHER_THREAT";
inline const std::string OTHER_THREAT_FUCK = "OTHER_THREAT_FUCK";
// These names carry the level's own prefix, so they differ from the phase names of level 16 in
// more than the underscore.
inline const std::string MUSIC_PHASE2 = "lvl21_phase2";
inline const std::string MUSIC_PHASE3 = "lvl21_phase3";
} // namespace level21

namespace level22
{
inline const std::string HERO_RAGE_2 = "HERO_RAGE_2";
} // namespace level22

namespace level24
{
inline const std::string HERO_RAGE_OTHER = "HERO_RAGE_OTHER";
inline const std::string OTHER_EXCUSE = "OTHER_EXCUSE";
} // namespace level24

namespace level25
{
// The three ids differ in the last digit alone, so a slip there still compiles and picks another
// dialog.
inline const std::string OTHER_DIALOG_1 = "OTHER_DIALOG_1";
inline const std::string OTHER_DIALOG_2 = "OTHER_DIALOG_2";
inline const std::string OTHER_DIALOG_3 = "OTHER_DIALOG_3";
} // namespace level25

/// The options menu's animated panel section.
inline const std::string OPTIONS_BACK_BIG = "back_big";

} // namespace scriptwords
