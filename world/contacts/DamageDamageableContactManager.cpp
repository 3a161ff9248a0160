/*
 * Turns the touch of a damage fixture and a damageable one into a queued DamageQueueMessage. The
 * contact callbacks go through apply, which tries both directions, and each route ends in
 * tryDamage, which checks the fixtures and their owners and asks the dealer for its hit. For
 * touches that bring no callback the dealer calls in itself: strikeWhatItTouches walks the body's
 * contact list, and applyToStaticOverlaps queries the world and tries one direction. No health
 * changes here; that is left to whoever handles the message.
 */
#include "world/contacts/DamageDamageableContactManager.h"

#include "app/services/PlayReport.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/DamageableEntity.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/WorldObject.h"
#include "world/physics/PhysicsHelpers.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>

void DamageDamageableContactManager::beginContact(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	// On the first step of a solid touch Box2D calls this and then preSolve, so two hits can be
	// queued; any limit on the hit rate has to come from the dealer or the taker.
	apply(a, b, contact);
}

void DamageDamageableContactManager::preSolve(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact,
                                              const b2Manifold*)
{
	if (contact->IsTouching())
		apply(a, b, contact);
}

std::vector<b2Fixture*> DamageDamageableContactManager::sensorOverlaps(b2Body* body)
{
	std::vector<b2Fixture*> found;
	if (!body)
		return found;
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		// Solid contacts run the rule in every pre-solve already.
		if (!contact->IsTouching() || !(contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()))
			continue;
		// Either side may be the sensor, so a solid fixture of this body inside another body's
		// sensor counts too. A fixture touched by two of the body's fixtures is listed twice,
		// which does no harm as the list is just searched.
		found.push_back(contact->GetFixtureA()->GetBody() == body ? contact->GetFixtureB() : contact->GetFixtureA());
	}
	return found;
}

void DamageDamageableContactManager::applyToTouching(b2Body* body, const std::vector<b2Fixture*>& others)
{
	if (!body || others.empty())
		return;
	for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		b2Fixture* other = contact->GetFixtureA()->GetBody() == body ? contact->GetFixtureB() : contact->GetFixtureA();
		// The match is on the other fixture, not on the contact. If two fixtures of the body touch
		// a listed fixture, the rule runs for both.
		if (!contact->IsTouching() || std::find(others.begin(), others.end(), other) == others.end())
			continue;
		// An object that is not a BaseWorldObject becomes null here, and apply drops it.
		apply(dynamic_cast<BaseWorldObject*>(ContactFixtures::ownerOf(contact->GetFixtureA())),
		      dynamic_cast<BaseWorldObject*>(ContactFixtures::ownerOf(contact->GetFixtureB())), contact);
	}
}

void DamageDamageableContactManager::strikeWhatItTouches(b2Body* weapon)
{
	applyToTouching(weapon, sensorOverlaps(weapon));
}

namespace
{
/// Gathers the static fixtures that one fixture of a moving body overlaps and that its filter lets it meet.
class DamageDamageableStaticOverlaps final : public b2QueryCallback
{
public:
	DamageDamageableStaticOverlaps(b2Fixture* fixture, b2ContactFilter* filter, std::vector<b2Fixture*>& found)
		: _fixture(fixture), _filter(filter), _found(found)
	{
	}

	bool ReportFixture(b2Fixture* other) override
	{
		// Returning true tells Box2D to go on with the query, so a fixture that does not fit is
		// passed over without ending the search.
		if (other->GetBody()->GetType() != b2_staticBody || other->GetBody() == _fixture->GetBody())
			return true;
		// Box2D makes no contact between two bodies that are not dynamic, so its filter is not
		// consulted for them and has to be asked by hand.
		if (_filter && !_filter->ShouldCollide(_fixture, other))
			return true;
		// The query compares bounding boxes only; this tests the real shapes.
		if (b2TestOverlap(_fixture->GetShape(), 0, other->GetShape(), 0, _fixture->GetBody()->GetTransform(),
		                  other->GetBody()->GetTransform()))
			_found.push_back(other);
		return true;
	}

private:
	b2Fixture* _fixture;
	b2ContactFilter* _filter;
	std::vector<b2Fixture*>& _found;
};
} // namespace

void DamageDamageableContactManager::applyToStaticOverlaps(b2Body* body, std::vector<b2Fixture*>& struck)
{
	b2World* world = body ? body->GetWorld() : nullptr;
	if (!world)
		return;
	// The dealer is found through the body's first fixture, so a body without fixtures ends here.
	auto* dealer = dynamic_cast<BaseWorldObject*>(ContactFixtures::ownerOf(body->GetFixtureList()));
	if (!dealer)
		return;
	// Kept between calls: a swing asks on every step of its window.
	static std::vector<b2Fixture*> found;
	for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
	{
		// The buffer is shared by all calls, so nothing reached from tryDamage may call this
		// method again: it would clear the list being walked.
		found.clear();
		DamageDamageableStaticOverlaps overlaps(fixture, world->GetContactManager().m_contactFilter, found);
		b2AABB box;
		fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
		world->QueryAABB(&overlaps, box);
		for (b2Fixture* other : found)
		{
			if (std::find(struck.begin(), struck.end(), other) != struck.end())
				continue;
			auto* taker = dynamic_cast<BaseWorldObject*>(ContactFixtures::ownerOf(other));
			if (!taker || taker == dealer)
				continue;
			// Recorded before the attempt and whatever its result. With a wall fixture w, step one
			// leaves struck = [w] and step two skips w; the caller starts a new blow with an empty
			// list.
			struck.push_back(other);
			tryDamage(taker, other, dealer, fixture, nullptr);
		}
	}
}

void DamageDamageableContactManager::apply(BaseWorldObject* a, BaseWorldObject* b, b2Contact* contact)
{
	if (!a || !b || a == b)
		return;
	// If both fixtures are flagged as damaging and damageable, each side can hurt the other and
	// two messages are queued.
	tryDamage(a, contact->GetFixtureA(), b, contact->GetFixtureB(), contact);
	tryDamage(b, contact->GetFixtureB(), a, contact->GetFixtureA(), contact);
}

void DamageDamageableContactManager::tryDamage(BaseWorldObject* taker, b2Fixture* takerFixture,
                                               BaseWorldObject* dealer, b2Fixture* dealerFixture,
                                               b2Contact* contact)
{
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

	// The item lives on the stack, so the dealer must not keep its address after the call.
	DamageFixtureItem item(dealerFixture, takerFixture);
	DamageInfo* info = damaging->getDamageInfo(&item);
	if (!info)
		return;
	// Whatever the dealer wrote, the taker sees this contact.
	info->damagedFixture = takerFixture;
	info->damagingFixture = dealerFixture;
	// The contact is null when the call comes from applyToStaticOverlaps, so getContactWorldPoints
	// has to accept null.
	info->contactPoints = getContactWorldPoints(contact);
	// The report does not affect the hit: one with zero damage goes unrecorded but is still
	// queued.
	if (PlayReport::get().isRecording() && info->getDamage() > 0.0f)
	{
		const auto* from = dynamic_cast<const WorldObject*>(dealer);
		const auto* to = dynamic_cast<const WorldObject*>(taker);
		if (from && to)
			PlayReport::get().noteDamage(from->getName(), from->getBaseTypeName(), to->getName(), to->getBaseTypeName());
	}
	ContactFixtures::queue(new DamageQueueMessage(dealer, taker, info));
}
