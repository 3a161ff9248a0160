#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioEventDescription.h"
#include "platform/audio/AudioEventInstance.h"
#include "platform/audio/AudioSample.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavEncoder.h"

#include "platform/CraftedOgg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

namespace {

using audio::AudioEventInstance;
using audio::AudioSystem;
using audio::PlaybackState;

// Stereo WAV of a constant level, 48 kHz.
std::vector<unsigned char> constantWav(float left, float right, double seconds, int rate = 48000)
{
    const int frames = static_cast<int>(seconds * rate);
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i)
    {
        samples.push_back(left);
        samples.push_back(right);
    }
    return audio::WavEncoder::encode(samples, 2, rate);
}

const char* const kBank = R"(# test bank
bus bus:/Music
bus bus:/SFX
event event:/quarter
  file quarter.wav
  bus bus:/SFX
end
event event:/tenth
  file tenth.wav
end
event event:/loop
  file half.wav
  loop 1
  fadeout 0.1
end
event event:/long
  file long.wav
  bus bus:/Music
end
event event:/short
  file short.wav
end
event event:/positional
  file quarter.wav
  3d 1
  distance 10 60
  loop 1
end
event event:/machine
  file quarter.wav
  file half.wav
  loop 1
  param progression volume 0.2 1.0
  param pick variant
end
event event:/stems
  file quarter.wav
  loop 1
  layer half.wav
  layer tenth.wav drums 0 1
end
)";

// A system without a device whose files come from memory.
class AudioSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _files["quarter.wav"] = constantWav(0.25f, 0.25f, 0.5);
        _files["tenth.wav"] = constantWav(0.1f, 0.1f, 0.5);
        _files["half.wav"] = constantWav(0.5f, 0.5f, 0.25);
        _files["long.wav"] = constantWav(0.1f, 0.1f, 2.0);
        _files["short.wav"] = constantWav(0.1f, 0.1f, 0.05);
        _files["bank"] = std::vector<unsigned char>(kBank, kBank + std::strlen(kBank));
        init(false);
    }

    void init(bool device, int channels = 1024)
    {
        audio::AudioSystemDef def;
        def.openDevice = device;
        def.maxChannels = channels;
        def.readFile = [this](const std::string& name, std::vector<unsigned char>& out) {
            auto found = _files.find(name);
            if (found == _files.end())
                return false;
            out = found->second;
            return true;
        };
        _system = std::make_unique<AudioSystem>();
        ASSERT_TRUE(_system->initialize(def));
        ASSERT_TRUE(_system->loadBankFile("bank"));
    }

    void TearDown() override
    {
        // Instances the test still holds are handed to it when the system goes.
        if (_system)
            _system->release();
        for (AudioEventInstance* held : _held)
            held->release();
    }

    AudioEventInstance* instance(const std::string& path)
    {
        audio::AudioEventDescription* description = _system->getEvent(path);
        EXPECT_NE(description, nullptr) << path;
        AudioEventInstance* made = description != nullptr ? description->createInstance() : nullptr;
        if (made != nullptr)
            _held.push_back(made);
        return made;
    }

    /// The test releases this one itself.
    void letGo(AudioEventInstance* released)
    {
        _held.erase(std::remove(_held.begin(), _held.end(), released), _held.end());
        released->release();
    }

    std::vector<float> render(int frames)
    {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, -9.0f);
        _system->mix(out.data(), frames);
        return out;
    }

    std::map<std::string, std::vector<unsigned char>> _files;
    std::unique_ptr<AudioSystem> _system;
    std::vector<AudioEventInstance*> _held;
};

TEST(AudioBankTest, ReadsEventsAndSkipsBadLines)
{
    audio::AudioBank bank;
    ASSERT_TRUE(bank.parse("bus bus:/SFX\n"
                           "event event:/a\n file a.wav\n file b.ogg\n loop yes\n 3d 1\n volume 0.5\n"
                           " fadeout 2\n distance 1 5\n param p volume 0 1\n param v variant\n wobble 3\n end\n"
                           "nonsense\n"
                           "event event:/b\n"));
    ASSERT_EQ(bank.getBuses().size(), 1u);
    ASSERT_EQ(bank.getEvents().size(), 2u);
    const audio::AudioEventDef& a = bank.getEvents()[0];
    EXPECT_EQ(a.files, (std::vector<std::string>{"a.wav", "b.ogg"}));
    EXPECT_TRUE(a.loop);
    EXPECT_TRUE(a.is3d);
    EXPECT_FLOAT_EQ(a.volume, 0.5f);
    EXPECT_FLOAT_EQ(a.fadeOut, 2.0f);
    EXPECT_FLOAT_EQ(a.maxDistance, 5.0f);
    ASSERT_EQ(a.parameters.size(), 2u);
    EXPECT_EQ(a.parameters[1].effect, audio::ParameterEffect::Variant);
    EXPECT_EQ(a.bus, "bus:/");
    // "wobble", "nonsense" and the unterminated event.
    EXPECT_EQ(bank.getErrorCount(), 3);
    EXPECT_EQ(bank.getFirstErrorLine(), 12);
    EXPECT_FALSE(audio::AudioBank().parse("# nothing\n\n"));
}

TEST(AudioBankTest, LayersDeclareTheirParameterOnce)
{
    audio::AudioBank bank;
    ASSERT_TRUE(bank.parse("event event:/m\n param choir volume 0 1\n layer base.wav\n layer c.wav choir 0 1\n"
                           " layer d.wav drums 0.2 1\n layer e.wav drums 0 1\n layer f.wav boss 1\n"
                           " layer g.wav boss -1 1\n layer\n layer h.wav stage 0 1 1 2\n"
                           " layer i.wav stage 0 1 2 2\n layer j.wav stage 0 1 1\n end\n"));
    const audio::AudioEventDef& m = bank.getEvents()[0];
    ASSERT_EQ(m.layers.size(), 5u);
    EXPECT_FLOAT_EQ(m.layers[4].from, 1.0f);
    EXPECT_FLOAT_EQ(m.layers[4].to, 2.0f);
    EXPECT_FLOAT_EQ(m.layers[1].to, 1.0f); // the plain range
    EXPECT_EQ(m.layers[0].parameter, "");
    EXPECT_FLOAT_EQ(m.layers[0].high, 1.0f);
    EXPECT_FLOAT_EQ(m.layers[2].low, 0.2f);
    ASSERT_EQ(m.parameters.size(), 3u);
    EXPECT_EQ(m.parameters[0].effect, audio::ParameterEffect::Volume); // declared first, kept
    EXPECT_EQ(m.parameters[1].name, "drums");
    // A gain missing, a negative gain, no file, an empty value range, a range without its end.
    EXPECT_EQ(bank.getErrorCount(), 5);
}

TEST(AudioSampleTest, ConvertsRateAndChannels)
{
    std::vector<float> mono(22050, 0.5f);
    const std::vector<unsigned char> wav = audio::WavEncoder::encode(mono, 1, 22050);
    audio::AudioSample sample;
    ASSERT_TRUE(sample.decode(wav.data(), wav.size()));
    EXPECT_NEAR(sample.getFrameCount(), 48000, 48);
    EXPECT_NEAR(sample.getFrames()[1000], 0.5f, 5e-3f);
    EXPECT_NEAR(sample.getFrames()[1001], 0.5f, 5e-3f);

    const unsigned char junk[] = "RIFF....WAVEjunkjunkjunk";
    EXPECT_FALSE(sample.decode(junk, sizeof(junk)));
    EXPECT_TRUE(sample.isEmpty());
    EXPECT_FALSE(sample.decode(nullptr, 0));
}

// A 50-byte WAV whose data chunk claims 2 GB: refused, not allocated and read as a short sound.
TEST(AudioSampleTest, DataChunkLongerThanTheFileIsRefused)
{
    std::vector<unsigned char> wav = audio::WavEncoder::encode(std::vector<float>(3, 0.5f), 1, 44100);
    ASSERT_EQ(wav.size(), 50u);
    ASSERT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    const unsigned char claim[4] = {0xf0, 0xff, 0xff, 0x7f};
    std::copy(claim, claim + 4, wav.begin() + 40);

    audio::AudioSample sample;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sample.decode(wav.data(), wav.size()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    EXPECT_TRUE(sample.isEmpty());
}

// A sound's rate sets how much it grows on the way to the mixer's rate: a damaged header claiming
// a few hertz would ask for gigabytes, so rates no sound file uses are refused; real ones play.
TEST(AudioSampleTest, RatesNoSoundFileUsesAreRefused)
{
    const struct
    {
        int rate;
        bool decodes;
    } cases[] = {{1, false}, {999, false}, {8000, true}, {384000, true}, {384001, false}};
    for (const auto& c : cases)
    {
        const std::vector<unsigned char> wav = audio::WavEncoder::encode(std::vector<float>(9600, 0.25f), 2, c.rate);
        audio::AudioSample sample;
        testing::internal::CaptureStderr();
        EXPECT_EQ(sample.decode(wav.data(), wav.size()), c.decodes) << c.rate << " Hz";
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(log.find("refused") != std::string::npos, !c.decodes) << c.rate << " Hz: " << log;
        EXPECT_EQ(sample.isEmpty(), !c.decodes) << c.rate << " Hz";
    }
}

// Encodes an ffmpeg lavfi source to Ogg Vorbis; false when ffmpeg or its Vorbis encoder is missing.
bool encodeOgg(const std::string& source, std::vector<unsigned char>& bytes)
{
    if (std::system("command -v ffmpeg > /dev/null 2>&1") != 0)
        return false;
    const std::string path = ::testing::TempDir() + "quillmoor_tone.ogg";
    const std::string command = "ffmpeg -loglevel error -y -f lavfi -i " + source + " -c:a libvorbis " + path;
    if (std::system(command.c_str()) != 0)
        return false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    bytes.clear();
    unsigned char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    std::remove(path.c_str());
    return !bytes.empty();
}

TEST(AudioSampleTest, DecodesOggVorbis)
{
    std::vector<unsigned char> bytes;
    if (!encodeOgg("sine=frequency=440:sample_rate=44100:duration=0.5", bytes))
        GTEST_SKIP() << "ffmpeg with a Vorbis encoder is needed to make an Ogg file";
    audio::AudioSample sample;
    ASSERT_TRUE(sample.decode(bytes.data(), bytes.size()));
    EXPECT_NEAR(sample.getFrameCount(), 24000, 1200);
    float peak = 0.0f;
    for (int i = 0; i < sample.getFrameCount() * 2; ++i)
        peak = std::max(peak, std::fabs(sample.getFrames()[i]));
    EXPECT_GT(peak, 0.1f);

    // Cut inside its headers, the stream gives nothing and leaves nothing behind.
    std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 40);
    EXPECT_FALSE(sample.decode(cut.data(), cut.size()));
    EXPECT_TRUE(sample.isEmpty());
}

// A setup header with overflowing codebook sizes is refused without the decoder touching memory
// it does not own (the decoder we used before allocated gigabytes and freed a wild pointer).
TEST(AudioSampleTest, CraftedOggSetupHeaderIsRefused)
{
    audio::AudioSample sample;
    EXPECT_FALSE(sample.decode(kCraftedOggSetup, sizeof(kCraftedOggSetup)));
    EXPECT_TRUE(sample.isEmpty());
}

// Minutes of silence pack into a small file: decoding stops at the sample bound, not at memory's end.
TEST(AudioSampleTest, OggDecodingBeyondTheBoundIsRefused)
{
    std::vector<unsigned char> bytes;
    if (!encodeOgg("anullsrc=r=48000:cl=stereo -t 320", bytes))
        GTEST_SKIP() << "ffmpeg with a Vorbis encoder is needed to make an Ogg file";
    ASSERT_LT(bytes.size(), 1000000u);
    audio::AudioSample sample;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sample.decode(bytes.data(), bytes.size()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    EXPECT_TRUE(sample.isEmpty());
}

TEST_F(AudioSystemTest, MixesTwoInstancesThroughBuses)
{
    _system->getBus("bus:/SFX")->setFaderLevel(0.5f);
    AudioEventInstance* quarter = instance("event:/quarter"); // on SFX at 0.5
    AudioEventInstance* tenth = instance("event:/tenth");     // on the master bus
    quarter->start();
    tenth->start();
    std::vector<float> out = render(256);
    for (float sample : out)
        ASSERT_NEAR(sample, 0.25f * 0.5f + 0.1f, 1e-3f);

    _system->getBus("bus:/")->setFaderLevel(0.5f);
    out = render(16);
    EXPECT_NEAR(out[0], (0.25f * 0.5f + 0.1f) * 0.5f, 1e-3f);
    // Buses of other paths hang under the master.
    EXPECT_EQ(_system->getBus("bus:/Music")->getParent(), _system->getBus("bus:/"));
    EXPECT_EQ(_system->getBus("bus:/Nothing"), nullptr);
    EXPECT_EQ(_system->getEvent("event:/nothing"), nullptr);
}

TEST_F(AudioSystemTest, VoicesBeyondTheChannelCountRunSilently)
{
    _system->release();
    _system.reset();
    init(false, 1);
    AudioEventInstance* first = instance("event:/tenth");
    AudioEventInstance* second = instance("event:/quarter");
    first->start();
    second->start();
    EXPECT_NEAR(render(8)[0], 0.1f, 1e-3f);
    EXPECT_EQ(second->getTimelinePosition(), 0);
    _system->advance(4800);
    EXPECT_EQ(second->getTimelinePosition(), 100); // it keeps its place in time
    first->stop(audio::StopMode::Immediate);
    EXPECT_NEAR(render(8)[0], 0.25f, 1e-3f);
}

TEST_F(AudioSystemTest, UnstartedCountsAsStoppedAndOneShotsEnd)
{
    AudioEventInstance* shortOne = instance("event:/short");
    EXPECT_EQ(shortOne->getPlaybackState(), PlaybackState::Stopped);
    shortOne->start();
    EXPECT_EQ(shortOne->getPlaybackState(), PlaybackState::Playing);
    const std::vector<float> out = render(4800); // 0.1 s; the sound lasts 0.05 s
    EXPECT_NEAR(out[2398 * 2], 0.1f, 1e-3f);
    EXPECT_EQ(out[2400 * 2 + 10], 0.0f);
    EXPECT_EQ(shortOne->getPlaybackState(), PlaybackState::Stopped);
    // A stopped instance plays again from the start.
    shortOne->start();
    EXPECT_EQ(shortOne->getTimelinePosition(), 0);
    EXPECT_EQ(shortOne->getPlaybackState(), PlaybackState::Playing);
}

TEST_F(AudioSystemTest, FadeOutStopReachesSilenceAtItsEnd)
{
    AudioEventInstance* loop = instance("event:/loop");
    loop->start();
    render(1000);
    loop->stop(audio::StopMode::AllowFadeOut);
    EXPECT_EQ(loop->getPlaybackState(), PlaybackState::Stopping);
    const std::vector<float> fade = render(4800); // the event's 0.1 s fade-out
    EXPECT_LT(fade[0], 0.5f);
    EXPECT_GT(fade[0], 0.49f);
    EXPECT_NEAR(fade[2400 * 2], 0.25f, 0.01f);
    for (int i = 1; i < 4800; ++i)
        ASSERT_LE(fade[i * 2], fade[(i - 1) * 2]);
    EXPECT_LT(fade[4799 * 2], 0.001f);
    EXPECT_EQ(loop->getPlaybackState(), PlaybackState::Stopped);
    for (float sample : render(64))
        ASSERT_EQ(sample, 0.0f);

    loop->start();
    loop->stop(audio::StopMode::Immediate);
    EXPECT_EQ(loop->getPlaybackState(), PlaybackState::Stopped);
}

TEST_F(AudioSystemTest, PauseHoldsTheTimelineAndSeeksWork)
{
    AudioEventInstance* longOne = instance("event:/long");
    longOne->start();
    _system->advance(4800);
    EXPECT_EQ(longOne->getTimelinePosition(), 100);
    longOne->setPaused(true);
    EXPECT_TRUE(longOne->getPaused());
    _system->advance(4800);
    for (float sample : render(32))
        ASSERT_EQ(sample, 0.0f);
    EXPECT_EQ(longOne->getTimelinePosition(), 100);
    longOne->setPaused(false);
    longOne->setTimelinePosition(1500);
    _system->advance(480);
    EXPECT_EQ(longOne->getTimelinePosition(), 1510);
    longOne->setTimelinePosition(5000); // past the end: the next frames end it
    _system->advance(1);
    EXPECT_EQ(longOne->getPlaybackState(), PlaybackState::Stopped);
}

TEST_F(AudioSystemTest, PositionPansAndAttenuates)
{
    AudioEventInstance* sound = instance("event:/positional");
    sound->start();
    struct Case
    {
        audio::AudioVector position;
        float left;
        float right;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 2.0f}, 0.25f, 0.25f},    // ahead, inside the full-level range
        {{5.0f, 0.0f, 0.0f}, 0.0f, 0.25f},     // right
        {{-5.0f, 0.0f, 0.0f}, 0.25f, 0.0f},    // left
        {{0.0f, 0.0f, 35.0f}, 0.125f, 0.125f}, // half way between 10 and 60 metres
        {{0.0f, 0.0f, 80.0f}, 0.0f, 0.0f},     // out of range
    };
    for (const Case& c : cases)
    {
        audio::Attributes3D attributes;
        attributes.position = c.position;
        sound->set3DAttributes(attributes);
        const std::vector<float> out = render(8);
        EXPECT_NEAR(out[0], c.left, 1e-3f) << c.position.x << "," << c.position.z;
        EXPECT_NEAR(out[1], c.right, 1e-3f) << c.position.x << "," << c.position.z;
    }
}

TEST_F(AudioSystemTest, ParametersScaleVolumeAndPickVariants)
{
    AudioEventInstance* machine = instance("event:/machine");
    float value = -1.0f;
    EXPECT_TRUE(machine->getParameterValue("progression", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(machine->setParameterValue("unknown", 1.0f));
    machine->setParameterValue("pick", 1.0f); // half.wav
    machine->start();
    EXPECT_NEAR(render(4)[0], 0.5f * 0.2f, 1e-3f);
    machine->setParameterValue("progression", 0.5f);
    EXPECT_NEAR(render(4)[0], 0.5f * 0.6f, 1e-3f);
    EXPECT_TRUE(machine->getParameterValue("progression", value));
    EXPECT_FLOAT_EQ(value, 0.5f);
    machine->setParameterValue("pick", 0.0f); // takes effect on the next start
    EXPECT_NEAR(render(4)[0], 0.5f * 0.6f, 1e-3f);
    machine->start();
    EXPECT_NEAR(render(4)[0], 0.25f * 0.6f, 1e-3f);
}

TEST_F(AudioSystemTest, LayersLoopUnderTheTimelineAndRampToTheirParameter)
{
    AudioEventInstance* stems = instance("event:/stems");
    stems->start();
    EXPECT_NEAR(render(4)[0], 0.25f + 0.5f, 1e-4f);
    // Past the quarter second of half.wav it starts again under the longer file.
    render(48000 * 3 / 10);
    EXPECT_NEAR(render(4)[0], 0.25f + 0.5f, 1e-4f);
    ASSERT_TRUE(stems->setParameterValue("drums", 1.0f));
    const int ramp = static_cast<int>(AudioEventInstance::kLayerRampSeconds * 48000);
    const std::vector<float> out = render(ramp + 8);
    // One frame's step of the ramp, then rising evenly to the full stem.
    EXPECT_NEAR(out[0], 0.75f + 0.1f / static_cast<float>(ramp), 1e-4f);
    EXPECT_NEAR(out[ramp], 0.75f + 0.05f, 1e-3f);
    EXPECT_NEAR(out[(ramp + 4) * 2], 0.85f, 1e-4f);
    EXPECT_FALSE(stems->setParameterValue("choir", 1.0f));
    EXPECT_NEAR(render(4)[0], 0.85f, 1e-4f);
}

TEST_F(AudioSystemTest, ReleasedInstancesLiveUntilTheyStop)
{
    AudioEventInstance* shortOne = instance("event:/short");
    AudioEventInstance* loop = instance("event:/loop");
    shortOne->start();
    loop->start();
    letGo(shortOne);
    letGo(loop);
    _system->update();
    EXPECT_EQ(_system->getInstanceCount(), 2);
    _system->advance(4800);
    _system->update();
    EXPECT_EQ(_system->getInstanceCount(), 1); // the loop plays on until stopped
    loop->stop(audio::StopMode::Immediate);
    _system->update();
    EXPECT_EQ(_system->getInstanceCount(), 0);
}

TEST_F(AudioSystemTest, InstancesOutliveTheSystemSafely)
{
    AudioEventInstance* kept = instance("event:/loop");
    kept->start();
    _system->release();
    EXPECT_EQ(kept->getPlaybackState(), PlaybackState::Stopped);
    kept->start();
    kept->setPaused(true);
    EXPECT_FALSE(kept->getPaused());
    EXPECT_EQ(kept->getTimelinePosition(), 0);
    letGo(kept); // frees it: nobody else owns it now
    _system.reset();
}

TEST_F(AudioSystemTest, MissingFilesAndBanksStaySilent)
{
    EXPECT_FALSE(_system->loadBankFile("missing.bank"));
    ASSERT_TRUE(_system->loadBankText("event event:/ghost\n file nowhere.wav\nend\n", "inline"));
    AudioEventInstance* ghost = instance("event:/ghost");
    ghost->start();
    for (float sample : render(32))
        ASSERT_EQ(sample, 0.0f);
    EXPECT_EQ(ghost->getPlaybackState(), PlaybackState::Stopped);
}

TEST_F(AudioSystemTest, ClockRunsWithoutADevice)
{
    AudioEventInstance* longOne = instance("event:/long");
    longOne->start();
    _system->update();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    _system->update();
    EXPECT_GE(longOne->getTimelinePosition(), 100);
    EXPECT_LT(longOne->getTimelinePosition(), 1000);
}

// The device's own thread drives the timeline here, at the pace the dummy driver pulls buffers: on
// a loaded machine that thread may run late, so the test waits for the timeline rather than for a
// fixed time, and bounds it by the time that has passed (the clock of update() must not add to it).
TEST_F(AudioSystemTest, TimelineAdvancesUnderTheDummyDriver)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    _system->release();
    _system.reset();
    init(true);
    ASSERT_TRUE(_system->hasDevice());
    AudioEventInstance* longOne = instance("event:/long");
    AudioEventInstance* shortOne = instance("event:/short");
    const auto begin = std::chrono::steady_clock::now();
    longOne->start();
    shortOne->start();
    int position = 0;
    PlaybackState longState = PlaybackState::Stopped;
    PlaybackState shortState = PlaybackState::Playing;
    // Far past any real lag: a timeline that never moves fails here, not at ctest's timeout.
    while (std::chrono::steady_clock::now() - begin < std::chrono::seconds(60))
    {
        _system->update();
        position = longOne->getTimelinePosition();
        longState = longOne->getPlaybackState();
        shortState = shortOne->getPlaybackState();
        if (position >= 150)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    ASSERT_GE(position, 150);
    // The driver may pull a few buffers of 1024 frames ahead, never more than that.
    EXPECT_LE(position, elapsed.count() + 200);
    // The short one (50 ms) was mixed past its end along with the long one's first 150 ms.
    EXPECT_EQ(shortState, PlaybackState::Stopped);
    EXPECT_EQ(longState, PlaybackState::Playing);
}

} // namespace
