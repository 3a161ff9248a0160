#pragma once

#include "creatures/dog/DogGuardBehaviour.h"
#include "world/entities/LogicHandler.h"
#include "world/objects/IStateble.h"

#include <string>

class Dog;
class Player;

/// The ordinary guard dog's mind: waits at its post, gets up, barks, backs away, growls when
/// cornered, then closes in and bites.
class DogHandler final : public LogicHandler, public IStateble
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

	bool start() override;
	bool stop() override { return true; }
	void update(float dt) override;

	// IStateble: {"State": behaviour state}
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	int getState() const { return _state; }
	float getTimer() const { return _timer; }

private:
	float _timer = 0.0f;
	Dog* _dog;
	Player* _player;
	int _state = Idle;
	std::string _stateKey;
	DogGuardBehaviour _guard;
};
