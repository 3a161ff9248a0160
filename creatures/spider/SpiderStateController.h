#pragma once

class BodyMovementController;
class DamageInfo;
class DamageItem;
class SkeletonAnimationBody;
class Spider;
class b2Body;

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
class SpiderStateController
{
public:
	SpiderStateController() = default;
	virtual ~SpiderStateController() = default;
	SpiderStateController(const SpiderStateController&) = delete;
	SpiderStateController& operator=(const SpiderStateController&) = delete;

	/// Upright on the planet, then one movement step.
	virtual void update(float dt);
	virtual void enter() {}
	/// Clears the skeleton's complete and event listeners.
	virtual void exit();
	virtual void handleEvent(int, void*) {}
	virtual DamageInfo* getDamageInfo(DamageItem*) { return nullptr; }
	virtual int getStateId() const { return SpiderStateId::None; }

	void wire(Spider* spider, BodyMovementController* movement, b2Body* body, SkeletonAnimationBody* skeleton);

protected:
	void alignBodyToGravity();
	/// The art faces right: facing 1 mirrors the node.
	void setDirection(int facing);
	void playAnimation(const char* name, bool loop);
	/// Whether the spider stands on something: contact below or a probe under it.
	bool hasGround() const;
	int facing() const;
	bool isBlocked(int facing) const;
	/// The speed kind a move event carries.
	static int speedKindOf(void* argument);

	Spider* _spider = nullptr;
	BodyMovementController* _movement = nullptr;
	b2Body* _body = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
};
