#pragma once

class AbstractSceneFactory;
class LevelInfo;
class ResourceLoadManager;
class ResourceUnloadManager;

/// One enterable scene as a scene change sees it: its managers, its factory and its level record.
/// Entries belong to the level table or the developer list and live for the whole run.
class BaseSceneInfo
{
public:
	BaseSceneInfo() = default;
	BaseSceneInfo(const BaseSceneInfo&) = delete;
	BaseSceneInfo& operator=(const BaseSceneInfo&) = delete;

	/// What leaving the scene releases step by step; the caller owns the result. Null: nothing.
	virtual ResourceUnloadManager* createUnloadManager() { return nullptr; }
	/// What entering the scene loads; the caller owns the result. Null: nothing.
	virtual ResourceLoadManager* createLoadManager() { return nullptr; }
	/// What entering the same scene again (a restart) loads; the caller owns the result.
	virtual ResourceLoadManager* createRetryLoadManager() { return nullptr; }
	/// Kept for the table's shape; no kind of entry answers anything here.
	virtual ResourceLoadManager* createExtraLoadManager() { return nullptr; }
	/// Not owned by the caller.
	virtual AbstractSceneFactory* getSceneFactory() = 0;
	/// Null for scenes that are not levels.
	virtual LevelInfo* getLevelInfo() = 0;

	virtual ~BaseSceneInfo() = default;
};
