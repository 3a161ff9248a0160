#pragma once

#include "world/damage/DamageEntity.h"
#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class b2PrismaticJoint;
class b2RevoluteJoint;

/// A saw trap: a spinning blade on a slide that hurts while it runs; it can be stopped (the
/// blade locks) and started again. Its platform swings it along the slide.
class SawMotors final : public DefaultWorldObject, public DamageEntity
{
public:
	SawMotors() = default;
	~SawMotors() override = default;
	SawMotors(const SawMotors&) = delete;
	SawMotors& operator=(const SawMotors&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// Runs the saw sliding down; one already sliding up keeps its way.
	void start();
	void stop();
	/// Slides at this speed from now on, the way it is going; a stopped saw keeps it for its next start.
	void runAt(float speed);

	/// Holds the saw where it stands on its slide, its way and its blade as they are (it still
	/// hurts), until released: a continued level keeps its saws so through the opening it plays again.
	void hold();
	/// A held saw goes on its way from where it stands.
	void release();
	bool isHeld() const { return _held; }

	// DamageEntity: a plain hit, harmless while stopped.
	DamageInfo* getDamageInfo(DamageItem* item) override;

	// IStateble: {"_revolSpeedStatus", "_prismaticSpeedStatus", "_stateBeforStop", "_state"}.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 not started, 1 sliding down, 2 sliding up, 3 stopped.
	int getState() const { return _state; }
	void setState(int state) { _state = state; }
	int getStateBeforeStop() const { return _stateBeforeStop; }
	void setStateBeforeStop(int state) { _stateBeforeStop = state; }
	float getSlideSpeed() const { return _slideSpeed; }
	void setSlideSpeed(float speed) { _slideSpeed = speed; }
	float getBladeSpeed() const { return _bladeSpeed; }
	int getSlideSpeedStatus() const { return _slideSpeedStatus; }
	void setSlideSpeedStatus(int status) { _slideSpeedStatus = status; }
	int getBladeSpeedStatus() const { return _bladeSpeedStatus; }
	void setBladeSpeedStatus(int status) { _bladeSpeedStatus = status; }
	b2PrismaticJoint* getSlideJoint() const { return _slideJoint; }
	b2RevoluteJoint* getBladeJoint() const { return _bladeJoint; }

private:
	/// Sets the slide's motor for the saw's state: its way at its speed, a crawl when stopped,
	/// still while held.
	void driveSlide();

	b2PrismaticJoint* _slideJoint = nullptr;
	b2RevoluteJoint* _bladeJoint = nullptr;
	int _state = 0;
	b2Body* _sawBody = nullptr;
	// A fresh saw slides at 1.5 m/s; a loaded one at the speed of its saved status.
	float _slideSpeed = 1.5f;
	float _bladeSpeed = -500.0f;
	int _bladeSpeedStatus = 0;
	int _slideSpeedStatus = 0;
	int _stateBeforeStop = 1;
	bool _held = false;
	BaseSound* _loopSound = nullptr;
};
