#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseSound;
class ConfirmMessage;
class DialogResourcesManager;
class GameMenu;
class GameMenuItem;
class OptionsValueItem;
class SpineAnimationMenuSection;

namespace engine
{
class Layer;
class Node;
}

namespace skeleton
{
class SkeletonAnimation;
}

/// Which screen owns an options view: the main menu's has every section, the pause's fewer.
enum OptionsViewKind : int
{
	OptionsViewKindMainMenu = 0,
	OptionsViewKindPause = 1,
};

// The options screen: a list of sections (language, volume, keyboard, screen) on a board, each
// opening a panel of entries; volumes act at once, the rest after a yes/no question; the settings
// file is saved when the player leaves or says yes.
class OptionsView final
{
public:
	/// A hidden view in parent (its layer at the parent's centre, every menu off); null (logged)
	/// when its board cannot be loaded. The caller owns it.
	static OptionsView* create(engine::Node* parent, int kind, float fadeIn, float fadeOut, int zOrder);
	/// The main menu's view in one call: built hidden in parent, closing itself when the player
	/// leaves; call show() to open it. The caller owns it.
	static OptionsView* createForMainMenu(engine::Node* parent);

	~OptionsView();
	OptionsView(const OptionsView&) = delete;
	OptionsView& operator=(const OptionsView&) = delete;

	/// Values from the settings again, the section list on, fade in, then onShown.
	void show();
	/// Section list off, fade out (then onHidden), every panel out.
	void hide();
	/// Every panel's menu off and faded out.
	void closeSections();
	void reloadValues();
	/// Captions and labels of every entry from their dialogs (after a language change).
	void refreshTexts();
	/// Applies the Language, Keyboard and Screen changes and saves the settings.
	void applyAllChanges();
	/// Asks yes/no when the Language, Keyboard or Screen sections have pending changes.
	void confirmChanges(std::function<void()> afterApply, std::function<void()> afterDiscard);

	GameMenu* getSectionList() const { return _sectionList.get(); }
	SpineAnimationMenuSection* getVolumeSection() const { return _volumeSection.get(); }
	/// Language (main menu only), Keyboard, Screen.
	std::vector<SpineAnimationMenuSection*> getSections() const;
	SpineAnimationMenuSection* getCurrentSection() const { return _currentSection; }
	ConfirmMessage* getConfirmMessage() const { return _confirm.get(); }
	engine::Layer* getViewLayer() const { return _viewLayer; }
	skeleton::SkeletonAnimation* getSkeleton() const { return _skeleton; }
	DialogResourcesManager* getTexts() const { return _texts.get(); }
	BaseSound* getMusicPreview() const { return _musicPreview; }
	BaseSound* getEffectsPreview() const { return _effectsPreview; }
	int getKind() const { return _kind; }
	/// The entry of a dialog key, or null.
	OptionsValueItem* findEntry(const std::string& key) const;

	std::function<void()> onLanguageChanged;
	std::function<void()> onClose;
	std::function<void()> onHidden;
	std::function<void()> onShown;

private:
	OptionsView();

	bool buildSections();
	void createPreviewSounds();
	bool createBackground();
	void loadTexts();
	std::unique_ptr<SpineAnimationMenuSection> createSection();
	void createLanguageSection();
	void createVolumeSection();
	void createKeyboardSection();
	void createScreenSection();
	/// One entry of the section list standing for a panel.
	GameMenuItem* createSectionEntry(SpineAnimationMenuSection* panel, const std::string& name,
	                                 const std::string& focusName);
	/// An entry of key with its caption; null (logged) when the dialog is missing.
	template <typename Entry>
	Entry* addEntry(SpineAnimationMenuSection* panel, const std::string& key, std::function<int()> source,
	                std::function<void(OptionsValueItem*)> apply, bool asksOnPress);
	void onBack();
	void applyLanguage(OptionsValueItem* entry);
	bool hasPendingChanges() const;
	/// Panels in the order they are faded, applied and refreshed: Language, Keyboard, Screen, Volume.
	std::vector<SpineAnimationMenuSection*> allPanels() const;
	void stopPreviews();
	void startPreviews();
	static void run(const std::function<void()>& callback);

	skeleton::SkeletonAnimation* _skeleton = nullptr;
	std::unique_ptr<SpineAnimationMenuSection> _volumeSection;
	SpineAnimationMenuSection* _currentSection = nullptr;
	std::unique_ptr<SpineAnimationMenuSection> _languageSection;
	std::unique_ptr<SpineAnimationMenuSection> _keyboardSection;
	std::unique_ptr<SpineAnimationMenuSection> _screenSection;
	std::unique_ptr<GameMenu> _sectionList;
	engine::Node* _parent = nullptr;
	std::unique_ptr<ConfirmMessage> _confirm;
	float _fadeInTime = 0.25f;
	float _fadeOutTime = 0.25f;
	float _sectionFadeInTime = 0.25f;
	float _sectionFadeOutTime = 0.25f;
	std::unique_ptr<DialogResourcesManager> _texts;
	engine::Layer* _viewLayer = nullptr;
	int _kind = OptionsViewKindMainMenu;
	BaseSound* _musicPreview = nullptr;
	BaseSound* _effectsPreview = nullptr;
	/// The entries by dialog key, for tests and the language refresh.
	std::vector<std::pair<std::string, OptionsValueItem*>> _entries;
};
