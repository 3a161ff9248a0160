/*
 * Gives the bomb states their shared tools for turning and driving the body, playing animations
 * and taking hits. wire must run before enter, because the helpers quietly do nothing while the
 * skeleton or body they need is null.
 */
#include "bosses/bombs/BossOtherBombStateController.h"

#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "creatures/common/CreatureDamage.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/physics/PhysicsHelpers.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/b2_body.h>

void BossOtherBombStateController::wire(BossOtherBomb* owner, SkeletonAnimationBody* skeleton, b2Body* body)
{
	_owner = owner;
	_skeleton = skeleton;
	_body = body;
}

void BossOtherBombStateController::alignBodyToGravity()
{
	const PhysicsWorld* world = _body ? PhysicsWorld::of(_body) : nullptr;
	if (world && world->isRadialGravity())
		::alignBodyToGravity(_body);
}

void BossOtherBombStateController::holdStill()
{
	if (_body)
		stopBody(_body);
}

void BossOtherBombStateController::driveBody(const b2Vec2& velocity, float step)
{
	if (!_body || _body->GetType() != b2_dynamicBody)
		return;
	_body->SetAwake(true);
	b2Vec2 wanted = velocity;
	const PhysicsWorld* world = PhysicsWorld::of(_body);
	// With a step of 0.02, a gravity scale of 1 and a pull of (0, -10), a wanted (0, -5) becomes
	// (0, -4.8); the world step then adds the missing -0.2.
	if (step > 0.0f && world)
		wanted -= step * _body->GetGravityScale() * world->gravityAt(_body->GetPosition());
	const b2Vec2 change = wanted - _body->GetLinearVelocity();
	// Mass times the velocity change gives exactly that change, and applying it at the centre of
	// mass adds no spin.
	_body->ApplyLinearImpulse(_body->GetMass() * change, _body->GetWorldCenter(), true);
}

void BossOtherBombStateController::play(const std::string& animation, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void BossOtherBombStateController::onComplete(std::function<void()> action)
{
	// The listener stays on the skeleton after the state is left, until it is replaced or
	// clearListeners runs.
	if (_skeleton)
		_skeleton->setCompleteListener([action](int, int) { action(); });
}

void BossOtherBombStateController::clearListeners()
{
	if (!_skeleton)
		return;
	_skeleton->setCompleteListener(nullptr);
	_skeleton->setEventListener(nullptr);
}

void BossOtherBombStateController::takeHit(void* argument)
{
	const auto* info = static_cast<DamageInfo*>(argument);
	if (!info || info->getDamage() <= 0.0f || !_owner)
		return;
	// Either way the bomb is gone: put out by the light or set off.
	CreatureDamage::reportPlayerHit(_owner, info, true);
	// Sent through the virtual handleEvent, so the concrete state decides what Explode does.
	if (info->getType() == DamageType::PlayerLightAuraDamageInfo)
		_owner->switchToDeath();
	else
		handleEvent(BossOtherBombEvent::Explode, nullptr);
}
