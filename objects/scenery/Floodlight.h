#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class PhysicsParticles;
class SkeletonAnimationBody;

namespace skeleton
{
class Bone;
}

/// A searchlight on a stand that the crossing-rays puzzle swings left and right; breakable for good.
class Floodlight final : public DefaultWorldObject
{
public:
	Floodlight() = default;
	~Floodlight() override = default;
	Floodlight(const Floodlight&) = delete;
	Floodlight& operator=(const Floodlight&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _body; }

	// IStateble: {"State": state number}; a breaking or broken light is not restored.
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	void setLeftToWait();
	void setRightToWait();
	void setWait2();
	void setWaitToRight();
	void setWaitToLeft();
	void setLeft();
	void setRight();
	/// One of the two idle poses at random.
	void chooseWait();
	/// Sparks and the breaking pose; broken stays broken.
	void breakDown();
	/// A saved state number; breaking, broken and unknown numbers change nothing.
	void setState(int state);
	int getFloodlightState() const { return _state; }
	void setSparks(PhysicsParticles* sparks) { _sparks = sparks; }

	std::function<void()> onTurnedLeft;
	std::function<void()> onTurnedRight;

private:
	void show(int state);

	SkeletonAnimationBody* _skeleton = nullptr;
	skeleton::Bone* _lantern = nullptr;
	int _state = 2;
	b2Body* _body = nullptr;
	PhysicsParticles* _sparks = nullptr;
	BaseSound* _sparksSound = nullptr;
};
