#pragma once

#include "ui/menu/PlanetMenuLogic.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AuthorsView;
class BaseSound;
class ConfirmMessage;
class DialogResource;
class LevelSceneInfo;
class LevelsMenuItem;
class LevelsMenuLayer;
class MainMenuControlListener;
class OptionsView;
class StatisticsView;
class WorldObject;

namespace engine
{
class Layer;
class Node;
class Label;
}

namespace skeleton
{
class SkeletonAnimation;
}

// The main menu on its planet: the entries that fit the saved progress, new games, the level
// select, credits, statistics and the developer list, each panel on the HUD layer.
class GameMenuLogic final : public PlanetMenuLogic
{
public:
	/// The screen that takes the input.
	enum class MenuState
	{
		Main = 0,
		Chapters = 1,
		Developer = 2,
		Options = 3,
		Authors = 4,
		ExitQuestion = 9,
		NewGameQuestion = 11,
		Statistics = 12,
	};
	/// Swaps the switch to a level (tests record it instead of loading).
	using LevelStarter = std::function<void(LevelSceneInfo*)>;
	/// Swaps the end of the program (tests record it instead of ending).
	using Quitter = std::function<void()>;

	explicit GameMenuLogic(BaseLevelWorld* world);
	~GameMenuLogic() override;

	void setupLevel() override;
	int getLogicKindId() override { return 666; }

	// IStateble: the three remembered list positions.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Closes every panel and gives the input back to the main entries.
	void showMainMenu();
	/// Leaves the menu for a level, a tenth of a second from now.
	void startLevel(LevelSceneInfo* level);
	/// Captions, statistics and credits again in the current language.
	void refreshTexts();

	void buildMainMenu();
	void addMainMenuItem(DialogResource* caption, std::function<void()> onPress,
		std::function<DialogResource*()> captionSource);
	void buildLevelsMenu();
	void buildDeveloperMenu();

	void continueGame();
	void confirmNewGame();
	void confirmHardcoreNewGame();
	void openChapterSelect();
	void openOptions();
	void openAuthors();
	/// Keeps the credits beside the lighthouse rather than over it.
	void placeAuthors();
	void openStatistics();
	void confirmExit();
	void openDeveloperMenu();
	void askHardcoreMode();
	void askHardcoreOrNormal();
	void startNormalNewGame();
	void startHardcoreNewGame();
	void startNewGame();
	void onLevelChosen(LevelSceneInfo* row);

	/// Whether the first unfinished level is not level 1.
	static bool hasProgress();
	/// The keys of the main entries for the progress, completion and debug switch, in list order.
	static std::vector<std::string> mainEntryKeys();

	static void setLevelStarter(LevelStarter starter);
	static void setQuitter(Quitter quitter);

	GameMenu* getMainMenu() const { return _mainMenu; }
	GameMenu* getLevelsMenu() const { return _levelsMenu; }
	GameMenu* getDeveloperMenu() const { return _developerMenu; }
	ConfirmMessage* getConfirmMessage() const { return _confirmMessage; }
	StatisticsView* getStatisticsView() const { return _statisticsView.get(); }
	OptionsView* getOptionsView() const { return _optionsView.get(); }
	AuthorsView* getAuthorsView() const { return _authorsView; }
	LevelsMenuLayer* getLevelsLayer() const { return _levelsLayer; }
	WorldObject* getLighthouse() const { return _lighthouse; }
	engine::Layer* getMainLayer() const { return _mainLayer; }
	MainMenuControlListener* getMenuListener() const { return _menuListener.get(); }
	const std::vector<std::string>& getMainEntryKeys() const { return _mainEntryKeys; }
	MenuState getMenuState() const { return _menuState; }
	BaseCameraPoint* getChapterPoint(int chapter) const;
	int getLastMenuItem() const { return _lastMenuItem; }
	int getLastSelectedLevel() const { return _lastSelectedLevel; }
	int getDevelopMenuItem() const { return _developMenuItem; }

private:
	/// A dialog of the menu level; null (logged once per name) when the file lacks it.
	DialogResource* menuDialog(const std::string& name);
	engine::Node* hudLayer() const;
	void setupLighthouse();
	void setupDarkness();
	void setupLogo();
	void setupVersionLabel();
	/// The main entries dimmed to 70 and deaf while a panel is open.
	void dimMainMenu();
	/// The camera to the chapter of the game in progress.
	void flyToContinueChapter();
	void openQuestion(const std::string& dialog, std::function<void()> onYes, std::function<void()> onNo);
	void closeQuestion();

	std::array<BaseCameraPoint*, 4> _chapterPoints{};
	WorldObject* _lighthouse = nullptr;
	skeleton::SkeletonAnimation* _darkness = nullptr;
	GameMenu* _mainMenu = nullptr;
	GameMenu* _levelsMenu = nullptr;
	engine::Layer* _mainLayer = nullptr;
	LevelsMenuLayer* _levelsLayer = nullptr;
	int _lastSelectedLevel = 0;
	int _lastMenuItem = 0;
	GameMenu* _developerMenu = nullptr;
	int _developMenuItem = 0;
	engine::Layer* _developerLayer = nullptr;
	AuthorsView* _authorsView = nullptr;
	engine::Node* _logoNode = nullptr;
	ConfirmMessage* _confirmMessage = nullptr;
	BaseSound* _menuMusic = nullptr;
	BaseSound* _menuSfx = nullptr;
	engine::Label* _versionLabel = nullptr;
	std::unique_ptr<StatisticsView> _statisticsView;
	std::unique_ptr<OptionsView> _optionsView;
	std::unique_ptr<MainMenuControlListener> _menuListener;
	/// Pictures of levels not yet opened: shown, never selectable, so no menu owns them.
	std::vector<std::unique_ptr<LevelsMenuItem>> _lockedLevelItems;
	std::vector<std::string> _mainEntryKeys;
	MenuState _menuState = MenuState::Main;
	bool _leaving = false;
};

/// Stops the pad's rumble and ends the program.
void quitGame();
