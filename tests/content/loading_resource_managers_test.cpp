/*
 * Checks how the level load and unload managers join several step-counted managers into one run of
 * steps. The tests hand them small fakes that note their id and the step they were given in a
 * shared vector, so each check can tell which fake was reached and with what local step. The fakes
 * are made with new and handed over, and the first test confirms that deleting the manager deletes
 * its loader.
 */
#include "content/DefaultLevelResourceManager.h"
#include "content/DefaultLevelResourceUnloadManager.h"
#include "app/services/Logger.h"
#include "content/ResourceContent.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// The vector and the optional flag belong to the test and must outlive the loader, which writes to
// them through plain pointers.
class CountingLoader final : public ResourceLoadManager
{
public:
    CountingLoader(int steps, std::vector<std::pair<int, int>>* calls, int id, bool* deleted = nullptr)
        : _steps(steps), _calls(calls), _id(id), _deleted(deleted)
    {
    }
    ~CountingLoader() override
    {
        // The flag lives outside the loader, so the test can still read it once the loader is
        // gone.
        if (_deleted != nullptr)
            *_deleted = true;
    }
    int stepCount() override { return _steps; }
    bool load(int step) override
    {
        _calls->emplace_back(_id, step);
        return true;
    }
    ResourceContent* getResult() override { return &_content; }

    ResourceContent _content;

private:
    int _steps;
    std::vector<std::pair<int, int>>* _calls;
    int _id;
    bool* _deleted;
};

class CountingUnloader final : public ResourceUnloadManager
{
public:
    CountingUnloader(int steps, std::vector<std::pair<int, int>>* calls, int id) : _steps(steps), _calls(calls), _id(id) {}
    int stepCount() override { return _steps; }
    bool unload(int step) override
    {
        _calls->emplace_back(_id, step);
        return true;
    }

private:
    int _steps;
    std::vector<std::pair<int, int>>* _calls;
    int _id;
};

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(LoadingResourceManagers, LevelManagerOverOneLoaderLogsAroundItsOnlyStep)
{
    std::vector<std::pair<int, int>> calls;
    bool deleted = false;
    auto* loader = new CountingLoader(1, &calls, 7, &deleted);
    DefaultLevelResourceManager* manager = createLevelResourceManager(loader);
    EXPECT_EQ(manager->getName(), "DefaultLevelResourceManager");
    EXPECT_EQ(manager->stepCount(), 1);
    EXPECT_EQ(manager->getResult(), &loader->_content);

    // The logger is shared, so only the text added after this point is searched. The refused steps
    // 1 and -1 fall inside that stretch too, so a count of one also shows that they log no start
    // or finish.
    const std::string before = Logger::getInstance()->getText();
    EXPECT_TRUE(manager->load(0));
    EXPECT_FALSE(manager->load(1));
    EXPECT_FALSE(manager->load(-1));
    const std::string added = Logger::getInstance()->getText().substr(before.size());
    EXPECT_EQ(countOf(added, "Start DefaultLevelResourceManager"), 1u);
    EXPECT_EQ(countOf(added, "Finish DefaultLevelResourceManager"), 1u);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(7, 0));
    // Nothing may touch the loader after this, as it goes with its manager.
    delete manager;
    EXPECT_TRUE(deleted);
}

TEST(LoadingResourceManagers, StepRangesJoinInOrder)
{
    std::vector<std::pair<int, int>> calls;
    DefaultLevelResourceManager manager;
    manager.addManager(new CountingLoader(2, &calls, 1));
    manager.addManager(new CountingLoader(3, &calls, 2));
    EXPECT_EQ(manager.stepCount(), 5);
    EXPECT_EQ(manager.getResult(), nullptr);
    // The first loader takes steps 0 and 1, the second 2 to 4. Step 3 therefore reaches loader 2
    // as its own step 3 - 2 = 1, and steps may be asked for out of order.
    manager.load(3);
    manager.load(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::make_pair(2, 1));
    EXPECT_EQ(calls[1], std::make_pair(1, 1));

    DefaultLevelResourceManager empty;
    EXPECT_EQ(empty.stepCount(), 0);
    EXPECT_EQ(empty.getResult(), nullptr);
    EXPECT_FALSE(empty.load(0));

    DefaultLevelResourceUnloadManager unloads;
    EXPECT_EQ(unloads.stepCount(), 0);
    EXPECT_FALSE(unloads.unload(0));
    unloads.addManager(new CountingUnloader(2, &calls, 3));
    unloads.addManager(new CountingUnloader(1, &calls, 4));
    EXPECT_EQ(unloads.stepCount(), 3);
    EXPECT_TRUE(unloads.unload(2));
    EXPECT_FALSE(unloads.unload(3));
    // Step 2 comes after the first unloader's two steps, so it is step 0 of unloader 4. The
    // refused step 3 left no later entry.
    EXPECT_EQ(calls.back(), std::make_pair(4, 0));
}

} // namespace
