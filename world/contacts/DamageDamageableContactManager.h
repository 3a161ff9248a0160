#pragma once

#include "world/contacts/ObjectSimmetricContactManager.h"

#include <vector>

class b2Body;
class b2Fixture;

/// A damage fixture touching a damageable one: asks the dealer for its hit and queues it to
/// the taker, on the first touch and on every step the fixtures keep touching.
class DamageDamageableContactManager final : public ObjectSimmetricContactManager
{
public:
	void beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact) override;
	void preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact, const b2Manifold* oldManifold) override;

	/// The fixtures the body's sensors overlap now (other bodies' fixtures).
	static std::vector<b2Fixture*> sensorOverlaps(b2Body* body);
	/// Runs the rule on the contacts of the body that touch now, with a fixture of the list. A
	/// sensor blade gets no pre-solve, so one already resting in a damageable fixture when its
	/// dealer starts to hurt would otherwise never strike it; its dealer calls this then.
	static void applyToTouching(b2Body* body, const std::vector<b2Fixture*>& others);
	/// A strike that starts while its weapon already rests on someone: the sensor touch began
	/// harmless, and a touch deals its damage only as it begins, so the strike deals it now.
	static void strikeWhatItTouches(b2Body* weapon);
	/// Runs the rule on the fixtures of static bodies that the body's fixtures overlap now, but
	/// not on those of `struck`, which it extends. A kinematic blade and a static body never get
	/// a contact, so a blade's dealer asks this on every step its blow can land.
	static void applyToStaticOverlaps(b2Body* body, std::vector<b2Fixture*>& struck);

private:
	/// One direction: the taker's fixture against the dealer's.
	static void tryDamage(BaseWorldObject* taker, b2Fixture* takerFixture, BaseWorldObject* dealer,
	                      b2Fixture* dealerFixture, b2Contact* contact);
	static void apply(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact);
};
