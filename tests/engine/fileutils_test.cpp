/*
 * Exercises file access against real files in a temporary folder. The fixture makes that folder
 * and names it in an environment variable, and the tests then write, read, rename and look up
 * files through the shared FileUtils instance. The last test replaces that shared instance again
 * and again while a second thread reads a large file, so it depends on frames being stepped
 * between swaps. State set on the instance outlives a test, which is why the tests put it back at
 * their end.
 */
#include "engine/base/Director.h"
#include "support/TestTempFolder.h"
#include "engine/files/Data.h"
#include "engine/files/FileUtils.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace fileutilstest
{

// Points the writable folder at a fresh temporary folder for each test.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _home = makeTestTempFolder("quillmoor-fileutils");
        ASSERT_FALSE(_home.empty());
        // This value makes getWritablePath() return the new folder plus a slash. The final 1
        // replaces a value that is already set.
        setenv("QUILLMOOR_HOME", _home.c_str(), 1);
    }
    void TearDown() override
    {
        FileUtils::getInstance()->removeDirectory(_home);
        unsetenv("QUILLMOOR_HOME");
    }

    std::string _home;
};

// Answers one name from memory and leaves the rest to the disk, as the archive layer does.
class MemoryFileUtils final : public FileUtils {
public:
    Data getDataFromFile(const std::string& filename) const override
    {
        if (filename == "memory.txt") {
            Data data;
            // The length is 11 because the text goes in without its closing nul.
            data.copy(reinterpret_cast<const unsigned char*>("from memory"), 11);
            return data;
        }
        return FileUtils::getDataFromFile(filename);
    }
};

TEST_F(FileUtilsTest, WritesAndReadsBackBinaryData)
{
    FileUtils* files = FileUtils::getInstance();
    std::string folder = files->getWritablePath();
    EXPECT_EQ(folder, _home + "/");
    std::string path = folder + "nul.bin";
    // The explicit length keeps the embedded nuls; built from the bare literal, the string would
    // stop after "a" and the test would lose its point.
    const std::string content("a\0b\0\0c\xff", 7);
    ASSERT_TRUE(files->writeStringToFile(content, path));
    EXPECT_TRUE(files->isFileExist(path));
    EXPECT_EQ(files->getFileSize(path), 7);
    EXPECT_EQ(files->getStringFromFile(path), content);
    ssize_t size = 0;
    unsigned char* bytes = files->getFileData(path, "rb", &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 7);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 7), content);
    // getFileData() hands the buffer to the caller, who releases it with free(), not delete[].
    free(bytes);

    // Renaming takes the folder and two bare names, whereas the other calls here take a full path.
    EXPECT_TRUE(files->renameFile(folder, "nul.bin", "moved.bin"));
    EXPECT_FALSE(files->isFileExist(path));
    EXPECT_TRUE(files->removeFile(folder + "moved.bin"));
    EXPECT_FALSE(files->isFileExist(folder + "moved.bin"));

    // Neither a nor a/b exists yet, so one call has to create three levels.
    EXPECT_TRUE(files->createDirectory(folder + "a/b/c"));
    EXPECT_TRUE(files->isDirectoryExist(folder + "a/b/c"));
}

TEST_F(FileUtilsTest, MissingFilesAndResourceNames)
{
    FileUtils* files = FileUtils::getInstance();
    EXPECT_EQ(files->fullPathForFilename("no/such/file.txt"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_FALSE(files->isFileExist("no/such/file.txt"));
    EXPECT_TRUE(files->getDataFromFile("no/such/file.txt").isNull());
    EXPECT_EQ(files->getStringFromFile("no/such/file.txt"), "");
    // Starting from 99 shows that a failed read really writes 0 to the size.
    ssize_t size = 99;
    EXPECT_EQ(files->getFileData("no/such/file.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(files->getFileSize("no/such/file.txt"), -1);
    EXPECT_EQ(files->fullPathForFilename("/absolute/passes/through"), "/absolute/passes/through");
    EXPECT_TRUE(files->isAbsolutePath("/x"));
    EXPECT_FALSE(files->isAbsolutePath("x"));

    // Relative names resolve against the resource root.
    std::string root = files->getDefaultResourceRootPath();
    // The root belongs to the shared instance, so the old value is saved first and put back at the
    // end.
    files->setDefaultResourceRootPath(_home);
    ASSERT_TRUE(files->writeStringToFile("hello", _home + "/greeting.txt"));
    EXPECT_EQ(files->fullPathForFilename("greeting.txt"), _home + "/greeting.txt");
    EXPECT_EQ(files->getStringFromFile("greeting.txt"), "hello");
    files->setDefaultResourceRootPath(root);
}

TEST_F(FileUtilsTest, DelegateSwapKeepsAnotherThreadsReadValid)
{
    FrameStepper stepper;
    std::string path = FileUtils::getInstance()->getWritablePath() + "big.bin";
    std::string content(4 << 20, 'q');
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(content, path));

    std::atomic<int> goodReads{0};
    std::atomic<int> badReads{0};
    std::atomic<bool> stop{false};
    // The instance is fetched anew for each read, so a swap can land while a 4 MiB read is still
    // under way on the old one.
    std::thread reader([&] {
        while (!stop.load()) {
            std::string s = FileUtils::getInstance()->getStringFromFile(path);
            (s == content ? goodReads : badReads)++;
        }
    });
    // Swap delegates while the reader runs, stepping frames (which free replaced instances).
    // A loaded machine may give the reader no whole read in the first swaps: keep swapping until it
    // has read through at least once (or a generous time is up).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0; i < 20 || (goodReads.load() == 0 && std::chrono::steady_clock::now() < giveUp); ++i) {
        FileUtils* next = i % 2 ? static_cast<FileUtils*>(new MemoryFileUtils()) : new FileUtils();
        // init() comes before setDelegate() because the reader may pick up the new instance as
        // soon as it is installed.
        next->init();
        FileUtils::setDelegate(next);
        stepper.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The reader is joined before the last step, so no read is running when that step frees
    // replaced instances.
    stop = true;
    reader.join();
    stepper.step();
    EXPECT_GT(goodReads.load(), 0);
    EXPECT_EQ(badReads.load(), 0);

    // The subclass overrides reading and falls back to the disk reads of the base.
    auto* memory = new MemoryFileUtils();
    memory->init();
    FileUtils::setDelegate(memory);
    // getStringFromFile() reaches the override of getDataFromFile(), so replacing that one method
    // changes string reads too.
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("memory.txt"), "from memory");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile(path).size(), content.size());
    // Passing null takes the in-memory delegate out again, so it does not answer for later tests.
    FileUtils::setDelegate(nullptr);
    stepper.step();
}
} // namespace fileutilstest
