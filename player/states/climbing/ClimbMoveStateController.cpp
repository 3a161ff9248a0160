#include "player/states/climbing/ClimbMoveStateController.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/services/PlayReport.h"
#include "engine/math/Vec2.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Event.h"
#include "platform/skeleton/Skeleton.h"
#include "player/Player.h"
#include "player/animation/PlayerAnimationNames.h"
#include "world/contacts/ContactFixtures.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/WorldObject.h"
#include "world/properties/AnimationParams.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <string>

void ClimbMoveStateController::enter()
{
	if (WorldObject* climbed = ContactFixtures::ownerOf(_objectFixture))
		PlayReport::get().noteUsed(climbed->getName(), PlayReport::kClimbed);
	play(PlayerAnimation::ClimbMove, false);
	if (!_skeleton)
		return;
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event)
			onEvent(event->getName());
	});
	// An animation that ends without its stop event must not leave the player hanging in it.
	_skeleton->setCompleteListener([this](int, int) { finish(); });
}

void ClimbMoveStateController::exit()
{
	if (_skeleton)
		_skeleton->beginRootMotion();
	setPassing(false);
	removeListeners();
}

void ClimbMoveStateController::update(float dt)
{
	if (_finished || !_mainBody)
		return;
	skeleton::Bone* root =
		_skeleton && _skeleton->getSkeleton() ? _skeleton->getSkeleton()->findBone("root") : nullptr;
	if (!root)
	{
		// Nothing to follow: the climb cannot happen.
		finish();
		return;
	}
	// The root bone from the skeleton's space to the content layer's, then to metres.
	engine::Vec2 point = _skeleton->convertToWorldSpace(engine::Vec2(root->getWorldX(), root->getWorldY()));
	if (engine::Node* layer = _skeleton->getParent())
		point = layer->convertToNodeSpace(point);
	const engine::Vec2 metres = pixelsToMeters(point.x, point.y);
	// The node hangs at the display offset from the body; the body goes where the bone leads,
	// less that offset.
	const b2Vec2 position = _mainBody->GetPosition();
	b2Vec2 local = b2MulT(_mainBody->GetTransform().q, b2Vec2(metres.x, metres.y) - position);
	if (const AnimationParams* params = _skeleton->getParams())
		local -= params->localDisplacement;
	const b2Vec2 target = position + b2Mul(_mainBody->GetTransform().q, local);
	alignToGravity(dt);
	_mainBody->SetTransform(target, _mainBody->GetAngle());
	// The animation alone moves the body; gravity must not build up speed meanwhile.
	_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
}

void ClimbMoveStateController::handleCommand(PlayerStateCommand* command)
{
	handleDamage(command);
}

void ClimbMoveStateController::onEvent(const std::string& name)
{
	if (name == PlayerAnimationEvent::climbStart)
	{
		_carried = true;
		if (_skeleton)
			_skeleton->endRootMotion();
		setPassing(true);
	}
	else if (name == PlayerAnimationEvent::climbStop)
	{
		_carried = false;
		if (_skeleton)
			_skeleton->beginRootMotion();
		setPassing(false);
		finish();
	}
}

void ClimbMoveStateController::setPassing(bool passing)
{
	b2Fixture* fixture = _player ? _player->getMainFixture() : nullptr;
	if (!fixture && _mainBody)
		fixture = _mainBody->GetFixtureList();
	if (fixture)
		fixture->SetSensor(passing);
}

void ClimbMoveStateController::finish()
{
	if (_finished || !_player)
		return;
	_finished = true;
	_player->stand();
}
