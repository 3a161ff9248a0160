/*
 * Bends the grass away from a body that touches it, plays a rustle, and returns it to its waiting
 * pose when the bend has played out. A small state guards this: a collision starts a bend only
 * from waiting, and the skeleton's complete listener brings waiting back. createView must have run
 * first, as it builds the animation names.
 */
#include "objects/scenery/AnimatedGrass.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/ObjectType.h"

#include <box2d/box2d.h>

bool AnimatedGrass::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_body = getBodyInfo("MainBody").first;
	if (!_body)
		Logger::getInstance()->log("AnimatedGrass " + getName() + " has no MainBody");
	return true;
}

bool AnimatedGrass::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("grass");
	if (!_skeleton)
	{
		Logger::getInstance()->log("AnimatedGrass " + getName() + " has no skeleton grass");
		return true;
	}
	// One skeleton file holds several tufts, told apart by a six-letter prefix.
	const std::string prefix = _skeleton->getAnimationName().substr(0, 6);
	// A skeleton set to Grass2Wait, for example, gives the prefix Grass2 and so the names
	// Grass2Left and Grass2Right.
	_leftName = prefix + "Left";
	_rightName = prefix + "Right";
	_waitName = prefix + "Wait";
	_state = State::Waiting;
	_skeleton->setAnimation(0, _waitName, false);
	_skeleton->setCompleteListener([this](int, int) {
		// The waiting animation reports its end as well; without this check it would restart
		// itself over and over.
		if (_state == State::Waiting)
			return;
		_state = State::Waiting;
		_skeleton->setAnimation(0, _waitName, false);
	});
	return true;
}

int AnimatedGrass::getType()
{
	return ObjectType::AnimatedGrass;
}

bool AnimatedGrass::onCollision(b2Body* other, void*)
{
	if (_state != State::Waiting || !other || !_body)
		return true;
	// The sign of the offset along the grass's own x axis tells the side, so turned grass works
	// too. A body 0.5 to the right gives 0.5 and bends it left; exactly 0 bends it right.
	const b2Vec2 offset = other->GetWorldCenter() - _body->GetPosition();
	const b2Vec2 axis = _body->GetWorldVector(b2Vec2(1.0f, 0.0f));
	if (b2Dot(offset, axis) > 0.0f)
		bendLeft();
	else
		bendRight();
	return true;
}

engine::Vec2 AnimatedGrass::getCollisionPosition()
{
	if (!_body)
		return engine::Vec2(0.0f, 0.0f);
	const b2Vec2 centre = _body->GetWorldCenter();
	return engine::Vec2(centre.x, centre.y);
}

void AnimatedGrass::bendLeft()
{
	bend(State::BendingLeft, _leftName);
}

void AnimatedGrass::bendRight()
{
	bend(State::BendingRight, _rightName);
}

void AnimatedGrass::bend(State state, const std::string& animation)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, animation, false);
	playSound(SoundId::GRASS_FLAP, true);
}
