/*
 * Checks that the debug list holds a single entry, which can build a scene but has no level and
 * nothing to load, and that the list can be destroyed and made again.
 */
#include "content/ResourceLoadManager.h"
#include "level/scenes/AbstractSceneFactory.h"
#include "ui/debug/DebugMenuInfo.h"
#include "ui/debug/DebugMenuList.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(DebugMenuListTest, DeveloperListEntryLoadsNothingAndHasNoLevel)
{
	DebugMenuList* list = DebugMenuList::getInstance();
	ASSERT_EQ(list->getEntries().size(), 1u);
	BaseSceneInfo* entry = list->getMenuEntry();
	ASSERT_NE(entry, nullptr);
	EXPECT_EQ(entry, list->getDebugMenuInfo());
	EXPECT_EQ(entry->getLevelInfo(), nullptr);
	EXPECT_EQ(entry->createLoadManager(), nullptr);
	EXPECT_EQ(entry->createUnloadManager(), nullptr);
	EXPECT_EQ(entry->createExtraLoadManager(), nullptr);
	EXPECT_NE(entry->getSceneFactory(), nullptr);

	// The caller owns the returned manager. Unlike the other three, the retry manager exists, but
	// has no steps.
	std::unique_ptr<ResourceLoadManager> retry(entry->createRetryLoadManager());
	ASSERT_NE(retry, nullptr);
	EXPECT_EQ(retry->stepCount(), 0);
	EXPECT_EQ(retry->getResult(), nullptr);

	DebugMenuList::destroyInstance();
	EXPECT_NE(DebugMenuList::getInstance()->getMenuEntry(), nullptr);
	DebugMenuList::destroyInstance();
}
} // namespace
