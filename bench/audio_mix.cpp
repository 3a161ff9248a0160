// The cost of the sound mixer: 64 instances playing at once, mixed in device-sized blocks.
#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioEventDescription.h"
#include "platform/audio/AudioEventInstance.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavEncoder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int kInstances = 64;
// At 48,000 frames per second one block holds about 21.3 ms of sound.
constexpr int kBlock = 1024; // frames per device callback

// Builds a quiet sine as interleaved stereo, pushing each value once for the left and once for the
// right. Three seconds make 144,000 frames, or 288,000 floats.
std::vector<unsigned char> tone(float frequency, float seconds)
{
    std::vector<float> samples;
    const int frames = static_cast<int>(seconds * 48000);
    for (int i = 0; i < frames; ++i)
    {
        const float v = 0.2f * std::sin(6.2831853f * frequency * static_cast<float>(i) / 48000.0f);
        samples.push_back(v);
        samples.push_back(v);
    }
    return audio::WavEncoder::encode(samples, 2, 48000);
}

void BM_Mix64Instances(benchmark::State& state)
{
    // The reader below captures this map by reference. Being declared before the system, it is
    // also destroyed after it.
    std::map<std::string, std::vector<unsigned char>> files = {{"a.wav", tone(220.0f, 3.0f)},
                                                               {"b.wav", tone(330.0f, 2.0f)}};
    audio::AudioSystemDef def;
    def.openDevice = false;
    def.readFile = [&files](const std::string& name, std::vector<unsigned char>& out) {
        auto found = files.find(name);
        if (found == files.end())
            return false;
        out = found->second;
        return true;
    };
    audio::AudioSystem system;
    system.initialize(def);
    // The bank goes in before the bus and event lookups below, which use the paths this text
    // declares.
    system.loadBankText("bus bus:/SFX\n"
                        "event event:/flat\n file a.wav\n loop 1\n bus bus:/SFX\n end\n"
                        "event event:/spatial\n file b.wav\n loop 1\n 3d 1\n bus bus:/SFX\n"
                        " param progression volume 0.2 1\n end\n",
                        "bench");
    system.getBus("bus:/SFX")->setFaderLevel(0.8f);
    for (int i = 0; i < kInstances; ++i)
    {
        // Odd numbers take the spatial event and even ones the flat event, 32 of each.
        audio::AudioEventInstance* instance = system.getEvent(i % 2 ? "event:/spatial" : "event:/flat")->createInstance();
        audio::Attributes3D attributes;
        // Spreads the sources over x from -4 to 4 and z from 0 to 20. Instance 13, for example,
        // stands at x = 13 % 9 - 4 = 0 and z = 13 % 5 * 5 = 15.
        attributes.position = {static_cast<float>(i % 9) - 4.0f, 0.0f, static_cast<float>(i % 5) * 5.0f};
        instance->set3DAttributes(attributes);
        instance->setParameterValue("progression", 0.5f);
        instance->start();
    }
    std::vector<float> out(kBlock * 2);
    for (auto _ : state)
    {
        system.mix(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Share of one core spent mixing in real time, in percent: mixing time per second of audio.
    const double audioSeconds = static_cast<double>(kBlock) / 48000.0 * static_cast<double>(state.iterations());
    // The rate flag divides the value by the measured time and the invert flag turns the quotient
    // over, leaving 100 × time / audioSeconds. With 1,000 blocks, about 21.3 s of audio, mixed in
    // 0.5 s, the counter shows about 2.3.
    state.counters["core_percent"] =
        benchmark::Counter(audioSeconds / 100.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Items are frames, so the reported items per second divided by 48,000 tells how many times
    // faster than real time the mixer runs.
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_Mix64Instances)->Unit(benchmark::kMicrosecond);

} // namespace
