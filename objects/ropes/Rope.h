#pragma once

#include "world/damage/DamageableEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <box2d/b2_fixture.h>

class BaseSound;
class b2Joint;

/// A hanging rope segment that the player cuts with a blow; what hung from it falls.
class Rope final : public DefaultWorldObject, public DamageableEntity
{
public:
	Rope() = default;
	~Rope() override = default;
	Rope(const Rope&) = delete;
	Rope& operator=(const Rope&) = delete;

	/// Finds the joint that holds it and its fixture, remembering the fixture's filter.
	bool init() override;
	/// The pictures and the (silent until torn) snap sound.
	bool createView() override;
	int getType() override;

	// DamageableEntity: only a real blow of the player (damage above zero) cuts it.
	void takeDamage(DamageInfo* info) override;

	// IStateble: {"IsTorn": bool}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	bool isTorn() const { return _isTorn; }
	b2Joint* getTopJoint() const { return _topJoint; }
	b2Fixture* getRopeFixture() const { return _ropeFixture; }

private:
	void tear();

	b2Joint* _topJoint = nullptr;
	b2Fixture* _ropeFixture = nullptr;
	/// Box2D's default filter until init copies the fixture's own.
	b2Filter _initialFilter;
	BaseSound* _breakSound = nullptr;
	bool _isTorn = false;
};
