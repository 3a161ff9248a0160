#pragma once

class BaseWorldObject;
class b2Contact;
struct b2ContactImpulse;
struct b2Manifold;

/// Reacts to contacts between two kinds of world objects, whichever is A and whichever B.
/// Runs inside the physics step: it may switch the contact and change small state, nothing more.
class ObjectSimmetricContactManager
{
public:
	ObjectSimmetricContactManager() = default;
	virtual ~ObjectSimmetricContactManager() = default;

	ObjectSimmetricContactManager(const ObjectSimmetricContactManager&) = delete;
	ObjectSimmetricContactManager& operator=(const ObjectSimmetricContactManager&) = delete;

	virtual void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact);
	virtual void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact);
	virtual void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold);
	virtual void postSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
	                       const b2ContactImpulse* impulse);

	/// False only when no contact between objects of these two types (in either order) can be
	/// changed by this manager, whatever their fixtures and state: the router then leaves it out
	/// of that pair's general managers. A manager that looks past the type ids answers true.
	virtual bool mayActOn(int typeA, int typeB) const;
};
