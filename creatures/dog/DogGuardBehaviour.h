#pragma once

#include <box2d/b2_math.h>

class Dog;
class Player;

/// The guard behaviour that both dog handlers share: the measures they take of the dog and
/// the player, and the steps of each behaviour state under the handler's own numbering.
class DogGuardBehaviour final
{
public:
	/// The handler's numbers of its behaviour states.
	struct Numbers
	{
		int sitAndWait;
		int watch;
		int bark;
		int backAway;
		int cornered;
		int closeIn;
		int attack;
	};

	DogGuardBehaviour(Dog* dog, Player* player, const Numbers& numbers, bool doorVariant);

	/// Runs the step of the state (close in excepted); false when the state has no step here.
	bool step(int& state, float& timer, float dt);
	/// Closing in on the player; a door dog whose door is down stays put when the player is far.
	void closeIn(int& state, bool standWhenFar);

	/// Metres between the player's and the dog's main bodies.
	float distanceToPlayer() const;
	/// 1 when the point lies to the dog's left along its own axis, 2 to its right, 0 ahead.
	int directionCodeOf(const b2Vec2& point) const;
	int playerDirectionCode() const;
	/// The player's state type; 0 without a state.
	int playerState() const;
	float biteRange() const;
	/// The dog's state id, as its handler reads it.
	int dogState() const;
	/// An event without argument, or a move with a pace.
	void send(int event) const;
	void sendMove(int event, float pace) const;

private:
	void sitAndWait(int& state);
	void watch(int& state, float& timer, float dt);
	void bark(int& state, float& timer, float dt);
	void backAway(int& state, float& timer, float dt);
	void cornered(int& state, float& timer, float dt);
	void attack(int& state);

	Dog* _dog;
	Player* _player;
	Numbers _numbers;
	bool _doorVariant;
};
