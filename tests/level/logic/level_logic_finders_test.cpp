/*
 * Checks how WorldContent finds objects by name, type, id, interface and inventory flag. The
 * fixture loads six objects and keeps their pointers in a parallel list, so an expectation can
 * name an object by its load index. The inventory test builds its own content and a physics world,
 * because there the objects need bodies whose properties carry the flag.
 */
#include "../LevelLogicTestSupport.h"

#include "world/objects/GravityPointApplicableObject.h"
#include "world/properties/BodyProperties.h"

#include <box2d/box2d.h>

#include <gtest/gtest.h>

using namespace leveltest;

namespace levellogicfinderstest
{
/// A class that gravity points can pull, whatever its bodies say.
class Pullable final : public NamedObject, public GravityPointApplicableObject
{
public:
	Pullable(const std::string& name, int id) : NamedObject(name, "Pullable", id, false) {}
	void onEnterGravityPoint(GravityPoint*) override {}
	bool isInGravityPoint(GravityPoint*) override { return false; }
	void onExitGravityPoint(GravityPoint*) override {}
	b2Vec2 getPosition() override { return b2Vec2_zero; }
};

struct Finders : ::testing::Test
{
	WorldContent content;
	// The same pointers in load order. Indexes 0 to 5 follow the add calls in SetUp, so an object
	// inserted there shifts the expectations below.
	std::vector<WorldObject*> all;

	void SetUp() override
	{
		add(new NamedObject("Lamp", "LightSource", 3, false));
		add(new NamedObject("Lamp", "Candle", 3, false));
		add(new NamedObject("Gravity", "Box", 1, false));
		add(new NamedObject("G1", "Gravity", -2, false));
		add(new NamedObject("G2", "Gravity", 3, false));
		add(new Pullable("Player", 0));
	}
	// Keeps content and the list in step; an object added to content alone would break the
	// comparison with getObjectsCopy.
	void add(WorldObject* object)
	{
		content.addObject(object);
		all.push_back(object);
	}
};

TEST_F(Finders, ByNameFirstInLoadOrderAndCaseSensitive)
{
	EXPECT_EQ(content.findObjectByName("Lamp"), all[0]);
	EXPECT_EQ(content.findObjectsByName("Lamp"), (std::vector<WorldObject*>{all[0], all[1]}));
	EXPECT_EQ(content.findObjectByName("lamp"), nullptr);
	EXPECT_EQ(content.findObjectByName(""), nullptr);
	EXPECT_TRUE(content.findObjectsByName("Nothing").empty());
	EXPECT_EQ(content.getObjectsCopy(), all);
}

TEST_F(Finders, ByTypeAndIdRange)
{
	// An object named "Gravity" of another type is not a gravity point.
	EXPECT_EQ(content.findObjectsByType("Gravity"), (std::vector<WorldObject*>{all[3], all[4]}));
	// Both lamps and G2 share id 3, so the type has to decide.
	EXPECT_EQ(content.findObjectByTypeAndId(3, "Candle"), all[1]);
	EXPECT_EQ(content.findObjectByTypeAndId(3, "LightSource"), all[0]);
	EXPECT_EQ(content.findObjectByTypeAndId(4, "Candle"), nullptr);

	// Both bounds are inclusive, and only G1 (-2) and G2 (3) have the type. So -5..0 finds G1,
	// -2..3 finds both, the reversed 4..1 finds none, and -1..2 falls between them although the
	// Box named Gravity has id 1.
	const struct
	{
		int low;
		int high;
		size_t count;
	} ranges[] = {{3, 3, 1}, {-5, 0, 1}, {-2, 3, 2}, {4, 1, 0}, {-1, 2, 0}};
	for (const auto& range : ranges)
		EXPECT_EQ(content.findObjectsByTypeInIdRange(range.low, range.high, "Gravity").size(), range.count)
			<< range.low << ".." << range.high;
}

TEST_F(Finders, ByInterfaceTestsTheClass)
{
	std::vector<GravityPointApplicableObject*> pullable = content.findGravityPointApplicableObjects();
	ASSERT_EQ(pullable.size(), 1u);
	// The cast goes through the complete object to its WorldObject base, as the two bases need not
	// share an address.
	EXPECT_EQ(dynamic_cast<WorldObject*>(pullable[0]), all[5]);
	EXPECT_TRUE(content.findInteractionObjects().empty());
}

/// Stands for the inventory item class in this test.
struct Item final : NamedObject
{
	explicit Item(const std::string& name) : NamedObject(name, "Key", 1, false) {}
};

template <typename T>
T* flagged(b2World& world, T* object, bool inventory)
{
	b2BodyDef def;
	// The body is attached before init, so init already sees the inventory flag.
	object->addBody(world.CreateBody(&def), new BodyProperties(object->getName(), "Key", "MainBody", "", 0, 1, false,
	                                                           inventory, "MAIN_LAYER", "", "", ""));
	object->init();
	return object;
}

TEST(InventoryFinder, FlaggedObjectsInOrderWithNullWhereTheClassIsNoItem)
{
	// Declared before content and so destroyed after it: the world owns the bodies the objects
	// were given.
	b2World world(b2Vec2(0.0f, 0.0f));
	WorldContent content;
	Item* key = flagged(world, new Item("Key"), true);
	content.addObject(key);
	content.addObject(flagged(world, new NamedObject("Crate", "Box", 1, false), true));
	content.addObject(flagged(world, new Item("Unflagged"), false));
	Item* coin = flagged(world, new Item("Coin"), true);
	content.addObject(coin);
	const std::vector<Item*> items = content.findInventoryObjectsAs<Item>();
	// The flagged crate leaves a null because it is no Item, while the unflagged Item leaves no
	// entry at all. Callers have to check each element.
	EXPECT_EQ(items, (std::vector<Item*>{key, nullptr, coin}));
	EXPECT_EQ(content.findInteractionObjects().size(), 3u) << "inventory objects take part in interaction too";
}
} // namespace levellogicfinderstest
