/*
 * Builds the options board with its section panels, and moves values between the panels' entries
 * and GameSettings. Each entry gets one closure that reads the stored value and one that writes
 * the shown value back. Focusing a line of the section list shows its panel, and pressing that
 * line hands input over to the panel's menu. A volume is written as soon as it is stepped, while
 * the other sections collect changes until the player confirms them. A visit starts in show(),
 * which reverts unapplied values, and ends in onBack(), which saves or asks before running
 * onClose.
 */
#include "ui/options/OptionsView.h"

#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Layer.h"
#include "input/ControlAction.h"
#include "media/sound/BaseSound.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundManager.h"
#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "text/TextContentLoading.h"
#include "ui/menu/ConfirmMessage.h"
#include "ui/menu/GameMenu.h"
#include "ui/menu/GameMenuItem.h"
#include "ui/menu/SpineAnimationMenuSection.h"
#include "ui/options/DigitOptionItem.h"
#include "ui/options/LabelOptionItem.h"
#include "text/DialogResourcesManager.h"
#include "level/world/effects/ShaderLayer.h"

namespace
{
const char* const kTextsFile = "settingsMenu.xml";
const char* const kBackSlot = "back_big";

// Turns a percentage into the factor the bus takes, so 70 becomes 0.7. With no sound manager or
// engine it does nothing, and the caller's setting is still stored.
void setBus(const std::string& bus, int value)
{
	SoundManager* sounds = SoundManager::getInstance();
	if (GameSoundEngine* engine = sounds ? sounds->getEngine() : nullptr)
		engine->setBusVolume(bus, static_cast<float>(value) / 100.0f);
}

// Takes the pointer by reference so the member itself becomes null and a second call does nothing.
// The manager lets go of the sound before it is deleted; with no manager the sound is still
// deleted.
void releaseSound(BaseSound*& sound)
{
	if (!sound)
		return;
	if (SoundManager* sounds = SoundManager::getInstance())
		sounds->removeSound(sound);
	delete sound;
	sound = nullptr;
}
}

// Calls a copy, so a handler may replace or clear the very member it was started from without
// destroying the function that is running. An empty callback is skipped.
void OptionsView::run(const std::function<void()>& callback)
{
	if (std::function<void()> copy = callback)
		copy();
}

OptionsView::OptionsView()
{
	_viewLayer = engine::Layer::create();
	// This reference belongs to the view: the layer survives being taken out of its parent and is
	// given up in the destructor.
	_viewLayer->retain();
	_viewLayer->setCascadeOpacityEnabled(true);
	_viewLayer->setOpacity(0);
	// Not drawn at all while hidden: skeletons do not all follow a cascaded opacity of 0.
	_viewLayer->setVisible(false);
}

OptionsView* OptionsView::create(engine::Node* parent, int kind, float fadeIn, float fadeOut, int zOrder)
{
	auto* view = new OptionsView();
	view->_parent = parent;
	view->_kind = kind;
	view->_fadeInTime = fadeIn;
	view->_fadeOutTime = fadeOut;
	if (parent)
	{
		const engine::Size size = parent->getContentSize();
		view->_viewLayer->setPosition(size.width * 0.5f, size.height * 0.5f);
	}
	// Only a missing board makes the build fail, and that happens before the confirm message or
	// the layer is given to the parent, so deleting the view is enough to undo it.
	if (!view->buildSections())
	{
		delete view;
		return nullptr;
	}
	if (parent)
		parent->addChild(view->_viewLayer, zOrder);
	return view;
}

OptionsView* OptionsView::createForMainMenu(engine::Node* parent)
{
	// The closure keeps a bare pointer to the view. hide() fades it out without deleting it, so
	// the owner can open the same view again with show().
	OptionsView* view = create(parent, OptionsViewKindMainMenu, 0.2f, 0.2f, 1);
	if (view)
		view->onClose = [view]() { view->hide(); };
	return view;
}

OptionsView::~OptionsView()
{
	releaseSound(_effectsPreview);
	releaseSound(_musicPreview);
	if (_viewLayer)
	{
		_viewLayer->removeFromParent();
		_viewLayer->release();
	}
	// The panels go before the list and the texts, because their callbacks reach both through this
	// view.
	_languageSection.reset();
	_keyboardSection.reset();
	_screenSection.reset();
	_volumeSection.reset();
	_confirm.reset();
	_sectionList.reset();
	_texts.reset();
}

// The order matters: createBackground makes the skeleton and the section list that the panels and
// their lines use, and loadTexts must come before the sections because addEntry looks up each
// caption. The lines are pushed in the order the player walks through them.
bool OptionsView::buildSections()
{
	createPreviewSounds();
	if (!createBackground())
		return false;
	_confirm = std::make_unique<ConfirmMessage>(_parent);
	loadTexts();
	if (_kind == OptionsViewKindMainMenu)
	{
		createLanguageSection();
		_sectionList->items.push_back(createSectionEntry(_languageSection.get(), "Language", "LanguageFocus"));
	}
	createVolumeSection();
	_sectionList->items.push_back(createSectionEntry(_volumeSection.get(), "Volume", "VolumeFocus"));
	createKeyboardSection();
	_sectionList->items.push_back(createSectionEntry(_keyboardSection.get(), "Keyboard", "KeyboardFocus"));
	createScreenSection();
	_sectionList->items.push_back(createSectionEntry(_screenSection.get(), "Screen", "ScreenFocus"));
	_sectionList->start(GameMenuNavigationVertical, 0);
	// Starting the list is followed by switching it off and closing the panels, so a new view
	// takes no input until show().
	_sectionList->disable();
	closeSections();
	return true;
}

// Previews exist only for the pause. In the main menu both pointers stay null, which releaseSound
// accepts.
void OptionsView::createPreviewSounds()
{
	SoundManager* sounds = SoundManager::getInstance();
	if (_kind != OptionsViewKindPause || !sounds)
		return;
	_musicPreview = sounds->createInterfaceSound("MENU_MUSIC");
	_effectsPreview = sounds->createInterfaceSound("MENU_SFX");
}

bool OptionsView::createBackground()
{
	const std::string folder =
	    _kind == OptionsViewKindMainMenu ? "world/animations/MenuOptions/" : "world/animations/GameOptions/";
	_skeleton = skeleton::SkeletonAnimation::createWithJsonFile(folder + "skeleton.json", folder + "skeleton.atlas", 1.0f);
	// An animation object without skeleton data counts as a failure too. The member is cleared so
	// that getSkeleton() does not hand out an unusable board.
	if (!_skeleton || !_skeleton->getSkeleton())
	{
		Logger::getInstance()->log("OptionsView - no options board " + folder + "skeleton.json");
		_skeleton = nullptr;
		return false;
	}
	_skeleton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
	_skeleton->setPosition(0.0f, 0.0f);
	_skeleton->update(0.0f);
	_viewLayer->addChild(_skeleton);
	_sectionList = std::make_unique<GameMenu>();
	_sectionList->loop = true;
	_sectionList->enabled = true;
	_sectionList->onBack = [this]() { onBack(); };
	return true;
}

void OptionsView::loadTexts()
{
	_texts = std::make_unique<DialogResourcesManager>(kTextsFile);
	_texts->loadDialogResources();
	_texts->loadItemResources();
}

// Makes an empty panel on the shared board. When the panel closes, input returns to the section
// list at its current line, undoing the handover made by that line's onPress.
std::unique_ptr<SpineAnimationMenuSection> OptionsView::createSection()
{
	auto panel = std::make_unique<SpineAnimationMenuSection>(_skeleton, _viewLayer, kBackSlot);
	panel->setFadeTimes(_sectionFadeInTime, _sectionFadeOutTime);
	panel->onClose = [this]() { _sectionList->enableOnCurrent(); };
	return panel;
}

// Creates an entry, hands it to the panel and records the bare pointer under its key for
// findEntry. A missing dialog gives null, so a caller that uses the result must check it, as
// createVolumeSection does.
template <typename Entry>
Entry* OptionsView::addEntry(SpineAnimationMenuSection* panel, const std::string& key, std::function<int()> source,
                             std::function<void(OptionsValueItem*)> apply, bool asksOnPress)
{
	DialogResource* caption = _texts->getDialog(key);
	if (!caption)
	{
		// The entry is left out.
		ContentMiss::report("OptionsView", ContentMiss::kDialog, key);
		return nullptr;
	}
	auto* entry = new Entry(caption, std::move(source), std::move(apply));
	// The dialog is looked up by key on each call instead of being remembered, so a refresh after
	// a language reload gets the current one.
	entry->captionSource = [this, key]() { return _texts->getDialog(key); };
	if (asksOnPress)
		entry->onPress = [this, panel]() {
			// Use asksOnPress only for panels that getSections returns. For those, a changed value
			// here means confirmChanges does open the question; otherwise it could return without
			// running either callback, and the menu switched off below would stay off. Yes leads
			// back to the section list, no returns to this panel with its changes still pending.
			if (!panel->hasChangedValues())
				return;
			panel->getMenu()->disable();
			confirmChanges([this]() { _sectionList->enableOnCurrent(); },
			               [panel]() { panel->getMenu()->enableOnCurrent(); });
		};
	panel->addItem(entry);
	_entries.emplace_back(key, entry);
	return entry;
}

void OptionsView::createLanguageSection()
{
	_languageSection = createSection();
	GameSettings* settings = GameSettings::getInstance();
	addEntry<LabelOptionItem>(
	    _languageSection.get(), "LANGUAGES", [settings]() { return settings->getLanguage(); },
	    [this](OptionsValueItem* entry) { applyLanguage(entry); }, true);
	_languageSection->getMenu()->start(GameMenuNavigationVertical, 0);
	_viewLayer->addChild(_languageSection->getLayer());
}

// Builds the three volume entries from one table of dialog key, bus and member functions. Stepping
// VOLUME_MUSIC to 70, for example, calls setMusicVolume(70) and sets MusicBus to 0.7.
void OptionsView::createVolumeSection()
{
	_volumeSection = createSection();
	GameSettings* settings = GameSettings::getInstance();
	struct Volume
	{
		const char* key;
		const char* bus;
		int (GameSettings::*get)() const;
		void (GameSettings::*set)(int);
	};
	const Volume volumes[] = {
	    {"VOLUME_ALL", "MainBus", &GameSettings::getVolume, &GameSettings::setVolume},
	    {"VOLUME_EFFECTS", "SFXBus", &GameSettings::getEffectVolume, &GameSettings::setEffectVolume},
	    {"VOLUME_MUSIC", "MusicBus", &GameSettings::getMusicVolume, &GameSettings::setMusicVolume},
	};
	for (const Volume& volume : volumes)
	{
		const std::string bus = volume.bus;
		const auto set = volume.set;
		const auto get = volume.get;
		// Captures by value, because the entries call it long after the loop variables are gone.
		// The same function serves as the live update and as the apply action.
		auto setVolume = [settings, bus, set](int value) {
			(settings->*set)(value);
			setBus(bus, value);
		};
		DigitOptionItem* entry = addEntry<DigitOptionItem>(
		    _volumeSection.get(), volume.key, [settings, get]() { return (settings->*get)(); },
		    [setVolume](OptionsValueItem* item) { setVolume(item->getValue()); }, false);
		// The sound follows the value while it is stepped, before any confirmation.
		if (entry)
			entry->onValueChanged = setVolume;
	}
	_volumeSection->getMenu()->start(GameMenuNavigationVertical, 0);
	_viewLayer->addChild(_volumeSection->getLayer());
}

void OptionsView::createKeyboardSection()
{
	_keyboardSection = createSection();
	GameSettings* settings = GameSettings::getInstance();
	// On/off settings travel as 1 and 0, and any value other than 0 is written back as on.
	addEntry<LabelOptionItem>(
	    _keyboardSection.get(), "VIBRATION", [settings]() { return settings->isVibrationOn() ? 1 : 0; },
	    [settings](OptionsValueItem* entry) { settings->setVibrationOn(entry->getValue() != 0); }, true);
	addEntry<LabelOptionItem>(
	    _keyboardSection.get(), "CONTROL_TYPE", [settings]() { return settings->getKeyboardControlType(); },
	    [settings](OptionsValueItem* entry) {
		    // The setting keeps the choice, and the second call switches the scheme right away.
		    settings->setKeyboardControlType(entry->getValue());
		    setKeyboardControlScheme(entry->getValue());
	    },
	    true);
	_keyboardSection->getMenu()->start(GameMenuNavigationVertical, 0);
	_viewLayer->addChild(_keyboardSection->getLayer());
}

void OptionsView::createScreenSection()
{
	_screenSection = createSection();
	GameSettings* settings = GameSettings::getInstance();
	addEntry<LabelOptionItem>(
	    _screenSection.get(), "SCREEN", [settings]() { return settings->getWindowMod(); },
	    [settings](OptionsValueItem* entry) { settings->setWindowMod(entry->getValue(), false); }, true);
	// Decided once, while the view is built. In hardcore the entry does not exist, so
	// findEntry("DEATH_COUNTER") gives null.
	if (!settings->isHardcore())
		addEntry<LabelOptionItem>(
		    _screenSection.get(), "DEATH_COUNTER", [settings]() { return settings->isShowDeathCount() ? 1 : 0; },
		    // The setter tells the running HUD only when the value really changes.
		    [settings](OptionsValueItem* entry) { settings->setShowDeathCount(entry->getValue() != 0); }, true);
	if (_kind == OptionsViewKindMainMenu)
	{
		addEntry<LabelOptionItem>(
		    _screenSection.get(), "GRAPHICS", [settings]() { return settings->getGraphicsPreset(); },
		    [settings](OptionsValueItem* entry) {
			    // Choosing another preset and stepping back before applying leaves the values
			    // equal, and the shader layer is then not set up again.
			    if (entry->getValue() != settings->getGraphicsPreset())
			    {
				    settings->setGraphicsPreset(entry->getValue());
				    ShaderLayer::applyGraphicsPreset();
			    }
		    },
		    true);
		addEntry<LabelOptionItem>(
		    _screenSection.get(), "VSYNC", [settings]() { return settings->isVSync() ? 1 : 0; },
		    [settings](OptionsValueItem* entry) { settings->setVSync(entry->getValue() != 0); }, true);
	}
	_screenSection->getMenu()->start(GameMenuNavigationVertical, 0);
	_viewLayer->addChild(_screenSection->getLayer());
}

// Connects one line of the section list to its panel: focus previews the panel, press enters it.
// The closures keep the bare panel pointer, so they must not run after the panel is gone.
GameMenuItem* OptionsView::createSectionEntry(SpineAnimationMenuSection* panel, const std::string& name,
                                              const std::string& focusName)
{
	auto* entry = new GameMenuItem();
	entry->onFocus = [this, panel, name]() {
		_skeleton->setAnimation(0, name, true);
		// The line's own panel is in this list too, so the hiding has to come before show(); the
		// other way round the panel would be hidden again at once.
		for (SpineAnimationMenuSection* other : allPanels())
			other->hide();
		panel->show();
		// _currentSection is the panel last entered, not the one focused. It still names the
		// volume panel when the player is back on the list, and that is what ends the previews.
		if (_currentSection == _volumeSection.get())
			stopPreviews();
	};
	entry->onPress = [this, panel, focusName]() {
		_skeleton->setAnimation(0, focusName, true);
		panel->getMenu()->enableOnCurrent();
		_sectionList->disable();
		_currentSection = panel;
		if (panel == _volumeSection.get())
			startPreviews();
	};
	return entry;
}

void OptionsView::startPreviews()
{
	if (_kind != OptionsViewKindPause)
		return;
	if (_musicPreview)
		_musicPreview->start();
	if (_effectsPreview)
		_effectsPreview->start();
}

void OptionsView::stopPreviews()
{
	if (_kind != OptionsViewKindPause)
		return;
	if (_musicPreview)
		_musicPreview->stop();
	if (_effectsPreview)
		_effectsPreview->stop();
}

// The panels whose changes wait for a confirmation. Volume is left out because its values act at
// once. Panels that were not built are skipped, so the pause gets two and the main menu three.
std::vector<SpineAnimationMenuSection*> OptionsView::getSections() const
{
	std::vector<SpineAnimationMenuSection*> sections;
	for (SpineAnimationMenuSection* panel : {_languageSection.get(), _keyboardSection.get(), _screenSection.get()})
		if (panel)
			sections.push_back(panel);
	return sections;
}

std::vector<SpineAnimationMenuSection*> OptionsView::allPanels() const
{
	std::vector<SpineAnimationMenuSection*> panels = getSections();
	if (_volumeSection)
		panels.push_back(_volumeSection.get());
	return panels;
}

bool OptionsView::hasPendingChanges() const
{
	for (SpineAnimationMenuSection* panel : getSections())
		if (panel->hasChangedValues())
			return true;
	return false;
}

// Null also covers entries this kind of view does not have, such as VSYNC in the pause.
OptionsValueItem* OptionsView::findEntry(const std::string& key) const
{
	for (const auto& entry : _entries)
		if (entry.first == key)
			return entry.second;
	return nullptr;
}

void OptionsView::show()
{
	// Steps the player declined to apply on an earlier visit are still in the entries, so they are
	// reverted before anything is shown.
	reloadValues();
	_sectionList->enableOnCurrent();
	_viewLayer->setVisible(true);
	// Cancels a fade-out still under way, whose last step would make the layer invisible again.
	_viewLayer->stopAllActions();
	_viewLayer->runAction(engine::Sequence::create(engine::FadeTo::create(_fadeInTime, 255),
	                                               engine::CallFunc::create([this]() { run(onShown); }), nullptr));
}

void OptionsView::hide()
{
	_sectionList->disable();
	// Cancels an unfinished fade-in, so its onShown does not run after the view has begun to
	// close.
	_viewLayer->stopAllActions();
	_viewLayer->runAction(engine::Sequence::create(engine::FadeTo::create(_fadeOutTime, 0),
	                                               engine::CallFunc::create([this]() {
		                                               // The layer goes invisible before onHidden runs, so
		                                               // a handler that calls show() is not undone by this
		                                               // step.
		                                               _viewLayer->setVisible(false);
		                                               run(onHidden);
	                                               }),
	                                               nullptr));
	for (SpineAnimationMenuSection* panel : allPanels())
		panel->hide();
	closeSections();
}

void OptionsView::closeSections()
{
	for (SpineAnimationMenuSection* panel : allPanels())
	{
		panel->getMenu()->disable();
		panel->hide();
	}
}

void OptionsView::reloadValues()
{
	for (SpineAnimationMenuSection* panel : allPanels())
		panel->revertChangedValues();
}

void OptionsView::refreshTexts()
{
	for (SpineAnimationMenuSection* panel : allPanels())
		panel->getMenu()->refreshTexts();
	_sectionList->refreshTexts();
}

// Volumes are applied first and are not part of the question. With other changes pending, both
// answers end in onClose: yes has applied and saved through applyAllChanges, no leaves the changes
// unapplied. With nothing pending the settings are saved here.
void OptionsView::onBack()
{
	_volumeSection->applyChangedValues();
	if (hasPendingChanges())
	{
		confirmChanges([this]() { run(onClose); }, [this]() { run(onClose); });
		return;
	}
	GameSettings::getInstance()->saveSettings();
	run(onClose);
}

// With nothing pending it returns without running either callback, so callers check before they
// switch anything off. The callbacks are copied into the message's handlers, as the answer comes
// after this call has returned.
void OptionsView::confirmChanges(std::function<void()> afterApply, std::function<void()> afterDiscard)
{
	if (!hasPendingChanges())
		return;
	_sectionList->disable();
	ConfirmMessage* confirm = _confirm.get();
	// Yes applies every waiting panel, not just the one that asked, and runs afterApply last. No
	// only runs afterDiscard; nothing is reverted here.
	confirm->open(
	    _texts->getDialog("OPTIONS_MESSAGE"), 0,
	    [this, confirm, afterApply]() {
		    applyAllChanges();
		    confirm->getMenu()->disable();
		    confirm->hide();
		    run(afterApply);
	    },
	    [afterDiscard]() { run(afterDiscard); });
}

void OptionsView::applyAllChanges()
{
	for (SpineAnimationMenuSection* panel : getSections())
		panel->applyChangedValues();
	GameSettings::getInstance()->saveSettings();
}

void OptionsView::applyLanguage(OptionsValueItem* entry)
{
	GameSettings* settings = GameSettings::getInstance();
	if (entry->getValue() != settings->getLanguage())
	{
		settings->setLanguage(entry->getValue());
		reloadTextResources();
	}
	// The dialogs are reloaded before the entries are refreshed, since each entry reads its
	// caption back from them. This part and onLanguageChanged run even when the language stayed
	// the same.
	_texts->reloadForLanguage();
	refreshTexts();
	run(onLanguageChanged);
}
