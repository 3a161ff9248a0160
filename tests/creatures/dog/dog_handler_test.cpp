/*
 * Drives a dog's behaviour unit in a live level and checks the order of its behaviours, its saved
 * state and its attack on a breakable door. Each test builds a scene, lets GuardLevel load it,
 * makes the handler from the dog and player found there and starts it, then runs frames until a
 * condition holds or a frame limit is reached. The handler is updated before the physics in each
 * frame, so it decides on the positions the previous step left. Tests steer it by holding the
 * player at a set distance or by loading a record with a chosen state.
 */
#include "../CreatureSceneSupport.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogBreakableDoorHandler.h"
#include "creatures/dog/DogHandler.h"
#include "creatures/dog/DogStateController.h"
#include "objects/breakables/BreakableDoor.h"
#include "world/damage/DamageType.h"
#include "world/damage/TypedDamageInfo.h"

#include <algorithm>
#include <string>

using namespace creaturescene;

namespace
{
// The distances nest, so the player's distance can pick the behaviour: 12 lies beyond them all, 6
// is inside the barking distance of 7, and 3.5 is inside the run-away distance of 4 but outside
// the growl distance of 3. Equal growl limits of 1 leave no spread in the number of growls.
const char* const kGuard = R"({"InitialState": "STAND", "Direction": "RIGHT", "MinDistanceToStand": 8.0,
	"MinDistanceToBark": 7.0, "MinDistanceToRunAway": 4.0, "MinDistanceToStartGrowl": 3.0,
	"MinDistanceToBite": 1.5, "WalkSpeed": 2.0, "RunSpeed": 4.0, "DashSpeed": 6.0,
	"MinGrowlNumber": 1, "MaxGrowlNumber": 1})";

// With x passed first, the angle is 0 at the top of the planet and grows towards +x. A body at (1,
// 1) from the centre gives about 0.785.
float angleOf(b2Body* body)
{
	return std::atan2(body->GetPosition().x, body->GetPosition().y);
}

/// A level with a dog, optionally a wall or a door, and the dog's behaviour unit stepped
/// before every physics step as the level logic does.
template <typename Handler>
struct GuardLevel
{
	std::unique_ptr<CreatureLevel> level;
	Dog* dog = nullptr;
	// Must be set before until() runs, which uses it unchecked. Being declared after the level, it
	// is destroyed first, while the level is still there.
	std::unique_ptr<Handler> handler;
	// Gains an entry only when the behaviour differs from the last one, so a behaviour held for
	// many frames appears once in a row.
	std::vector<int> states;

	// Leaves the handler unset, since it needs the dog and player found here. A missing dog stays
	// null for the test to assert on.
	void build(const CreatureScene& scene)
	{
		level = std::make_unique<CreatureLevel>(scene.scene);
		dog = level->find<Dog>("Dog1");
		if (dog)
			level->follow(dog->getSkeleton());
		if (level->player)
			level->follow(level->player->getSkeleton());
	}

	/// Frames with the handler's update first; the player kept at a distance (metres along the
	/// ground, positive to the dog's right) when given.
	bool until(const std::function<bool()>& done, int limit, float keepPlayerAt = 0.0f)
	{
		return level->until(done, limit, [this, keepPlayerAt] {
			// Zero leaves the player where he is. Any other distance becomes an angle by dividing
			// it by the planet's radius plus 0.6, and he is put back there every frame, so the dog
			// cannot widen the gap by running.
			if (keepPlayerAt != 0.0f)
				level->placePlayer(angleOf(dog->getMainBody()) + keepPlayerAt / (kPlanetRadius + 0.6f));
			handler->update(kStep);
			if (states.empty() || states.back() != handler->getState())
				states.push_back(handler->getState());
		});
	}
};
} // namespace

TEST(DogHandler, WatchesBarksBacksAwayGrowlsCornerdThenClosesInAndBitesTheRealPlayer)
{
	CreatureScene scene(2.0f);
	scene.addDog("Dog1", 1, 0.0f, kGuard);
	scene.addWall(-0.25f);
	GuardLevel<DogHandler> g;
	g.build(scene);
	ASSERT_NE(g.dog, nullptr);
	ASSERT_NE(g.level->player, nullptr);
	g.handler = std::make_unique<DogHandler>(g.dog, g.level->player);
	EXPECT_EQ(g.handler->getStateKey(), "DogHandler" + g.dog->getStateKey());
	g.handler->start();
	EXPECT_EQ(g.handler->getState(), DogHandler::Watch);
	EXPECT_EQ(g.dog->getStateId(), 2);
	// until() records a behaviour only after an update, so the starting one is entered by hand in
	// case the first update already leaves it.
	g.states.push_back(g.handler->getState());

	ASSERT_TRUE(g.until([&] { return g.handler->getState() == DogHandler::Watch; }, 30, 12.0f));
	ASSERT_TRUE(g.until([&] { return g.handler->getState() == DogHandler::Bark; }, 60, 6.0f));
	EXPECT_EQ(g.dog->getStateId(), 3);
	// At 3.5 the player is near enough to drive the dog off, and he follows it at that gap.
	// Running therefore ends only at the wall on its left, which is the side isBlocked(1) asks
	// about.
	ASSERT_TRUE(g.until([&] { return g.handler->getState() == DogHandler::Cornered; }, 600, 3.5f))
		<< "backs away to the wall";
	EXPECT_TRUE(g.dog->isBlocked(1));
	ASSERT_TRUE(g.until([&] { return g.handler->getState() == DogHandler::CloseIn; }, 300, 3.5f))
		<< "growls once, then closes in";
	EXPECT_GE(g.dog->getGrowlCount(), 1);
	// The player stands his ground now.
	ASSERT_TRUE(g.until([&] { return g.dog->getStateId() == 6; }, 600)) << "runs in and bites";
	const std::vector<int> order = {DogHandler::Watch,    DogHandler::Bark,    DogHandler::BackAway,
	                                DogHandler::Cornered, DogHandler::CloseIn, DogHandler::Attack};
	auto at = g.states.begin();
	for (int state : order)
	{
		// Each search resumes where the last one matched, so other behaviours may come in between
		// but the order must hold. Not stepping past the match is fine because no two neighbours
		// in the list are equal.
		at = std::find(at, g.states.end(), state);
		ASSERT_NE(at, g.states.end()) << "behaviour " << state << " missing or out of order";
	}
	EXPECT_TRUE(g.until([&] { return g.level->player->isDead(); }, 300)) << "the bite reaches the player";
	EXPECT_TRUE(g.until([&] { return g.handler->getState() == DogHandler::Watch; }, 60))
		<< "back to watch once the player is dead";
}

// A dog that does not back away barks at the player coming up and bites him once he is in its
// reach, rather than barking at him for ever.
TEST(DogHandler, ABarkingDogThatHoldsItsGroundBitesThePlayerInReach)
{
	CreatureScene scene(2.0f);
	// A run-away distance of 0 rules out backing away. The player is then held at 5.0, inside the
	// barking distance of 7, and later at 1.2, inside the biting distance of 1.5.
	scene.addDog("Dog1", 1, 0.0f,
	             R"({"InitialState": "STAND", "Direction": "RIGHT", "MinDistanceToStand": 8.0,
	                 "MinDistanceToBark": 7.0, "MinDistanceToRunAway": 0.0, "MinDistanceToStartGrowl": 2.5,
	                 "MinDistanceToBite": 1.5, "WalkSpeed": 2.0, "RunSpeed": 4.0, "DashSpeed": 6.0})");
	GuardLevel<DogHandler> g;
	g.build(scene);
	ASSERT_NE(g.dog, nullptr);
	ASSERT_NE(g.level->player, nullptr);
	g.handler = std::make_unique<DogHandler>(g.dog, g.level->player);
	g.handler->start();
	ASSERT_TRUE(g.until([&] { return g.dog->getStateId() == 3; }, 120, 5.0f)) << "barks at the player coming up";
	ASSERT_TRUE(g.until([&] { return g.dog->getStateId() == 6; }, 120, 1.2f)) << "bites once he is in reach";
	EXPECT_TRUE(g.until([&] { return g.level->player->isDead(); }, 300)) << "the bite reaches the player";
}

TEST(DogHandler, ACheckpointRestoresTheBehaviourAndTheDogMidChase)
{
	CreatureScene scene(2.0f);
	scene.addDog("Dog1", 1, 0.0f, kGuard);
	GuardLevel<DogHandler> g;
	g.build(scene);
	ASSERT_NE(g.dog, nullptr);
	g.handler = std::make_unique<DogHandler>(g.dog, g.level->player);
	g.handler->start();
	ASSERT_TRUE(g.until([&] { return g.dog->getStateId() == 5; }, 600, 3.5f)) << "running away";
	// The dog and its handler keep separate records, and both are needed to resume the chase.
	const Json::Value dogState = savedState(g.dog);
	const Json::Value handlerState = savedState(g.handler.get());
	EXPECT_EQ(handlerState["State"], DogHandler::BackAway);

	GuardLevel<DogHandler> again;
	again.build(scene);
	ASSERT_NE(again.dog, nullptr);
	again.handler = std::make_unique<DogHandler>(again.dog, again.level->player);
	// Starting first puts the new handler in its normal opening behaviour, so finding BackAway
	// later shows that the load replaced it.
	again.handler->start();
	loadState(again.dog, dogState);
	loadState(again.handler.get(), handlerState);
	EXPECT_EQ(again.handler->getState(), DogHandler::BackAway);
	EXPECT_EQ(again.dog->getStateId(), 5);
	EXPECT_EQ(again.dog->getFacing(), dogState["Direction"].asInt());
	const float before = angleOf(again.dog->getMainBody());
	// The condition never holds, so this simply runs 20 frames. With the player held on the right,
	// running away means a falling angle.
	again.until([] { return false; }, 20, 3.5f);
	EXPECT_LT(angleOf(again.dog->getMainBody()), before) << "goes on running away";
}

namespace
{
void addDoor(CreatureScene& scene, float angle)
{
	// The planet angle grows clockwise from the top while Box2D turns bodies anticlockwise, so the
	// negated angle stands the door upright on the surface.
	const int door = scene.scene.addBody(0, onPlanet(angle, 1.0f), "Door", -angle);
	Json::Value& box = scene.scene.addBox(door, 0.3f, 1.0f, 0.0f);
	box["filter-groupIndex"] = 1;
	SceneBuilder::setPart(box, "BreakableDoor", 5, "Main");
	SceneBuilder::setBoolProperty(box, "Damageable", true);
	SceneBuilder::setPart(scene.scene.body(door), "BreakableDoor", 5, "MainBody", "Door_5");
}
} // namespace

TEST(DogBreakableDoorHandler, ADogSetOnADoorBreaksItFromEitherSide)
{
	// The dog starts facing right, so the door at -0.6 lies behind it and the one at 0.6 ahead.
	for (float side : {-1.0f, 1.0f})
	{
		CreatureScene scene(3.0f);
		scene.addDog("Dog1", 1, 0.0f, kGuard);
		addDoor(scene, 0.6f * side);
		GuardLevel<DogBreakableDoorHandler> g;
		g.build(scene);
		ASSERT_NE(g.dog, nullptr);
		auto* door = g.level->find<BreakableDoor>("Door");
		ASSERT_NE(door, nullptr);
		g.handler = std::make_unique<DogBreakableDoorHandler>(g.dog, g.level->player, door);
		EXPECT_EQ(g.handler->getStateKey(), "DogBreakableDoorHandler" + g.dog->getStateKey());
		g.handler->start();
		loadState(g.handler.get(), Json::Value(Json::objectValue));
		// Loading a record with only a state puts the handler straight into CloseIn, without
		// having to corner the dog first.
		Json::Value provoked(Json::objectValue);
		provoked["State"] = DogBreakableDoorHandler::CloseIn;
		loadState(g.handler.get(), provoked);
		EXPECT_TRUE(g.until([&] { return door->isBroken(); }, 900)) << "door on side " << side;
		EXPECT_EQ(g.handler->getState(), DogBreakableDoorHandler::CloseIn);
	}
}

// Cornered against its door, the dog faces whoever cornered it: it turns round to the door before
// its first lunge, which breaks the door instead of going at him.
TEST(DogBreakableDoorHandler, ADogFacingAwayFromItsDoorTurnsToItBeforeItLunges)
{
	std::string guard = kGuard;
	// The 5 is the length of "RIGHT", which occurs once in the text, so only the starting
	// direction changes.
	guard.replace(guard.find("RIGHT"), 5, "LEFT");
	CreatureScene scene(3.0f);
	scene.addDog("Dog1", 1, 0.0f, guard);
	// Close behind it: within the lunge's reach from where it stands.
	addDoor(scene, 0.2f);
	GuardLevel<DogBreakableDoorHandler> g;
	g.build(scene);
	ASSERT_NE(g.dog, nullptr);
	auto* door = g.level->find<BreakableDoor>("Door");
	ASSERT_NE(door, nullptr);
	g.handler = std::make_unique<DogBreakableDoorHandler>(g.dog, g.level->player, door);
	g.handler->start();
	Json::Value provoked(Json::objectValue);
	provoked["State"] = DogBreakableDoorHandler::CloseIn;
	loadState(g.handler.get(), provoked);
	ASSERT_EQ(g.dog->getFacing(), 1);
	int dashFacing = 0;
	EXPECT_TRUE(g.until(
		[&] {
			// Zero means no lunge seen yet, so only the facing of the first lunge is kept. The
			// player is held 3 to the left and the door stands to the right, so 2 (right) shows
			// that the dog chose the door.
			if (dashFacing == 0 && g.dog->getStateId() == DogStateId::BiteDash)
				dashFacing = g.dog->getFacing();
			return door->isBroken();
		},
		900, -3.0f));
	EXPECT_EQ(dashFacing, 2) << "the first lunge went away from the door";
}

TEST(DogBreakableDoorHandler, ADogThatStartsOutOfPlayStaysIdle)
{
	CreatureScene scene(0.3f);
	scene.addDog("Dog1", 1, 0.0f, R"({"InitialState": "NONE", "MinDistanceToStand": 8.0})");
	GuardLevel<DogBreakableDoorHandler> g;
	g.build(scene);
	ASSERT_NE(g.dog, nullptr);
	// The door is null here: an idle handler has to get through its updates without one.
	g.handler = std::make_unique<DogBreakableDoorHandler>(g.dog, g.level->player, nullptr);
	g.handler->start();
	EXPECT_EQ(g.handler->getState(), DogBreakableDoorHandler::Idle);
	g.until([] { return false; }, 30);
	EXPECT_EQ(g.handler->getState(), DogBreakableDoorHandler::Idle);
	EXPECT_EQ(g.dog->getStateId(), 15);
	EXPECT_EQ(savedState(g.handler.get())["State"], DogBreakableDoorHandler::Idle);
}

TEST(DogHandler, ADogMissingItsSkeletonAndJawsStaysInertWithoutACrash)
{
	CreatureScene scene(0.2f);
	// Only a body and its box are made, with no picture and no jaw bodies, so the dog has no
	// skeleton to find.
	const int body = scene.scene.addBody(2, onPlanet(0.0f, 0.4f), "Dog1");
	Json::Value& box = scene.scene.addBox(body, 0.6f, 0.4f, 1.0f);
	box["filter-groupIndex"] = 1;
	SceneBuilder::setPart(scene.scene.body(body), "Dog", 1, "MainBody", "Dog1_main");
	SceneBuilder::setStringProperty(scene.scene.body(body), "CustomProperty",
	                                R"({"MinDistanceToStand": 8.0, "MinDistanceToBark": 7.0, "Life": "lots"})");
	GuardLevel<DogHandler> g;
	g.build(scene);
	ASSERT_NE(g.dog, nullptr);
	EXPECT_EQ(g.dog->getSkeleton(), nullptr);
	EXPECT_FLOAT_EQ(g.dog->getLife(), 1.0f) << "a life that is no number keeps the default";
	g.handler = std::make_unique<DogHandler>(g.dog, g.level->player);
	g.handler->start();
	g.until([] { return false; }, 120);
	EXPECT_EQ(g.dog->getStateId(), 0) << "sits: without its animation it cannot get up";
	TypedDamageInfo trap(DamageType::TrapDamageInfo, 1.0f);
	g.dog->takeDamage(&trap);
	EXPECT_EQ(g.dog->getStateId(), 12) << "a trap still flattens it";
}
