#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"
#include "creatures/dog/DogGuardBehaviour.h"

class BreakableDoor;
class Dog;
class Player;

/// A guard dog set on a door: once provoked it runs at the door and lunges until the door
/// gives way, and only then turns on the player.
class DogBreakableDoorHandler final : public CreatureBehaviourHandler
{
public:
	enum State : int
	{
		SitAndWait = 0,
		Watch = 1,
		Bark = 2,
		BackAway = 3,
		Cornered = 5,
		CloseIn = 6,
		Attack = 7,
		/// A dog that starts out of play: nothing until a script brings it in.
		Idle = 8
	};

	/// A dog this close to its door lunges at it.
	static constexpr float kDoorLungeDistance = 4.0f;

	DogBreakableDoorHandler(Dog* dog, Player* player, BreakableDoor* door);
	DogBreakableDoorHandler(const DogBreakableDoorHandler&) = delete;
	DogBreakableDoorHandler& operator=(const DogBreakableDoorHandler&) = delete;

	void update(float dt) override;
	bool hasPhysicsState() override { return false; }

	int getState() const { return _behaviourState; }

private:
	void putCreatureInPlay() override;
	bool isCreatureDead() const override;
	bool isCreatureRestored() const override;

	void closeInOnDoor();

	float _timer = 0.0f;
	Dog* _dog;
	BreakableDoor* _door;
	DogGuardBehaviour _guard;
};
