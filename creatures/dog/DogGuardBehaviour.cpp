/*
 * Chooses a guard dog's next move from its distance to the player, the player's state and the
 * dog's own state. The caller keeps the state number and the timer; step picks one handler by that
 * number, and the handler sends the dog events and may write the number for the next update.
 * closeIn is not reached through step, so the caller runs it directly. Both step and closeIn need
 * a dog.
 */
#include "creatures/dog/DogGuardBehaviour.h"

#include "app/services/Logger.h"
#include "creatures/dog/Dog.h"
#include "creatures/dog/DogStateController.h"
#include "engine/base/RandomHelper.h"
#include "player/Player.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
b2Vec2 positionOf(b2Body* body)
{
	// A missing body counts as lying at the world origin.
	return body ? body->GetPosition() : b2Vec2(0.0f, 0.0f);
}
} // namespace

DogGuardBehaviour::DogGuardBehaviour(Dog* dog, Player* player, const Numbers& numbers, bool doorVariant) :
	_dog(dog), _player(player), _numbers(numbers), _doorVariant(doorVariant)
{
}

bool DogGuardBehaviour::step(int& state, float& timer, float dt)
{
	if (state == _numbers.sitAndWait)
		sitAndWait(state);
	else if (state == _numbers.watch)
		watch(state, timer, dt);
	else if (state == _numbers.bark)
		bark(state, timer, dt);
	else if (state == _numbers.backAway)
		backAway(state, timer, dt);
	else if (state == _numbers.cornered)
		cornered(state, timer, dt);
	else if (state == _numbers.attack)
		attack(state);
	else
		return false;
	return true;
}

float DogGuardBehaviour::distanceToPlayer() const
{
	// A missing player or dog reads as distance zero, not as far away.
	if (!_player || !_dog)
		return 0.0f;
	return (positionOf(_player->getMainBody()) - positionOf(_dog->getMainBody())).Length();
}

int DogGuardBehaviour::directionCodeOf(const b2Vec2& point) const
{
	b2Body* body = _dog ? _dog->getMainBody() : nullptr;
	if (!body)
		return 0;
	const float angle = body->GetAngle();
	// Projects the offset on the dog's own x axis, so left and right follow its tilt. For an
	// unrotated dog at (5, 0), the point (3, 4) gives s = -2 and so code 1.
	const float s = b2Dot(point - body->GetPosition(), b2Vec2(std::cos(angle), std::sin(angle)));
	if (s < 0.0f)
		return 1;
	if (s > 0.0f)
		return 2;
	return 0;
}

int DogGuardBehaviour::playerDirectionCode() const
{
	return _player ? directionCodeOf(positionOf(_player->getMainBody())) : 0;
}

int DogGuardBehaviour::playerState() const
{
	return _player ? static_cast<int>(_player->getStateType()) : 0;
}

float DogGuardBehaviour::biteRange() const
{
	const float range = _dog->getMinDistanceToBite();
	const int p = playerState();
	if (p != 4 && p != 5 && p != 14)
		return range;
	const BodyMovementController* movement = _player ? _player->getMovementController() : nullptr;
	// In player states 4, 5 and 14 the reach grows by a fifth when the two face different ways: 2
	// becomes 2.4.
	if (movement && movement->facing != _dog->getFacing())
		return range * 1.2f;
	return range;
}

int DogGuardBehaviour::dogState() const
{
	return _dog->getStateId();
}

void DogGuardBehaviour::send(int event) const
{
	_dog->handleEvent(event, nullptr);
}

void DogGuardBehaviour::sendMove(int event, float pace) const
{
	// The dog gets a pointer to this call's own copy of the pace, which is gone once the call
	// returns.
	_dog->handleEvent(event, &pace);
}

void DogGuardBehaviour::sitAndWait(int& state)
{
	if (distanceToPlayer() <= _dog->getMinDistanceToStand())
		send(DogEvent::GetUp);
	// Moves on only when the dog really stands; until then a near player makes the request go out
	// again on each update.
	if (dogState() == DogStateId::Standing)
		state = _numbers.watch;
}

void DogGuardBehaviour::watch(int& state, float& timer, float dt)
{
	if (dogState() != DogStateId::Standing)
		send(DogEvent::Stand);
	if (distanceToPlayer() > _dog->getMinDistanceToBark())
	{
		timer += dt;
		return;
	}
	// Player state 3 keeps the dog from barking, and sends bark and attack back to watch.
	if (playerState() == 3)
		return;
	timer = 0.0f;
	send(DogEvent::Bark);
	// Reads the state back, so a bark the dog did not take is asked for again on the next update.
	if (dogState() == DogStateId::Bark)
		state = _numbers.bark;
}

void DogGuardBehaviour::bark(int& state, float& timer, float dt)
{
	const float d = distanceToPlayer();
	if (playerState() == 3)
	{
		state = _numbers.watch;
		return;
	}
	if (biteRange() >= d)
	{
		state = _numbers.attack;
		// The door dog goes on looking: backing away or falling silent still win.
		if (!_doorVariant)
			return;
	}
	// For the door dog this can replace the attack just chosen: with a bite range of 2, a run-away
	// distance of 3 and d = 1.5 it backs away.
	if (_dog->getMinDistanceToRunAway() >= d)
	{
		state = _numbers.backAway;
		return;
	}
	if (d > _dog->getMinDistanceToBark())
	{
		// The player has to stay beyond the barking distance until the timer reaches 5; coming
		// back inside clears it.
		timer += dt;
		if (timer >= 5.0f)
		{
			send(DogEvent::StopBarking);
			state = _numbers.watch;
		}
	}
	else
		timer = 0.0f;
}

void DogGuardBehaviour::backAway(int& state, float& timer, float dt)
{
	const float d = distanceToPlayer();
	if (biteRange() >= d)
	{
		state = _numbers.closeIn;
		return;
	}
	const float runAway = _dog->getMinDistanceToRunAway();
	// Never below the run-away distance: stand 8 and run-away 5 give 8, while stand 3 and run-away
	// 5 give 7.
	const float limit = std::fabs(_dog->getMinDistanceToStand() - runAway) + runAway;
	const int code = playerDirectionCode();
	if (d > limit)
	{
		if (_dog->getMinDistanceToStartGrowl() >= d)
			state = _numbers.closeIn;
		else
		{
			state = _numbers.watch;
			// Here the move is towards the player, at half pace, as the dog returns to watching.
			if (code == 1)
				sendMove(DogEvent::MoveLeft, 0.5f);
			else if (code == 2)
				sendMove(DogEvent::MoveRight, 0.5f);
		}
		return;
	}
	float pace = 0.0f;
	// Inside the run-away distance the pace is half until the timer passes 0.6, then full. Between
	// there and the limit it is the reverse for a running dog, while a walking one keeps half pace
	// and clears the timer. In other dog states the pace stays 0.
	if (runAway >= d)
	{
		timer += dt;
		pace = timer > 0.6f ? 1.0f : 0.5f;
	}
	else if (dogState() == DogStateId::Walking)
	{
		pace = 0.5f;
		timer = 0.0f;
	}
	else if (dogState() == DogStateId::Running)
	{
		timer += dt;
		pace = timer <= 0.6f ? 1.0f : 0.5f;
	}
	// Away from the player: a player straight ahead counts as on the right.
	const int flight = code == 1 ? 2 : 1;
	if (!_dog->isBlocked(flight))
	{
		sendMove(flight == 1 ? DogEvent::MoveLeft : DogEvent::MoveRight, pace);
		return;
	}
	// With its way out blocked, the dog is sent towards the player instead; code 0 sends no move.
	state = _numbers.cornered;
	if (code == 1)
		sendMove(DogEvent::MoveLeft, pace);
	else if (code == 2)
		sendMove(DogEvent::MoveRight, pace);
}

void DogGuardBehaviour::cornered(int& state, float& timer, float dt)
{
	const float d = distanceToPlayer();
	const float bite = _dog->getMinDistanceToBite();
	const float growl = _dog->getMinDistanceToStartGrowl();
	// With the growl distance above the bite distance this is their midpoint: bite 2 and growl 6
	// give 4.
	if (std::fabs(bite - growl) * 0.5f + bite >= d)
	{
		timer = 0.0f;
		state = _numbers.closeIn;
		return;
	}
	const float limit = std::fabs(_dog->getMinDistanceToStand() - growl) + growl;
	if (d > limit)
	{
		timer += dt;
		if (timer > 5.0f)
			state = _numbers.watch;
		return;
	}
	timer = 0.0f;
	if (dogState() != DogStateId::Growl)
	{
		// Returns after asking, so the count is read on a later update, once entering the growl
		// has reset it.
		send(DogEvent::Growl);
		return;
	}
	int low = _dog->getMinGrowlNumber();
	int high = _dog->getMaxGrowlNumber();
	if (high < low)
	{
		Logger::getInstance()->log("Dog " + _dog->getName() + ": MaxGrowlNumber below MinGrowlNumber; using the least");
		// Keeps the range in order for the draw: 5 and 3 become 5 and 5.
		high = low;
	}
	// Drawn afresh on each update, so with 3 and 5 a count of 3 may be enough and a count of 5
	// surely is.
	const int n = engine::RandomHelper::random_int(low, high);
	if (_dog->getGrowlCount() >= n)
	{
		timer = 0.0f;
		state = _numbers.closeIn;
	}
}

void DogGuardBehaviour::closeIn(int& state, bool standWhenFar)
{
	const float d = distanceToPlayer();
	const int code = playerDirectionCode();
	// Range alone is not enough: a dog facing the wrong way goes on to the move below, towards the
	// player.
	if (biteRange() >= d && _dog->getFacing() == code)
	{
		state = _numbers.attack;
		return;
	}
	if (d > _dog->getMinDistanceToStand())
	{
		if (standWhenFar)
		{
			send(DogEvent::Stand);
			state = _numbers.watch;
		}
		// Without standWhenFar the dog gets no event and the state stays as it is, so closing in
		// resumes when the player comes nearer.
		return;
	}
	if (code == 0)
		return;
	if (_dog->isBlocked(code))
	{
		send(DogEvent::Stand);
		state = _numbers.watch;
	}
	else
		sendMove(code == 1 ? DogEvent::MoveLeft : DogEvent::MoveRight, 1.0f);
}

void DogGuardBehaviour::attack(int& state)
{
	const int p = playerState();
	if (p == 3)
	{
		state = _numbers.watch;
		return;
	}
	const float d = distanceToPlayer();
	// With a bite distance of 2 the attack holds up to 2.4. Past that the dog closes in again, but
	// beyond the barking distance it keeps this state and gets no event.
	if (d > 1.2f * _dog->getMinDistanceToBite())
	{
		if (d <= _dog->getMinDistanceToBark())
			state = _numbers.closeIn;
		return;
	}
	if (_dog->getFacing() != playerDirectionCode())
	{
		state = _numbers.closeIn;
		return;
	}
	const bool moving = p == 5 || p == 4 || p == 14 || p == 24;
	const bool swinging = !_doorVariant && (p == 21 || p == 20);
	// A barking dog takes no bite: one that does not back away from a close player (its run-away
	// distance inside its bite range) falls silent first, or it would bark at him for ever.
	if (dogState() == DogStateId::Bark)
		send(DogEvent::Stand);
	// Read again, since the stand event may just have changed it.
	const int dog = dogState();
	if (moving || swinging)
	{
		// A bite under way is not swapped for a lunge, but in the other branch a lunging dog is
		// still asked to bite.
		if (dog != DogStateId::BiteDash && dog != DogStateId::Bite)
			send(DogEvent::BiteDash);
	}
	else if (dog != DogStateId::Bite)
		send(DogEvent::Bite);
}
