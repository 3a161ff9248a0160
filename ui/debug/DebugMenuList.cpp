/*
 * Holds a lazily created list that owns its scene entries. The constructor adds one entry, whose
 * builder discards the loaded content and creates the level list scene.
 */
#include "ui/debug/DebugMenuList.h"

#include "content/ResourceContent.h"
#include "ui/debug/DebugLevelsMenuScene.h"
#include "ui/debug/DebugMenuInfo.h"

namespace
{
DebugMenuList* s_instance = nullptr;
}

DebugMenuList* DebugMenuList::getInstance()
{
	if (!s_instance)
		s_instance = new DebugMenuList();
	return s_instance;
}

void DebugMenuList::destroyInstance()
{
	delete s_instance;
	s_instance = nullptr;
}

DebugMenuList::DebugMenuList()
{
	_debugMenuInfo = new DebugMenuInfo();
	_debugMenuInfo->setSceneBuilder([](ResourceContent* content, LevelInfo*) -> engine::Scene* {
		// The list loads nothing; whatever came is not needed.
		delete content;
		return DebugLevelsMenuScene::create();
	});
	_entries.push_back(_debugMenuInfo);
}

DebugMenuList::~DebugMenuList()
{
	clear();
	// Covers an instance deleted directly instead of through destroyInstance; getInstance would
	// otherwise return a dangling pointer.
	if (s_instance == this)
		s_instance = nullptr;
}

void DebugMenuList::clear()
{
	for (BaseSceneInfo* entry : _entries)
		delete entry;
	_entries.clear();
	// This pointed at an entry the loop has just deleted.
	_debugMenuInfo = nullptr;
}

BaseSceneInfo* DebugMenuList::getMenuEntry() const
{
	for (BaseSceneInfo* entry : _entries)
		if (!entry->getLevelInfo())
			return entry;
	return nullptr;
}
