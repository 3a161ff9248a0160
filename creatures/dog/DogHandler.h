#pragma once

#include "creatures/common/CreatureBehaviourHandler.h"
#include "creatures/dog/DogGuardBehaviour.h"

class Dog;
class Player;

/// The ordinary guard dog's mind: waits at its post, gets up, barks, backs away, growls when
/// cornered, then closes in and bites.
class DogHandler final : public CreatureBehaviourHandler
{
public:
	enum State : int
	{
		Idle = 0,
		SitAndWait = 1,
		Watch = 2,
		Bark = 3,
		BackAway = 4,
		Cornered = 6,
		CloseIn = 7,
		Attack = 8
	};

	DogHandler(Dog* dog, Player* player);
	DogHandler(const DogHandler&) = delete;
	DogHandler& operator=(const DogHandler&) = delete;

	void update(float dt) override;
	bool hasPhysicsState() override { return false; }

	int getState() const { return _behaviourState; }
	float getTimer() const { return _timer; }

private:
	/// Into its scene's start state: sitting, standing or out of sight.
	void putCreatureInPlay() override;
	bool isCreatureDead() const override;
	bool isCreatureRestored() const override;

	float _timer = 0.0f;
	Dog* _dog;
	DogGuardBehaviour _guard;
};
