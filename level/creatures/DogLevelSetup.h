#pragma once

#include <vector>

class BaseLevelLogic;
class Dog;

// How a level brings its dogs to life: their blood and parts found by name, and a guard
// handler for each, saved with the level and run by its logic.

/// The dog's "BloodHit" and "Parts" companions, found by its name; a missing one stays null.
void bindDogEffects(BaseLevelLogic& logic, Dog* dog);
/// Every "Dog" of the level, in content order: its effects, then a started `DogHandler`
/// registered with the level's state file. Answers the dogs.
std::vector<Dog*> setupDogEnemies(BaseLevelLogic& logic);
