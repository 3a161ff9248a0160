/*
 * Checks that the text the logger keeps in memory also reaches its file, with the messages in
 * order and uncut, even when four threads log at once. Both tests set up the test home first, log
 * through the shared instance, then read the file back as JSON and compare it with what was
 * logged.
 */
#include "../AppTestHome.h"

#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"

#include <json/reader.h>

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Returns the saved text, or an empty string unless the file holds exactly one state and that
// state has the GUID "log".
std::string savedMessages()
{
    // Writes finish in the background, so reading before this could see an older file.
    Logger::getInstance()->getStorage()->waitForWrites();
    const std::string text = readFileBytes(appTestHome() + "log.qlxLog");
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    const Json::Value& list = root["ObjectStates"];
    if (!list.isArray() || list.size() != 1 || list[0]["GUID"].asString() != "log")
        return std::string();
    return list[0]["State"]["Messages"].asString();
}
} // namespace

TEST(Logger, WritesItsTextPlainAfterEveryMessage)
{
    appTestHome();
    GameSettings::getInstance()->setDebugMode(false);
    Logger* logger = Logger::getInstance();
    logger->log("App start - loadResources");
    logger->log("same");
    logger->log("same");
    logger->log("");
    const std::string messages = savedMessages();
    EXPECT_EQ(messages.rfind("Log:", 0), 0u);
    // Equal messages are not merged, and an empty one still adds its separator, hence the two
    // "-->" in a row at the end.
    EXPECT_NE(messages.find("App start - loadResources-->same-->same-->-->"), std::string::npos);
    EXPECT_EQ(messages, logger->getText());
}

TEST(Logger, FourThreadsKeepEveryMessageWholeAndInOrder)
{
    appTestHome();
    GameSettings::getInstance()->setDebugMode(false);
    Logger* logger = Logger::getInstance();
    // Earlier tests may have logged already. This length in memory is later used as an offset into
    // the saved text, which holds the same characters.
    const size_t before = logger->getText().size();

    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([logger, t] {
            for (int i = 0; i < 1000; ++i)
                logger->log("worker" + std::to_string(t) + "#" + std::to_string(i) + ";");
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const std::string messages = savedMessages();
    ASSERT_GT(messages.size(), before);
    const std::string added = messages.substr(before);
    int whole = 0;
    // The number each thread's next message must carry. Threads may mix freely, but each must
    // count up from 0 without gaps.
    int next[4] = {0, 0, 0, 0};
    size_t position = 0;
    while (position < added.size())
    {
        const size_t end = added.find("-->", position);
        ASSERT_NE(end, std::string::npos);
        const std::string message = added.substr(position, end - position);
        position = end + 3;
        int t = -1, i = -1;
        char tail = 0;
        // "worker2#17;" gives t = 2, i = 17 and tail ';'. A message cut short or run into another
        // fails here or at the check of the tail.
        ASSERT_EQ(std::sscanf(message.c_str(), "worker%d#%d%c", &t, &i, &tail), 3) << message;
        ASSERT_EQ(tail, ';');
        ASSERT_TRUE(t >= 0 && t < 4);
        EXPECT_EQ(i, next[t]) << "thread " << t << " out of order";
        next[t] = i + 1;
        ++whole;
    }
    EXPECT_EQ(whole, 4000);
}
