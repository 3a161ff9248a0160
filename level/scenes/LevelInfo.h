#pragma once

#include "app/state/IStateble.h"

#include <string>

// One level of the campaign: its identity, its files and the player's progress in it.
class LevelInfo final : public IStateble
{
public:
	/// worldPath becomes "level_data/" + sceneFile; saveName becomes name + "_" + id.
	LevelInfo(int id, const std::string& sceneFile, const std::string& name, const std::string& dialogXml,
		int chapter, bool opened, bool hidden, const std::string& previewImage);
	LevelInfo(const LevelInfo&) = delete;
	LevelInfo& operator=(const LevelInfo&) = delete;

	// IStateble: the three progress flags under the level's name.
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	/// Takes each flag the record holds as a boolean; anything else leaves the flag alone.
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	/// Whether the level's checkpoint file (saveName + ".lv_cp") exists.
	bool hasSaveFile() const;
	/// Removes the level's checkpoint file when it is there.
	void deleteSaveFile() const;
	/// Removes the old "dl_" + saveName + ".cp" file when it is there.
	void deleteDlSaveFile() const;
	/// Records a first pass without dying and counts it in the chapter's store statistic.
	void setPassedWithoutDeath(bool passed);

	/// Full path of the level's checkpoint file.
	std::string getSaveFilePath() const;

	std::string getName() const { return _name; }
	std::string getPreviewImage() const { return _previewImage; }
	int getId() const { return _id; }
	const std::string& getWorldPath() const { return _worldPath; }
	const std::string& getDialogXml() const { return _dialogXml; }
	const std::string& getLevelDataFolder() const { return _levelDataFolder; }
	const std::string& getSaveName() const { return _saveName; }
	int getChapter() const { return _chapter; }
	bool isHidden() const { return _isHidden; }

	bool isCompleted() const { return _isCompleted; }
	void setCompleted(bool completed) { _isCompleted = completed; }
	bool isOpened() const { return _isOpened; }
	void setOpened(bool opened) { _isOpened = opened; }
	bool isLevelWithoutDeath() const { return _isLevelWithoutDeath; }

private:
	int _id;
	std::string _worldPath;
	std::string _name;
	bool _isCompleted = false;
	bool _isOpened;
	std::string _dialogXml;
	std::string _previewImage;
	int _chapter;
	bool _isHidden;
	std::string _levelDataFolder = "level_data/";
	bool _isLevelWithoutDeath = false;
	std::string _saveName;
	std::string _stateKey;
};
