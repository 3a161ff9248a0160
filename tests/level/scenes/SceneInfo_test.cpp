/*
 * Checks what a level entry hands out for loading and unloading, and how scene factories treat the
 * content they are given. Load managers are made anew on request and belong to the caller, while
 * the entry keeps pointing at its factory and record. A factory with a builder passes the content
 * on to it; one without frees the content and still returns a scene. Content that sets a flag in
 * its destructor makes that difference visible.
 */
#include "content/DefaultLevelResourceManager.h"
#include "content/ResourceUnloadManager.h"
#include "content/ResourceContent.h"
#include "content/WorldContent.h"
#include "content/WorldLoader.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "level/scenes/FunctionSceneFactory.h"
#include "level/scenes/LevelInfo.h"
#include "level/scenes/LevelSceneInfo.h"
#include "level/scenes/LevelsInfo.h"
#include "ui/menu/GameMenuGameScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Content whose deletion the test can see.
class WatchedContent final : public ResourceContent
{
public:
	explicit WatchedContent(bool* deleted)
		: _deleted(deleted)
	{
	}
	// Writes through the caller's pointer, so the flag has to outlive the content.
	~WatchedContent() override { *_deleted = true; }

private:
	bool* _deleted;
};

// Releases what was autoreleased in its scope when the scope ends, not at some later frame.
class ScopedAutoreleasePool final
{
public:
	ScopedAutoreleasePool() { engine::PoolManager::getInstance()->push(); }
	~ScopedAutoreleasePool() { engine::PoolManager::getInstance()->pop(); }
	// A copy would pop a second time for a single push.
	ScopedAutoreleasePool(const ScopedAutoreleasePool&) = delete;
	ScopedAutoreleasePool& operator=(const ScopedAutoreleasePool&) = delete;
};

TEST(LevelSceneInfoTest, EveryLevelEntryUnloadsNothing)
{
	for (LevelSceneInfo* entry : LevelsInfo::getInstance()->getLevels())
	{
		std::unique_ptr<ResourceUnloadManager> unload(entry->createUnloadManager());
		ASSERT_NE(unload, nullptr);
		EXPECT_EQ(unload->stepCount(), 0);
		// With no steps, even the first index has nothing to do and reports false.
		EXPECT_FALSE(unload->unload(0));
		EXPECT_EQ(entry->createExtraLoadManager(), nullptr);
	}
}

TEST(LevelSceneInfoTest, LoadManagersAreFreshEveryTimeAndCarryTheRecordsFiles)
{
	LevelSceneInfo* first = LevelsInfo::getInstance()->getFirstLevel();
	ASSERT_NE(first, nullptr);
	std::unique_ptr<ResourceLoadManager> one(first->createLoadManager());
	std::unique_ptr<ResourceLoadManager> two(first->createLoadManager());
	ASSERT_NE(one, nullptr);
	// Both managers are alive at this point, so different addresses do mean different objects.
	EXPECT_NE(one.get(), two.get());
	EXPECT_NE(dynamic_cast<DefaultLevelResourceManager*>(one.get()), nullptr);
	EXPECT_EQ(one->stepCount(), 1);

	// A retry gets a plain WorldLoader in place of the level's resource manager.
	std::unique_ptr<ResourceLoadManager> retry(first->createRetryLoadManager());
	EXPECT_NE(dynamic_cast<WorldLoader*>(retry.get()), nullptr);
	EXPECT_EQ(retry->stepCount(), 1);
}

TEST(LevelSceneInfoTest, LoadStepGivesTheLevelContentFromTheRecordsFiles)
{
	// The entry is given pointers to both locals, so they are declared before it and outlive it.
	LevelInfo record(40, "lvlTest.json", "test level", "testLevel.xml", 0, true, false, "t.png");
	FunctionSceneFactory factory("test level");
	LevelSceneInfo entry(&factory, &record);
	EXPECT_EQ(entry.getLevelInfo(), &record);
	EXPECT_EQ(entry.getSceneFactory(), &factory);

	std::unique_ptr<ResourceLoadManager> load(entry.createLoadManager());
	ASSERT_EQ(load->stepCount(), 1);
	load->load(0);
	auto* content = dynamic_cast<WorldContent*>(load->getResult());
	ASSERT_NE(content, nullptr);
	// The test takes the loaded content over and frees it.
	std::unique_ptr<WorldContent> owned(content);
	// The record's bare file name gains the "level_data/" folder, while the dialog name stays as
	// it was.
	EXPECT_EQ(content->getSceneFileName(), "level_data/lvlTest.json");
	EXPECT_EQ(content->getDialogFileName(), "testLevel.xml");
	EXPECT_TRUE(content->isSceneParsed());
}

TEST(FunctionSceneFactoryTest, WithoutABuilderTheContentIsFreedAndAnEmptySceneShown)
{
	FunctionSceneFactory factory("nothing yet");
	bool deleted = false;
	engine::Scene* scene = factory.build(new WatchedContent(&deleted), nullptr);
	EXPECT_NE(scene, nullptr);
	EXPECT_TRUE(deleted);
}

TEST(FunctionSceneFactoryTest, ABuilderTakesTheContentAndGivesTheScene)
{
	bool deleted = false;
	auto* content = new WatchedContent(&deleted);
	engine::Scene* built = engine::Scene::create();
	ResourceContent* seen = nullptr;
	// A marker that no real record has as its address; it is compared and not dereferenced.
	LevelInfo* seenRecord = reinterpret_cast<LevelInfo*>(1);

	// The lambda refers to locals of this test, so the table holding it is destroyed before they
	// go out of scope.
	LevelsInfo::getInstance()->setMenuSceneBuilder([&](ResourceContent* c, LevelInfo* r) {
		seen = c;
		seenRecord = r;
		return built;
	});
	AbstractSceneFactory* menuFactory = LevelsInfo::getInstance()->getMenuLevel()->getSceneFactory();
	LevelInfo* menuRecord = LevelsInfo::getInstance()->getMenuLevel()->getLevelInfo();
	EXPECT_EQ(menuFactory->build(content, menuRecord), built);
	EXPECT_EQ(seen, content);
	EXPECT_EQ(seenRecord, menuRecord);
	EXPECT_FALSE(deleted);
	// Ownership passed to the builder, and this one merely notes the pointer, so the test frees
	// the content.
	delete content;
	LevelsInfo::destroyInstance();
}

TEST(FunctionSceneFactoryTest, MenuEntryWithoutLevelContentGivesAnEmptySceneAndFreesTheContent)
{
	LevelSceneInfo* menu = LevelsInfo::getInstance()->getMenuLevel();
	bool deleted = false;
	{
		// The scene may be used only inside this block, since closing the pool can release it. The
		// flag lives outside and is read afterwards.
		ScopedAutoreleasePool pool;
		engine::Scene* scene = menu->getSceneFactory()->build(new WatchedContent(&deleted), menu->getLevelInfo());
		ASSERT_NE(scene, nullptr);
		EXPECT_EQ(dynamic_cast<GameMenuGameScene*>(scene), nullptr);
	}
	EXPECT_TRUE(deleted);
}
} // namespace
