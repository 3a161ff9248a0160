#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

class b2Fixture;
struct OneSidePlatformInfo;

/// Lets gravity-applicable objects pass through one-sided platforms from their sensor side and
/// land on them from the other; a landing tells the platform's owner with a queued message.
/// The passing record lives in the platform's `OneSidePlatformInfo`.
class OneSidePlatformObjectContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void endContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;

	/// Lets the owner of the fixture pass until that fixture leaves a sensor zone (jumping
	/// down through the platform one stands on). Wakes the fixture's body.
	static void registerContactObject(OneSidePlatformInfo* record, b2Fixture* fixture);

private:
	struct Pairing
	{
		BaseWorldObject* platform = nullptr;
		BaseWorldObject* other = nullptr;
		b2Fixture* platformFixture = nullptr;
		b2Fixture* otherFixture = nullptr;
		OneSidePlatformInfo* record = nullptr;
	};

	/// False when the contact is not a platform fixture against a gravity-applicable object's
	/// solid fixture, or when the platform fixture has no record.
	static bool pair(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, Pairing& out);
	static void land(const Pairing& p, b2Contact* contact);
};
