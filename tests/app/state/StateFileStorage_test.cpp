/*
 * Checks how groups of objects are written to state files and read back, including what happens
 * when a write is slow, broken off or impossible. A storage asks its objects for records when save
 * is called, and a worker writes them through a temporary file; load waits for that work and hands
 * each object the state under its GUID. Counter is the object saved, and it counts the loads it
 * receives. The write hook, the debug switch and the log are shared by the process, so tests reset
 * the first two and read only the new part of the log where earlier text could mislead.
 */
#include "../AppTestHome.h"

#include "app/archives/DataCipher.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "app/state/IStateble.h"
#include "app/state/ObjectState.h"

#include <json/reader.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace statefilestoragetest
{
// A saved object with one number; physics state optional.
class Counter final : public IStateble
{
public:
    Counter(const std::string& key, bool physics)
        : _key(key)
        , _physics(physics)
    {
    }

    const std::string& getStateKey() override { return _key; }
    ObjectState* save() override
    {
        // Stands for an object that has nothing to store at the moment.
        if (nullSave)
            return nullptr;
        Json::Value state(Json::objectValue);
        state["value"] = value;
        return new ObjectState(state, &_key);
    }
    bool load(ObjectState* record) override
    {
        ++loads;
        const Json::Value state = record->getState();
        // A state that is no object, or has no value member, gives -1. That differs from the
        // initial 0, so a load with nothing in it can be told from no load.
        value = state.isObject() ? state.get("value", -1).asInt() : -1;
        return true;
    }
    bool isStateSaved() override { return true; }
    bool hasPhysicsState() override { return _physics; }
    void loadPhysicsState(Json::Value state) override { physicsLoaded = state; ++physicsLoads; }

    int value = 0;
    int loads = 0;
    int physicsLoads = 0;
    bool nullSave = false;
    // Starts as a string, so a null handed over by a load can be told from a call that never came.
    Json::Value physicsLoaded{"unset"};

private:
    std::string _key;
    bool _physics;
};

// Ignores the parser's result and messages. On broken text the callers notice it by the members
// they then fail to find.
Json::Value parse(const std::string& text)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    return root;
}

class StateFileStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        appTestHome();
        // The debug switch changes the file name, so one left on would send a test to another
        // file.
        GameSettings::getInstance()->setDebugMode(false);
        StateFileStorage::setWriteHookForTests(nullptr);
    }
    void TearDown() override
    {
        GameSettings::getInstance()->setDebugMode(false);
        // Also cleared here, because a test that stops at a failed assertion skips its own reset.
        StateFileStorage::setWriteHookForTests(nullptr);
    }
};

TEST_F(StateFileStorageTest, RoundTripIsEncipheredAndKeepsOrder)
{
    Counter owner("round_trip", false);
    Counter lever("Lever_12", true);
    owner.value = 7;
    lever.value = 3;
    {
        StateFileStorage storage(&owner);
        storage.addObject(&lever);
        storage.save();
    } // the destructor finishes the write

    const std::string path = appTestHome() + "round_trip.cp";
    const std::string raw = readFileBytes(path);
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.find("ObjectStates"), std::string::npos) << "file is not enciphered";
    // The key is applied by XOR, so the same function that enciphers a text also restores it.
    const std::string text = xorWithKey(raw, stateFileCipherKey());
    const Json::Value root = parse(text);
    ASSERT_TRUE(root["ObjectStates"].isArray());
    ASSERT_EQ(root["ObjectStates"].size(), 2u);
    EXPECT_EQ(root["ObjectStates"][0]["GUID"].asString(), "round_trip");
    // The physics member is written only for an object that says it has such a state. The lever
    // does, so its member is there, though null.
    EXPECT_FALSE(root["ObjectStates"][0]["State"].isMember("Box2dJson"));
    EXPECT_EQ(root["ObjectStates"][1]["GUID"].asString(), "Lever_12");
    ASSERT_TRUE(root["ObjectStates"][1]["State"].isMember("Box2dJson"));
    EXPECT_TRUE(root["ObjectStates"][1]["State"]["Box2dJson"].isNull());
    // Members in name order, three-space indentation.
    EXPECT_LT(text.find("\"GUID\""), text.find("\"State\""));
    EXPECT_NE(text.find("\n   \"ObjectStates\""), std::string::npos);

    // Fresh objects under the same keys, so their values can come only from the file.
    Counter owner2("round_trip", false);
    Counter lever2("Lever_12", true);
    StateFileStorage reader(&owner2);
    reader.addObject(&lever2);
    EXPECT_TRUE(reader.load());
    EXPECT_EQ(owner2.value, 7);
    EXPECT_EQ(lever2.value, 3);
    EXPECT_EQ(owner2.physicsLoads, 0);
    // One call even for a null physics state; the owner, which has none, gets no call.
    EXPECT_EQ(lever2.physicsLoads, 1);
    EXPECT_TRUE(lever2.physicsLoaded.isNull());
}

TEST_F(StateFileStorageTest, DebugSwitchWritesPlainSeparateFile)
{
    GameSettings::getInstance()->setDebugMode(true);
    Counter owner("debug_case", false);
    owner.value = 11;
    StateFileStorage storage(&owner);
    EXPECT_EQ(storage.getFilePath(), appTestHome() + "debug_case.cp_debug");
    storage.save();
    storage.waitForWrites();
    const Json::Value root = parse(readFileBytes(appTestHome() + "debug_case.cp_debug"));
    EXPECT_EQ(root["ObjectStates"][0]["State"]["value"].asInt(), 11);

    GameSettings::getInstance()->setDebugMode(false);
    Counter normal("debug_case", false);
    StateFileStorage normalStorage(&normal);
    // The storage made in normal mode looks for debug_case.cp, which this test has not written, so
    // load finds no file and returns false.
    EXPECT_FALSE(normalStorage.load()) << "the debug file must not be read by a normal run";
}

TEST_F(StateFileStorageTest, PlainStorageIsNotEnciphered)
{
    Counter owner("plain_case", false);
    StateFileStorage storage(&owner);
    storage.setExtension(".qlxLog");
    storage.setPlain(true);
    storage.save();
    storage.waitForWrites();
    EXPECT_NE(readFileBytes(appTestHome() + "plain_case.qlxLog").find("ObjectStates"), std::string::npos);
}

// The hook is a plain function that gets just a path, so what the test thread and the writing
// thread share has to live outside it.
std::mutex g_hookLock;
std::condition_variable g_hookChanged;
bool g_hookOpen = false;
std::string g_hookHeldName; // guarded by g_hookLock
// Atomic because it is reset and read without the lock, while the hook increments it on the
// writing thread.
std::atomic<int> g_hookCalls{0};

// Holds the writes of the one state file named `name` until releaseWrites. The hook is seen by
// every storage of the process (the logger's own log file too), and those must never be held:
// a write parked in the hook by one test would otherwise wake, or stay asleep, in the next.
void holdWrites(const std::string& name)
{
    {
        std::lock_guard<std::mutex> guard(g_hookLock);
        g_hookOpen = false;
        g_hookHeldName = name;
    }
    g_hookCalls = 0;
}

void releaseWrites()
{
    std::lock_guard<std::mutex> guard(g_hookLock);
    // Changed under the lock, so a writer between its check and its sleep cannot miss the signal.
    // The flag stays true until the next holdWrites, and later writes pass without stopping.
    g_hookOpen = true;
    g_hookChanged.notify_all();
}

bool blockingHook(const std::string& temporaryPath)
{
    std::unique_lock<std::mutex> guard(g_hookLock);
    if (g_hookHeldName.empty() || temporaryPath.find(g_hookHeldName) == std::string::npos)
        return true;
    ++g_hookCalls;
    // Waiting gives the lock back, so releaseWrites can take it. The condition covers a wake-up
    // without cause and a release that came before the wait.
    g_hookChanged.wait(guard, [] { return g_hookOpen; });
    // True lets the storage go on and put the temporary file in place; crashingHook returns false
    // to stop it before that.
    return true;
}

bool crashingHook(const std::string& temporaryPath)
{
    // Stands for a crash half-way through the write: a truncated temporary, never renamed.
    const std::string bytes = readFileBytes(temporaryPath);
    writeFileBytes(temporaryPath, bytes.substr(0, bytes.size() / 2));
    return false;
}

TEST_F(StateFileStorageTest, HundredSavesNeverWaitForTheDiskAndEndWithTheLast)
{
    Counter owner("burst", false);
    StateFileStorage storage(&owner);
    holdWrites("burst");
    StateFileStorage::setWriteHookForTests(&blockingHook);

    // The worker is held inside a write for the whole burst: a save that waited would hang here.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= 100; ++i)
    {
        owner.value = i;
        storage.save();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::seconds(2));

    // Must come before waitForWrites, which would otherwise wait for a writer that is still held.
    releaseWrites();
    Counter reader("burst", false);
    StateFileStorage readerStorage(&reader);
    // Called on the storage that queued the saves; the reader is a separate object for the same
    // file.
    storage.waitForWrites();
    EXPECT_TRUE(readerStorage.load());
    EXPECT_EQ(reader.value, 100);
    // Only a lower bound: what counts is that the last value lands, not how many of the hundred
    // saves become writes of their own.
    EXPECT_GE(g_hookCalls.load(), 1);
}

TEST_F(StateFileStorageTest, CrashMidWriteKeepsThePreviousSave)
{
    Counter owner("crash_case", false);
    StateFileStorage storage(&owner);
    owner.value = 1;
    storage.save();
    // The first save has to be on disk before the hook changes, or the broken write would have no
    // earlier file to keep.
    storage.waitForWrites();

    StateFileStorage::setWriteHookForTests(&crashingHook);
    owner.value = 2;
    storage.save();
    storage.waitForWrites();
    // Removed after the wait, when the broken write has already gone through it.
    StateFileStorage::setWriteHookForTests(nullptr);

    Counter reader("crash_case", false);
    StateFileStorage readerStorage(&reader);
    EXPECT_TRUE(readerStorage.load());
    EXPECT_EQ(reader.value, 1);
}

TEST_F(StateFileStorageTest, FailedWriteIsLoggedAndOldFileStays)
{
    Counter owner("unwritable", false);
    StateFileStorage storage(&owner);
    owner.value = 5;
    storage.save();
    storage.waitForWrites();
    // A folder in the temporary file's place makes the write fail.
    const std::string temporary = storage.getFilePath() + ".tmp";
    ASSERT_EQ(::mkdir(temporary.c_str(), 0755), 0);
    owner.value = 6;
    storage.save();
    storage.waitForWrites();
    ::rmdir(temporary.c_str());

    // The path belongs to the expected text, so a failure logged for another file does not count.
    EXPECT_NE(Logger::getInstance()->getText().find("write failed, previous file kept: " + storage.getFilePath()),
              std::string::npos);
    Counter reader("unwritable", false);
    StateFileStorage readerStorage(&reader);
    readerStorage.load();
    EXPECT_EQ(reader.value, 5);
}

TEST_F(StateFileStorageTest, LoadAndRemoveWaitForQueuedWrites)
{
    Counter owner("queued", false);
    StateFileStorage storage(&owner);
    holdWrites("queued");
    StateFileStorage::setWriteHookForTests(&blockingHook);
    owner.value = 9;
    storage.save();
    // load blocks the test thread, so another thread has to open the hook. The 50 milliseconds
    // give load time to start waiting first.
    std::thread opener([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        releaseWrites();
    });
    // Changed while the write is still held. The 9 found later shows that save took its copy at
    // the call and not when the file was written.
    owner.value = 0;
    EXPECT_TRUE(storage.load()) << "the queued write must land before the load";
    EXPECT_EQ(owner.value, 9);
    // A thread destroyed without a join ends the program. The check on load above therefore does
    // not stop the test when it fails.
    opener.join();
    StateFileStorage::setWriteHookForTests(nullptr);

    owner.value = 10;
    storage.save();
    // There is no wait after the save, so this must deal with the queued write first; otherwise
    // the write could bring the file back.
    EXPECT_TRUE(storage.removeFile());
    EXPECT_FALSE(storage.fileExists());
    EXPECT_FALSE(storage.removeFile());
    storage.save();
    // Again without a wait: a save just queued must already count as an existing file.
    EXPECT_TRUE(storage.fileExists());
}

TEST_F(StateFileStorageTest, GarbageFileKeepsDefaultsAndIsReplacedByTheNextSave)
{
    Counter owner("garbage", false);
    owner.value = 42;
    StateFileStorage storage(&owner);
    const std::string before = Logger::getInstance()->getText();
    // Three kinds of damage: raw bytes, enciphered text that is not JSON, and valid JSON that was
    // never enciphered and so turns to nonsense when deciphered. The length 11 covers the ten
    // characters and the closing zero byte.
    for (const std::string& bytes : {std::string("\x01\x02garbage\xff", 11), xorWithKey("{ not json", stateFileCipherKey()),
                                     std::string("{\"ObjectStates\":[]}")})
    {
        writeFileBytes(storage.getFilePath(), bytes);
        // True tells that a file was there, not that it could be used. The zero loads below show
        // that no object was touched.
        EXPECT_TRUE(storage.load());
        EXPECT_EQ(owner.value, 42);
        EXPECT_EQ(owner.loads, 0);
    }
    const std::string logged = Logger::getInstance()->getText().substr(before.size());
    EXPECT_NE(logged.find("unreadable state file"), std::string::npos);

    // Saves the 42 that survived the three loads, over the damaged file.
    storage.save();
    owner.value = 0;
    EXPECT_TRUE(storage.load());
    EXPECT_EQ(owner.value, 42);
}

TEST_F(StateFileStorageTest, ReaderRules)
{
    Counter owner("rules", false);
    Counter other("other", true);
    Counter missing("missing", false);
    StateFileStorage storage(&owner);
    storage.addObject(&other);
    storage.addObject(&missing);
    missing.value = 77;
    // Of two entries with one GUID the later decides, so "rules" ends at 2 and not 1. The entry
    // without a GUID, the null and the unknown "nobody" are passed over, and "missing", which has
    // no entry, keeps its 77.
    const std::string text = R"({
        // comments are allowed
        "ObjectStates": [
            {"GUID": "rules", "State": {"value": 1}},
            {"State": {"value": 99}},
            null,
            {"GUID": "rules", "State": {"value": 2}},
            {"GUID": "other"},
            {"GUID": "nobody", "State": {"value": 5}}
        ]})";
    writeFileBytes(storage.getFilePath(), encipherStateText(text, false));
    EXPECT_TRUE(storage.load());
    EXPECT_EQ(owner.value, 2);
    EXPECT_EQ(other.value, -1) << "a GUID without State restores with a null state";
    EXPECT_TRUE(other.physicsLoaded.isNull());
    EXPECT_EQ(missing.value, 77);
    EXPECT_EQ(missing.loads, 0);
}

// The bytes of a file, handed over in memory, restore what the file restores, and a broken text
// names the source it was given.
TEST_F(StateFileStorageTest, StoredBytesInMemoryLoadAsTheFileDoes)
{
    const std::string text = R"({"ObjectStates": [{"GUID": "memory", "State": {"value": 7}},
        {"GUID": "memory_body", "State": {"value": 8, "Box2dJson": {"x": 1}}}]})";
    // The text is enciphered in both passes, so bytes stored that way must be readable with the
    // debug switch on as well.
    for (bool debug : {false, true})
    {
        GameSettings::getInstance()->setDebugMode(debug);
        Counter fromFile("memory", false), fromFileBody("memory_body", true);
        Counter fromMemory("memory", false), fromMemoryBody("memory_body", true);
        StateFileStorage file(&fromFile), memory(&fromMemory);
        file.addObject(&fromFileBody);
        memory.addObject(&fromMemoryBody);
        const std::string stored = encipherStateText(text, false);
        // Written inside the loop because the path depends on the debug switch.
        writeFileBytes(file.getFilePath(), stored);
        ASSERT_TRUE(file.load());
        memory.loadStored(stored, "memory bytes");
        EXPECT_EQ(fromMemory.value, 7) << debug;
        EXPECT_EQ(fromMemoryBody.value, 8) << debug;
        EXPECT_EQ(fromMemoryBody.physicsLoaded, fromFileBody.physicsLoaded) << debug;
        EXPECT_EQ(fromFile.value, fromMemory.value) << debug;
        EXPECT_EQ(fromFileBody.value, fromMemoryBody.value) << debug;
    }
    GameSettings::getInstance()->setDebugMode(false);

    Counter owner("memory", false);
    StateFileStorage storage(&owner);
    const std::string before = Logger::getInstance()->getText();
    // A broken text gives no states and no exception, and the second argument serves as the name
    // in the log.
    EXPECT_TRUE(storage.readStoredStates("{ not json", "memory bytes").empty());
    storage.loadStored(std::string(), "empty bytes");
    EXPECT_EQ(owner.loads, 0);
    const std::string logged = Logger::getInstance()->getText().substr(before.size());
    EXPECT_NE(logged.find("unreadable state file, defaults kept: memory bytes-->"), std::string::npos) << logged;
    EXPECT_NE(logged.find("unreadable state file, defaults kept: empty bytes-->"), std::string::npos) << logged;
}

TEST_F(StateFileStorageTest, NullSaveWritesNothing)
{
    Counter owner("null_save", false);
    owner.nullSave = true;
    StateFileStorage storage(&owner);
    // A marker that no save would produce, so a file emptied or rewritten by the null save would
    // show.
    writeFileBytes(storage.getFilePath(), "existing");
    storage.save();
    storage.waitForWrites();
    EXPECT_EQ(readFileBytes(storage.getFilePath()), "existing");
}

TEST(StateKeys, GuidsAndPaths)
{
    appTestHome();
    EXPECT_EQ(makeGuid("Lever", 12), "Lever_12");
    // A negative number gets no special treatment; it is joined with the underscore like any
    // other.
    EXPECT_EQ(makeGuid("Lever", -1), "Lever_-1");
    EXPECT_EQ(makeStateKey("sta"), "sta");
    EXPECT_EQ(makeStateFilePath("Level_3", ".lv_cp"), appTestHome() + "Level_3.lv_cp");
}
} // namespace statefilestoragetest
