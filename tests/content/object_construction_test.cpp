/*
 * Checks that a registry key yields an object of the right type id and the right mix of base
 * classes straight after creation, with no init call. One table drives a single test: each row's
 * key finds a factory, the factory creates the object, and casts compare its bases with the row's
 * bits. Both presence and absence are compared, so a base gained fails just as a base lost does.
 */
#include "content/WorldObjectFactories.h"
#include "content/WorldObjectFactory.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// One bit for each side, so a row can join them with |: Default | Damage is 1 | 4 = 5.
enum Part : unsigned
{
	Default = 1u << 0,
	Logic = 1u << 1,
	Damage = 1u << 2,
	Damageable = 1u << 3,
	Action = 1u << 4,
	Inventory = 1u << 5,
};

struct Row
{
	const char* key;
	int type;
	// A side left out is a claim that the object lacks it. Zero means none of the six, though the
	// object must still be a BaseWorldObject.
	unsigned parts;
};

// Registry keys of the further level objects, each with its type id and the sides it is made of.
const Row kRows[] = {
	{"Shocker", 265, Default | Damage},
	{"SacuraStone", 253, Default | Inventory},
	{"Sacura", 252, Default | Inventory},
	{"Teleport", 199, Default},
	{"Telescope", 192, Default | Action | Logic},
	{"PowerCage", 183, Default | Inventory},
	{"Switcher", 188, Default | Inventory | Action},
	{"SwitcherCoin", 179, Default | Inventory},
	{"Trap", 118, Default | Damage | Logic},
	{"PrismaticMechanism", 175, Default | Logic},
	{"UpdownSwitcher", 165, Default | Action | Inventory},
	{"SlowGates", 163, Default | Logic | Damage},
	{"PlayerHousePowerSwitcher", 38, Default | Action},
	{"Platform", 33, Default | Logic},
	{"Pusher", 53, Default | Inventory | Logic},
	{"Spike", 42, Default | Damage | Logic},
	{"SawPlatform", 64, Default | Logic},
	{"SlotBattery", 62, Default | Inventory},
	{"SawMotor", 65, Default | Damage},
	{"RevoluteMotors", 82, Default},
	{"SimpleWire", 86, 0},
	{"SpikeCommandsBody", 95, 0},
	{"SpikeWaveController", 96, Logic},
	{"PrismaticButton", 120, Default | Logic},
	{"PrismaticMotorsPlatform", 126, Default | Logic},
	{"StarsShaderObject", 227, Default},
	{"Planet", 10, Default},
	{"Tardis", 245, Default | Logic},
	{"Womb", 221, Default | Inventory},
	{"PrincessStatue", 172, Default},
	{"Rope", 173, Default | Damageable},
	{"OtherStatue", 159, Default | Damageable},
	{"Well", 46, Default | Inventory},
	{"Pavilion", 31, Default | Inventory},
	{"WoodBarrier", 88, Default | Damageable},
	{"Tentacles", 135, Default | Damage | Damageable},
	{"Home", 160, Default | Action},
	{"Lighthouse", 7, Default | Action},
};

// The cast looks at the object's real class at run time, so it also finds a T that is a sibling
// base of WorldObject and not derived from it.
template <typename T>
bool has(WorldObject* object)
{
	return dynamic_cast<T*>(object) != nullptr;
}
} // namespace

TEST(ObjectConstructionTest, EachKeyMakesItsClassWithItsTypeAndSidesBeforeAnyInit)
{
	for (const Row& row : kRows)
	{
		SCOPED_TRACE(row.key);
		// Owning the object here frees it at the end of each turn, even when the assertion below
		// leaves the test early.
		std::unique_ptr<WorldObject> made(findFactory(row.key)->create());
		auto* object = dynamic_cast<BaseWorldObject*>(made.get());
		// Stops the whole test, later rows included, because the next check reads through the
		// pointer.
		ASSERT_NE(object, nullptr);
		EXPECT_EQ(object->getType(), row.type);
		// The mask gives the bit's own value, so it is compared with zero to match a bool: for
		// parts 5, & Damage gives 4 (expected) and & Logic gives 0 (not expected).
		EXPECT_EQ(has<DefaultWorldObject>(object), (row.parts & Default) != 0);
		EXPECT_EQ(has<LogicEntity>(object), (row.parts & Logic) != 0);
		EXPECT_EQ(has<DamageEntity>(object), (row.parts & Damage) != 0);
		EXPECT_EQ(has<DamageableEntity>(object), (row.parts & Damageable) != 0);
		EXPECT_EQ(has<InteractionActionObject>(object), (row.parts & Action) != 0);
		EXPECT_EQ(has<InteractionInventoryObject>(object), (row.parts & Inventory) != 0);
	}
}
