/*
 * Feeds argument lists to the command line reader and checks the settings it leaves behind. The
 * reader writes into the GameSettings singleton, so a list's effect is visible only if the
 * singleton was new before the call. The fixture provides that, and the table test repeats it for
 * each row.
 */
#include "app/AppDelegate.h"
#include "app/state/GameSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// One row: the arguments given, then the three settings expected after them.
struct SwitchCase
{
    std::vector<std::string> arguments;
    int resourceMode;
    int resolutionMode;
    bool debug;
};

class StartSwitchesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The instance is replaced, not reset field by field, so switches applied by an earlier
        // test cannot show through.
        GameSettings::destroyInstance();
        GameSettings::getInstance()->fillResolutionPresets();
    }
    void TearDown() override { GameSettings::destroyInstance(); }
};

TEST_F(StartSwitchesTest, SwitchesApplyInOrderAndExactly)
{
    // A later switch wins over an earlier one of the same kind: "-rp", "-lr" ends loose and the
    // reverse ends in archives. Whole arguments are compared with case, so " -lr" and
    // "/opt/game/-lr" do nothing. A size that fails to parse leaves the mode alone, as "0:900"
    // after "-fullhd" shows, and "-dl" in the size's place still turns debug on.
    const std::vector<SwitchCase> cases = {
        {{"./Quillmoor"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-rp", "-lr"}, ResourceModeLoose, ResolutionHd, false},
        {{"./Quillmoor", "-lr", "-rp"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-rpzip"}, ResourceModeLogoOnly, ResolutionHd, false},
        {{"./Quillmoor", "-LR", "-DL", "-FullHd", " -lr"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-fullhd", "-hd"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-hd", "-fullhd"}, ResourceModeArchives, ResolutionFullHd, false},
        {{"-lr", "-dl"}, ResourceModeLoose, ResolutionHd, true}, // element 0 is compared as well
        {{"/opt/game/-lr"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-customResolution", "1600:900"}, ResourceModeArchives, ResolutionCustom, false},
        {{"./Quillmoor", "-customResolution"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-customResolution", "1600"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-customResolution", "wide:tall"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-customResolution", "1600:900:1"}, ResourceModeArchives, ResolutionHd, false},
        {{"./Quillmoor", "-customResolution", "-dl"}, ResourceModeArchives, ResolutionHd, true},
        {{"./Quillmoor", "-fullhd", "-customResolution", "0:900"}, ResourceModeArchives, ResolutionFullHd, false},
    };
    for (const SwitchCase& c : cases)
    {
        // The framework calls this once per test, so without the extra call each row would start
        // from the previous row's result.
        SetUp();
        // The switches are read quietly: standard output is the player's terminal.
        testing::internal::CaptureStdout();
        applyCommandLineSwitches(c.arguments);
        const std::string printed = testing::internal::GetCapturedStdout();
        GameSettings* settings = GameSettings::getInstance();
        std::string line;
        for (const std::string& a : c.arguments)
            line += a + " ";
        EXPECT_EQ(settings->getResourceMode(), c.resourceMode) << line;
        EXPECT_EQ(settings->getResolutionMode(), c.resolutionMode) << line;
        EXPECT_EQ(settings->isDebugMode(), c.debug) << line;
        EXPECT_EQ(printed, "") << line;
    }
}

TEST_F(StartSwitchesTest, CustomResolutionGivesTheWindowSize)
{
    applyCommandLineSwitches({"./Quillmoor", "-customResolution", "1600:900", "-fps", "-noaudio"});
    GameSettings* settings = GameSettings::getInstance();
    // Exact comparison works because a float holds 1600 and 900 without rounding.
    EXPECT_EQ(settings->getResolutionSize().width, 1600.0f);
    EXPECT_EQ(settings->getResolutionSize().height, 900.0f);
    EXPECT_TRUE(settings->isShowFps());
    EXPECT_TRUE(settings->isSilentAudio());
}

} // namespace
