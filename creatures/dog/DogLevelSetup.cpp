/*
 * Readies the level's dogs: finds them in the world content, links their particle effects by name,
 * and gives each a handler that goes into the state storage, when there is one, and into the level
 * logic. Without a world or content the result is an empty list.
 */
#include "creatures/dog/DogLevelSetup.h"

#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogHandler.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/BaseLevelWorld.h"
#include "view/particles/PhysicsParticles.h"

namespace
{
WorldContent* contentOf(BaseLevelLogic& logic)
{
	return logic.getWorld() ? logic.getWorld()->getWorldContent() : nullptr;
}
} // namespace

void bindDogEffects(BaseLevelLogic& logic, Dog* dog)
{
	WorldContent* content = contentOf(logic);
	if (!dog || !content)
		return;
	const std::string name = dog->getName();
	// The effects are found by the dog's name: a dog called "Rex" gets "RexBloodHit" and
	// "RexParts". An object of another type leaves the pointer null.
	dog->bloodHitParticles = dynamic_cast<PhysicsParticles*>(content->findObjectByName(name + "BloodHit"));
	dog->partsParticles = dynamic_cast<PhysicsParticles*>(content->findObjectByName(name + "Parts"));
}

std::vector<Dog*> setupDogEnemies(BaseLevelLogic& logic)
{
	std::vector<Dog*> dogs;
	WorldContent* content = contentOf(logic);
	if (!content)
		return dogs;
	for (WorldObject* object : content->findObjectsByType("Dog"))
	{
		auto* dog = dynamic_cast<Dog*>(object);
		if (!dog)
			continue;
		bindDogEffects(logic, dog);
		auto* handler = new DogHandler(dog, logic.getPlayer());
		if (StateFileStorage* storage = logic.getStateStorage())
			storage->addObject(handler);
		logic.addLogicHandler(handler);
		dogs.push_back(dog);
	}
	return dogs;
}
