#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class ParticlesBody;

/// The princess in her human form in the last scene: she falls, lands, lies, cries, waits and
/// transforms as the level script says; a prop with no physics of its own.
class PrincessHuman final : public DefaultWorldObject
{
public:
	enum State
	{
		Lie = 0,
		Falling = 1,
		Cry = 2,
		Transformation = 3,
		Wait = 4,
		NoState = 5
	};

	PrincessHuman();
	~PrincessHuman() override;
	PrincessHuman(const PrincessHuman&) = delete;
	PrincessHuman& operator=(const PrincessHuman&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// Each does nothing in the state it names, so a running animation is never restarted.
	void setFallingState();
	void setCryState();
	void setTransformationState();
	void setWaitState();

	int getState() const { return _state; }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	/// The state of a "State" text; anything unknown is no state.
	static int stateOfName(const std::string& name);

	std::function<void()> fallSoundCallback;
	std::function<void()> transformationEndCallback;
	std::function<void()> landedCallback;
	std::function<void()> transformationStartCallback;

private:
	void enterState(int state, const char* animation, bool loop);
	void onAnimationComplete();
	void onAnimationEvent(const std::string& name);

	int _state = NoState;
	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _dust = nullptr;
	ParticlesBody* _transformationParticles = nullptr;
	BaseSound* _startFallingSound = nullptr;
	BaseSound* _landingSound = nullptr;
	BaseSound* _impactSound = nullptr;
	BaseSound* _crackSound = nullptr;
};
