/*
 * Checks the archive format from both ends: archives packed by ResourceFileWriter, or put together
 * by hand from raw bytes, are written to disk and opened with ResourceFileReader. Further tests
 * mount several archives in MultiResourceFileUtils and check which source answers for a name. The
 * last one compares the built archives with the loose resources. The fixture gives each of its
 * tests an own folder, so archive names can repeat between tests.
 */
#include "../AppTestHome.h"

#include "app/archives/DataCipher.h"
#include "app/archives/MultiResourceFileUtils.h"
#include "app/archives/ResourceFileReader.h"
#include "app/archives/ResourceFileWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace resourcearchivestest
{
namespace fs = std::filesystem;

// Copies an entry into a string and frees the malloc-style buffer. The length comes from the index
// entry, so a NUL added behind the data is not part of the result. A null read becomes "<null>",
// which keeps it apart from an empty file.
std::string entryBytes(ResourceFileBase& reader, const std::string& name, bool addNul, size_t* size = nullptr)
{
    unsigned char* bytes = reader.getFileData(name, addNul);
    if (!bytes)
        return "<null>";
    const ResourceEntry* entry = reader.findEntry(name);
    std::string out(reinterpret_cast<const char*>(bytes), entry->size);
    if (size)
        *size = entry->size;
    std::free(bytes);
    return out;
}

// The same seed gives the same bytes, since the standard fixes the output of mt19937. A failing
// comparison can therefore be repeated.
std::string binaryBlob(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string blob(size, '\0');
    for (char& c : blob)
        c = char(random() & 0xFF);
    return blob;
}

// Lowest byte first, whatever the byte order of the host: le32(12) gives 0C 00 00 00.
std::string le32(uint32_t v)
{
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((v >> (8 * i)) & 0xFF);
    return out;
}

class ResourceArchivesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = appTestHome() + "archives_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        // Clears what an earlier run may have left, as the folder name depends only on the test
        // name.
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }

    // Returns the full path, ready for a reader's constructor. A second call with the same name
    // replaces the file.
    std::string writeArchive(const std::string& name, const std::string& bytes)
    {
        writeFileBytes(_folder + name, bytes);
        return _folder + name;
    }

    std::string _folder;
};

TEST_F(ResourceArchivesTest, PackedFolderReadsBackByteForByte)
{
    const std::string source = _folder + "resources/";
    const std::map<std::string, std::string> files = {
        {"textures/rock.png", binaryBlob(5000, 1)},
        {"textures/empty.png", ""},
        {"sounds/sounds.xml", "<sounds><sound><name>A</name><file>event:/A</file></sound></sounds>"},
        {"level_data/level1.json", "{\"a\": 1}\n"},
        {"world/animations/hero.atlas", "hero.png\nsize: 64,64\n"},
        {"world/animations/hero.skel.atlas", std::string("page\0with nul", 13)},
        {"dialogs/en/TEXTS.XML", "<upper/>"},
        {"common/noextension", binaryBlob(33, 2)},
    };
    for (const auto& file : files)
    {
        fs::create_directories(fs::path(source + file.first).parent_path());
        writeFileBytes(source + file.first, file.second);
    }
    ResourceFileWriter writer;
    // The root and the folder below it are passed apart because entry names are relative to the
    // root, as in "textures/rock.png".
    for (const char* top : {"textures", "sounds", "level_data", "world", "dialogs", "common"})
        ASSERT_TRUE(writer.addPath(source, top));
    // A missing folder is reported but does not spoil the writer: the write below must still
    // succeed.
    EXPECT_FALSE(writer.addPath(source, "missing"));
    ASSERT_TRUE(writer.write(_folder + "all.pak"));

    const std::string raw = readFileBytes(_folder + "all.pak");
    EXPECT_EQ(raw.find("<sounds>"), std::string::npos) << "xml must be stored enciphered";
    EXPECT_NE(raw.find("<upper/>"), std::string::npos) << "upper-case .XML is not in the list";

    ResourceFileReader reader(_folder + "all.pak");
    ASSERT_TRUE(reader.open());
    // The empty texture counts too, so a file of zero bytes needs its own index entry.
    EXPECT_EQ(reader.getEntries().size(), files.size());
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.first);
        ASSERT_NE(reader.findEntry(file.first), nullptr);
        EXPECT_EQ(entryBytes(reader, file.first, false), file.second);
        EXPECT_EQ(entryBytes(reader, file.first, true), file.second);
    }
    // Enciphered kinds come back NUL-terminated even when not asked.
    for (const char* name : {"sounds/sounds.xml", "level_data/level1.json", "world/animations/hero.atlas"})
    {
        unsigned char* bytes = reader.getFileData(name, false);
        ASSERT_NE(bytes, nullptr);
        // Index size is one past the last data byte, so the buffer has to be at least one byte
        // longer than the entry.
        EXPECT_EQ(bytes[reader.findEntry(name)->size], 0) << name;
        std::free(bytes);
    }
    // The stored bytes themselves are the cipher of the file with the archive key.
    std::ifstream stream(_folder + "all.pak", std::ios::binary);
    // Unlike getFileData(), readEntry() is expected to hand out the bytes as they are stored. The
    // cipher keeps the length, so the plain file's size is right for the stored copy as well.
    unsigned char* stored = reader.readEntry(stream, "sounds/sounds.xml", false);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored), files.at("sounds/sounds.xml").size()),
              xorWithKey(files.at("sounds/sounds.xml"), archiveCipherKey()));
    std::free(stored);

    // The last extension decides, its case matters, and a bare "atlas" without a dot does not
    // count as one.
    EXPECT_TRUE(ResourceFileBase::isEncipheredName("a.b.atlas"));
    EXPECT_FALSE(ResourceFileBase::isEncipheredName("a.XML"));
    EXPECT_FALSE(ResourceFileBase::isEncipheredName("atlas"));
    EXPECT_TRUE(ResourceFileBase::isEncipheredName("x.ExportJson"));
}

TEST_F(ResourceArchivesTest, BadHeadersAreRefused)
{
    ResourceFileWriter writer;
    writer.addFile("a.png", "abc");
    const std::string good = writer.build();
    std::string bigEndian = good;
    // Everything behind the first four bytes stays valid, so the magic alone must cause the
    // refusal.
    bigEndian.replace(0, 4, std::string("\x4A\xA4\xE1\x10", 4));

    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // The header is three 32-bit values: magic, index size and entry count, 12 bytes together. The
    // index size includes the header, so 4 is too small, and 100000 reaches far beyond the 17
    // bytes of that file.
    const Case cases[] = {
        {"big-endian magic", bigEndian},
        {"empty file", ""},
        {"shorter than a header", good.substr(0, 7)},
        {"index size below the header", le32(kResourceArchiveMagic) + le32(4) + le32(1) + "a.png"},
        {"index size beyond the file", le32(kResourceArchiveMagic) + le32(100000) + le32(1) + "a.png"},
        {"text file", "hello, this is not an archive at all"},
    };
    for (const Case& c : cases)
    {
        ResourceFileReader reader(writeArchive("bad.pak", c.bytes));
        EXPECT_FALSE(reader.open()) << c.what;
        // A refused archive must not leave half-read entries behind.
        EXPECT_TRUE(reader.getEntries().empty()) << c.what;
    }
    ResourceFileReader missing(_folder + "nothing-here.pak");
    EXPECT_FALSE(missing.open());
}

TEST_F(ResourceArchivesTest, DamagedIndexesGiveWhatFits)
{
    // No entries.
    ResourceFileReader empty(writeArchive("empty.pak", le32(kResourceArchiveMagic) + le32(12) + le32(0)));
    EXPECT_TRUE(empty.open());
    EXPECT_TRUE(empty.getEntries().empty());
    // Entries counted but no room for them in the index.
    ResourceFileReader roomless(writeArchive("roomless.pak", le32(kResourceArchiveMagic) + le32(12) + le32(3) + "a.png"));
    EXPECT_TRUE(roomless.open());
    EXPECT_TRUE(roomless.getEntries().empty());

    // A count larger than the entries in the block, and a last entry cut short.
    const std::string block = std::string("one.png\0", 8) + le32(2) + le32(0) + std::string("two.png\0", 8) + le32(1);
    const std::string header = le32(kResourceArchiveMagic) + le32(uint32_t(12 + block.size())) + le32(50);
    ResourceFileReader overcounted(writeArchive("count.pak", header + block + "xyz"));
    ASSERT_TRUE(overcounted.open());
    ASSERT_EQ(overcounted.getEntries().size(), 1u);
    // Offsets count from the start of the file, so size 2 at offset 0 gives the first two header
    // bytes.
    EXPECT_EQ(entryBytes(overcounted, "one.png", false), header.substr(0, 2));

    // An entry whose range lies beyond the file reads as null; its neighbour still reads.
    ResourceFileWriter writer;
    writer.addFile("first.png", "0123456789");
    writer.addFile("second.png", binaryBlob(4096, 3));
    const std::string whole = writer.build();
    // The cut takes 100 bytes off the data of second.png. The index and first.png stay whole, so
    // the archive still opens and the damage shows when that entry is read.
    ResourceFileReader truncated(writeArchive("cut.pak", whole.substr(0, whole.size() - 100)));
    ASSERT_TRUE(truncated.open());
    EXPECT_EQ(entryBytes(truncated, "first.png", false), "0123456789");
    EXPECT_EQ(truncated.getFileData("second.png", false), nullptr);
    EXPECT_EQ(truncated.getFileData("absent.png", false), nullptr);
}

// Makes no claim about the results: the test passes if 300 damaged files can be opened and read
// without a crash.
TEST_F(ResourceArchivesTest, GarbageNeverCrashes)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round)
    {
        std::string bytes = binaryBlob(random() % 200, random());
        // Even rounds get a valid magic, an index size from 12 to 211 and a count from 0 to 19,
        // which takes them past the first check and into the index parsing. Odd rounds stay random
        // from the first byte.
        if (round % 2 == 0)
            bytes = le32(kResourceArchiveMagic) + le32(12 + random() % 200) + le32(random() % 20) + bytes;
        ResourceFileReader reader(writeArchive("garbage.pak", bytes));
        if (!reader.open())
            continue;
        for (const auto& entry : reader.getEntries())
        {
            unsigned char* data = reader.getFileData(entry.first, true);
            // The read may have given null, which std::free() accepts.
            std::free(data);
        }
    }
}

TEST(ResourceArchivePath, IsTheExecutableFolder)
{
    const std::string levels = resourceArchivePath("levels.pak");
    const std::string logo = resourceArchivePath("logo.pak");
    ASSERT_GT(levels.size(), std::strlen("levels.pak"));
    // The name has 10 characters, 11 with the slash before it. Cutting 10 from this path and 8
    // from the logo path leaves the folder with its slash, which must be the same for both.
    EXPECT_EQ(levels.substr(levels.size() - 11), "/levels.pak");
    EXPECT_EQ(levels.substr(0, levels.size() - 10), logo.substr(0, logo.size() - 8));
    EXPECT_EQ(levels.find('\\'), std::string::npos);
    // On Linux /proc/self/exe links to the running program, which gives the folder independently
    // of the tested function.
    EXPECT_EQ(levels.substr(0, levels.size() - 10), fs::canonical("/proc/self/exe").parent_path().string() + "/");
}

TEST_F(ResourceArchivesTest, FileUtilsAnswersFromTheFirstArchiveThenDisk)
{
    ResourceFileWriter first;
    first.addFile("shared/same.json", "{\"from\": \"first\"}");
    first.addFile("only/first.png", std::string("\x89PNG\0\x01", 6));
    ResourceFileWriter second;
    second.addFile("shared/same.json", "{\"from\": \"second\"}");
    second.addFile("only/second.xml", "<second/>");
    ASSERT_TRUE(first.write(_folder + "first.pak"));
    ASSERT_TRUE(second.write(_folder + "second.pak"));
    writeFileBytes(_folder + "loose.txt", "from disk");

    MultiResourceFileUtils files;
    EXPECT_TRUE(files.mountArchive(_folder + "first.pak"));
    EXPECT_TRUE(files.mountArchive(_folder + "second.pak"));
    EXPECT_FALSE(files.mountArchive(_folder + "missing.pak"));
    // The failed mount must not add a reader.
    EXPECT_EQ(files.getReaderCount(), 2u);

    // Both archives hold this name; the one mounted first wins.
    EXPECT_EQ(files.getStringFromFile("shared/same.json"), "{\"from\": \"first\"}");
    EXPECT_EQ(files.getStringFromFile("only/second.xml"), "<second/>");
    const engine::Data png = files.getDataFromFile("only/first.png");
    ASSERT_EQ(png.getSize(), 6);
    // The NUL in the middle shows that the length is carried along rather than found by a string
    // search.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(png.getBytes()), 6), std::string("\x89PNG\0\x01", 6));
    ssize_t size = 0;
    unsigned char* raw = files.getFileData("only/second.xml", "rb", &size);
    ASSERT_NE(raw, nullptr);
    // "<second/>" has 9 characters; a terminating NUL is not counted.
    EXPECT_EQ(size, 9);
    std::free(raw);

    EXPECT_TRUE(files.isFileExist("only/first.png"));
    // A name found in an archive is its own full path, while a relative name on disk is resolved.
    EXPECT_EQ(files.fullPathForFilename("only/first.png"), "only/first.png");
    EXPECT_EQ(files.getFileSize("only/first.png"), 6);

    // Backslashes are not folded into slashes.
    EXPECT_EQ(files.findReader("only\\first.png"), nullptr);
    EXPECT_FALSE(files.isFileExist("only\\first.png"));

    // A name no archive holds is read from disk.
    const std::string loose = _folder + "loose.txt";
    EXPECT_EQ(files.findReader(loose), nullptr);
    EXPECT_TRUE(files.isFileExist(loose));
    EXPECT_EQ(files.getStringFromFile(loose), "from disk");
    EXPECT_EQ(files.fullPathForFilename(loose), loose);
    // Relative names resolve against the resource root like the engine's own file access.
    EXPECT_NE(files.getStringFromFile("version/version.xml"), "");
    EXPECT_EQ(files.fullPathForFilename("version/version.xml"),
              engine::FileUtils::getInstance()->fullPathForFilename("version/version.xml"));
}

TEST(BuiltArchives, HoldTheLooseResourcesByteForByte)
{
    // The build packs resources/ beside the executables; skipped when the content target has not run.
    const std::string sounds = resourceArchivePath("sounds.pak");
    // Only sounds.pak decides about skipping. Once it exists, all seven archives below must mount.
    if (!fs::exists(sounds))
        GTEST_SKIP() << "no packed archives beside " << sounds;

    MultiResourceFileUtils files;
    for (const char* name : {"logo.pak", "textures.pak", "levels.pak", "dialogs.pak", "sounds.pak", "common.pak", "video.pak"})
        EXPECT_TRUE(files.mountArchive(resourceArchivePath(name))) << name;
    for (const char* name : {"sounds/sounds.xml", "sounds/soundsLogo.xml", "level_data/surfaces.xml", "version/version.xml"})
    {
        // Without this check a name absent from the archives would be read from disk, and the
        // loose file would be compared with itself.
        ASSERT_NE(files.findReader(name), nullptr) << name;
        const engine::Data data = files.getDataFromFile(name);
        const std::string loose = engine::FileUtils::getInstance()->getStringFromFile(name);
        ASSERT_FALSE(loose.empty()) << name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getBytes()), size_t(data.getSize())), loose) << name;
    }
}
} // namespace resourcearchivestest
