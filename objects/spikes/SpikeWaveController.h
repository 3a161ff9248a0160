#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/BaseWorldObject.h"

#include <memory>
#include <vector>

class SpikePositionValueProvider;
class b2Body;
class b2RevoluteJoint;

/// Swings a body across a spike field: spikes near it sink, spikes far from it rise.
class SpikeWaveController final : public BaseWorldObject, public LogicEntity
{
public:
	static constexpr float kStartNearestDistance = 3.1404593f;

	SpikeWaveController();
	~SpikeWaveController() override;
	SpikeWaveController(const SpikeWaveController&) = delete;
	SpikeWaveController& operator=(const SpikeWaveController&) = delete;

	bool init() override;
	bool createView() override;
	engine::Node* getMainNode() override { return nullptr; }
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	/// Takes the providers over (one per spike of the wave).
	void setSpikes(std::vector<std::unique_ptr<SpikePositionValueProvider>> spikes);
	void turnTowardUpper();
	void turnTowardLower();
	/// Holds the swinging body where it stands and the spikes as they are, its way kept, until
	/// released: a continued level keeps its wave so through the opening it plays again.
	void hold();
	/// A held wave swings on its way from where it stands.
	void release();
	bool isHeld() const { return _held; }

	/// The height a spike gets at r times the nearest distance.
	static float waveValue(float r);

	void fixedUpdate(float step) override;
	void interpolationUpdate(float) override {}
	void postStepUpdate(float) override {}

	// {"State": swing direction}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getDirection() const { return _direction; }
	float getNearestDistance() const { return _nearestDistance; }

private:
	/// Sets the motor for the swing's way, still while held.
	void driveSwing();
	float distanceTo(SpikePositionValueProvider* provider) const;

	b2Body* _mainBody = nullptr;
	float _lenToSpike = 0.0f;
	float _vaveLen = 0.0f;
	float _motorSpeed = 5.0f;
	b2RevoluteJoint* _joint = nullptr;
	std::vector<std::unique_ptr<SpikePositionValueProvider>> _spikes;
	int _direction = 1;
	float _nearestDistance = kStartNearestDistance;
	bool _nearestMeasured = false;
	bool _held = false;
};
