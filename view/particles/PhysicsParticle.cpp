/*
 * Runs one reusable particle: a physics body with the sprites, animations and particle systems
 * that show it. Launching resets the counters, places the body and shows the nodes; dying plays
 * the closing effects and then disables the body, after which the particle can be launched again.
 * Callbacks left over from an earlier death are told apart by a generation number. Box2D forbids
 * enabling or moving a body while its world is stepping, so calls that do so belong outside
 * contact callbacks.
 */
#include "view/particles/PhysicsParticle.h"

#include "world/display/BodyNodePlacement.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/properties/AnimationParams.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

namespace
{
// The animation at its body's rendered pose with its own offset.
void placeAnimation(SkeletonAnimationBody* animation, b2Body* body)
{
	placeNodeOnBodyAt(animation, body, animation->getParams());
}
} // namespace

PhysicsParticle::PhysicsParticle(b2Body* body, std::vector<SpriteBodyImage*> sprites,
                                 std::vector<ParticlesBody*> particleSystems,
                                 std::vector<SkeletonAnimationBody*> animations, ParticlesBody* hitParticles,
                                 SkeletonAnimationBody* hitAnimation)
	: _body(body), _sprites(std::move(sprites)), _particleSystems(std::move(particleSystems)),
	  _animations(std::move(animations)), _hitParticles(hitParticles), _hitAnimation(hitAnimation)
{
}

PhysicsParticle::~PhysicsParticle()
{
	// Pending fade and death callbacks hold this pointer, so they are cancelled here. The nodes
	// must therefore still exist when the particle is destroyed.
	for (SpriteBodyImage* sprite : _sprites)
		sprite->stopAllActions();
	for (SkeletonAnimationBody* animation : _animations)
		animation->clearTracks();
}

void PhysicsParticle::launch(int value, float recover, bool recoverStart, const b2Vec2& position,
                             const b2Vec2& velocity, float angle, float angularVelocity, float life)
{
	// Makes callbacks from an earlier death stale: one that captured generation 4 no longer
	// matches once this becomes 5.
	++_generation;
	lifeTime = life;
	lifeElapsed = 0.0f;
	lifeValue = value;
	hitsLeft = value;
	recoverTime = recover;
	recoverElapsed = 0.0f;
	_state = State::Flying;
	if (_body)
	{
		_body->SetEnabled(true);
		_body->SetTransform(position, angle);
		_body->SetLinearVelocity(velocity);
		_body->SetAngularVelocity(angularVelocity);
		// The body has just jumped to a new place, so its interpolation is reset before show()
		// puts the nodes at its rendered pose.
		if (BodyUserData* data = BodyUserData::of(_body))
			resetBodyInterpolation(data);
	}
	show();
	if (recoverStart)
	{
		_state = State::Recovering;
		recoverElapsed = 0.0f;
	}
}

void PhysicsParticle::show()
{
	for (SpriteBodyImage* sprite : _sprites)
	{
		// A fade still running from the last death would go on to hide the sprite, so it is
		// stopped first. The opacity is set again below because a finished fade leaves it at 0.
		sprite->stopAllActions();
		placeNodeOnBodyImage(sprite, _body, sprite->getParams());
		sprite->setVisible(true);
		sprite->setOpacity(255);
	}
	for (SkeletonAnimationBody* animation : _animations)
	{
		placeAnimation(animation, _body);
		animation->setVisible(true);
		// "Birth" plays once and its completion starts the looping "Splash"; without a track entry
		// no listener is attached.
		if (skeleton::TrackEntry* entry = animation->setAnimation(0, "Birth", false))
			animation->setTrackCompleteListener(entry, [animation](int, int) {
				animation->setAnimation(0, "Splash", true);
			});
	}
	for (ParticlesBody* system : _particleSystems)
	{
		placeNodeOnBodyImage(system, _body, system->getParams());
		system->setVisible(true);
		system->resetSystem();
	}
}

void PhysicsParticle::hit()
{
	if (_hitAnimation)
	{
		SkeletonAnimationBody* animation = _hitAnimation;
		animation->setVisible(true);
		// An empty function stands in as the override while "Hit" plays; completion hides the node
		// and clears it again.
		animation->followOverride = [](float) {};
		if (skeleton::TrackEntry* entry = animation->setAnimation(0, "Hit", false))
			animation->setTrackCompleteListener(entry, [animation](int, int) {
				animation->setVisible(false);
				animation->followOverride = nullptr;
			});
	}
	if (_hitParticles)
	{
		placeNodeOnBodyImage(_hitParticles, _body, _hitParticles->getParams());
		_hitParticles->followOverride = [](float) {};
		_hitParticles->resetSystem();
	}
}

void PhysicsParticle::die()
{
	// Set before any effect starts, because an animation without a "Death" entry calls freeIfStill
	// at once, and that acts only in this state.
	_state = State::Dying;
	const unsigned int generation = _generation;
	for (SpriteBodyImage* sprite : _sprites)
	{
		sprite->runAction(engine::Sequence::create(engine::FadeOut::create(0.2f), engine::CallFunc::create([this, sprite, generation]() {
			sprite->setVisible(false);
			freeIfStill(generation);
		}),
		                                           nullptr));
	}
	for (SkeletonAnimationBody* animation : _animations)
	{
		if (skeleton::TrackEntry* entry = animation->setAnimation(0, "Death", false))
			animation->setTrackCompleteListener(entry, [this, animation, generation](int, int) {
				animation->setVisible(false);
				freeIfStill(generation);
			});
		else
			freeIfStill(generation);
	}
	for (ParticlesBody* system : _particleSystems)
		system->stopSystem();
	// With neither sprites nor animations no callback would ever free the particle, so it is done
	// directly.
	if (_sprites.empty() && _animations.empty())
		free();
}

void PhysicsParticle::freeIfStill(unsigned int generation)
{
	// The first effect to finish frees the particle; later ones find the state already Free and do
	// nothing.
	if (generation == _generation && _state == State::Dying)
		free();
}

// Puts the particle away at once, without closing effects. A fade still under way may finish
// later, but its callback then finds the state Free.
void PhysicsParticle::stow()
{
	for (SpriteBodyImage* sprite : _sprites)
		sprite->setVisible(false);
	for (SkeletonAnimationBody* animation : _animations)
		animation->setVisible(false);
	for (ParticlesBody* system : _particleSystems)
	{
		system->stopSystem();
		system->setVisible(false);
	}
	free();
}

void PhysicsParticle::free()
{
	_state = State::Free;
	// The body stays enabled all through the dying effects and is switched off only here.
	if (_body)
		_body->SetEnabled(false);
}
