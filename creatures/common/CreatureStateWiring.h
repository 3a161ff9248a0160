#pragma once

#include "creatures/common/CreatureBehaviours.h"
#include "creatures/common/CreatureParts.h"
#include "creatures/common/CreatureStateSerial.h"
#include "platform/skeleton/Event.h"

#include <string>
#include <utility>

class BodyMovementController;
class SkeletonAnimationBody;
class b2Body;

/// The part of a creature state controller that is the same in every family: the parts the
/// switch wires in, the check that the controller is still current, and the shared behaviours.
/// A family root with its own operation order derives from this directly; the others derive
/// from `CreatureStateController`.
template <typename Owner>
class CreatureStateWiring
{
public:
	/// Called by the switch before enter; serial is the switch counter of the creature.
	void wire(const CreatureParts<Owner>& parts, const CreatureStateSerial* serial)
	{
		owner = parts.owner;
		movement = parts.movement;
		body = parts.body;
		skeleton = parts.skeleton;
		_serial = serial;
		_token = serial ? serial->value : 0;
	}

	/// Whether no switch has happened since this controller was made current.
	bool isCurrent() const { return _serial && _serial->value == _token; }

	/// Wraps a call so that it runs only while this controller is still current. The wrapper
	/// keeps the switch counter, never this controller, so it is safe to hold after a switch.
	template <typename F>
	auto whileCurrent(F call) const
	{
		const CreatureStateSerial* serial = _serial;
		const unsigned token = _token;
		return [serial, token, call](auto&&... arguments) mutable {
			if (serial && serial->value == token)
				call(std::forward<decltype(arguments)>(arguments)...);
		};
	}

	Owner* owner = nullptr;
	BodyMovementController* movement = nullptr;
	b2Body* body = nullptr;
	SkeletonAnimationBody* skeleton = nullptr;

protected:
	CreatureStateWiring() = default;
	~CreatureStateWiring() = default;

	// The shared behaviours, by the names the states use.
	void alignBodyToGravity() { CreatureBehaviours::alignUpright(body); }
	void defaultUpdate(float dt) { CreatureBehaviours::defaultUpdate(body, movement, dt); }
	void walkingUpdate(float dt) { CreatureBehaviours::walkingUpdate(body, movement, dt, true); }
	/// Walks only while the state's own flag is set; the movement steps either way.
	void gatedWalkingUpdate(float dt, bool moving) { CreatureBehaviours::walkingUpdate(body, movement, dt, moving); }
	void defaultExit() { CreatureBehaviours::clearListeners(skeleton); }
	void completionOnlyExit() { CreatureBehaviours::clearCompleteListener(skeleton); }
	void setDirection(int facing) { CreatureBehaviours::setDirection(skeleton, facing); }
	void play(const std::string& animation, bool loop) { CreatureBehaviours::play(skeleton, animation, loop); }

	/// The call runs when an animation on track 0 completes, while this controller is current.
	template <typename F>
	void onComplete(F call)
	{
		if (!skeleton)
			return;
		CreatureBehaviours::setCompleteListener(skeleton, whileCurrent([call](int track, int) mutable {
			if (track == 0)
				call();
		}));
	}

	/// As onComplete, but only when the animation that completed on track 0 is the named one
	/// (a looped animation being mixed out does not count).
	template <typename F>
	void onCompleteOf(const std::string& animation, F call)
	{
		if (!skeleton)
			return;
		SkeletonAnimationBody* node = skeleton;
		CreatureBehaviours::setCompleteListener(skeleton, whileCurrent([node, animation, call](int track, int) mutable {
			if (track == 0 && CreatureBehaviours::isPlaying(node, animation))
				call();
		}));
	}

	/// The call gets the name of every Spine event, while this controller is current.
	template <typename F>
	void onEvent(F call)
	{
		if (!skeleton)
			return;
		CreatureBehaviours::setEventListener(skeleton, whileCurrent([call](int, const skeleton::Event* event) mutable {
			if (event)
				call(event->getName());
		}));
	}

private:
	const CreatureStateSerial* _serial = nullptr;
	unsigned _token = 0;
};
