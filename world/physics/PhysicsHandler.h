#pragma once

#include <box2d/b2_world_callbacks.h>

class EntityManager;
class ObjectPhysicsSimmetricContactHelper;
class PhysicsWorld;
class WorldPhysicsManager;

/// Listens to the level's physics world and forwards every contact to the contact helper,
/// with the two world objects that own the touching fixtures.
class PhysicsHandler : public b2ContactListener, public b2DestructionListener
{
public:
	PhysicsHandler(EntityManager* entityManager, PhysicsWorld* world);
	~PhysicsHandler() override;

	PhysicsHandler(const PhysicsHandler&) = delete;
	PhysicsHandler& operator=(const PhysicsHandler&) = delete;

	void BeginContact(b2Contact* contact) override;
	void EndContact(b2Contact* contact) override;
	void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
	void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

	/// Makes the physics manager and the contact helper and hooks the listeners up.
	virtual bool init();
	/// One frame of physics for the frame time dt.
	virtual void update(float dt, int unused) = 0;

	void SayGoodbye(b2Joint* joint) override;
	void SayGoodbye(b2Fixture* fixture) override;

	PhysicsWorld* getWorld() const { return _world; }
	ObjectPhysicsSimmetricContactHelper* getContactHelper() const { return _contactHelper; }

protected:
	PhysicsWorld* _world;
	WorldPhysicsManager* _physicsManager = nullptr;
	EntityManager* _entityManager;
	ObjectPhysicsSimmetricContactHelper* _contactHelper = nullptr;
};
