/*
 * Draws the player's body toward the portal's main body by setting its velocity on each update. It
 * drifts at first; a command then starts the fast pull and shrinks the skeleton to nothing. A
 * TimeIncreaser meanwhile sets the speed of the skeleton's animation.
 */
#include "player/states/scripted/PlayerPortalStateController.h"

#include "app/helpers/TimeIncreaser.h"
#include "engine/actions/ActionInterval.h"
#include "player/PlayerCommandId.h"
#include "player/PlayerStateCommand.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>

namespace
{
b2Body* mainBodyOf(WorldObject* object)
{
	auto* base = dynamic_cast<BaseWorldObject*>(object);
	return base ? base->getMainBody() : nullptr;
}

constexpr float kDriftSpeed = 0.3f;
constexpr float kPullSpeed = 15.5f;
} // namespace

PlayerPortalStateController::PlayerPortalStateController(WorldObject* portal) : _portal(portal) {}

// Defined here because the unique_ptr needs the full TimeIncreaser type, which the header only
// declares.
PlayerPortalStateController::~PlayerPortalStateController() = default;

void PlayerPortalStateController::enter()
{
	_speedRamp = std::make_unique<TimeIncreaser>(0.2f, 1.0f, 0.5f);
	_portalBody = mainBodyOf(_portal);
	_phase = 0;
	if (_mainBody && _mainBody->GetType() != b2_staticBody)
		_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}

void PlayerPortalStateController::exit()
{
	// The next state plays on the same skeleton and must not inherit the altered speed.
	if (_skeleton)
		_skeleton->setTimeScale(1.0f);
}

void PlayerPortalStateController::update(float dt)
{
	if (_speedRamp && _speedRamp->getState() != TimeIncreaser::kFinished)
	{
		_speedRamp->update(dt);
		if (_skeleton)
			_skeleton->setTimeScale(_speedRamp->getValue());
	}
	if (!_mainBody || !_portalBody)
		return;
	b2Vec2 direction = _portalBody->GetPosition() - _mainBody->GetPosition();
	// Almost coinciding bodies give no usable direction, so the tiny vector is left as it is.
	if (direction.Length() >= 1.1920929e-07f)
		direction.Normalize();
	const float speed = _phase == 0 ? kDriftSpeed : _phase == 1 ? kPullSpeed : 0.0f;
	if (speed == 0.0f)
		return;
	// With the portal 3 right and 4 up, the direction is (0.6, 0.8): drifting gives (0.18, 0.24),
	// pulling (9.3, 12.4).
	const b2Vec2 velocity = speed * direction;
	_mainBody->SetLinearVelocity(velocity);
	if (velocity.LengthSquared() > 0.0f)
		_mainBody->SetAwake(true);
}

void PlayerPortalStateController::handleCommand(PlayerStateCommand* command)
{
	// MoveLeft serves as the signal for the pull, whichever side the portal is on.
	if (!command || command->getId() != PlayerCommandId::MoveLeft)
		return;
	_phase = 1;
	if (_speedRamp)
		_speedRamp->start(1.0f, 0.5f, 2.0f);
	if (_skeleton)
		_skeleton->runAction(engine::ScaleTo::create(0.2f, 0.0f));
}
