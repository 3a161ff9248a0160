/*
 * Turns the bridge's planks into debris on request. init reads the collision filter and gathers
 * the planks, so it must run before breakBridge, which frees, pushes and refilters each one.
 */
#include "objects/breakables/Level12BreakBridge.h"

#include "app/services/Logger.h"
#include "view/particles/PhysicsParticles.h"
#include "world/objects/CustomNumbers.h"
#include "world/objects/ObjectType.h"

#include <box2d/box2d.h>

#include <cfloat>

bool Level12BreakBridge::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	if (!_mainBody)
		Logger::getInstance()->log("Level12BreakBridge " + getName() + " has no MainBody");
	// The filter fields hold 16 bits, so larger numbers would be cut. In Box2D, fixtures sharing a
	// positive group, such as the default 2, collide whatever their masks say.
	_breakFilter.categoryBits = static_cast<uint16>(CustomNumbers::readInt(*this, "CategoryBits", 8));
	_breakFilter.maskBits = static_cast<uint16>(CustomNumbers::readInt(*this, "MaskBits", 8));
	_breakFilter.groupIndex = static_cast<int16>(CustomNumbers::readInt(*this, "GroupIndex", 2));
	for (const BodyInfo& plank : getBodyInfos("BridgeBody"))
		if (plank.first)
			_planks.push_back(plank.first);
	return true;
}

int Level12BreakBridge::getType()
{
	return ObjectType::Level12BreakBridge;
}

void Level12BreakBridge::breakBridge(float impulse, float angularImpulse)
{
	if (particles)
		particles->emit(1.0f);
	if (!_mainBody)
		return;
	for (b2Body* plank : _planks)
	{
		// Must come before the impulses, which Box2D ignores on bodies that are not dynamic.
		plank->SetType(b2_dynamicBody);
		// A plank 3 right of and 4 above the centre gets direction (0.6, 0.8), so an impulse of 10
		// becomes (6, 8). One lying on the centre has no direction and gets practically no push.
		b2Vec2 away = plank->GetPosition() - _mainBody->GetPosition();
		if (away.Length() >= FLT_EPSILON)
			away.Normalize();
		plank->ApplyLinearImpulseToCenter(impulse * away, true);
		plank->ApplyAngularImpulse(angularImpulse, true);
		for (b2Fixture* fixture = plank->GetFixtureList(); fixture; fixture = fixture->GetNext())
			fixture->SetFilterData(_breakFilter);
	}
}
