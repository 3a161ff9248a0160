#pragma once

#include "creatures/common/CreatureStateWiring.h"

class DamageInfo;
class DamageItem;
class Dog;

/// The commands a dog's states understand.
namespace DogEvent
{
constexpr int MoveLeft = 0;
constexpr int MoveRight = 1;
constexpr int GetUp = 2;
constexpr int Stand = 4;
constexpr int Bark = 5;
constexpr int StopBarking = 6;
constexpr int Bite = 7;
constexpr int BiteDash = 8;
constexpr int Growl = 10;
constexpr int Damage = 11;
} // namespace DogEvent

/// What `DogStateController::getStateId` reports and the save keeps.
namespace DogStateId
{
constexpr int Sit = 0;
constexpr int Standing = 2;
constexpr int Bark = 3;
constexpr int Walking = 4;
constexpr int Running = 5;
constexpr int Bite = 6;
constexpr int BiteDash = 7;
constexpr int TakeDamage = 8;
constexpr int Turn = 9;
constexpr int SimpleDeath = 11;
constexpr int SquashDeath = 12;
constexpr int SplashDeath = 13;
constexpr int Growl = 14;
constexpr int None = 15;
} // namespace DogStateId

/// One behaviour state of a dog; the dog owns it and wires it before entering it. The dog's
/// family keeps its own ten slots, so the root derives from the shared wiring alone.
class DogStateController : public CreatureStateWiring<Dog>
{
public:
	DogStateController() = default;
	virtual ~DogStateController() = default;
	DogStateController(const DogStateController&) = delete;
	DogStateController& operator=(const DogStateController&) = delete;

	/// Upright on the planet, then one movement step.
	virtual void update(float dt);
	virtual void enter() {}
	virtual void exit() {}
	virtual void handleEvent(int event, void* argument) = 0;
	/// The family's damage rule; true when it took the event.
	virtual bool handleCommonEvent(int event, void* argument);
	virtual void alignBodyToGravity(float dt);
	virtual void stepMovement(float dt);
	virtual int getStateId() const { return DogStateId::None; }
	virtual DamageInfo* getDamageInfo(DamageItem*) { return nullptr; }

protected:
	/// Move input toward the facing, then the step (the dog's own align and step slots).
	void walkingStep(float dt);
	/// Events 0 and 1: walk on when already facing that way, turn round otherwise.
	void moveOrTurn(int event, void* argument);
	/// Blood bursts from the dog's body; the filter keeps it off what the dog passes through.
	void bloodAtHit(bool withFilter);
	int facing() const;
};
