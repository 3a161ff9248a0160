/*
 * Binds each dog's two emitters through the shared set-up and gathers the dogs on the way, since
 * that set-up returns handlers.
 */
#include "level/creatures/DogLevelSetup.h"

#include "level/creatures/CreatureHookUp.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogHandler.h"

namespace
{
// Does no null check, so callers must pass an existing dog.
void bind(Dog* dog, WorldContent* content)
{
	const std::string name = dog->getName();
	const std::string owner = dog->getBaseTypeName();
	dog->bloodHitParticles = CreatureHookUp::findParticles(content, name + "BloodHit", owner);
	dog->partsParticles = CreatureHookUp::findParticles(content, name + "Parts", owner);
}
} // namespace

void bindDogEffects(BaseLevelLogic& logic, Dog* dog)
{
	if (dog)
		bind(dog, CreatureHookUp::contentOf(&logic));
}

std::vector<Dog*> setupDogEnemies(BaseLevelLogic& logic)
{
	std::vector<Dog*> dogs;
	// Capturing the list by reference holds because setupAll runs the lambda only before it
	// returns.
	CreatureHookUp::setupAll<Dog, DogHandler>(&logic, "Dog", [&dogs](Dog* dog, WorldContent* content) {
		bind(dog, content);
		dogs.push_back(dog);
	});
	return dogs;
}
