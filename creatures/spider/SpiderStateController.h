#pragma once

#include "creatures/common/CreatureStateController.h"

class Spider;

/// The commands a spider's states understand.
namespace SpiderEvent
{
constexpr int Damage = 0;
constexpr int WakeUp = 1;
constexpr int MoveLeft = 2;
constexpr int MoveRight = 3;
constexpr int Stop = 4;
constexpr int Attack = 5;
} // namespace SpiderEvent

/// State ids, also the kinds of the actions at the barriers.
namespace SpiderStateId
{
constexpr int Attack = 0;
constexpr int AwakingUp = 1;
constexpr int Moving = 2;
constexpr int MovingFast = 3;
constexpr int SleepingUp = 4;
constexpr int Turn = 5;
constexpr int Waiting = 6;
constexpr int Falling = 7;
constexpr int Landing = 8;
constexpr int None = 9;
} // namespace SpiderStateId

/// Speed kinds of the move events.
namespace SpiderSpeed
{
constexpr int Walk = 5;
constexpr int Run = 10;
} // namespace SpiderSpeed

/// One behaviour state of a spider; the spider owns it and wires it before entering it.
class SpiderStateController : public CreatureStateController<Spider, SpiderStateId::None>
{
public:
	/// Upright on the planet, then one movement step.
	void update(float dt) override;
	/// Clears the skeleton's complete and event listeners.
	void exit() override;

protected:
	/// The art faces right: facing 1 mirrors the node.
	void setDirection(int facing);
	/// Whether the spider stands on something: contact below or a probe under it.
	bool hasGround() const;
	int facing() const;
	bool isBlocked(int facing) const;
	/// The speed kind a move event carries.
	static int speedKindOf(void* argument);
};
