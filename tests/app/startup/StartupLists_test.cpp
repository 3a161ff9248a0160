/*
 * Checks the two lists read at start-up, the sound ids and the version, on small XML files written
 * into the test home and on the shipped ones. Broken or missing input must give empty results,
 * with the sound loader logging one line per failure. The last test runs the file and the
 * in-memory entry points on the same texts and compares their rows, version and log output.
 */
#include "../AppTestHome.h"

#include "app/services/Logger.h"
#include "app/startup/SoundsListLoader.h"
#include "app/startup/VersionInfo.h"

#include <gtest/gtest.h>

namespace
{
// Writes the text under the test home and returns the full path. Using a name again replaces the
// file, which the tests for damaged lists rely on.
std::string fixture(const std::string& name, const std::string& text)
{
    const std::string path = appTestHome() + name;
    writeFileBytes(path, text);
    return path;
}

// Goes on one character after each hit, so overlapping hits would count too. "-->" cannot overlap
// itself, so here the result is the number of logged messages.
size_t countOf(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}
} // namespace

// The intro row stands before the first sound element and is skipped. After that the element's
// name no longer matters, so the effect row counts.
TEST(SoundsListLoader, ReadsRowsFromTheFirstSoundOn)
{
    const std::string path = fixture("sounds_fixture.xml", R"(<?xml version="1.0"?>
<anything>
  <intro><name>SKIPPED</name><file>event:/skipped</file></intro>
  <sound><name>JUMP</name><file>event:/Player/Jump</file></sound>
  <effect><name>DOOR</name><file>event:/Objects/Door</file></effect>
  <sound><name>JUMP</name><file>event:/Player/JumpLater</file></sound>
  <sound><name> SPACED </name><file>event:/x</file></sound>
</anything>)");
    SoundsListLoader loader(path);
    loader.load();
    // The later JUMP row replaces the earlier one, and the spaces around SPACED stay part of the
    // id.
    const std::map<std::string, std::string> expected = {
        {"JUMP", "event:/Player/JumpLater"}, {"DOOR", "event:/Objects/Door"}, {" SPACED ", "event:/x"}};
    EXPECT_EQ(loader.getSounds(), expected);
}

TEST(SoundsListLoader, MalformedOrMissingGivesAnEmptyListAndOneLogLine)
{
    const std::string path = fixture("sounds_broken.xml", "<s><sound><name>A</name><file>B</file></sound></s>");
    SoundsListLoader loader(path);
    loader.load();
    // Shows that the loader held a row before the damage, otherwise the empty list after the
    // second load would prove nothing.
    ASSERT_EQ(loader.getSounds().size(), 1u);

    // The same list read again after it was damaged: the old rows are gone too.
    fixture("sounds_broken.xml", "<s><sound><name>A</name></s");
    // Taken after the good load, so the log from here on covers only the two failing loads, which
    // must give one line each.
    const size_t before = Logger::getInstance()->getText().size();
    loader.load();
    EXPECT_TRUE(loader.getSounds().empty());
    SoundsListLoader missing(appTestHome() + "no_such_list.xml");
    missing.load();
    EXPECT_TRUE(missing.getSounds().empty());
    const std::string logged = Logger::getInstance()->getText().substr(before);
    EXPECT_EQ(countOf(logged, "-->"), 2u) << logged;
    EXPECT_NE(logged.find("sounds_broken.xml"), std::string::npos);
}

TEST(SoundsListLoader, ShippedListsRead)
{
    // These paths are relative and not under the test home, so the test reads the lists that ship
    // with the game.
    for (const char* name : {"sounds/soundsLogo.xml", "sounds/sounds.xml"})
    {
        SoundsListLoader loader(name);
        loader.load();
        EXPECT_FALSE(loader.getSounds().empty()) << name;
    }
}

TEST(VersionInfo, NumbersAndMessage)
{
    VersionInfo withMessage{fixture("version_message.xml",
                                    "<v><version><major>2</major><minor>10</minor><revision>3</revision>"
                                    "<build>77</build><message>beta</message></version></v>"),
                            ""};
    readVersion(withMessage);
    // Major, minor and revision are joined with dots and the message follows after a space. The
    // build number 77 does not appear.
    EXPECT_EQ(withMessage.version, "2.10.3 beta");

    VersionInfo plain{fixture("version_plain.xml",
                              "<v><version><major>1</major><minor>0</minor><revision>5</revision><build>9</build>"
                              "</version></v>"),
                      ""};
    readVersion(plain);
    // Without a message there is no trailing space either.
    EXPECT_EQ(plain.version, "1.0.5");

    // The text ends with its elements still open. The numbers already present must not leak out as
    // a partial version.
    VersionInfo broken{fixture("version_broken.xml", "<v><version><major>1</major>"), ""};
    readVersion(broken);
    EXPECT_EQ(broken.version, "");

    VersionInfo shipped{"version/version.xml", ""};
    readVersion(shipped);
    // Tied to the shipped file: changing the version there means changing this line too.
    EXPECT_EQ(shipped.version, "1.0.0");
}

// The in-memory entries are what the file entries run once they have the text: the same rows and
// the same log lines (naming the file) for a good, a broken and an empty text.
TEST(StartupLists, TextInMemoryReadsAsTheFileDoes)
{
    // Holds a sound row and a version side by side, so the same text can feed both readers.
    const std::string kGood = "<l><sound><name>A</name><file>event:/a</file></sound><version><major>3</major>"
                              "<minor>1</minor><revision>4</revision><message>rc</message></version></l>";
    const std::string kTexts[] = {kGood, "<l><sound><name>A</name></l", ""};
    for (const std::string& text : kTexts)
    {
        const std::string path = fixture("list_in_memory.xml", text);
        Logger* log = Logger::getInstance();
        // The log length is taken again before each half, so the two stretches of log can be
        // compared as plain text.
        size_t before = log->getText().size();
        SoundsListLoader fromFile(path);
        fromFile.load();
        VersionInfo versionFromFile{path, ""};
        readVersion(versionFromFile);
        const std::string fileLog = log->getText().substr(before);

        before = log->getText().size();
        SoundsListLoader fromMemory(path);
        fromMemory.loadText(text);
        // The path is passed although the text comes from memory, because the log lines name the
        // file and must match those of the first half.
        VersionInfo versionFromMemory{path, ""};
        readVersionText(versionFromMemory, text);
        // Compares the whole stretch of log, so the number, order and wording of the lines must
        // agree, not just whether something was logged.
        EXPECT_EQ(log->getText().substr(before), fileLog) << text;
        EXPECT_EQ(fromMemory.getSounds(), fromFile.getSounds()) << text;
        EXPECT_EQ(versionFromMemory.version, versionFromFile.version) << text;
    }
    VersionInfo version{"any.xml", ""};
    // The file name plays no part in the result: 3.1.4 and "rc" come from the text alone.
    readVersionText(version, kGood);
    EXPECT_EQ(version.version, "3.1.4 rc");
}
