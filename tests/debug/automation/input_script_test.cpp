#include "app/services/Logger.h"
#include "debug/automation/AutomationInputScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Lines the script reads, and lines that make the whole script unreadable.
TEST(AutomationInputScript, ReadsEveryStepAndRefusesBadLines)
{
	AutomationInputScript script;
	EXPECT_TRUE(script.parse("# comment\n"
	                         "\n"
	                         "wait 0.5\n"
	                         "timeout 30\n"
	                         "waitlog GameMenuLogic - the main menu is up\n"
	                         "waitscene GamePauseScene\n"
	                         "waitlevel\n"
	                         "waitmoved Dog1 0.3\n"
	                         "waitmenu\n"
	                         "waitmenu Menu Level\n"
	                         "press Return\n"
	                         "repeat Left every 0.5 until waitscene DebugLevelsMenuScene\n"
	                         "repeat Space every 1 until waitlog Level1Logic - the hero is up\n"
	                         "keydown F1\n"
	                         "keyup F1\n"
	                         "mousedown object box2 0 0\n"
	                         "mousemove from 0 -40\n"
	                         "mouseup at 10 20\n"
	                         "logobject Player\n"
	                         "shot /tmp/level.ppm\n"
	                         "close\n"));
	EXPECT_EQ(script.getStepCount(), 19u);

	const char* bad[] = {
		"wait",
		"wait soon",
		"timeout -1",
		"press",
		"waitlog",
		"waitmoved Dog1",
		"waitmoved Dog1 0",
		"shot",
		"mousedown nowhere 1 2",
		"repeat Left every 0.5 until wait 1",
		"repeat Left each 0.5 until waitlevel",
		"repeat Left every 0 until waitlevel",
		"repeat Left every 0.5 until waitlog",
		"key Enter",
	};
	for (const char* line : bad)
	{
		EXPECT_FALSE(script.parse(std::string("wait 1\n") + line + "\n")) << line;
		EXPECT_EQ(script.getStepCount(), 0u) << line;
	}
}

// A second wait on the same text waits for a second such line, not the first one again.
TEST(AutomationInputScript, WaitlogLooksOnlyPastTheLineItLastWaitedFor)
{
	const std::string text = "InputScriptTest - marker " + std::to_string(reinterpret_cast<uintptr_t>(&text));
	AutomationInputScript script;
	ASSERT_TRUE(script.parse("waitlog " + text + "\nwaitlog " + text + "\n"));
	EXPECT_FALSE(script.update(0.1f));
	Logger::getInstance()->log(text);
	EXPECT_FALSE(script.update(0.1f));
	EXPECT_FALSE(script.update(0.1f));
	Logger::getInstance()->log(text);
	EXPECT_TRUE(script.update(0.1f));
}


// A wait that never ends gives up after the timeout, says so in the log and ends the script.
TEST(AutomationInputScript, AWaitGivesUpAfterItsTimeout)
{
	AutomationInputScript script;
	ASSERT_TRUE(script.parse("timeout 1\nwaitlog InputScriptTest - never logged\nwait 5\n"));
	EXPECT_FALSE(script.update(0.0f));
	EXPECT_FALSE(script.update(0.6f));
	EXPECT_TRUE(script.update(0.6f));
	EXPECT_NE(Logger::getInstance()->getText().find(
	              "AutomationInputScript - gave up waiting at: waitlog InputScriptTest - never logged"),
	          std::string::npos);
	EXPECT_TRUE(script.update(0.1f));
}

// An object that is not there never moves: the wait runs into its timeout like any other.
TEST(AutomationInputScript, WaitmovedWithoutTheObjectGivesUp)
{
	AutomationInputScript script;
	ASSERT_TRUE(script.parse("timeout 1\nwaitmoved NoSuchObject 0.3\n"));
	EXPECT_FALSE(script.update(0.0f));
	EXPECT_FALSE(script.update(0.6f));
	EXPECT_TRUE(script.update(0.6f));
	EXPECT_NE(Logger::getInstance()->getText().find(
	              "AutomationInputScript - gave up waiting at: waitmoved NoSuchObject 0.3"),
	          std::string::npos);
}
