/*
 * Checks how a radial sound place is edited: its values become JSON, are applied to a live place,
 * or are handed to an export script as separate arguments. PlaceFixture supplies a place with a
 * body and properties, and ExportFolder switches the process into a temporary folder where a small
 * Python script records the arguments it was given. The export finds its script by a path relative
 * to the working directory, so that folder must be set up before the export is called. The edit
 * view is tested on values alone, without a live place.
 */
#include "app/helpers/GeometryHelpers.h"
#include "support/TestTempFolder.h"
#include "app/services/Logger.h"
#include "debug/editor/soundplaces/RadialSoundPlaceEditView.h"
#include "debug/editor/soundplaces/RadialSoundPlaceEditing.h"
#include "debug/editor/soundplaces/RadialSoundPlaceExport.h"
#include "debug/editor/soundplaces/RadialSoundPlaceValues.h"
#include "debug/editor/soundplaces/SoundCommandValues.h"
#include "media/soundplaces/RadialSoundPlace.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
// The commands keep the order of the given names, which later checks by index rely on. The caller
// owns the result.
std::unique_ptr<RadialSoundPlaceValues> valuesWith(bool active, float radius, std::vector<std::string> sounds)
{
    auto values = std::make_unique<RadialSoundPlaceValues>();
    values->active = active;
    values->radius = radius;
    for (const std::string& sound : sounds)
        values->commands.push_back(std::make_unique<SoundCommandValues>(sound));
    return values;
}

// A place with a main body at a point and its own property record.
struct PlaceFixture
{
    // Members are destroyed in reverse order, so the place goes before the properties and the
    // world it was given pointers into. Keep it declared last.
    b2World world{b2Vec2(0.0f, 0.0f)};
    WorldObjectProperties properties;
    RadialSoundPlace place;

    PlaceFixture(const std::string& name, int baseObjectId, const b2Vec2& position)
        : properties(name, "RadialSoundPlace", "MainBody", "{}", 0, baseObjectId, "")
    {
        b2BodyDef def;
        def.position = position;
        b2Body* body = world.CreateBody(&def);
        place.setMainProperties(&properties);
        place.addBody(body, new BodyProperties(name, "RadialSoundPlace", "MainBody", "{}", 0, baseObjectId, false,
                                               false, "", "", "", ""));
        // Runs last, once the place has its properties and its body.
        place.init();
    }
};

// Runs the export from a folder of its own, where a stand-in script may record its arguments.
struct ExportFolder
{
    std::string folder;
    std::string previous;

    explicit ExportFolder(bool withScript)
    {
        folder = makeTestTempFolder("quillmoor-export");
        char cwd[4096];
        // Remembered because the working directory belongs to the whole process; without the way
        // back, later tests would run in the temporary folder.
        previous = getcwd(cwd, sizeof(cwd)) != nullptr ? cwd : "/";
        if (withScript)
        {
            mkdir((folder + "/edit").c_str(), 0700);
            mkdir((folder + "/edit/scripts").c_str(), 0700);
            // The stream closes at the end of this block, so the script is complete on disk before
            // an export can start it. It writes to a temporary name and renames the result, so a
            // reader that finds arguments.json finds it whole. It records the arguments after its
            // own path.
            std::ofstream script(folder + "/edit/scripts/RadialSoundPlace.py");
            script << "import json, sys\n"
                      "open(sys.argv[0] + '.tmp', 'w').write(json.dumps(sys.argv[1:]))\n"
                      "import os\nos.rename(sys.argv[0] + '.tmp', 'arguments.json')\n";
        }
        EXPECT_EQ(chdir(folder.c_str()), 0);
    }
    ~ExportFolder() { EXPECT_EQ(chdir(previous.c_str()), 0); }

    /// The recorded arguments, waiting up to thirty seconds for the script (a loaded machine
    /// can take seconds to start python).
    Json::Value recorded() const
    {
        const std::string path = folder + "/arguments.json";
        // 600 tries with 50 milliseconds between them make the thirty seconds. The script runs in
        // a process of its own, so its result can only be polled for.
        for (int i = 0; i < 600; ++i)
        {
            std::ifstream file(path);
            if (file)
            {
                Json::Value value;
                std::stringstream text;
                text << file.rdbuf();
                Json::Reader().parse(text.str(), value);
                return value;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // A null value is not an array, so the caller's check fails with its own message instead
        // of comparing nothing.
        return Json::Value();
    }
};
} // namespace

TEST(RadialSoundPlaceEditor, JsonLeavesOutTheDefaults)
{
    // An active place of radius 0 is the default and neither field is written, but the command
    // list is there even when empty.
    EXPECT_EQ(radialSoundPlaceValuesToJson(*valuesWith(true, 0.0f, {})), "{\n   \"Commands\" : []\n}\n");

    Json::Value parsed;
    ASSERT_TRUE(Json::Reader().parse(radialSoundPlaceValuesToJson(*valuesWith(false, 2.5f, {"WIND", "OWL"})), parsed));
    EXPECT_FALSE(parsed["Active"].asBool());
    EXPECT_EQ(parsed["Radius"].asFloat(), 2.5f);
    ASSERT_EQ(parsed["Commands"].size(), 2u);
    EXPECT_EQ(parsed["Commands"][1]["Type"].asString(), "Sound");
    EXPECT_EQ(parsed["Commands"][1]["Resource"].asString(), "OWL");
}

TEST(RadialSoundPlaceEditor, LevelFilesAndNumbersOfTheExport)
{
    // Level ids count from 0 and file names from 1, so id 6 is lvl7.rube. Ids below 0 or above 6
    // have no file and give an empty name.
    EXPECT_EQ(levelRubeFile(0), "lvl1.rube");
    EXPECT_EQ(levelRubeFile(6), "lvl7.rube");
    for (int id : {-1, 7, 25})
        EXPECT_EQ(levelRubeFile(id), "") << id;
    EXPECT_EQ(exportNumber(12.5f), "12.5");
    EXPECT_EQ(exportNumber(-3.0f), "-3");
    // Numbers take the short general form with six significant digits: 1500000 needs seven, so it
    // turns to the exponent form.
    EXPECT_EQ(exportNumber(1.5e6f), "1.5e+06");

    const std::vector<std::string> arguments =
        radialSoundPlaceExportArguments("lvl3.rube", 7, "Wind place", 12.5f, -3.0f, "{}");
    // The script path comes first and the JSON last, in Base64, which keeps its quotes and line
    // breaks out of the argument.
    const std::vector<std::string> expected = {"edit/scripts/RadialSoundPlace.py", "lvl3.rube", "7",
                                               "RadialSoundPlace", "Wind place", "12.5", "-3", encodeBase64("{}")};
    EXPECT_EQ(arguments, expected);
}

TEST(RadialSoundPlaceEditor, ExportHandsTheScriptOneArgumentPerPieceWithoutAShell)
{
    // A name a shell would split and run: here it stays one harmless argument.
    const std::string name = "Wind place; touch injected";
    PlaceFixture fixture(name, 7, b2Vec2(12.5f, -3.0f));
    ExportFolder folder(true);
    auto values = valuesWith(true, 0.0f, {});
    // Level id 2 must arrive as lvl3.rube.
    ASSERT_TRUE(exportRadialSoundPlace(&fixture.place, *values, 2));
    const Json::Value recorded = folder.recorded();
    ASSERT_TRUE(recorded.isArray()) << "the stand-in script did not run";
    // The script path is absent here because the script records only what follows it.
    const std::vector<std::string> expected = {"lvl3.rube", "7", "RadialSoundPlace", name, "12.5", "-3",
                                               encodeBase64(radialSoundPlaceValuesToJson(*values))};
    ASSERT_EQ(recorded.size(), expected.size());
    for (Json::ArrayIndex i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(recorded[i].asString(), expected[i]) << i;
    // A shell would have run the part after the semicolon and left this file in the working
    // directory. It is looked for only after the arguments arrived, when the command has run.
    EXPECT_NE(access((folder.folder + "/injected").c_str(), F_OK), 0);
}

TEST(RadialSoundPlaceEditor, ExportIsRefusedOutsideLevelsOneToSevenAndWithoutTheScript)
{
    PlaceFixture fixture("place", 1, b2Vec2(0.0f, 0.0f));
    auto values = valuesWith(true, 0.0f, {});
    {
        // The inner block restores the old working directory before the second folder is entered.
        ExportFolder folder(true);
        EXPECT_FALSE(exportRadialSoundPlace(&fixture.place, *values, 25));
        EXPECT_NE(Logger::getInstance()->getText().find("level 25 has no scene source file"), std::string::npos);
        // The script runs alongside the test, so one started by mistake needs a moment before its
        // file could appear.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_NE(access((folder.folder + "/arguments.json").c_str(), F_OK), 0) << "nothing was started";
    }
    ExportFolder empty(false);
    // Level id 0 has a scene file, so only the missing script can refuse this export.
    EXPECT_FALSE(exportRadialSoundPlace(&fixture.place, *values, 0));
    EXPECT_NE(Logger::getInstance()->getText().find("edit/scripts/RadialSoundPlace.py is missing"), std::string::npos);
}

TEST(RadialSoundPlaceEditor, SaveChangesTheLivePlaceAndItsPropertyText)
{
    PlaceFixture fixture("place", 1, b2Vec2(0.0f, 0.0f));
    ASSERT_TRUE(applyRadialSoundPlaceValues(&fixture.place, *valuesWith(false, 2.0f, {})));
    EXPECT_FALSE(fixture.place.isActive());
    // The live radius is 20 times the edited one: 2 becomes 40, and reading the place below gives
    // 2 again.
    EXPECT_FLOAT_EQ(fixture.place.getRadius(), 2.0f * 20.0f);
    EXPECT_NE(fixture.properties.getCustomProperty().find("\"Active\" : false"), std::string::npos);
    const std::unique_ptr<RadialSoundPlaceValues> read = readRadialSoundPlaceValues(&fixture.place);
    EXPECT_FALSE(read->active);
    EXPECT_FLOAT_EQ(read->radius, 2.0f);
}

TEST(RadialSoundPlaceEditor, AddingSavingCancellingAndDeletingSounds)
{
    RadialSoundPlaceEditView empty(valuesWith(true, 0.0f, {}), {});
    EXPECT_FALSE(empty.addSound()) << "no sound to add from an empty list";
    EXPECT_EQ(empty.getPending(), nullptr);

    RadialSoundPlaceEditView view(valuesWith(true, 0.0f, {"OWL", "GONE"}), {"CRICKETS", "OWL", "WIND"});
    // These pointers stay valid while the list grows, since it holds owning pointers and moves
    // those, not the commands. After the deletion below, owl is no longer used.
    SoundPlaceCommandValues* owl = view.values().commands[0].get();
    SoundPlaceCommandValues* gone = view.values().commands[1].get();
    EXPECT_EQ(view.selectedSound(owl), 1);
    EXPECT_EQ(view.selectedSound(gone), 0) << "an id not in the list shows the first";

    ASSERT_TRUE(view.addSound());
    EXPECT_FALSE(view.addSound()) << "one pending at a time";
    // A new sound starts on the first name of the list and stays apart from the commands until it
    // is saved, so cancelling leaves the two there were.
    EXPECT_EQ(view.getPending()->sound, "CRICKETS");
    view.cancelPending();
    EXPECT_EQ(view.values().commands.size(), 2u);

    view.addSound();
    // Index 2 of the available sounds is WIND.
    view.chooseSound(view.getPending(), 2);
    view.savePending();
    ASSERT_EQ(view.values().commands.size(), 3u);
    EXPECT_EQ(static_cast<SoundCommandValues*>(view.values().commands.back().get())->sound, "WIND");

    view.deleteCommand(owl);
    ASSERT_EQ(view.values().commands.size(), 2u);
    // The command is found by its address, and those behind it move up: GONE is now first and WIND
    // second, which makes the two that save reports.
    EXPECT_EQ(view.values().commands[0].get(), gone);

    int saved = 0;
    view.onSave = [&saved](RadialSoundPlaceValues* values) {
        saved = static_cast<int>(values->commands.size());
        return true;
    };
    view.save();
    EXPECT_EQ(saved, 2);
}
