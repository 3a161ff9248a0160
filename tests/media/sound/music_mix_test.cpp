/*
 * Plays the shipped music and sound events through an audio system with no device and measures
 * what the script parameters do to the mix. The sound list maps a script's sound id to an event,
 * the bank supplies the events, and each render starts a fresh instance and mixes its first frames
 * into a float buffer. Levels are compared as root mean square values, and subtracting the resting
 * mix leaves just what a parameter added. This relies on the same event giving the same samples
 * each time it is played from its start.
 */
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioEventDescription.h"
#include "platform/audio/AudioEventInstance.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The variable names the folder without needing a closing slash; if it is not set, the path is
// relative to the working directory.
std::string musicResourcesRoot()
{
    const char* root = std::getenv("QUILLMOOR_RESOURCES");
    return root != nullptr ? std::string(root) + "/" : std::string("resources/");
}

// Returns false, leaving out untouched, when the file cannot be opened, so a caller can go on to
// try another path.
bool readMusicFile(const std::string& path, std::vector<unsigned char>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// What each level script sets on the music it plays: the sound id and the parameter names.
struct ScriptMusic
{
    int level;
    const char* sound;
    std::vector<std::string> parameters;
};

// Several levels may share one piece of music and use different parameters of it, as levels 13 and
// 14 do, so the rows are per level. The tests try each parameter alone, not the row's whole set
// together.
const std::vector<ScriptMusic> kScriptMusic = {
    {7, "LEVEL_7_BATTLE", {"transition"}},
    {10, "LEVEL_10_MUSIC", {"choir", "drums"}},
    {12, "LEVEL_12_MUSIC", {"drums_shakers", "choir", "db_param"}},
    {13, "LEVEL_13_MUSIC", {"level13", "slowmo"}},
    {14, "LEVEL_13_MUSIC", {"level14"}},
    {15, "LEVEL_10_MUSIC", {"boss", "drums", "percussion", "choir"}},
    {16, "LEVEL_16_MUSIC", {"phase_2", "phase_3", "slowmo"}},
    {19, "LEVEL_17_MUSIC", {"level_19"}},
    {21, "LEVEL_21_MUSIC", {"lvl21_phase2", "lvl21_phase3", "slowmo"}},
    {22, "LEVEL_22_MUSIC", {"level_22"}},
    {23, "LEVEL_22_MUSIC", {"level_23", "slowmo"}},
    {24, "LEVEL_22_MUSIC", {"level_24", "slowmo"}},
    {25, "LEVEL_25_MUSIC", {"volume", "phase2", "slowmo"}},
};

// The shipped sound list and bank, played through a system without a device on the generated files.
class MusicMixTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tinyxml2::XMLDocument list;
        ASSERT_EQ(list.LoadFile((musicResourcesRoot() + "sounds/sounds.xml").c_str()), tinyxml2::XML_SUCCESS);
        // Each sound element must have a name and a file child with text, since both are read
        // directly. If a name appears twice, the later one wins.
        for (const tinyxml2::XMLElement* sound = list.RootElement()->FirstChildElement("sound"); sound != nullptr;
             sound = sound->NextSiblingElement())
            _events[sound->FirstChildElement("name")->GetText()] = sound->FirstChildElement("file")->GetText();

        audio::AudioSystemDef def;
        // With no device nothing pulls sound in the background; frames are produced when a test
        // calls mix().
        def.openDevice = false;
        // The generated folder is tried first, so a file there takes precedence over one of the
        // same name in the resources.
        def.readFile = [](const std::string& name, std::vector<unsigned char>& out) {
            // The build writes the generated sounds beside the resources.
            return readMusicFile("generated/" + name, out) || readMusicFile(musicResourcesRoot() + name, out);
        };
        _system = std::make_unique<audio::AudioSystem>();
        ASSERT_TRUE(_system->initialize(def));
        ASSERT_TRUE(_system->loadBankFile("sounds/soundsBank.bank"));
    }

    void TearDown() override { _system->release(); }

    // Gives null for an id that is not in the list; callers must check before rendering.
    audio::AudioEventDescription* musicOf(const std::string& sound)
    {
        auto found = _events.find(sound);
        return found == _events.end() ? nullptr : _system->getEvent(found->second);
    }

    /// The first frames of the event from its start with one parameter at a value (none: name empty).
    std::vector<float> render(audio::AudioEventDescription* music, const std::string& name, float value, int frames)
    {
        // A new instance for each render, so no parameter value or position carries over from the
        // one before.
        audio::AudioEventInstance* instance = music->createInstance();
        // Without this the level 25 music would be silent in its resting mix. It is skipped when
        // volume itself is under test, so that the caller's value is the one set.
        if (music->getDefinition().path == "event:/music/Level25" && name != "volume")
            instance->setParameterValue("volume", 1.0f); // the script opens it before anything else
        if (!name.empty())
            instance->setParameterValue(name, value);
        instance->start();
        // Two samples per frame, one for each channel.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
        _system->mix(out.data(), frames);
        // The mix is shared by the whole system, so an instance left playing would be heard in the
        // next render. It is cut at once and released, and update() runs before the next one
        // starts.
        instance->stop(audio::StopMode::Immediate);
        instance->release();
        _system->update();
        return out;
    }

    // Takes both channels together and divides by the sample count, so the buffer must not be
    // empty.
    static double rms(const std::vector<float>& a)
    {
        double sum = 0.0;
        for (float v : a)
            sum += static_cast<double>(v) * v;
        return std::sqrt(sum / static_cast<double>(a.size()));
    }

    // The level of what differs, sample by sample: 0 for equal buffers. The second buffer must be
    // at least as long as the first, and both must start at the same point of the music.
    static double rmsOfDifference(const std::vector<float>& a, const std::vector<float>& b)
    {
        std::vector<float> d(a.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            d[i] = a[i] - b[i];
        return rms(d);
    }

    std::map<std::string, std::string> _events;
    std::unique_ptr<audio::AudioSystem> _system;
};

TEST_F(MusicMixTest, EveryScriptParameterIsDeclaredByTheMusicItPlays)
{
    for (const ScriptMusic& row : kScriptMusic)
    {
        audio::AudioEventDescription* music = musicOf(row.sound);
        ASSERT_NE(music, nullptr) << "level " << row.level << ": " << row.sound;
        // Gathers the declared names first, so a failure can name the exact parameter the music
        // lacks.
        std::set<std::string> declared;
        for (const audio::AudioParameterDef& p : music->getDefinition().parameters)
            declared.insert(p.name);
        for (const std::string& name : row.parameters)
            EXPECT_EQ(declared.count(name), 1u) << "level " << row.level << ": " << row.sound << " lacks " << name;
    }
}

// A stem parameter at 1 adds its stem over the theme; "slowmo" dips the mix and "volume" opens it.
TEST_F(MusicMixTest, EveryScriptParameterChangesTheMix)
{
    // Two and a half seconds of frames. The multiplication has to come first, as 5 / 2 alone would
    // be 2 in whole numbers.
    const int bar = audio::kAudioSampleRate * 5 / 2;
    for (const ScriptMusic& row : kScriptMusic)
    {
        audio::AudioEventDescription* music = musicOf(row.sound);
        ASSERT_NE(music, nullptr) << row.sound;
        const std::vector<float> rest = render(music, "", 0.0f, bar);
        // Guards the comparisons below, which are fractions of this level and would mean little if
        // the theme were silent.
        ASSERT_GT(rms(rest), 0.005) << "level " << row.level << ": the theme plays at rest";
        for (const std::string& name : row.parameters)
        {
            SCOPED_TRACE("level " + std::to_string(row.level) + " " + name);
            if (name == "slowmo")
            {
                // The scripts' deepest slow motion sends 0.7.
                EXPECT_LT(rms(render(music, name, 0.7f, bar)), rms(rest) * 0.8);
            }
            else if (name == "volume")
            {
                // At 0 the event must be silent. At 1 it must equal the resting mix, which
                // render() already played with volume at 1.
                EXPECT_LT(rms(render(music, name, 0.0f, bar)), 1e-6);
                EXPECT_NEAR(rms(render(music, name, 1.0f, bar)), rms(rest), 1e-6);
            }
            else
            {
                // The parameter must act as a straight gain on the stem: if the full stem measures
                // 0.1, half the value must give 0.05, within 0.001.
                const std::vector<float> full = render(music, name, 1.0f, bar);
                const std::vector<float> half = render(music, name, 0.5f, bar);
                // The stem's own level, measured against the theme's.
                const double stem = rmsOfDifference(full, rest);
                // A stem quieter than a fifth of the theme would count as no real change.
                EXPECT_GT(stem, rms(rest) * 0.2);
                EXPECT_NEAR(rmsOfDifference(half, rest), stem * 0.5, stem * 0.01);
            }
        }
    }
}

// The moon fight's last life (transition 2) brings the boss stem in over the catch's mix (1).
TEST_F(MusicMixTest, TheMoonsLastLifeAddsAStemOverACatch)
{
    audio::AudioEventDescription* music = musicOf("LEVEL_7_BATTLE");
    ASSERT_NE(music, nullptr);
    const int bar = audio::kAudioSampleRate * 5 / 2;
    const std::vector<float> rest = render(music, "", 0.0f, bar);
    const std::vector<float> catchMix = render(music, "transition", 1.0f, bar);
    const std::vector<float> lastLife = render(music, "transition", 2.0f, bar);
    // The first check compares with the catch's mix, so a value of 2 that merely repeated 1 would
    // fail. The second asks that the last life also lies further from the resting mix than the
    // catch does.
    EXPECT_GT(rmsOfDifference(lastLife, catchMix), rms(rest) * 0.2);
    EXPECT_GT(rmsOfDifference(lastLife, rest), rmsOfDifference(catchMix, rest));
}

// Machines, doors and creatures keep their sound playing once a run ends and set "progression" 1: a
// loop winds out, a screech drops; 0 (the next run) brings them back.
TEST_F(MusicMixTest, RunSoundsFollowTheirProgression)
{
    const int bar = audio::kAudioSampleRate / 2;
    // Each number is the share of the running level that must remain at progression 1; 0.0 means
    // the sound has died away.
    const std::vector<std::pair<const char*, double>> gainAtTheEnd = {
        {"ENGINE", 0.0}, {"CATCHER_LOOP", 0.0}, {"SAW_LOOP", 0.0}, {"SPIDER_WAIT", 0.0},
        {"SLOW_GATES_SCREECH", 0.4}, {"HOUSE_DOOR", 0.4}, {"HEADLESS_RESURRECT", 0.3}};
    for (const auto& row : gainAtTheEnd)
    {
        SCOPED_TRACE(row.first);
        audio::AudioEventDescription* sound = musicOf(row.first);
        ASSERT_NE(sound, nullptr);
        const double running = rms(render(sound, "progression", 0.0f, bar));
        EXPECT_GT(running, 0.01);
        // With a running level of 0.1, a share of 0.4 must give 0.04 within about 0.002. The tiny
        // constant covers rounding in the mix.
        EXPECT_NEAR(rms(render(sound, "progression", 1.0f, bar)), running * row.second, running * 0.02 + 1e-6);
    }
}

// A script's jump from 0 to 1 fades the stem in over a short ramp: no step in the output.
TEST_F(MusicMixTest, AParameterJumpRampsTheStemWithoutAClick)
{
    audio::AudioEventDescription* music = musicOf("LEVEL_16_MUSIC");
    ASSERT_NE(music, nullptr);
    // The ramp length in frames comes from the instance's own constant, so the windows below
    // follow if it changes.
    const int ramp = static_cast<int>(audio::AudioEventInstance::kLayerRampSeconds * audio::kAudioSampleRate);
    const int frames = ramp * 3;
    // The theme is rendered for both halves at once, so it lines up with the output of the two mix
    // calls below.
    const std::vector<float> rest = render(music, "", 0.0f, frames * 2);

    audio::AudioEventInstance* instance = music->createInstance();
    instance->start();
    std::vector<float> out(static_cast<std::size_t>(frames) * 4, 0.0f);
    _system->mix(out.data(), frames);
    EXPECT_TRUE(instance->setParameterValue("phase_3", 1.0f));
    // The second half continues the same instance where the first stopped; the offset is in
    // samples, two to a frame.
    _system->mix(out.data() + frames * 2, frames);
    instance->release();

    // The stem alone: the rendered output less the theme.
    std::vector<float> stem(out.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        stem[i] = out[i] - rest[i];
    // Takes a start and a length in frames and turns them into sample positions, measuring the
    // stem within that stretch.
    const auto window = [&](int from, int count) {
        return rms(std::vector<float>(stem.begin() + from * 2, stem.begin() + (from + count) * 2));
    };
    const int quarter = ramp / 4;
    EXPECT_LT(window(0, frames), 1e-6) << "nothing before the change";
    const double early = window(frames, quarter);
    // Begins one full ramp after the change and lasts another, which stays inside the three ramps
    // of the second half.
    const double settled = window(frames + ramp, ramp);
    EXPECT_GT(settled, 0.0);
    // A straight ramp averages about 0.14 of full gain over its first quarter, so 0.4 leaves room
    // for changes in the stem's own loudness, while a sudden start would exceed it.
    EXPECT_LT(early, settled * 0.4) << "the stem comes in over the ramp, not at once";
}

// A name the event does not declare is refused and leaves the mix as it was.
TEST_F(MusicMixTest, AnUnknownParameterChangesNothing)
{
    audio::AudioEventDescription* music = musicOf("LEVEL_12_MUSIC");
    ASSERT_NE(music, nullptr);
    const std::vector<float> rest = render(music, "", 0.0f, 4800);
    audio::AudioEventInstance* instance = music->createInstance();
    // Level 12's music uses the name drums_shakers, so plain drums must be refused. The second
    // call shows that a refusal does not make the name known.
    EXPECT_FALSE(instance->setParameterValue("drums", 1.0f));
    EXPECT_FALSE(instance->setParameterValue("drums", 1.0f));
    instance->start();
    std::vector<float> out(rest.size(), 0.0f);
    _system->mix(out.data(), 4800);
    instance->release();
    // Compares sample for sample with no margin, since a refused parameter must not alter the
    // output at all.
    EXPECT_EQ(out, rest);
}

} // namespace
