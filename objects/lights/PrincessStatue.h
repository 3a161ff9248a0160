#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <string>

class BaseSound;
class SkeletonAnimationBody;
namespace skeleton
{
class Event;
}

/// A statue of the princess that gives the player a light, or takes it away, the first time
/// the player touches it.
class PrincessStatue final : public DefaultWorldObject
{
public:
	/// How long after a load the saved arming takes over.
	static constexpr float kRearmDelay = 0.2f;

	PrincessStatue() = default;
	~PrincessStatue() override = default;
	PrincessStatue(const PrincessStatue&) = delete;
	PrincessStatue& operator=(const PrincessStatue&) = delete;

	bool createView() override;
	int getType() override;

	/// "WaitLight" 0 … "WaitDark" 5; any other name 6, a state that does nothing.
	static int stateFromName(const std::string& name);

	/// Acts on the resting states only (0, 2, 4, 5).
	void setStateNumber(int state);
	void setLightTaken();
	void setLightGiven();

	/// The player's main body touches it (from the contact rule, during the step).
	void onPlayerContact();
	void onAnimationEvent(int track, const skeleton::Event* event);
	void onAnimationComplete(int track, int loopCount);

	// {"State": int, "IsActive": bool}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	int getState() const { return _state; }
	bool isActive() const { return _isActive; }

	std::function<void()> onLightGiving;
	std::function<void()> onLightTaking;

private:
	void setupMixes();

	int _state = 0;
	SkeletonAnimationBody* _skeleton = nullptr;
	bool _isActive = true;
	bool _pendingActive = false;
	BaseSound* _giveLightSound = nullptr;
	BaseSound* _takeLightSound = nullptr;
};
