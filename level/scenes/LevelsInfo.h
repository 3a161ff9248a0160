#pragma once

#include "level/scenes/FunctionSceneFactory.h"
#include "app/state/IStateble.h"

#include <memory>
#include <string>
#include <vector>

class AbstractSceneFactory;
class BaseSceneInfo;
class LevelInfo;
class LevelSceneInfo;
class StateFileStorage;

// The level table: every scene the campaign can enter, in play order, with the main menu held
// apart; keeps the player's progress in the state file "levelsInfo".
class LevelsInfo final : public IStateble
{
public:
	/// Built in code on the first call; reads nothing from disk (the main menu loads the storage).
	static LevelsInfo* getInstance();
	/// The application frees the table at shut-down.
	static void destroyInstance();

	LevelsInfo();
	~LevelsInfo() override;
	LevelsInfo(const LevelsInfo&) = delete;
	LevelsInfo& operator=(const LevelsInfo&) = delete;

	/// Appends the entry and registers its level record with the storage.
	void addLevel(LevelSceneInfo* level);

	std::vector<LevelSceneInfo*> getLevels() const { return _levels; }
	/// The level-1 entry (id 0), or null.
	LevelSceneInfo* getFirstLevel() const;
	/// The entry after the given one; the menu entry for the last one or one not in the table.
	LevelSceneInfo* getNextLevel(BaseSceneInfo* current) const;
	/// The first entry neither completed nor hidden; the final level when there is none.
	LevelSceneInfo* getContinueLevel() const;
	/// New game: forgets completion and checkpoints, opens level 1 alone and saves the table.
	/// The no-death flags stay, so a level counts in its chapter statistic once per saved table.
	void resetProgress();

	LevelSceneInfo* getMenuLevel() const { return _menuLevel; }
	LevelSceneInfo* getFinalLevel() const { return _finalLevel; }
	LevelSceneInfo* getCreditsLevel() const { return _creditsLevel; }
	/// The developers' playground ("lvlTest"), kept apart from the table like the menu entry.
	LevelSceneInfo* getTestLevel() const { return _testLevel; }
	StateFileStorage* getStorage() const { return _storage.get(); }

	/// Plugs in what the main-menu entry builds until its own level scene exists.
	void setMenuSceneBuilder(FunctionSceneFactory::Builder builder);

	// IStateble: the table's own record {"aa": "uu"} leads the file.
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

private:
	LevelSceneInfo* makeEntry(int id, const std::string& sceneFile, const std::string& name,
		const std::string& dialogXml, const std::string& previewImage, int chapter, bool opened, bool hidden,
		std::unique_ptr<AbstractSceneFactory> factory);

	std::vector<LevelSceneInfo*> _levels;
	LevelSceneInfo* _menuLevel = nullptr;
	LevelSceneInfo* _finalLevel = nullptr;
	LevelSceneInfo* _creditsLevel = nullptr;
	LevelSceneInfo* _testLevel = nullptr;
	FunctionSceneFactory* _menuSceneFactory = nullptr;
	// The key must exist before the storage, which takes its file name from it.
	std::string _stateKey;
	std::unique_ptr<StateFileStorage> _storage;

	std::vector<std::unique_ptr<LevelSceneInfo>> _entries;
	std::vector<std::unique_ptr<LevelInfo>> _records;
	std::vector<std::unique_ptr<AbstractSceneFactory>> _factories;
};
