/*
 * Fades the skeleton out with a tagged action while each update aligns the player to gravity and
 * stops its body. Leaving the state stops the action by its tag.
 */
#include "player/states/scripted/TeleportingInStateController.h"

#include "engine/actions/ActionInterval.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>

void TeleportingInStateController::enter()
{
	if (_movement)
		setDirection(_movement->facing);
	if (!_skeleton)
		return;
	// 0.4 s of waiting and 0.2 s of fading: the skeleton is gone after 0.6 s.
	engine::Action* fade = engine::Sequence::create(engine::DelayTime::create(0.4f),
	                                                engine::Spawn::create(engine::FadeOut::create(0.2f), nullptr), nullptr);
	fade->setTag(kFadeTag);
	_skeleton->runAction(fade);
}

void TeleportingInStateController::exit()
{
	if (_skeleton)
		_skeleton->stopActionByTag(kFadeTag);
}

void TeleportingInStateController::update(float dt)
{
	alignToGravity(dt);
	if (!_mainBody)
		return;
	_mainBody->SetLinearDamping(0.0f);
	_mainBody->SetAngularDamping(0.0f);
	// Box2D ignores velocities set on a static body.
	if (_mainBody->GetType() == b2_staticBody)
		return;
	_mainBody->SetAngularVelocity(0.0f);
	_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}
