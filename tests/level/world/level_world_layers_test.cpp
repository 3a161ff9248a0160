/*
 * Checks how a level world builds its tree of layers, finds them by name, moves them with the
 * camera and takes in its objects and sounds. Each test creates a world directly, from empty
 * content, from a built scene or from none, and reads the nodes back. The camera tests seed a
 * previous view, capture a current one and then blend the two, in that order. A world that is put
 * in no scene lives only until the end of the frame, so the layout tests finish without stepping.
 */
#include "../LevelWorldTestSupport.h"

#include "content/WorldContent.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "level/worlds/BasePlanetWorld.h"
#include "level/worlds/BasePlatformerWorld.h"
#include "level/world/EffectsLayer.h"
#include "level/world/LayerNames.h"
#include "level/world/effects/ContentLayer.h"
#include "media/sound/SoundManager.h"
#include "media/sound/WorldSoundHelper.h"
#include "support/FrameStepper.h"
#include "support/RecordingSoundEngine.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "world/objects/DefaultWorldObject.h"

#include <gtest/gtest.h>

#include <set>

using namespace leveltest;

namespace levelworldlayerstest
{
// An object whose deletion the test can see, and that records joining the world.
class WatchedObject final : public DefaultWorldObject
{
public:
	// Both targets belong to the test and are written through plain pointers, so they must outlive
	// the object, whose destructor still writes to one of them.
	WatchedObject(bool* deleted, int* joined)
		: _deleted(deleted)
		, _joined(joined)
	{
	}
	~WatchedObject() override { *_deleted = true; }
	bool addToWorld(BaseLevelWorld* world) override
	{
		// Counted before the base class does the joining, so the call is recorded whatever the
		// base answers.
		++*_joined;
		return DefaultWorldObject::addToWorld(world);
	}

private:
	bool* _deleted;
	int* _joined;
};

class LevelWorldTest : public ::testing::Test
{
protected:
	// The entity manager is a singleton: dropping it on both sides keeps entities from passing
	// between tests.
	void SetUp() override { EntityManager::destroyInstance(); }
	void TearDown() override { EntityManager::destroyInstance(); }

	FrameStepper _frames;
};

// The names come in the order of the node's child list, so comparing the result checks order and
// number as well as names.
std::vector<std::string> childNames(engine::Node* node)
{
	std::vector<std::string> names;
	for (engine::Node* child : node->getChildren())
		names.push_back(child->getName());
	return names;
}

TEST_F(LevelWorldTest, EmptyLevelHasTheFixedLayerTree)
{
	BasePlanetWorld* world = BasePlanetWorld::create(new WorldContent());
	ASSERT_NE(world, nullptr);
	EXPECT_EQ(world->getName(), "BasePlanetWorld");

	// Only the content layer and the HUD hang on the world itself.
	ASSERT_EQ(childNames(world), (std::vector<std::string>{"ContentParentParent", "HUD"}));
	engine::Node* content = world->getLayer(LayerNames::kContentParentParent);
	engine::Node* hud = world->getLayer(LayerNames::kHud);
	EXPECT_EQ(content, static_cast<engine::Node*>(world->getContentLayer()));
	EXPECT_EQ(content->getLocalZOrder(), 0);
	EXPECT_EQ(hud->getLocalZOrder(), 999);

	// The chain runs from the world through ContentParentParent and ContentParent down to
	// MAIN_LAYER; each step is checked by parent.
	engine::Node* contentParent = world->getLayer(LayerNames::kContentParent);
	ASSERT_NE(contentParent, nullptr);
	EXPECT_EQ(contentParent->getParent(), content);
	EXPECT_EQ(childNames(contentParent), std::vector<std::string>{"MAIN_LAYER"});
	EXPECT_EQ(world->getLayer(LayerNames::kMainLayer), world->getMainLayer());
	EXPECT_EQ(world->getMainLayer()->getParent(), contentParent);

	// The effects layer hangs beside ContentParent and not under it, so the zoom and rotation that
	// the camera puts on ContentParent do not reach it.
	engine::Node* effects = world->getLayer(LayerNames::kEffectsLayer);
	ASSERT_NE(effects, nullptr);
	EXPECT_EQ(effects, world->getEffectsLayer());
	EXPECT_EQ(effects->getParent(), content);
	EXPECT_EQ(effects->getLocalZOrder(), 998);
	EXPECT_EQ(effects->getName(), "EffectsLayer");

	// Comparing the whole set also catches a layer registered by mistake, which single lookups
	// would miss.
	std::set<std::string> registered;
	for (const auto& entry : world->getLayers())
		registered.insert(entry.first);
	EXPECT_EQ(registered, (std::set<std::string>{"ContentParent", "ContentParentParent", "EffectsLayer", "HUD", "MAIN_LAYER"}));
	// No developer overlay without the debug switch, and toggling it is harmless.
	EXPECT_EQ(world->getDebugLayer(), nullptr);
	world->toggleDebugLayer();
	world->setDebugLayerVisible(true);

	// The flat world is given no content at all and still builds the same two top layers.
	BasePlatformerWorld* flat = BasePlatformerWorld::create(nullptr);
	ASSERT_NE(flat, nullptr);
	EXPECT_EQ(flat->getName(), "BasePlatformerWorld");
	EXPECT_EQ(childNames(flat), (std::vector<std::string>{"ContentParentParent", "HUD"}));
}

TEST_F(LevelWorldTest, ParallaxLayersComeBeforeTheHudAndTheObjects)
{
	SceneBuilder scene = crateScene();
	// The layers are described by a JSON string stored as a property of the world; the RenderOrder
	// of -5 becomes the node's local z order.
	SceneBuilder::setStringProperty(scene.world(), "Layers",
		"{\"Layers\": [{\"Type\": \"Radial\", \"Name\": \"FarHills\", \"RenderOrder\": -5}]}");
	BasePlanetWorld* world = BasePlanetWorld::create(loadContent(scene));
	ASSERT_NE(world, nullptr);
	engine::Node* hills = world->getLayer("FarHills");
	ASSERT_NE(hills, nullptr);
	engine::Node* contentParent = world->getLayer(LayerNames::kContentParent);
	EXPECT_EQ(hills->getParent(), contentParent);
	EXPECT_EQ(hills->getLocalZOrder(), -5);
	EXPECT_EQ(contentParent->getChildrenCount(), 2);
	// MAIN_LAYER stays where it was, beside the parallax layer.
	EXPECT_EQ(world->getMainLayer()->getParent(), contentParent);
}

TEST_F(LevelWorldTest, LayerRegistry)
{
	BasePlanetWorld* world = BasePlanetWorld::create(nullptr);
	ASSERT_NE(world, nullptr);

	// An unknown name answers null and leaves an empty entry a later registration fills.
	EXPECT_EQ(world->getLayer("Telescope"), nullptr);
	// The count is 1 because the lookup above made the entry; code that walks getLayers() can
	// therefore meet null nodes.
	ASSERT_EQ(world->getLayers().count("Telescope"), 1u);
	EXPECT_EQ(world->getLayers().at("Telescope"), nullptr);
	engine::Node* telescope = engine::Node::create();
	world->registerLayer("Telescope", telescope);
	EXPECT_EQ(world->getLayer("Telescope"), telescope);
	// With only a name and a node the registry notes the node and adds it nowhere. The longer call
	// below also adds it to the world, names it and sets its order.
	EXPECT_EQ(telescope->getParent(), nullptr);

	// A second node under a taken name replaces the entry; the first stays where it was added.
	engine::Node* first = engine::Node::create();
	world->registerLayer("Far", first, true, 5);
	EXPECT_EQ(first->getParent(), world);
	EXPECT_EQ(first->getName(), "Far");
	EXPECT_EQ(first->getLocalZOrder(), 5);
	engine::Node* second = engine::Node::create();
	world->registerLayer("Far", second);
	EXPECT_EQ(world->getLayer("Far"), second);
	EXPECT_EQ(first->getParent(), world);
}

TEST_F(LevelWorldTest, CameraBlendGoesToContentParentAndMainLayer)
{
	// This size puts the window centre at (640, 360), the point the expected layer positions are
	// measured from.
	engine::Director::getInstance()->setWinSize(engine::Size(1280.0f, 720.0f));
	BasePlanetWorld* world = BasePlanetWorld::create(nullptr);
	ASSERT_NE(world, nullptr);
	engine::Node* contentParent = world->getLayer(LayerNames::kContentParent);
	engine::Node* mainLayer = world->getMainLayer();

	struct Case
	{
		float alpha;
		float zoom;
		float rotation;
		engine::Vec2 position;
	};
	// Previous view: zoom 1, 350 degrees, (0, 0); current: zoom 2, 10 degrees, (200, 100).
	const Case cases[] = {
		{0.0f, 1.0f, 350.0f, engine::Vec2(0.0f, 0.0f)},
		{1.0f, 2.0f, 10.0f, engine::Vec2(200.0f, 100.0f)},
		// No wrap-around: half way between 350 and 10 is 180.
		{0.5f, 1.5f, 180.0f, engine::Vec2(100.0f, 50.0f)},
	};
	// The half-way case has to stay last, since the checks after the loop read the view it leaves
	// behind.
	for (const Case& c : cases)
	{
		// Both views are set afresh for each case, so no case depends on the one before. With
		// alpha 0.5 the rotation is 350 + (10 - 350) * 0.5 = 180 and the zoom 1 + (2 - 1) * 0.5 =
		// 1.5.
		world->seedCamera(engine::Vec2(0.0f, 0.0f), 350.0f, 1.0f);
		world->captureCamera(engine::Vec2(200.0f, 100.0f), 10.0f, 2.0f);
		world->updateCamera(c.alpha);
		EXPECT_FLOAT_EQ(world->getCameraZoom(), c.zoom) << c.alpha;
		EXPECT_FLOAT_EQ(contentParent->getScale(), c.zoom) << c.alpha;
		EXPECT_FLOAT_EQ(contentParent->getRotation(), c.rotation) << c.alpha;
		EXPECT_FLOAT_EQ(world->getCameraPosition().x, c.position.x) << c.alpha;
		EXPECT_FLOAT_EQ(world->getCameraPosition().y, c.position.y) << c.alpha;
		// The camera's point comes to the window centre.
		EXPECT_FLOAT_EQ(mainLayer->getPositionX(), 640.0f - c.position.x) << c.alpha;
		// The offset is not multiplied by the zoom, which sits on the parent: at alpha 1 the layer
		// stands at (440, 260) although the zoom is 2.
		EXPECT_FLOAT_EQ(mainLayer->getPositionY(), 360.0f - c.position.y) << c.alpha;
		EXPECT_EQ(world->getMainLayerPosition().x, mainLayer->getPositionX());
	}
	// The window centre minus the camera: (640, 360) - (100, 50).
	EXPECT_EQ(mainLayer->getPosition(), engine::Vec2(540.0f, 310.0f));
	// The layer tree itself is not moved by the camera.
	EXPECT_EQ(world->getContentLayer()->getPosition(), engine::Vec2(0.0f, 0.0f));
	// ContentParent is at zoom 1.5 by now, while the HUD, outside that branch, keeps its size.
	EXPECT_EQ(world->getLayer(LayerNames::kHud)->getScale(), 1.0f);
}

TEST_F(LevelWorldTest, ObjectsJoinTheWorldAndGoWithIt)
{
	WorldContent* content = loadContent(crateScene());
	ASSERT_NE(content, nullptr);
	// Declared before the object that writes to them, and still alive when the frame step below
	// deletes it.
	bool deleted = false;
	int joined = 0;
	content->addObject(new WatchedObject(&deleted, &joined));
	content->addObject(nullptr); // a hole in the list is skipped

	BasePlanetWorld* world = BasePlanetWorld::create(content);
	ASSERT_NE(world, nullptr);
	EXPECT_EQ(world->getWorldContent(), content);
	EXPECT_EQ(joined, 1);

	int pictures = 0;
	for (WorldObject* object : content->getObjects())
	{
		// A dynamic_cast of null gives null, so an empty place in the list is passed over here
		// together with objects of other kinds.
		auto* worldObject = dynamic_cast<BaseWorldObject*>(object);
		if (!worldObject)
			continue;
		EXPECT_EQ(worldObject->getWorld(), world);
		if (auto* withPictures = dynamic_cast<DefaultWorldObject*>(object))
			for (const auto& sprite : withPictures->getSprites())
			{
				EXPECT_EQ(sprite.first->getParent(), world->getMainLayer());
				++pictures;
			}
	}
	// One picture in all. The count also shows that the loop met a sprite, since the parent check
	// would pass unseen on an empty list.
	EXPECT_EQ(pictures, 1);

	EXPECT_FALSE(deleted);
	// Nothing holds the world past the frame: it goes, and its content with it.
	_frames.step(1);
	EXPECT_TRUE(deleted);
}

TEST_F(LevelWorldTest, LevelStartsSilentAndPlacesItsSoundsEachFrame)
{
	auto* recorder = new RecordingSoundEngine();
	SoundManager::init(recorder);
	// Turned up first, so that the 0 read after the world's creation can only come from the world.
	recorder->setBusVolume("MainBus", 1.0f);
	{
		BasePlanetWorld* world = BasePlanetWorld::create(new WorldContent());
		ASSERT_NE(world, nullptr);
		EXPECT_EQ(recorder->busVolume("MainBus"), 0.0f);
		WorldSoundHelper* sounds = world->getWorldSoundHelper();
		ASSERT_NE(sounds, nullptr);

		engine::Scene* scene = engine::Scene::create();
		scene->addChild(world);
		_frames.runScene(scene);
		// An auto-release sound that has stopped leaves at the world's next update.
		BaseSound* bell = sounds->playSoundAt(engine::Vec2(0.0f, 0.0f), "BELL", true);
		ASSERT_NE(bell, nullptr);
		EXPECT_EQ(sounds->getSoundCount(), 1u);
		// Stopping alone does not take the sound off the helper's list; that needs the world's
		// update, which runs because the world is in the running scene.
		bell->stop();
		_frames.step(2);
		EXPECT_EQ(sounds->getSoundCount(), 0u);
		// The scene is let go before the sound manager is destroyed below.
		_frames.runScene();
	}
	SoundManager::destroyInstance();
}
} // namespace levelworldlayerstest
