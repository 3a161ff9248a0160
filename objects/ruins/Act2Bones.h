#pragma once

#include "world/objects/DefaultWorldObject.h"

class ParticlesBody;
class SkeletonAnimationBody;

/// A heap of bones that the level slides under the player and breaks.
class Act2Bones final : public DefaultWorldObject
{
public:
	Act2Bones() = default;
	~Act2Bones() override = default;
	Act2Bones(const Act2Bones&) = delete;
	Act2Bones& operator=(const Act2Bones&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	void setWait();
	void startBreaking();
	void setBroken();
	/// Fades the bones out over half a second, then hides them.
	void fadeOut();
	void hide();
	/// Puts the bones at once at the place (metres, radians), with no blended slide.
	void setTransform(float x, float y, float angle);

	ParticlesBody* getShakeParticles() const { return _shakeParticles; }

	// IStateble: {"State": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Wait = 0,
		Breaking = 1,
		Broken = 2,
		FadingOut = 3,
		Hidden = 4
	};

	void show(State state, const char* animation, bool loop);

	b2Body* _mainBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _shakeParticles = nullptr;
	State _state = State::Wait;
};
