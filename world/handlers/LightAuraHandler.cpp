#include "level/handlers/LightAuraHandler.h"

#include "player/PlayerLightAura.h"
#include "world/objects/RepairableObject.h"

#include <box2d/b2_body.h>

LightAuraHandler::LightAuraHandler(PlayerLightAura* aura, std::vector<RepairableObject*> repairables)
	: _aura(aura)
	, _repairables(std::move(repairables))
{
}

void LightAuraHandler::update(float)
{
	// A level whose scene lacks the aura, or an aura without its body, lights nothing.
	if (!_aura || _aura->getAuraState() != PlayerLightAura::Lighting)
		return;
	const b2Body* body = _aura->getMainBody();
	if (!body)
		return;
	const b2Vec2 centre = body->GetPosition();
	const float radius = _aura->getRadius();
	for (RepairableObject* object : _repairables)
	{
		// The objects ignore the call while their repair runs, so it repeats every step in range.
		if (radius >= b2Distance(centre, object->getPosition()))
			object->repair();
	}
}
