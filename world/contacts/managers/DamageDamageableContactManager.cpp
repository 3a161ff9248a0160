/*
 * Turns contacts between damaging and damageable fixtures into queued damage messages. Begin and
 * pre-solve events both go through apply, which tries the pair in both directions, and tryDamage
 * checks fixtures and objects before it asks the dealer for the damage. Nothing is hurt here
 * directly; the taker learns of it from the message.
 */
#include "world/contacts/DamageDamageableContactManager.h"

#include "world/contacts/ContactFixtures.h"
#include "world/damage/DamageableEntity.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/objects/BaseWorldObject.h"
#include "world/physics/PhysicsHelpers.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_contact.h>

void DamageDamageableContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	apply(a, b, contact);
}

void DamageDamageableContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                              const b2Manifold*)
{
	// Pre-solve comes again on each step while the fixtures touch, so a lasting contact can queue
	// damage repeatedly, not just once.
	if (contact->IsTouching())
		apply(a, b, contact);
}

void DamageDamageableContactManager::apply(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	if (!a || !b || a == b)
		return;
	// Both directions are tried independently, so two objects that are each damaging and
	// damageable hurt each other in one contact.
	tryDamage(a, contact->GetFixtureA(), b, contact->GetFixtureB(), contact);
	tryDamage(b, contact->GetFixtureB(), a, contact->GetFixtureA(), contact);
}

void DamageDamageableContactManager::tryDamage(BaseWorldObject* taker, b2Fixture* takerFixture,
                                               BaseWorldObject* dealer, b2Fixture* dealerFixture,
                                               b2Contact* contact)
{
	// The fixture flags are tested before the casts, so most of the unsuitable contacts end
	// without one.
	const FixtureProperties* takerProperties = ContactFixtures::propertiesOf(taker, takerFixture);
	if (!takerProperties || !takerProperties->damageable)
		return;
	const FixtureProperties* dealerProperties = ContactFixtures::propertiesOf(dealer, dealerFixture);
	if (!dealerProperties || !dealerProperties->damageFixture)
		return;
	auto* damageable = dynamic_cast<DamageableEntity*>(taker);
	auto* damaging = dynamic_cast<DamageEntity*>(dealer);
	if (!damageable || !damaging)
		return;

	// The item lives on the stack, so its address is good only during this call.
	DamageFixtureItem item(dealerFixture, takerFixture);
	// A null answer means that the dealer deals no damage through this contact.
	DamageInfo* info = damaging->getDamageInfo(&item);
	if (!info)
		return;
	// Whatever the dealer wrote, the taker sees this contact.
	info->damagedFixture = takerFixture;
	info->damagingFixture = dealerFixture;
	info->contactPoints = getContactWorldPoints(contact);
	ContactFixtures::queue(new DamageQueueMessage(dealer, taker, info));
}
