/*
 * Declares a bell tower that switches between waiting and ringing. The same state answers
 * isRinging and isStimulating, so the church counts as a stimulus for as long as it rings, while
 * the two public hooks report the individual strokes.
 */
#pragma once

#include "player/contracts/StimulusObject.h"
#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"

#include <functional>

class ParticlesBody;
class SkeletonAnimationBody;

/// The bell tower of the second chapter: its strokes startle the crows and count for the scripts.
class Church final : public DefaultWorldObject, public InteractionActionObject, public StimulusObject
{
public:
	Church() = default;
	~Church() override = default;
	Church(const Church&) = delete;
	Church& operator=(const Church&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _body; }

	bool isStateSaved() override { return false; }

	void ringBells();
	void setWait();
	bool isRinging() const { return _state == State::Bells; }
	int getStrokeCount() const { return _strokes; }

	/// The tower top, 15 m up the body.
	engine::Vec2 getStimulusPosition() override;
	bool isStimulating() override { return _state == State::Bells; }

	ParticlesBody* getAura() const { return _aura; }
	ParticlesBody* getParticlesNode() const { return _particlesNode; }
	ParticlesBody* getWeakDust() const { return _weakDust; }

	// A single slot: assigning it replaces the previous handler, and
	// CowardlyStimulusObjectManager::bindChurchBells assigns it.
	std::function<void()> onBellStroke;
	std::function<void(int)> onBellStrokeCount;

private:
	enum class State : int
	{
		Bells = 0,
		Wait = 1
	};

	void onStroke();

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::Wait;
	// Null when MainBody is not found; the stimulus position is then (0, 0) and strokes make no
	// sound.
	b2Body* _body = nullptr;
	// Grows over the whole life of the object; neither ringBells nor setWait resets it.
	int _strokes = 0;
	ParticlesBody* _aura = nullptr;
	ParticlesBody* _particlesNode = nullptr;
	ParticlesBody* _weakDust = nullptr;
	ParticlesBody* _strongDust = nullptr;
};
