#include "../CreatureSceneSupport.h"
#include "../headless/HeadlessTestSupport.h"

#include "creatures/dog/Dog.h"
#include "creatures/dog/DogHandler.h"
#include "creatures/dog/DogStandingStateController.h"
#include "creatures/dog/DogStateController.h"
#include "creatures/headless/HeadlessEvent.h"

namespace handlerstart
{
/// The player on top of the planet, a standing dog to its right and a standing headless to its
/// left, both close enough to wake at once if their handlers took them for alive.
creaturescene::CreatureScene dogAndHeadlessScene()
{
	creaturescene::CreatureScene planet;
	planet.addDog("Dog1", 1, 0.3f, R"({"InitialState": "STAND", "Life": 1.0})");
	const auto place = creaturetest::onPlanet(-0.3f, 0.9f);
	creaturetest::addHeadless(planet.scene, place.first, place.second, 7, "Headless1",
	                          R"({"InitialState": "STAND", "MinDistanceToStand": 6.0})");
	return planet;
}
} // namespace handlerstart

using namespace handlerstart;

// A continue loads the creatures before the level script makes their handlers, and a handler may
// also come after a kill; either way its start must not stand a dead creature up again.
TEST(CreatureHandlerStart, AKilledOrRestoredDeadDogAndHeadlessStayDeadThroughTheStart)
{
	enum Death
	{
		KilledByABlow,
		RestoredDead
	};
	for (Death death : {KilledByABlow, RestoredDead})
	{
		creaturescene::CreatureLevel level(dogAndHeadlessScene().scene);
		auto* dog = level.find<Dog>("Dog1");
		auto* headless = level.find<Headless>("Headless1");
		ASSERT_NE(dog, nullptr);
		ASSERT_NE(headless, nullptr);
		ASSERT_NE(level.player, nullptr);
		level.follow(dog->getSkeleton());
		level.follow(headless->getSkeleton());
		if (death == KilledByABlow)
		{
			dog->setState(new DogStandingStateController());
			headless->initialiseState();
			// Past the dog's half-second guard between blows.
			level.frames(31);
			dog->takeDamage(creaturetest::blow(0, 1, 1.0f).get());
			headless->takeDamage(creaturetest::blow(0, 2, 1.0f).get());
		}
		else
		{
			Json::Value deadDog(Json::objectValue);
			deadDog["State"] = DogStateId::SimpleDeath;
			deadDog["IsEnabled"] = true;
			creaturescene::loadState(dog, deadDog);
			Json::Value deadHeadless(Json::objectValue);
			deadHeadless["State"] = HeadlessStateId::Dead;
			deadHeadless["Enabled"] = true;
			creaturescene::loadState(headless, deadHeadless);
		}
		const int dogDeath = dog->getStateId();
		ASSERT_TRUE(dog->isDying()) << death;
		ASSERT_EQ(headless->getStateId(), HeadlessStateId::Dead) << death;

		DogHandler dogHandler(dog, level.player);
		HeadlessHandler headlessHandler(headless, level.player);
		EXPECT_TRUE(dogHandler.start());
		EXPECT_TRUE(headlessHandler.start());
		EXPECT_EQ(dog->getStateId(), dogDeath) << death;
		EXPECT_EQ(headless->getStateId(), HeadlessStateId::Dead) << death;

		// With the player in reach, a second of their decisions still finds them dead.
		level.frames(60, [&] {
			dogHandler.update(creaturescene::kStep);
			headlessHandler.update(creaturescene::kStep);
		});
		EXPECT_TRUE(dog->isDying()) << death;
		EXPECT_EQ(headless->getStateId(), HeadlessStateId::Dead) << death;
		EXPECT_EQ(creaturetest::animationOf(headless->getSkeleton()), "Dead") << death;
	}
}
