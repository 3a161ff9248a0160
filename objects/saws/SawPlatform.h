#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class SawMotors;

/// The slide of a saw trap: swings its saw from one end of the slide to the other.
class SawPlatform final : public DefaultWorldObject, public LogicEntity
{
public:
	SawPlatform() = default;
	~SawPlatform() override = default;
	SawPlatform(const SawPlatform&) = delete;
	SawPlatform& operator=(const SawPlatform&) = delete;

	bool createView() override;
	int getType() override;

	// LogicEntity: turns the running saw round at the ends of its slide.
	void fixedUpdate(float step) override;

	/// Paired by the level script.
	void setMotors(SawMotors* motors) { _motors = motors; }
	SawMotors* getMotors() const { return _motors; }

private:
	SawMotors* _motors = nullptr;
};
