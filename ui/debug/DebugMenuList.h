#pragma once

#include <vector>

class BaseSceneInfo;
class DebugMenuInfo;

// The scenes the developer switch offers in place of the main menu (the developer level list).
class DebugMenuList final
{
public:
	/// Filled on first use.
	static DebugMenuList* getInstance();
	static void destroyInstance();

	DebugMenuList();
	/// Deletes every entry.
	~DebugMenuList();
	DebugMenuList(const DebugMenuList&) = delete;
	DebugMenuList& operator=(const DebugMenuList&) = delete;

	const std::vector<BaseSceneInfo*>& getEntries() const { return _entries; }
	/// The first entry without a level record (the way back to the menu under the switch), or null.
	BaseSceneInfo* getMenuEntry() const;
	DebugMenuInfo* getDebugMenuInfo() const { return _debugMenuInfo; }
	/// Deletes every entry; the list stays empty (the developer entry too is gone).
	void clear();

private:
	std::vector<BaseSceneInfo*> _entries;
	DebugMenuInfo* _debugMenuInfo = nullptr;
};
