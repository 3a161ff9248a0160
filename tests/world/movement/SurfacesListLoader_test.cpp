/*
 * Runs the surfaces loader on XML written by the tests, on a data file and on text in memory, and
 * checks the resulting map from surface name to sounds. The map holds raw pointers that the tests
 * delete themselves. Copies of a map share these pointers, so each loader's surfaces are deleted
 * once, after their last use.
 */
#include "world/movement/SurfaceInfo.h"
#include "world/movement/SurfacesListLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace surfaceslisttest
{
/// Writes a surfaces file of the test's own into the process's temporary folder; answers its path.
std::string fixture(const std::string& name, const std::string& text)
{
    const std::string path = ::testing::TempDir() + name;
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before a loader opens the path. A file left under the same name is replaced.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

void deleteSurfaces(const std::map<std::string, SurfaceInfo*>& surfaces)
{
    for (const auto& entry : surfaces)
        delete entry.second;
}

TEST(SurfacesListLoader, ReadsSurfacesAndTheirSounds)
{
    const std::string path = fixture("surfaces_fixture.xml", R"(<surfaces>
  <note>not a surface</note>
  <surface><name>Grass</name>
    <sounds>
      <sound><typename>PlayerLanding</typename><resource>LAND_GRASS</resource></sound>
      <other><typename>PlayerLanding</typename><resource>IGNORED</resource></other>
      <sound><typename>PlayerFootStepWalk</typename><resource>STEP_GRASS</resource></sound>
      <sound><typename>PlayerLanding</typename><resource>LAND_GRASS_2</resource></sound>
    </sounds>
  </surface>
  <surface><name>Ice</name></surface>
  <surface><name>Grass</name><sounds><sound><typename>PlayerLandingHard</typename><resource>HARD</resource></sound></sounds></surface>
  <surface><name>Stone</name><sounds><sound><typename>PlayerFootStepWalk</typename><resource>STEP_STONE</resource></sound></sounds></surface>
</surfaces>)");
    SurfacesListLoader loader(path);
    loader.load();
    const std::map<std::string, SurfaceInfo*> surfaces = loader.getSurfaces();
    // Four surface elements give three entries, because the second Grass replaces the first.
    ASSERT_EQ(surfaces.size(), 3u);
    EXPECT_TRUE(surfaces.at("Ice")->sounds.empty());
    EXPECT_EQ(surfaces.at("Grass")->getResource("PlayerLandingHard"), "HARD");
    // The replacement is complete, not a merge: the first Grass's landing sounds are gone, and a
    // kind without a sound reads as an empty string.
    EXPECT_EQ(surfaces.at("Grass")->getResource("PlayerLanding"), "");
    EXPECT_EQ(surfaces.at("Stone")->name, "Stone");
    EXPECT_EQ(surfaces.at("Stone")->getResource("PlayerFootStepWalk"), "STEP_STONE");

    const std::string first = fixture("surfaces_first.xml", R"(<s><surface><name>Grass</name><sounds>
      <sound><typename>PlayerLanding</typename><resource>LAND_GRASS</resource></sound>
      <other><typename>PlayerLanding</typename><resource>IGNORED</resource></other>
      <sound><typename>PlayerLanding</typename><resource>LAND_GRASS_2</resource></sound>
    </sounds></surface></s>)");
    SurfacesListLoader duplicates(first);
    duplicates.load();
    // Within one surface the last sound of a kind wins, and elements not named sound are ignored,
    // so one entry remains.
    EXPECT_EQ(duplicates.getSurfaces().at("Grass")->getResource("PlayerLanding"), "LAND_GRASS_2");
    EXPECT_EQ(duplicates.getSurfaces().at("Grass")->sounds.size(), 1u);
    deleteSurfaces(duplicates.getSurfaces());
    deleteSurfaces(surfaces);
}

TEST(SurfacesListLoader, MalformedAndShipped)
{
    SurfacesListLoader broken(fixture("surfaces_broken.xml", "<surfaces><surface><name>A</name>"));
    broken.load();
    // Surface A had been named before the text broke off, but nothing of a malformed file is kept.
    EXPECT_TRUE(broken.getSurfaces().empty());

    // A relative path: the test has to run from the folder that contains level_data.
    SurfacesListLoader shipped("level_data/surfaces.xml");
    shipped.load();
    const std::map<std::string, SurfaceInfo*> surfaces = shipped.getSurfaces();
    // Fatal, because the loop below would pass without checking anything on an empty map.
    ASSERT_FALSE(surfaces.empty());
    for (const auto& entry : surfaces)
    {
        for (const char* kind : {"PlayerLanding", "PlayerLandingHard", "PlayerFootStepWalk"})
            EXPECT_NE(entry.second->getResource(kind), "") << entry.first << " " << kind;
    }
    deleteSurfaces(surfaces);
}

// The in-memory entry is what load runs once it has the file's text.
TEST(SurfacesListLoader, TextInMemoryReadsAsTheFileDoes)
{
    const std::string good = "<s><surface><name>Ice</name><sounds><sound><typename>PlayerLanding</typename>"
                             "<resource>LAND_ICE</resource></sound></sounds></surface></s>";
    // A valid text, one cut off in a closing tag, and an empty one: both ways of loading must
    // agree on failures too.
    for (const std::string& text : {good, std::string("<s><surface><name>Ice</name></s"), std::string()})
    {
        SurfacesListLoader fromFile(fixture("surfaces_in_memory.xml", text));
        fromFile.load();
        // Just a bare name, not the path of the temporary file; the content comes from loadText.
        SurfacesListLoader fromMemory("surfaces_in_memory.xml");
        fromMemory.loadText(text);
        // Equal sizes are required first, since at throws for a name that is missing.
        ASSERT_EQ(fromMemory.getSurfaces().size(), fromFile.getSurfaces().size()) << text;
        for (const auto& entry : fromFile.getSurfaces())
            EXPECT_EQ(fromMemory.getSurfaces().at(entry.first)->sounds, entry.second->sounds) << text;
        deleteSurfaces(fromFile.getSurfaces());
        deleteSurfaces(fromMemory.getSurfaces());
    }
}
} // namespace surfaceslisttest
