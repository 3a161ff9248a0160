/*
 * Holds one level's progress flags and file names, and turns the flags into a JSON record and
 * back. The constructor derives the world path, the checkpoint name and the state key, and the
 * file checks and deletions build their paths from that checkpoint name. save and load must use
 * the same three keys, or a stored flag is lost.
 */
#include "level/scenes/LevelInfo.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamStatsManager.h"
#include "content/WorldContent.h"
#include "engine/files/FileUtils.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

#include <sstream>

namespace
{
const char* const kDlExtension = ".cp";

// Statistics of levels passed without dying, one per chapter.
const int kFirstChapterProLevels = 0;
const int kSecondChapterProLevels = 1;
const int kThirdChapterProLevels = 2;
// The hospital levels close a chapter but are not counted in it.
const int kHospital1Id = 25;
const int kHospital2Id = 26;

void removeIfPresent(const std::string& path)
{
	engine::FileUtils* files = engine::FileUtils::getInstance();
	if (files->isFileExist(path))
		files->removeFile(path);
}

void addToStoreStatistic(int statistic)
{
	SteamStatsManager::getInstance()->add(statistic, 1.0f);
}

void readFlag(const Json::Value& state, const char* key, bool& flag, const std::string& level)
{
	if (!state.isMember(key))
		return;
	const Json::Value& value = state[key];
	// asBool throws on a string, so such a value is turned away first. Numbers and null do
	// convert: 1 reads as true, null as false.
	if (!value.isConvertibleTo(Json::booleanValue))
	{
		Logger::getInstance()->log("LevelInfo - " + level + ": " + key + " is not a flag, kept as it was");
		return;
	}
	flag = value.asBool();
}
} // namespace

LevelInfo::LevelInfo(int id, const std::string& sceneFile, const std::string& name, const std::string& dialogXml,
	int chapter, bool opened, bool hidden, const std::string& previewImage)
	: _id(id)
	, _name(name)
	, _isOpened(opened)
	, _dialogXml(dialogXml)
	, _previewImage(previewImage)
	, _chapter(chapter)
	, _isHidden(hidden)
{
	// Joined in the body because _levelDataFolder is declared after _worldPath and is not yet
	// constructed when the initializer list reaches the path.
	_worldPath = _levelDataFolder + sceneFile;
	std::ostringstream saveName;
	saveName << _name << "_" << _id;
	_saveName = saveName.str();
	_stateKey = _name;
}

ObjectState* LevelInfo::save()
{
	Json::Value state(Json::objectValue);
	state["_isOpened"] = _isOpened;
	state["IsCompleted"] = _isCompleted;
	state["_isLevelWithoutDeath"] = _isLevelWithoutDeath;
	return new ObjectState(state, &_stateKey);
}

bool LevelInfo::load(ObjectState* state)
{
	// A missing record is no failure: the flags keep the values they have.
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	readFlag(value, "_isOpened", _isOpened, _name);
	readFlag(value, "IsCompleted", _isCompleted, _name);
	readFlag(value, "_isLevelWithoutDeath", _isLevelWithoutDeath, _name);
	return true;
}

std::string LevelInfo::getSaveFilePath() const
{
	return makeStateFilePath(_saveName, levelStateFileExtension);
}

bool LevelInfo::hasSaveFile() const
{
	return engine::FileUtils::getInstance()->isFileExist(getSaveFilePath());
}

void LevelInfo::deleteSaveFile() const
{
	removeIfPresent(getSaveFilePath());
}

void LevelInfo::deleteDlSaveFile() const
{
	removeIfPresent(makeStateFilePath("dl_" + _saveName, kDlExtension));
}

void LevelInfo::setPassedWithoutDeath(bool passed)
{
	// The flag is never cleared here, so a repeated pass, or one after loading a set flag, is not
	// counted twice.
	if (!passed || _isLevelWithoutDeath)
		return;
	_isLevelWithoutDeath = true;

	switch (_chapter)
	{
	case 0:
		// Hospital 1 sets its flag but adds nothing to the statistic.
		if (_id != kHospital1Id)
			addToStoreStatistic(kFirstChapterProLevels);
		break;
	case 1:
		if (_id != kHospital2Id)
			addToStoreStatistic(kSecondChapterProLevels);
		break;
	case 2:
		addToStoreStatistic(kThirdChapterProLevels);
		break;
	default:
		break;
	}
}
