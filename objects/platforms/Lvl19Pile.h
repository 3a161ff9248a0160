#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_fixture.h>

class BaseSound;

/// A wooden pile of level 19 that only becomes a support once it has fallen onto the planet.
class Lvl19Pile final : public DefaultWorldObject
{
public:
	Lvl19Pile() = default;
	~Lvl19Pile() override = default;
	Lvl19Pile(const Lvl19Pile&) = delete;
	Lvl19Pile& operator=(const Lvl19Pile&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	/// The first touch of the planet: a wooden thud and the support starts to carry.
	void onPlanetContact();
	// Runs the filter change left for after the step.
	void handleQueueMessage(EntityQueueMessage* message) override;
	bool isHitGround() const { return _isHitGround; }

	// {"_isHitGround": bool}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	b2Fixture* getSupportFixture() const { return _supportFixture; }

private:
	void applySupportFilter();

	b2Body* _mainBody = nullptr;
	BaseSound* _hitSound = nullptr;
	bool _isHitGround = false;
	b2Fixture* _supportFixture = nullptr;
	b2Filter _sceneFilter;
	b2Filter _brokenFilter;
};
