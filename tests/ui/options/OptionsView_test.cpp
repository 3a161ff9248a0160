/*
 * Runs the whole options view with keys and checks three results together: the entries on screen,
 * the live settings and the saved file. SetUp puts the shared settings into a known state, build
 * creates and shows a view of one kind, and the key helpers then walk through its sections. Volume
 * takes effect at each step and is saved on leaving, whereas vibration and language wait for a
 * Yes. The file is read only after pending writes are done.
 */
#include "app/state/GameSettings.h"
#include "app/state/StateFileStorage.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "support/FrameStepper.h"
#include "ui/menu/ConfirmMessage.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/MenuTestSupport.h"
#include "ui/menu/SpineAnimationMenuSection.h"
#include "ui/options/OptionsValueItem.h"
#include "ui/options/OptionsView.h"

#include <gtest/gtest.h>

#include <json/reader.h>
#include <json/value.h>

#include <memory>
#include <string>

namespace
{
// The settings are one shared instance, so SetUp sets each value the tests rely on and TearDown
// puts the language back.
class OptionsViewTest : public testing::Test, public MenuClockFixture
{
protected:
	void SetUp() override
	{
		settings = GameSettings::getInstance();
		settings->init();
		settings->setLanguage(LanguageEn);
		settings->setHardcore(false);
		settings->setVibrationOn(true);
		settings->setVolume(80);
		engine::Scene* scene = frames.runScene();
		parent = engine::Layer::create();
		scene->addChild(parent);
	}
	void TearDown() override
	{
		// The view goes first, so that restoring the language does not act on a live view.
		view.reset();
		settings->setLanguage(LanguageEn);
	}

	void build(int kind)
	{
		// The new view is created before reset deletes the old one, so both exist for a moment
		// when a test builds twice.
		view.reset(OptionsView::create(parent, kind, 0.25f, 0.25f, 2));
		// A failed ASSERT leaves only build(); the calling test goes on.
		ASSERT_NE(view, nullptr);
		closes = 0;
		// The view only reports the wish to close. Hiding it is left to the owner, and this
		// callback plays that part.
		view->onClose = [this]() {
			++closes;
			view->hide();
		};
		view->show();
		wait(0.5f);
	}
	void wait(float seconds)
	{
		// The cast cuts fractions off and the extra frame makes up for it: 0.25 seconds give 15 +
		// 1 = 16 frames. The menu clock and the frames move together.
		const int count = static_cast<int>(seconds * 60.0f) + 1;
		for (int i = 0; i < count; ++i)
		{
			advance(1.0 / 60.0);
			frames.step();
		}
	}
	void press(int code)
	{
		key(code);
		key(code, KEY_STATE_RELEASED);
		wait(0.25f);
	}
	/// One held step of a value, as a key held down reports it.
	void stepValue(int code)
	{
		// The held event alone makes the step. The release follows before any frame runs, so no
		// repeat can begin during the wait.
		key(code, KEY_STATE_HELD, 1.0f);
		key(code, KEY_STATE_RELEASED);
		wait(0.25f);
	}
	/// The settings state in the saved file, deciphered.
	Json::Value savedSettings()
	{
		// Reading before the writes are done could return the previous save.
		settings->getStorage()->waitForWrites();
		Json::Value root;
		Json::Reader().parse(readStateFileText(settings->getStorage()->getFilePath()), root);
		for (const Json::Value& entry : root["ObjectStates"])
			if (entry["GUID"].asString() == "game_settings")
				return entry["State"];
		// With no matching entry the result is a null value, which reads as 0 or false.
		return Json::Value();
	}
	std::string savedText()
	{
		settings->getStorage()->waitForWrites();
		return readStateFileText(settings->getStorage()->getFilePath());
	}

	FrameStepper frames;
	GameSettings* settings = nullptr;
	engine::Layer* parent = nullptr;
	std::unique_ptr<OptionsView> view;
	int closes = 0;
};

TEST_F(OptionsViewTest, SectionsAndEntriesPerKind)
{
	build(OptionsViewKindPause);
	EXPECT_EQ(view->getSectionList()->items.size(), 3u);
	EXPECT_EQ(view->findEntry("LANGUAGES"), nullptr);
	EXPECT_NE(view->findEntry("DEATH_COUNTER"), nullptr);
	EXPECT_EQ(view->findEntry("GRAPHICS"), nullptr);
	EXPECT_NE(view->getMusicPreview(), nullptr);

	// Hardcore matters while the view is built. It is switched off again before the checks, and
	// the death counter is still absent.
	settings->setHardcore(true);
	build(OptionsViewKindMainMenu);
	settings->setHardcore(false);
	EXPECT_EQ(view->getSectionList()->items.size(), 4u);
	EXPECT_NE(view->findEntry("LANGUAGES"), nullptr);
	EXPECT_EQ(view->findEntry("DEATH_COUNTER"), nullptr) << "no death counter in hardcore";
	EXPECT_NE(view->findEntry("VSYNC"), nullptr);
	EXPECT_EQ(view->getMusicPreview(), nullptr);
}

TEST_F(OptionsViewTest, VolumeStepsSetTheBusAtOnceAndLeavingSavesWithoutAsking)
{
	build(OptionsViewKindPause);
	press(GK_ENTER); // into Volume
	EXPECT_TRUE(view->getMusicPreview()->isPlaying());
	stepValue(GK_RIGHT_ARROW);
	EXPECT_EQ(settings->getVolume(), 81);
	// The bus takes the volume as a fraction: 81 / 100 = 0.81.
	EXPECT_FLOAT_EQ(sounds->busVolume("MainBus"), 0.81f);
	press(GK_ESCAPE); // out of the section
	press(GK_ESCAPE); // out of the options
	EXPECT_EQ(closes, 1);
	EXPECT_EQ(savedSettings()["_volume"].asInt(), 81);
}

TEST_F(OptionsViewTest, YesAppliesAndSavesNoKeepsTheStoredSettings)
{
	// Saving first gives the file a known text to compare with after No.
	settings->saveSettings();
	const std::string before = savedText();
	build(OptionsViewKindPause);
	press(GK_DOWN_ARROW); // Keyboard
	press(GK_ENTER);
	stepValue(GK_LEFT_ARROW); // vibration off
	EXPECT_TRUE(view->findEntry("VIBRATION")->changed);
	press(GK_ESCAPE); // leaving a section never asks
	press(GK_ESCAPE); // leaving the options asks
	ASSERT_EQ(closes, 0);
	// The question opens on Yes, so one Right is needed to reach No.
	press(GK_RIGHT_ARROW); // No
	press(GK_ENTER);
	EXPECT_EQ(closes, 1);
	EXPECT_TRUE(settings->isVibrationOn());
	EXPECT_EQ(savedText(), before) << "No saves nothing";

	view->show(); // the shown value goes back to the stored one
	wait(0.5f);
	EXPECT_EQ(view->findEntry("VIBRATION")->getValue(), 1);
	press(GK_ENTER);
	stepValue(GK_LEFT_ARROW);
	press(GK_ENTER); // pressing the entry asks
	press(GK_ENTER); // Yes
	EXPECT_FALSE(settings->isVibrationOn());
	// Once applied, the shown and the stored value agree again, so leaving has nothing to ask
	// about.
	EXPECT_FALSE(view->findEntry("VIBRATION")->changed);
	const Json::Value saved = savedSettings();
	EXPECT_FALSE(saved["_vibrationState"].asBool());
	EXPECT_TRUE(view->getSectionList()->enabled) << "Yes gives the keys to the section list";
}

TEST_F(OptionsViewTest, ChangingTheLanguageReloadsTheVisibleTexts)
{
	build(OptionsViewKindMainMenu);
	// The pointer is kept across the language change: the entry stays the same object and only its
	// texts are reloaded.
	OptionsValueItem* volume = view->findEntry("VOLUME_ALL");
	const std::string english = volume->getCaptionText();
	press(GK_ENTER); // into Language
	stepValue(GK_LEFT_ARROW); // English -> Russian
	press(GK_ENTER);
	press(GK_ENTER); // Yes
	EXPECT_EQ(settings->getLanguage(), LanguageRu);
	EXPECT_NE(volume->getCaptionText(), english);
	EXPECT_EQ(volume->getCaptionText(), "Громкость");
	EXPECT_EQ(savedSettings()["_language"].asInt(), LanguageRu);
}
}
