/*
 * Checks that two managers working on two threads preload each listed sound exactly once between
 * them, and that unloading tells a listed id from an unlisted one. A recording engine takes the
 * place of the real one and notes, per id, the number of preloads, the music flag and the calling
 * thread. The sound list is shared by the whole process, so each test fills it first and leaves it
 * empty.
 */
#include "app/resources/ResourceSoundManager.h"
#include "media/sound/SoundResourceList.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundResourceInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

// Records what two preloading threads hand it.
class PreloadRecorder final : public GameSoundEngine
{
public:
    void setBusVolume(std::string, float) override {}
    void preload(SoundResourceInfo* info) override
    {
        // Both preloading threads insert into the same maps, which would be a data race without
        // the lock. The test reads them unlocked, but only after joining both threads.
        std::lock_guard<std::mutex> lock(_lock);
        preloaded[info->getId()] += 1;
        music[info->getId()] = info->isMusic();
        threads[info->getId()] = std::this_thread::get_id();
    }
    void unload(SoundResourceInfo* info) override { unloaded.push_back(info->getId()); }
    BaseSound* createSound(std::string) override { return nullptr; }
    void update(float) override {}
    void init() override {}
    void release() override {}

    std::map<std::string, int> preloaded;
    std::map<std::string, bool> music;
    std::map<std::string, std::thread::id> threads;
    std::vector<std::string> unloaded;

private:
    std::mutex _lock;
};

TEST(LoadingResourceManagers, TwoStridedThreadsPreloadEverySoundOnce)
{
    soundResourceList() = {{"A", "event:/sfx/a"}, {"B", "event:/music/b"}, {"C", "event:/sfx/Music"},
                           {"D", "event:/x/musical"}, {"E", "event:/e"}};
    PreloadRecorder engine;
    ResourceSoundManager even(&engine);
    ResourceSoundManager odd(&engine);
    EXPECT_EQ(even.stepCount(), 5);
    // The arguments are stride and offset: this thread takes entries 0, 2 and 4 (A, C, E), the
    // other one 1 and 3 (B, D).
    std::thread first([&] { even.preloadSounds(2, 0); });
    std::thread second([&] { odd.preloadSounds(2, 1); });
    // Must be read before join, since a joined thread object reports an id that matches no thread.
    const std::thread::id firstId = first.get_id();
    first.join();
    second.join();

    ASSERT_EQ(engine.preloaded.size(), 5u);
    for (const auto& entry : engine.preloaded)
        EXPECT_EQ(entry.second, 1) << entry.first;
    for (const char* id : {"A", "C", "E"})
        EXPECT_EQ(engine.threads[id], firstId) << id;
    EXPECT_FALSE(engine.music["A"]);
    EXPECT_TRUE(engine.music["B"]);
    EXPECT_FALSE(engine.music["C"]); // the test is case-sensitive
    // A path counts as music when it merely contains the word, so "musical" passes too.
    EXPECT_TRUE(engine.music["D"]);

    soundResourceList().clear();
    PreloadRecorder quiet;
    // An empty list is a success, not a failure, and never reaches the engine.
    EXPECT_TRUE(ResourceSoundManager(&quiet).preloadSounds(2, 0));
    EXPECT_TRUE(quiet.preloaded.empty());
}


TEST(LoadingResourceManagers, UnloadingAnUnlistedSoundAnswersFalse)
{
    soundResourceList() = {{"BRACKFEN_LOGO", "event:/logo"}};
    EXPECT_FALSE(unloadSoundResource("NOT_LISTED"));
    EXPECT_TRUE(unloadSoundResource("BRACKFEN_LOGO"));
    soundResourceList().clear();
}

} // namespace
