#pragma once

#include "objects/cowardly/CowardlyObject.h"
#include "player/contracts/StimulusObject.h"
#include "world/objects/DefaultWorldObject.h"

#include <string>

/// A crow of the scenery: perches until frightened, takes off and then frightens the perched crows around it.
class Crow final : public DefaultWorldObject, public CowardlyObject, public StimulusObject
{
public:
	Crow() = default;
	~Crow() override = default;
	Crow(const Crow&) = delete;
	Crow& operator=(const Crow&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// 0 to 4 only, and only when it differs from the current state.
	void setState(int state);
	void setFly() { setState(0); }
	void setFly2() { setState(4); }
	/// Off its perch without the fright hook (a church bell's stroke).
	void takeOff();
	int getCrowState() const { return _state; }

	void frighten() override;
	engine::Vec2 getCowardPosition() override;
	bool canBeFrightened() override { return _state == kSit; }
	engine::Vec2 getStimulusPosition() override;
	bool isStimulating() override { return _skeleton && _state != kSit; }

private:
	static constexpr int kSit = 2;
	static constexpr int kTakeOff = 3;

	engine::Vec2 bodyPosition();

	SkeletonAnimationBody* _skeleton = nullptr;
	int _state = 5;
	std::string _animationName;
};
