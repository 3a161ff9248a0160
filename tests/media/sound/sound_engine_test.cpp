/*
 * Tests the sound engines from preloading to playback. Most cases run on a temporary resource root
 * holding one tone and a bank of two events: preload ties an id to an event path, createSound
 * turns the id into a sound, and the tests move time by hand through the audio system. An id that
 * leads to no event still yields a sound object, but one without an instance. The remaining cases
 * cover the silent engine, the id table, the choice between engines by a setting, and the shipped
 * bank. File utilities and settings are shared by the whole process, so tests that change them put
 * the old values back.
 */
#include "app/state/GameSettings.h"
#include "engine/files/FileUtils.h"
#include "media/sound/EmptySound.h"
#include "media/sound/EmptySoundEngine.h"
#include "media/sound/FModSound.h"
#include "media/sound/FModSoundEngine.h"
#include "media/sound/SoundIds.h"
#include "media/sound/SoundResourceInfo.h"
#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavEncoder.h"
#include "app/state/ObjectState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A resource root with a bank of two events, served through the file utilities.
class FModSoundEngineTest : public ::testing::Test
{
protected:
    // The files are written and the resource root is switched before the engine starts, so that it
    // finds this small bank and not the shipped one.
    void SetUp() override
    {
        _root = fs::path(::testing::TempDir()) / "quillmoor_sound_engine";
        fs::create_directories(_root / "sounds");
        // One second of sound: 48000 frames of two samples each, at 48000 frames per second.
        std::vector<float> tone(48000 * 2, 0.2f);
        ASSERT_TRUE(audio::WavEncoder::write((_root / "sounds/tone.wav").string(), tone, 2, 48000));
        std::ofstream bank(_root / "sounds/soundsBank.bank");
        // The two events differ on purpose: Select plays once and has no parameter, while Menu
        // loops and declares "progression".
        bank << "bus bus:/Music\nbus bus:/SFX\n"
                "event event:/Ui/Select\n file sounds/tone.wav\n bus bus:/SFX\n end\n"
                "event event:/Music/Menu\n file sounds/tone.wav\n loop 1\n bus bus:/Music\n"
                " param progression volume 0 1\n end\n";
        // Closing flushes the buffered text, so that the engine, reading through its own stream,
        // sees the whole bank.
        bank.close();
        std::ofstream strings(_root / "sounds/soundsBank.strings.bank");
        strings << "# names only\n";
        strings.close();

        _savedRoot = engine::FileUtils::getInstance()->getDefaultResourceRootPath();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(_root.string() + "/");
        _engine = std::make_unique<FModSoundEngine>();
        _engine->initSilent();
        ASSERT_NE(_engine->getSystem(), nullptr);
    }

    void TearDown() override
    {
        // The engine goes first, while the resource root it was started with is still set.
        _engine.reset();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(_savedRoot);
    }

    // The info object dies when this helper returns, so tests using it depend on the engine not
    // needing its address afterwards.
    void preload(const std::string& id, const std::string& path)
    {
        SoundResourceInfo info(id, path);
        _engine->preload(&info);
    }

    fs::path _root;
    std::string _savedRoot;
    std::unique_ptr<FModSoundEngine> _engine;
};

// Covers three cases: an id tied to a real event, an id tied to an event the bank lacks, and an id
// that was never preloaded. The last two must behave alike and accept each call without effect.
TEST_F(FModSoundEngineTest, PreloadedIdsPlayAndOthersAreSilent)
{
    preload(SoundId::MENU_SELECT, "event:/Ui/Select");
    preload(SoundId::MENU_MUSIC, "event:/Music/Nowhere");
    std::unique_ptr<BaseSound> select(_engine->createSound(SoundId::MENU_SELECT));
    ASSERT_NE(static_cast<FModSound*>(select.get())->getInstance(), nullptr);
    EXPECT_TRUE(select->isStopped()); // not started yet
    select->start();
    EXPECT_TRUE(select->isPlaying());
    select->setPaused(true);
    EXPECT_TRUE(select->isPaused());

    // The second element is spelled as a std::string because a braced list in a range-for needs
    // elements of one type.
    for (const std::string& id : {SoundId::MENU_MUSIC, std::string("NOT_AN_ID")})
    {
        std::unique_ptr<BaseSound> silent(_engine->createSound(id));
        EXPECT_EQ(static_cast<FModSound*>(silent.get())->getInstance(), nullptr);
        silent->start();
        silent->setPaused(true);
        silent->stop();
        silent->setTimelinePosition(500);
        // False even though stop() was just called: a sound without an instance reports no state
        // at all, so code that waits for isStopped() on one would not see it come true.
        EXPECT_FALSE(silent->isStopped());
        EXPECT_FALSE(silent->isPaused());
        EXPECT_FALSE(silent->isPlaying());
        EXPECT_EQ(silent->getTimelinePosition(), 0);
        EXPECT_FALSE(silent->hasStarted());
    }
}

// The height is dropped: (3, 5, 7) reads back as (3, 0, 7). An untouched sound sits at z = 2. Both
// hold with and without an instance, so callers need not know which kind they have.
TEST_F(FModSoundEngineTest, PositionKeepsTheHorizontalPlane)
{
    preload(SoundId::MENU_SELECT, "event:/Ui/Select");
    for (const std::string& id : {SoundId::MENU_SELECT, std::string("NOT_AN_ID")})
    {
        std::unique_ptr<BaseSound> sound(_engine->createSound(id));
        const engine::Vec3 initial = sound->getPosition();
        EXPECT_EQ(initial.x, 0.0f);
        EXPECT_EQ(initial.y, 0.0f);
        EXPECT_EQ(initial.z, 2.0f);
        sound->setPosition(engine::Vec3(3.0f, 5.0f, 7.0f));
        const engine::Vec3 moved = sound->getPosition();
        EXPECT_EQ(moved.x, 3.0f);
        EXPECT_EQ(moved.y, 0.0f);
        EXPECT_EQ(moved.z, 7.0f);
        sound->setParameterValue("progression", 1.0f);
        // Select declares no "progression" and the other sound has no instance, so the value set
        // is ignored and 0 is read back.
        EXPECT_EQ(sound->getParameterValue("progression"), 0.0f);
    }
}

TEST_F(FModSoundEngineTest, BusNamesMapToTheBanksBuses)
{
    _engine->setBusVolume("MusicBus", 0.5f);
    // "Music" is not one of the accepted names. The call comes after the valid one, so if it were
    // mapped to the same bus, the level would end at 0.1 instead of 0.5.
    _engine->setBusVolume("Music", 0.1f);
    _engine->setBusVolume("SFXBus", 0.25f);
    _engine->setBusVolume("MainBus", 0.75f);
    audio::AudioSystem* system = _engine->getSystem();
    EXPECT_FLOAT_EQ(system->getBus("bus:/Music")->getFaderLevel(), 0.5f);
    EXPECT_FLOAT_EQ(system->getBus("bus:/SFX")->getFaderLevel(), 0.25f);
    // "MainBus" maps to the root bus, which the test bank does not list but the system still
    // provides.
    EXPECT_FLOAT_EQ(system->getBus("bus:/")->getFaderLevel(), 0.75f);
}

TEST_F(FModSoundEngineTest, SavedStateRestoresPlayAndTimeline)
{
    preload(SoundId::MENU_MUSIC, "event:/Music/Menu");
    std::unique_ptr<BaseSound> music(_engine->createSound(SoundId::MENU_MUSIC));
    music->setName(SoundId::MENU_MUSIC);
    music->start();
    // 48000 / 4 = 12000 frames, which is 250 ms at 48000 frames per second; the saved timeline is
    // in milliseconds.
    _engine->getSystem()->advance(48000 / 4);
    std::unique_ptr<ObjectState> saved(music->save());
    const Json::Value state = saved->getState();
    EXPECT_FALSE(state["IsStoped"].asBool());
    EXPECT_FALSE(state["isPaused"].asBool());
    EXPECT_EQ(state["TimeLine"].asInt(), 250);
    EXPECT_TRUE(state["IsPlaying"].asBool());
    // Pins the saved format to exactly four members. Their odd spelling and mixed case are part of
    // it: load() is fed the same keys, so renaming one would break states already saved.
    EXPECT_EQ(state.getMemberNames().size(), 4u);
    ASSERT_NE(saved->getKey(), nullptr);
    EXPECT_EQ(*saved->getKey(), SoundId::MENU_MUSIC);

    std::unique_ptr<BaseSound> restored(_engine->createSound(SoundId::MENU_MUSIC));
    // The new sound was never started; load() both starts it and moves it to the saved position.
    EXPECT_TRUE(restored->load(saved.get()));
    EXPECT_TRUE(restored->isPlaying());
    EXPECT_EQ(restored->getTimelinePosition(), 250);

    // Holds a single member, which shows that load() copes with absent keys and that the stop flag
    // is enough to end a playing sound.
    Json::Value stopped(Json::objectValue);
    stopped["IsStoped"] = true;
    ObjectState stopState(stopped, nullptr);
    EXPECT_TRUE(restored->load(&stopState));
    EXPECT_FALSE(restored->isPlaying());

    std::unique_ptr<BaseSound> untouched(_engine->createSound(SoundId::MENU_MUSIC));
    ObjectState empty(Json::Value(Json::objectValue), nullptr);
    EXPECT_TRUE(untouched->load(&empty));
    EXPECT_TRUE(untouched->isStopped());

    // A damaged record: values of the wrong kind or out of range are skipped, never thrown on.
    Json::Value damaged(Json::objectValue);
    // JsonCpp throws when asBool meets a string or an array and when asInt meets a number outside
    // the int range, so load() has to check each value before converting it.
    damaged["IsPlaying"] = "yes";
    damaged["TimeLine"] = 1e20;
    damaged["isPaused"] = Json::Value(Json::arrayValue);
    ObjectState damagedState(damaged, nullptr);
    EXPECT_TRUE(untouched->load(&damagedState));
    EXPECT_TRUE(untouched->isStopped());
    EXPECT_EQ(untouched->getTimelinePosition(), 0);
    EXPECT_FALSE(untouched->hasStarted());
}

// The two threads preload separate halves of the rows, which are complete before either starts and
// are not changed after. Meanwhile this thread creates sounds for ids that may or may not be known
// yet; either outcome is fine, as long as nothing crashes or races.
TEST_F(FModSoundEngineTest, SoundsMayBeCreatedWhilePreloadsRun)
{
    std::vector<std::unique_ptr<SoundResourceInfo>> rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back(std::make_unique<SoundResourceInfo>("ID_" + std::to_string(i),
                                                           i % 2 ? "event:/Ui/Select" : "event:/Music/Menu"));
    auto half = [&](int parity) {
        for (std::size_t i = static_cast<std::size_t>(parity); i < rows.size(); i += 2)
            _engine->preload(rows[i].get());
    };
    std::thread even(half, 0);
    std::thread odd(half, 1);
    for (int i = 0; i < 200; ++i)
        delete _engine->createSound("ID_" + std::to_string(i % 50));
    even.join();
    odd.join();
    // Checked after both joins, when each id must be known. 199 is odd, so it is tied to Select.
    std::unique_ptr<BaseSound> last(_engine->createSound("ID_199"));
    EXPECT_NE(static_cast<FModSound*>(last.get())->getInstance(), nullptr);
}

// A caller may hold a sound longer than the engine runs. Release stops it, and both starting it
// again and deleting it afterwards must work without reaching into the audio system that is gone.
TEST_F(FModSoundEngineTest, SoundsOutliveTheReleasedEngine)
{
    preload(SoundId::MENU_SELECT, "event:/Ui/Select");
    std::unique_ptr<BaseSound> kept(_engine->createSound(SoundId::MENU_SELECT));
    kept->start();
    _engine->release();
    EXPECT_TRUE(kept->isStopped());
    kept->start();
    kept.reset();
    _engine->update(0.016f); // nothing left to run
}

// This engine ignores preloads and volumes, and its sounds ignore positions too: z stays 0 after a
// set, whereas a sound of the other engine starts at z = 2 and keeps x and z.
TEST(EmptySoundEngineTest, EverySoundIsSilent)
{
    EmptySoundEngine engine;
    engine.init();
    SoundResourceInfo info(SoundId::QLX_LOGO, "event:/Logo");
    engine.preload(&info);
    engine.setBusVolume("MainBus", 0.3f);
    std::unique_ptr<BaseSound> sound(engine.createSound(SoundId::QLX_LOGO));
    ASSERT_NE(dynamic_cast<EmptySound*>(sound.get()), nullptr);
    sound->start();
    sound->setPosition(engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(sound->isStopped());
    EXPECT_FALSE(sound->isPaused());
    EXPECT_EQ(sound->getTimelinePosition(), 0);
    EXPECT_EQ(sound->getPosition().z, 0.0f);
    engine.update(0.016f);
    engine.release();
}

// A set drops duplicates, so its size equals the count only when the ids are distinct. Adding an
// id means changing both numbers, and the last index too if the table's end moves.
TEST(SoundIdTest, IdsAreDistinctAndSpelledAsTheirText)
{
    EXPECT_EQ(SoundId::kCount, 506);
    std::set<std::string> seen(SoundId::kAll, SoundId::kAll + SoundId::kCount);
    EXPECT_EQ(seen.size(), 506u);
    EXPECT_EQ(SoundId::ELECTRIC_SPARCLES, "ELECTRIC_SPARCLES");
    EXPECT_EQ(SoundId::WIND_ENVIRONMENT_2_CHAP, "WIND_ENVIRONMENT_2_CHAP");
    EXPECT_EQ(std::string(SoundId::kAll[0]), "ALTAR_ACTIVATED");
    EXPECT_EQ(std::string(SoundId::kAll[505]), "SHOCKER_CHARGE");
}

} // namespace

namespace {

// The setting is read when an engine is first created, so it is changed before getInstance().
// Later calls return the same object until it is deleted, after which the next call must build a
// new one instead of returning the dead pointer.
TEST(GameSoundEngineTest, TheSwitchPicksTheEngineAndAFreedEngineIsNotHandedOut)
{
    GameSettings* settings = GameSettings::getInstance();
    const bool silent = settings->isSilentAudio();
    settings->setSilentAudio(true);
    GameSoundEngine* quiet = GameSoundEngine::getInstance();
    EXPECT_NE(dynamic_cast<EmptySoundEngine*>(quiet), nullptr);
    EXPECT_EQ(GameSoundEngine::getInstance(), quiet);
    delete quiet; // as the sound manager does at shut-down

    settings->setSilentAudio(false);
    GameSoundEngine* real = GameSoundEngine::getInstance();
    auto* layered = dynamic_cast<FModSoundEngine*>(real);
    ASSERT_NE(layered, nullptr);
    ASSERT_NE(layered->getSystem(), nullptr);
    // The shipped bank is read from the resources.
    EXPECT_NE(layered->getSystem()->getEvent("event:/Logo/Qlx"), nullptr);
    real->release();
    delete real;
    settings->setSilentAudio(silent);
}

} // namespace

namespace {

// The shipped bank plays files found on a search path beside the resources, where the build
// puts the generated sounds.
TEST(FModSoundEngineContentTest, ShippedBankPlaysFilesFromTheGeneratedFolder)
{
    const fs::path generated = fs::path(::testing::TempDir()) / "quillmoor_generated";
    fs::create_directories(generated / "sounds");
    // 4800 stereo frames, a tenth of a second, at a constant level that is easy to recognise in
    // the mixed output.
    std::vector<float> chime(4800 * 2, 0.3f);
    ASSERT_TRUE(audio::WavEncoder::write((generated / "sounds/qlx_logo.wav").string(), chime, 2, 48000));

    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    files->addSearchPath(generated.string(), true);
    {
        // The inner block ends the engine before the search paths are put back.
        FModSoundEngine soundEngine;
        soundEngine.initSilent();
        SoundResourceInfo info(SoundId::QLX_LOGO, "event:/Logo/Qlx");
        soundEngine.preload(&info);
        std::unique_ptr<BaseSound> logo(soundEngine.createSound(SoundId::QLX_LOGO));
        logo->start();
        std::vector<float> out(256 * 2);
        soundEngine.getSystem()->mix(out.data(), 256);
        // With two samples per frame, index 100 lies in frame 50. Finding the tone's own level
        // there shows that the file was found and is played at full volume.
        EXPECT_NEAR(out[100], 0.3f, 1e-3f);
        // Together with the 256 frames already mixed this makes 5056, past the 4800 of the file,
        // so the sound has run out.
        soundEngine.getSystem()->advance(4800);
        EXPECT_TRUE(logo->isStopped());
    }
    files->setSearchPaths(savedPaths);
}

} // namespace
