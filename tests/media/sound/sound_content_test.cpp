/*
 * Cross-checks three lists that have to stay in step: the shipped sound bank, a table of generated
 * file names and the two shipped XML sound lists. The bank is parsed first; its event paths go
 * into a set, and the file names used by its events and layers are looked up in the table. The XML
 * rows are then checked against the set of event paths, so that half depends on the bank loop
 * having run. Reading goes through two small helpers that find the resource folder and load a text
 * file.
 */
#include "media/sound/SoundIds.h"
#include "platform/audio/AudioBank.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The environment variable is expected without a trailing slash, since one is appended. Without
// the variable the path is relative, so the result depends on the directory the test is started
// from.
std::string resourcesRoot()
{
    const char* root = std::getenv("QUILLMOOR_RESOURCES");
    return root != nullptr ? std::string(root) + "/" : std::string("resources/");
}

// A file that cannot be opened gives an empty string and no error here, so a wrong path shows up
// later, in the caller's own checks.
std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped sound lists name events that the shipped bank declares, and the bank plays only
// files that the sound generator writes.
TEST(SoundContentTest, ListsBankAndGeneratedFilesAgree)
{
    audio::AudioBank bank;
    // An assertion rather than an expectation, because the rest of the test has nothing to compare
    // without a parsed bank.
    ASSERT_TRUE(bank.parse(readText(resourcesRoot() + "sounds/soundsBank.bank")));
    EXPECT_EQ(bank.getErrorCount(), 0);
    std::set<std::string> events;
    // Bare file names, without a folder. A sound newly used by the bank has to be added here as
    // well, or the lookup below fails; a name here that the bank does not use goes unnoticed.
    const std::set<std::string> generated = {
        "qlx_logo.wav", "brackfen_logo.wav", "menu_select.wav", "menu_rope_high.wav", "menu_rope_low.wav",
        "inventory_open.wav", "dialog_start.wav", "check_point.wav", "menu_sfx.wav", "menu_music.wav",
        "level_music.wav", "footstep.wav", "landing.wav", "hit.wav", "door.wav", "machine_loop.wav", "wind_loop.wav",
        "step_grass.wav", "step_stone.wav", "landing_grass.wav", "landing_stone.wav", "landing_hard.wav",
        "jump_start.wav", "dodge_back.wav",
        "box_kick.wav", "box_scrape_loop.wav", "cart_roll_loop.wav", "wheel_creak.wav", "pile_creak.wav",
        "pile_fall.wav", "piston_push.wav", "bell_fall.wav", "lever.wav", "key_place_opened.wav", "altar_ghost.wav",
        "clock_chime.wav", "switch_clack.wav", "sparks.wav", "eye_lock_open.wav", "eye_lock_close.wav",
        "wick_loop.wav", "thunder.wav", "pipe_low.wav", "pipe_middle.wav", "pipe_high.wav", "fail_buzz.wav",
        "glass_break.wav", "spike_up.wav", "spike_down.wav", "shocker_charge.wav", "shocker_shock.wav",
        "bone_rumble.wav", "bone_crack.wav", "bone_close.wav", "bone_dive.wav",
        "rope_snap.wav", "statue_light_give.wav", "statue_light_take.wav", "wood_crash.wav", "wood_knock.wav",
        "womb_drop.wav", "womb_birth.wav",
        "headless_groan.wav", "headless_attack_start.wav", "headless_swing.wav", "headless_hit_soft.wav",
        "headless_hit_hard.wav", "headless_die.wav", "headless_resurrect.wav", "headless_resurrect_voice.wav",
        "headless_fast_groan.wav", "headless_fast_dash.wav", "priest_breath_in.wav", "priest_breath_out.wav",
        "priest_step.wav", "unborn_death.wav", "unborn_whisper.wav", "trap_squash.wav", "birth_impact.wav",
        "ground_crack.wav", "light_exit.wav",
        "dog_bark.wav", "dog_growl.wav", "dog_bite.wav", "dog_whine.wav", "dog_hit.wav", "dog_squash.wav",
        "spider_step.wav", "spider_wait.wav", "spider_attack.wav", "spider_land.wav",
        "larva_fly_birth.wav", "larva_fly_buzz.wav", "larva_fly_dive.wav", "larva_fly_die.wav", "small_larva_scream.wav", "small_larva_death.wav",
        "small_larva_fry.wav", "small_larva_hit.wav", "princess_music_box.wav", "princess_sigh.wav", "light_enter.wav", "princess_fall_start.wav",
        "armor_aura_break.wav", "armor_aura_strike.wav", "armor_chase.wav", "armor_die.wav", "armor_ground_hit.wav", "armor_hurt.wav", "armor_scratch.wav",
        "armor_standby.wav", "flier_die.wav", "flier_hum.wav", "flier_hurt.wav", "flier_wake.wav", "flier_wings.wav",
        "lvl1_little_house.wav", "lvl1_little_house_loop.wav", "lvl1_dry_tree.wav", "lvl4_music.wav",
        "lvl4_other_music.wav", "lvl5_music.wav", "lvl6_music.wav", "rock_fall.wav", "ceiling_trap_fall.wav",
        "column_break.wav", "chain_hang.wav", "horn.wav", "larva_appearing.wav", "larva_dead_idle.wav",
        "princess_intro_falling.wav", "princess_transformation.wav", "flash.wav", "karma_bell.wav",
        "knife_scratch.wav", "armored_punch.wav", "lvl2_intro_part1.wav", "lvl2_intro_part2.wav",
        "other_appear.wav", "other_disappear.wav", "music_layer_drums.wav", "music_layer_shakers.wav",
        "music_layer_percussion.wav", "music_layer_choir.wav", "music_layer_boss.wav", "music_layer_dark.wav",
        "music_layer_pulse.wav", "music_layer_strings.wav"};
    // Where the build runs the tests, the generator's output lies beside the resources.
    const bool built = std::filesystem::is_directory("generated/sounds");
    for (const audio::AudioEventDef& event : bank.getEvents())
    {
        // Collected for the XML half of the test, which looks its rows up by event path.
        events.insert(event.path);
        // A copy, because the event is const and the layer files are appended so that one loop
        // checks both kinds.
        std::vector<std::string> files = event.files;
        for (const audio::AudioLayerDef& layer : event.layers)
            files.push_back(layer.file);
        for (const std::string& file : files)
        {
            // Cuts the folder off: in "sounds/door.wav" the last slash is at 6, so the name starts
            // at 7. With no slash, npos + 1 wraps to 0 and the whole string is kept.
            EXPECT_EQ(generated.count(file.substr(file.rfind('/') + 1)), 1u) << event.path << ": " << file;
            if (built)
            {
                // Here the folder part is kept, so "sounds/door.wav" is looked for as
                // "generated/sounds/door.wav" under the working directory.
                EXPECT_TRUE(std::filesystem::is_regular_file("generated/" + file)) << event.path << ": " << file;
            }
        }
    }

    const std::set<std::string> ids(SoundId::kAll, SoundId::kAll + SoundId::kCount);
    for (const char* list : {"sounds/soundsLogo.xml", "sounds/sounds.xml"})
    {
        tinyxml2::XMLDocument document;
        // Stops on a failed load, since the document might then have no root element for the loop
        // to start from.
        ASSERT_EQ(document.LoadFile((resourcesRoot() + list).c_str()), tinyxml2::XML_SUCCESS) << list;
        int rows = 0;
        for (const tinyxml2::XMLElement* sound = document.RootElement()->FirstChildElement("sound"); sound != nullptr;
             sound = sound->NextSiblingElement())
        {
            const char* name = sound->FirstChildElement("name")->GetText();
            const char* file = sound->FirstChildElement("file")->GetText();
            // GetText returns null for an element without text, and the set lookup below would
            // build a std::string from that null.
            ASSERT_TRUE(name != nullptr && file != nullptr) << list;
            // Despite its tag, the "file" element holds the path of a bank event, not the name of
            // a sound file.
            EXPECT_EQ(events.count(file), 1u) << list << ": " << name << " -> " << file;
            ++rows;
        }
        // Without this, a list with no rows would pass, as the loop body would not run.
        EXPECT_GT(rows, 0) << list;
    }
    EXPECT_EQ(ids.count("QLX_LOGO"), 1u);
}

} // namespace
