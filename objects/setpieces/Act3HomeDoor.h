#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class b2Body;

/// The door home that appears under the hero in chapter-three scenes, lights up once and closes.
class Act3HomeDoor final : public DefaultWorldObject
{
public:
	Act3HomeDoor() = default;
	~Act3HomeDoor() override = default;
	Act3HomeDoor(const Act3HomeDoor&) = delete;
	Act3HomeDoor& operator=(const Act3HomeDoor&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// IStateble: {"State": state number}; a door saved while lighting comes back used.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void setWait();
	void lightUp();
	void setNone();
	/// Moves the door there (metres, radians) and shows it there in the same frame.
	void setTransform(float x, float y, float angle);

	/// 0 waiting, 1 lighting up, 2 used.
	int getDoorState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	ParticlesBody* getDoorParticles() const { return _doorParticles; }
	BaseSound* getExitSound() const { return _exitSound; }

private:
	// A load keeps unknown numbers as they are, so any int may be held.
	enum class DoorState : int
	{
		Wait = 0,
		Light = 1,
		None = 2,
	};

	void onAnimationComplete();

	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _doorParticles = nullptr;
	b2Body* _mainBody = nullptr;
	DoorState _state = DoorState::Wait;
	BaseSound* _exitSound = nullptr;
	BaseSound* _openSound = nullptr;
};
