// Reading 1,000 stored files of 4 KiB from one archive against reading the same files loose.
#include "app/archives/MultiResourceFileUtils.h"
#include "app/archives/ResourceFileWriter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{
// One pass reads 1,000 × 4,096 = 4,096,000 bytes. The same two constants build the files and check
// the total, so changing either keeps both sides in step.
constexpr int kFileCount = 1000;
constexpr size_t kFileSize = 4096;

// Both sets of files made once: a folder of loose files and the archive packed from it.
struct Fixture
{
    std::string root;
    std::vector<std::string> names;

    explicit Fixture(const std::string& extension)
    {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array and not a
        // string literal. The slash added to the result matters because later paths are joined to
        // root by plain concatenation.
        char pattern[] = "/tmp/quillmoor-bench-archives-XXXXXX";
        root = std::string(::mkdtemp(pattern)) + "/";
        // The fixed seed gives both fixtures the same bytes on each run, so they differ only in
        // the extension of their names.
        std::mt19937 random(42);
        ResourceFileWriter writer;
        for (int i = 0; i < kFileCount; ++i)
        {
            std::string bytes(kFileSize, '\0');
            for (char& c : bytes)
                c = char(random() & 0xFF);
            // The name is relative and does double duty: it is the path below root on disk and the
            // entry name in the archive.
            const std::string name = "files/f" + std::to_string(i) + extension;
            std::filesystem::create_directories(root + "files");
            std::ofstream(root + name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
            writer.addFile(name, bytes);
            names.push_back(name);
        }
        writer.write(root + "bench.pak");
    }
    ~Fixture() { std::filesystem::remove_all(root); }
};

void readAll(benchmark::State& state, const std::string& extension, bool fromArchive)
{
    // Both fixtures are built on the first call, whichever benchmark that is, and before its timed
    // loop. As statics they live until the process exits, when their folders are removed.
    static Fixture png(".png");
    static Fixture json(".json");
    Fixture& fixture = extension == ".png" ? png : json;

    MultiResourceFileUtils files;
    if (fromArchive)
        files.mountArchive(fixture.root + "bench.pak");
    std::vector<std::string> requests;
    // Archive entries are asked for by bare name, loose files by full path. The strings are joined
    // here so that the timed loop does no concatenation.
    for (const std::string& name : fixture.names)
        requests.push_back(fromArchive ? name : fixture.root + name);

    for (auto _ : state)
    {
        size_t total = 0;
        for (const std::string& request : requests)
            total += static_cast<size_t>(files.getDataFromFile(request).getSize());
        benchmark::DoNotOptimize(total);
        // A file that is missing or cut short lowers the sum, and the run is then reported as an
        // error instead of as a fast result.
        if (total != kFileCount * kFileSize)
            state.SkipWithError("short read");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFileCount * int64_t(kFileSize));
}
} // namespace

static void BM_ArchiveRaw(benchmark::State& state) { readAll(state, ".png", true); }
static void BM_LooseRaw(benchmark::State& state) { readAll(state, ".png", false); }
static void BM_ArchiveEnciphered(benchmark::State& state) { readAll(state, ".json", true); }
static void BM_LooseText(benchmark::State& state) { readAll(state, ".json", false); }

BENCHMARK(BM_ArchiveRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LooseRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveEnciphered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LooseText)->Unit(benchmark::kMillisecond);
