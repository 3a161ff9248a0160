#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

#include <vector>

/// Runs the general contact managers, in order, for every pair without a manager of its own.
class DefaultPreContactSimmetricManager final : public ObjectSimmetricContactManager
{
public:
	DefaultPreContactSimmetricManager();
	~DefaultPreContactSimmetricManager() override;

	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;
	void postSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
	               const b2ContactImpulse* impulse) override;

	/// Takes ownership; appended after the managers already listed.
	void addGeneralManager(ObjectSimmetricContactManager* manager);

private:
	std::vector<ObjectSimmetricContactManager*> _managers;
};
