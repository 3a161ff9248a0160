#pragma once

#include "app/helpers/ValueProvider.h"
#include "app/state/IStateble.h"

#include <json/value.h>
#include <memory>
#include <string>

class SpeedIncreaser;
class Spike;

/// Owns a spike's height (0 down, 1 up): runs it up or down over a time or jumps it to an end.
class SpikePositionValueProvider : public ValueProvider<float>, public IStateble
{
public:
	static constexpr int kMovingDown = 0;
	static constexpr int kMovingUp = 1;
	static constexpr int kRestUp = 2;
	static constexpr int kRestDown = 3;

	explicit SpikePositionValueProvider(Spike* owner);
	~SpikePositionValueProvider() override;
	SpikePositionValueProvider(const SpikePositionValueProvider&) = delete;
	SpikePositionValueProvider& operator=(const SpikePositionValueProvider&) = delete;

	void update(float dt) override;
	float getValue() override { return _value; }

	virtual void moveDown(float time);
	virtual void moveUp(float time);
	virtual void setUp();
	virtual void setDown();
	virtual void setValue(float value);

	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	Json::Value savePhysicsState() override { return Json::Value(false); }
	void loadPhysicsState(Json::Value) override {}
	bool hasPhysicsState() override { return true; }

	int getState() const { return _state; }
	int getCommandIndex() const { return _commandIndex; }
	Spike* getOwner() const { return _owner; }

protected:
	/// Restarts the mover from the value toward the target; a run with no time or no way arrives at once.
	void runTo(float target, float speed);
	/// Leaves the mover arrived at the value, still holding the given signed speed.
	void holdMover(float value, float speed);
	/// Advances the mover; true when it has just reached its target.
	bool advance(float dt);

	int _state = kRestDown;
	std::unique_ptr<SpeedIncreaser> _mover;
	Spike* _owner;
	float _value = 0.0f;
	int _commandIndex = 0;
	float _currentDelay = 0.0f;
	float _totalDelay = 0.0f;
	std::string _stateKey;
};
