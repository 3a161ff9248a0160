#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

class ParticlesBody;
class b2RevoluteJoint;

/// A hinged platform that its motor swings from its start to its end and back, creaking,
/// and that raises dust when it comes home.
class PlayerPlatform final : public DefaultWorldObject, public LogicEntity
{
public:
	PlayerPlatform() = default;
	~PlayerPlatform() override = default;
	PlayerPlatform(const PlayerPlatform&) = delete;
	PlayerPlatform& operator=(const PlayerPlatform&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	/// Only from rest at the start, and not while a headless creature stands on it.
	void moveToEnd();
	/// Only from rest at the end.
	void moveToStart();
	void onReachedEnd();
	void onReachedStart();

	// LogicEntity: stops the swing at the limit it heads for.
	void fixedUpdate(float step) override;

	// IStateble: {"State"}; the motor comes back with the physics.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// Kept by the headless contact rule.
	void setClearOfHeadless(bool clear) { _clearOfHeadless = clear; }
	bool isClearOfHeadless() const { return _clearOfHeadless; }

	/// 0 back to the start, 1 to the end, 2 at the end, 3 at the start, 4 not yet placed.
	int getState() const { return _state; }
	b2RevoluteJoint* getJoint() const { return _joint; }

	/// Swaps the motor's sign and which limit is the start; set by level scripts.
	bool reversed = false;

private:
	void driveMotor(float speed);

	b2Body* _mainBody = nullptr;
	b2RevoluteJoint* _joint = nullptr;
	int _state = 4;
	ParticlesBody* _dustParticles = nullptr;
	float _speed = 2.0f;
	bool _clearOfHeadless = true;
};
