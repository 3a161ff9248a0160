/*
 * Holds the behaviour shared by the princess's states. The pointers stored by wire serve the other
 * methods, which drive the movement, the skeleton and the owner. A state that subscribes on entry
 * gets skeleton callbacks through onComplete and onEvent until exit removes them. Orders and hits
 * arrive as event codes: roam turns them into state changes on the owner, while handleDamage
 * reacts only to the light aura and the dark wave.
 */
#include "bosses/princess/BossPrincessStateController.h"

#include "bosses/common/BossRandom.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessDamageInfo.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "creatures/common/CreatureDamage.h"
#include "platform/skeleton/Event.h"
#include "world/damage/DamageFixtureItem.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"
#include "world/physics/PhysicsHelpers.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <cmath>

namespace
{
constexpr int kGetUpOrCry = 12;
constexpr int kHidingFromLight = 17;
constexpr int kScreamSimple = 18;
constexpr int kScreamSummon = 19;
} // namespace

void BossPrincessStateController::wire(BossPrincess* owner, BodyMovementController* movement, b2Body* body,
                                       SkeletonAnimationBody* skeleton)
{
	_owner = owner;
	_movement = movement;
	_body = body;
	_skeleton = skeleton;
}

void BossPrincessStateController::update(float dt)
{
	// The body is aligned before the movement steps, so the step works from the corrected angle.
	if (_body)
		alignBodyToGravity(_body);
	if (_movement)
		_movement->update(dt);
}

// Facing 1 gives input -1 and facing 2 gives +1; another facing leaves the previous input in
// place. The request has to be set before the update below, which steps the movement.
void BossPrincessStateController::movingUpdate(float dt)
{
	if (_movement)
	{
		// The first owner flag is the move request; the controller clears it after the step.
		_movement->ownerFlags[0] = true;
		if (_movement->facing == 1)
			_movement->horizontalInput = -1.0f;
		else if (_movement->facing == 2)
			_movement->horizontalInput = 1.0f;
	}
	// The qualified call runs the base version even when a state overrides update, so an override
	// may call movingUpdate without recursing.
	BossPrincessStateController::update(dt);
}

// The callbacks hold a pointer to this state, so leaving them set would let a later animation
// report to a state that is no longer active.
void BossPrincessStateController::exit()
{
	clearComplete();
	clearEvents();
}

void BossPrincessStateController::setDirection(int direction)
{
	if (!_skeleton)
		return;
	// Taking the absolute value first keeps the size and makes repeated calls harmless: from -0.5,
	// direction 1 gives 0.5 and direction 2 gives -0.5 again.
	const float scale = std::fabs(_skeleton->getScaleX());
	if (direction == 1)
		_skeleton->setScaleX(scale);
	else if (direction == 2)
		_skeleton->setScaleX(-scale);
}

int BossPrincessStateController::facing() const
{
	// Without an owner she counts as facing left.
	return _owner ? _owner->getFacing() : 1;
}

void BossPrincessStateController::handleDamage(DamageInfo* info)
{
	if (!info || !_owner)
		return;
	if (info->getType() == DamageType::PlayerLightAuraDamageInfo)
	{
		// Light is dropped in these four states before it is reported, so it neither counts as a
		// hit nor cuts the current animation short.
		const int id = getStateId();
		if (id == kScreamSimple || id == kScreamSummon || id == kGetUpOrCry || id == kHidingFromLight)
			return;
		CreatureDamage::reportPlayerHit(_owner, info);
		// Two times in three she hides, else she cries.
		if (BossRandom::between(0, 2) != 0)
			_owner->setHidingFromLightState();
		else
			_owner->setCryState();
	}
	else if (info->getType() == DamageType::OtherBroDarkWaveDamageInfo)
	{
		// The hook runs before the state change, so it still sees the state in which the wave
		// caught her.
		fire(_owner->onDarkWaveHit);
		_owner->setGetStanState();
	}
}

void BossPrincessStateController::play(const char* animation, bool loop)
{
	if (_skeleton)
		_skeleton->setAnimation(0, animation, loop);
}

void BossPrincessStateController::listenToComplete()
{
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { onComplete(); });
}

void BossPrincessStateController::listenToEvents()
{
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onEvent(event->getName());
		});
}

void BossPrincessStateController::clearComplete()
{
	if (_skeleton)
		_skeleton->setCompleteListener(nullptr);
}

void BossPrincessStateController::clearEvents()
{
	if (_skeleton)
		_skeleton->setEventListener(nullptr);
}

b2Body* BossPrincessStateController::touchingBody(DamageItem* item)
{
	// The kind is compared before the static cast, because only a fixture item has a
	// damagingFixture to read.
	auto* touch = item && item->getKind() == DamageFixtureItem::kKind ? static_cast<DamageFixtureItem*>(item) : nullptr;
	return touch && touch->damagingFixture ? touch->damagingFixture->GetBody() : nullptr;
}

DamageInfo* BossPrincessStateController::mouthDamage(DamageItem* item) const
{
	b2Body* body = touchingBody(item);
	if (!body || !_owner)
		return nullptr;
	// Only the four mouth bodies deal damage here; a touch by another of her bodies yields null.
	// Each match allocates a new info.
	for (int i = 0; i < 4; ++i)
		if (_owner->getMouthBody(i) == body)
			return new BossPrincessDamageInfo();
	return nullptr;
}

// The argument is read only for Damage, where it must point to a DamageInfo. The orders use the
// owner unchecked, so wire must have run first.
void BossPrincessStateController::roam(int event, void* argument, bool running)
{
	switch (event)
	{
	case BossPrincessEvent::Damage:
		handleDamage(static_cast<DamageInfo*>(argument));
		break;
	case BossPrincessEvent::FaceLeft:
		// A turn acts only when she faces the other way, and it changes the movement's facing and
		// the skeleton's scale together so that walking and picture agree.
		if (_movement && _movement->facing == 2)
		{
			_movement->facing = 1;
			setDirection(1);
		}
		break;
	case BossPrincessEvent::FaceRight:
		if (_movement && _movement->facing == 1)
		{
			_movement->facing = 2;
			setDirection(2);
		}
		break;
	case BossPrincessEvent::Attack1:
		_owner->setAttack1State();
		break;
	case BossPrincessEvent::Attack2:
		_owner->setAttack2State();
		break;
	case BossPrincessEvent::AttackTails:
		_owner->setAttackTailsState();
		break;
	case BossPrincessEvent::AttackSpikes:
		_owner->setAttackSpikesState();
		break;
	case BossPrincessEvent::ScreamSummon:
		_owner->setScreamSummonState();
		break;
	case BossPrincessEvent::ScreamSimple:
		_owner->setScreamSimpleState();
		break;
	case BossPrincessEvent::GrabAndEat:
		_owner->setGrabAndEatState();
		break;
	case BossPrincessEvent::AttackPile:
		_owner->setAttackPileState();
		break;
	// Walk matters only to a running princess and Run only to a walking one, so repeating an order
	// does not restart the current state.
	case BossPrincessEvent::Walk:
		if (running)
			_owner->setWalkStateAsFacing();
		break;
	case BossPrincessEvent::Run:
		if (!running)
			_owner->setRunState();
		break;
	case BossPrincessEvent::ScreamCry:
		_owner->setScreamCryState();
		break;
	case BossPrincessEvent::HumanTransformation:
		if (!running)
			_owner->setHumanTransformationState();
		break;
	default:
		break;
	}
}
