/*
 * Drives the bomb along its own downward axis and sets it off on the first touching ground
 * contact. Each step turns the body before reading that axis, so on a planet the drop follows the
 * pull. Hits go through takeHit, which may end in death instead of a blast.
 */
#include "bosses/bombs/BossOtherBombStandStateController.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "world/contacts/ContactFixtures.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

namespace
{
bool isGround(b2Fixture* fixture)
{
	WorldObject* owner = ContactFixtures::ownerOf(fixture);
	const FixtureProperties* properties = owner ? ContactFixtures::propertiesOf(owner, fixture) : nullptr;
	return properties && properties->isGround;
}
} // namespace

void BossOtherBombStandStateController::enter()
{
	play("Stand", true);
}

void BossOtherBombStandStateController::exit() {}

void BossOtherBombStandStateController::update(float)
{
	alignBodyToGravity();
	if (!_body)
		return;
	b2Vec2 down = _body->GetWorldVector(b2Vec2(0.0f, -1.0f));
	down.Normalize();
	// No step is passed, so the pull of the coming world step is not taken off beforehand.
	driveBody(_owner->flySpeed * down);
	for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		if (!contact->IsTouching())
			continue;
		if (isGround(contact->GetFixtureA()) || isGround(contact->GetFixtureB()))
		{
			// One blast: the first ground touched sets it off.
			_owner->switchToExplode();
			// The switch has already left this state, so a second ground contact must not switch
			// again.
			return;
		}
	}
}

void BossOtherBombStandStateController::handleEvent(int event, void* argument)
{
	if (event == BossOtherBombEvent::Damage)
		takeHit(argument);
	else if (event == BossOtherBombEvent::Explode)
		_owner->switchToExplode();
}

int BossOtherBombStandStateController::getStateId() const
{
	return BossOtherBombStateId::Stand;
}
