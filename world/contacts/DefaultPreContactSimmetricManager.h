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

	/// The general managers that may act on a pair of these types, in the order they run: the
	/// whole chain less those whose `mayActOn` rules the pair out.
	std::vector<ObjectSimmetricContactManager*> managersFor(int typeA, int typeB) const;
	/// Goes up with every change of the chain, so lists taken from it know when they are stale.
	unsigned getRevision() const { return _revision; }

private:
	std::vector<ObjectSimmetricContactManager*> _managers;
	unsigned _revision = 0;
};
