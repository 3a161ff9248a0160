/*
 * Shared engine of the player's deaths: it creates the state for a kind, runs its step and timers,
 * and reports its end. A concrete death sets off bursts and picks an ending, by schedule() or
 * finishWithAnimation(), and both lead to finishDeath(). Damage arriving during a death can swap
 * it for another through takeSecondDeath() and secondDeathOf(). Timers advance only in update(),
 * so work that has to go on without updates must run elsewhere and check aliveToken().
 */
#include "player/states/deaths/PlayerDeathStateController.h"

#include "app/helpers/GeometryHelpers.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/damage/PlayerDamageDispatch.h"
#include "player/states/deaths/BossMoonEatDeathStateController.h"
#include "player/states/deaths/BoomDeathStateController.h"
#include "player/states/deaths/LieDeathStateController.h"
#include "player/states/deaths/PlayerBossPrincessGrabStateController.h"
#include "player/states/deaths/PlayerCorpseWallDeathStateController.h"
#include "player/states/deaths/PlayerDarkWaveDeathAshesStateController.h"
#include "player/states/deaths/PlayerDeadlyCeilingDeathStateController.h"
#include "player/states/deaths/PlayerDogDashDeathStateController.h"
#include "player/states/deaths/PlayerFallDeathStateController.h"
#include "player/states/deaths/PlayerLandingHardDeathStateController.h"
#include "player/states/deaths/PlayerLarvaAttackDiveBiteDeathStateController.h"
#include "player/states/deaths/PlayerSpikeDeathStateController.h"
#include "player/states/deaths/PlayerToPrincessDeathStateController.h"
#include "player/states/deaths/SimpleDeathStateController.h"
#include "player/states/deaths/SquashDeathStateController.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/movement/BodyMovementController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{
// Without a skeleton there is no animation end to wait for.
constexpr float kDeathTimeWithoutSkeleton = 1.5f;
constexpr float kLockDistance = 0.1f;
constexpr float kEaseFraction = 0.2f;
constexpr float kDegrees = 57.29578f;
} // namespace

PlayerDeathStateController::PlayerDeathStateController(PlayerDeathKind kind) : _kind(kind) {}

PlayerDeathStateController::~PlayerDeathStateController()
{
	*_alive = false;
}

// Returns a newly allocated state that the caller has to hand on, as takeSecondDeath() does with
// setState(). Arguments a kind has no use for are ignored.
PlayerDeathStateController* PlayerDeathStateController::create(PlayerDeathKind kind, bool flag, WorldObject* source,
                                                               float speed, b2Body* body)
{
	switch (kind)
	{
	case PlayerDeathKind::Squashed:
		return new SquashDeathStateController();
	case PlayerDeathKind::Boom:
		return new BoomDeathStateController();
	case PlayerDeathKind::LyingBackward:
		return new LieDeathStateController(true);
	case PlayerDeathKind::LyingForward:
		return new LieDeathStateController(false);
	case PlayerDeathKind::Spikes:
		return new PlayerSpikeDeathStateController();
	case PlayerDeathKind::EatenByMoon:
		return new BossMoonEatDeathStateController(source);
	case PlayerDeathKind::CorpseWall:
		return new PlayerCorpseWallDeathStateController(source);
	case PlayerDeathKind::DarkWaveAshes:
		// Turns the flag into the facing numbers: true gives 2 (right), false gives 1 (left).
		return new PlayerDarkWaveDeathAshesStateController(flag ? 2 : 1);
	case PlayerDeathKind::LarvaBite:
		return new PlayerLarvaAttackDiveBiteDeathStateController(source);
	case PlayerDeathKind::Thrown:
		return new PlayerFallDeathStateController(flag, speed);
	case PlayerDeathKind::TouchingPrincess:
		return new PlayerToPrincessDeathStateController(body);
	case PlayerDeathKind::DogDash:
		return new PlayerDogDashDeathStateController(source);
	case PlayerDeathKind::DeadlyCeiling:
		return new PlayerDeadlyCeilingDeathStateController();
	case PlayerDeathKind::LandingHard:
		return new PlayerLandingHardDeathStateController();
	case PlayerDeathKind::BossPrincessGrab:
		return new PlayerBossPrincessGrabStateController(source);
	// Shares the default, so a value outside the enum still yields a usable death.
	case PlayerDeathKind::Simple:
	default:
		return new SimpleDeathStateController(flag);
	}
}

const char* PlayerDeathStateController::kindName(PlayerDeathKind kind)
{
	switch (kind)
	{
	case PlayerDeathKind::Simple: return "Simple";
	case PlayerDeathKind::Squashed: return "Squashed";
	case PlayerDeathKind::Boom: return "Boom";
	case PlayerDeathKind::LyingBackward: return "LyingBackward";
	case PlayerDeathKind::LyingForward: return "LyingForward";
	case PlayerDeathKind::Spikes: return "Spikes";
	case PlayerDeathKind::EatenByMoon: return "EatenByMoon";
	case PlayerDeathKind::CorpseWall: return "CorpseWall";
	case PlayerDeathKind::DarkWaveAshes: return "DarkWaveAshes";
	case PlayerDeathKind::LarvaBite: return "LarvaBite";
	case PlayerDeathKind::Thrown: return "Thrown";
	case PlayerDeathKind::TouchingPrincess: return "TouchingPrincess";
	case PlayerDeathKind::DogDash: return "DogDash";
	case PlayerDeathKind::DeadlyCeiling: return "DeadlyCeiling";
	case PlayerDeathKind::LandingHard: return "LandingHard";
	case PlayerDeathKind::BossPrincessGrab: return "BossPrincessGrab";
	}
	// Reached only by a value outside the listed kinds. With no default case above, compilers that
	// check enum switches can warn when a new kind is not named.
	return "Simple";
}

// Looks the damage type up in a list for the current kind. Simple means no change, so no damage
// can turn a death into the simple one. Type 41, for instance, squashes a player in a simple death
// but leaves a lying one as it is.
PlayerDeathKind PlayerDeathStateController::secondDeathOf(PlayerDeathKind kind, int type)
{
	auto among = [type](std::initializer_list<int> types) {
		return std::find(types.begin(), types.end(), type) != types.end();
	};
	switch (kind)
	{
	// Type 54 is in this list and in the lying one, but not in those for spikes and the dog dash.
	case PlayerDeathKind::Simple:
		return among({2, 8, 21, 36, 54}) ? PlayerDeathKind::Boom
		       : type == 41              ? PlayerDeathKind::Squashed
		                                 : PlayerDeathKind::Simple;
	case PlayerDeathKind::Spikes:
		return among({2, 8, 21, 36}) ? PlayerDeathKind::Boom
		       : type == 41          ? PlayerDeathKind::Squashed
		                             : PlayerDeathKind::Simple;
	case PlayerDeathKind::LyingBackward:
	case PlayerDeathKind::LyingForward:
		return among({2, 8, 54}) ? PlayerDeathKind::Boom : PlayerDeathKind::Simple;
	case PlayerDeathKind::DogDash:
		return among({2, 8, 21, 36}) ? PlayerDeathKind::Boom
		       : among({3, 41})      ? PlayerDeathKind::Squashed
		                             : PlayerDeathKind::Simple;
	// The remaining kinds, Boom and Squashed among them, are final.
	default:
		return PlayerDeathKind::Simple;
	}
}

void PlayerDeathStateController::update(float dt)
{
	step(dt);
	// Callbacks may schedule more or replace the state: walk by position over what is due now.
	for (size_t i = 0; i < _timed.size();)
	{
		// With 0.05 seconds left and steps of 0.02, the callback runs in the third update. An
		// entry added by a callback is reached in the same pass and loses dt as well.
		_timed[i].left -= dt;
		if (_timed[i].left > 0.0f)
		{
			++i;
			continue;
		}
		// Taken out and erased before the call, because the callback may schedule more and so
		// reallocate the vector under a running entry.
		std::function<void()> callback = std::move(_timed[i].callback);
		_timed.erase(_timed.begin() + static_cast<std::ptrdiff_t>(i));
		if (callback)
			callback();
	}
}

void PlayerDeathStateController::finishDeath()
{
	if (_finished || !_player)
		return;
	// Set before the hook fires, so a call coming back in from the hook returns at once. This flag
	// guards one state, the player's counter guards across states.
	_finished = true;
	// One reaction of the level per life: a second death after the first reported stays quiet,
	// or the checkpoint would reload twice.
	if (_player->finishedDeaths++ == 0)
		_player->fireHook(Player::onDeathFinished);
}

void PlayerDeathStateController::schedule(float seconds, std::function<void()> callback)
{
	_timed.push_back(Timed{seconds, std::move(callback)});
}

void PlayerDeathStateController::finishWithAnimation()
{
	// The listener captures this state, so a death that ends this way has to remove it in exit().
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { finishDeath(); });
	else
		schedule(kDeathTimeWithoutSkeleton, [this]() { finishDeath(); });
}

bool PlayerDeathStateController::takeSecondDeath(PlayerStateCommand* command)
{
	if (!command || !_player || command->getId() != PlayerCommandId::Damage)
		return false;
	// The casts are unchecked: a Damage command must be a SimplePlayerStateCommand whose argument
	// is a DamageInfo or null.
	const auto* info = static_cast<const DamageInfo*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
	if (!info || info->getDamage() <= 0.0f)
		return false;
	const PlayerDeathKind next = secondDeathOf(_kind, info->getType());
	if (next == PlayerDeathKind::Simple)
		return false;
	// Reported before the switch, since setState() ends this state's turn and nothing here should
	// rely on it afterwards.
	PlayerDamageDispatch::reportHit(info);
	// The defaults of create() are enough, as secondDeathOf() yields only Boom or Squashed here
	// and neither takes arguments.
	_player->setState(create(next));
	return true;
}

void PlayerDeathStateController::burst(PhysicsParticles* emitter, const b2Vec2& position, float angle, float fraction,
                                       bool filter)
{
	if (!emitter)
		return;
	emitter->setPosition(position, angle);
	emitter->emit(fraction);
	// The particles take the collision filter of the body's first fixture.
	if (filter && _mainBody && _mainBody->GetFixtureList())
		emitter->setParticlesFilter(_mainBody->GetFixtureList()->GetFilterData());
}

void PlayerDeathStateController::bloodBurst(float fraction)
{
	if (_mainBody && _player)
		burst(_player->blood, _mainBody->GetPosition(), _mainBody->GetAngle(), fraction, true);
}

// Only the place is free to choose; the particles still use the filter of the player's own body.
void PlayerDeathStateController::bloodBurstAt(const b2Vec2& position, float angle, float fraction)
{
	if (_player)
		burst(_player->blood, position, angle, fraction, true);
}

void PlayerDeathStateController::partsBurst(float fraction)
{
	if (_mainBody && _player)
		burst(_player->parts, _mainBody->GetPosition(), _mainBody->GetAngle(), fraction, true);
}

void PlayerDeathStateController::ashBurst(int side)
{
	// The side becomes an array index below, 1 to 0 and 2 to 1, so other values must stop here.
	if (!_mainBody || !_player || (side != 1 && side != 2))
		return;
	burst(_player->ashEmitters[side - 1], _mainBody->GetPosition(), _mainBody->GetAngle(), 1.0f, false);
}

void PlayerDeathStateController::followTarget(const b2Vec2& position, float angle, bool& rotating, bool& moving)
{
	if (!_mainBody)
		return;
	// The helper is fed degrees while Box2D works in radians, hence the conversion both ways.
	float dA = signedAngleDifference(_mainBody->GetAngle() * kDegrees, angle * kDegrees) / kDegrees;
	// Never set back to true here: once locked, the body takes the target's full angle in each
	// step, however fast it turns.
	if (std::fabs(dA) <= kLockDistance)
		rotating = false;
	if (rotating)
		dA *= kEaseFraction;
	b2Vec2 d = position - _mainBody->GetPosition();
	if (d.Length() <= kLockDistance)
		moving = false;
	// From 1.0 away with a target at rest, the steps cover 0.2, then 0.16 and so on; the twelfth
	// call finds less than 0.1 left and closes it in one go. The easing counts calls, not seconds.
	if (moving)
		d *= kEaseFraction;
	_mainBody->SetTransform(_mainBody->GetPosition() + d, _mainBody->GetAngle() + dA);
	// Held, the body must not gather fall speed that a later throw would carry along.
	_mainBody->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
	_mainBody->SetAngularVelocity(0.0f);
}

// Sets only the input; the body moves when the caller runs updateMovement() afterwards.
void PlayerDeathStateController::driveForward()
{
	if (!_movement)
		return;
	if (_movement->facing == 1)
		_movement->horizontalInput = -1.0f;
	else if (_movement->facing == 2)
		_movement->horizontalInput = 1.0f;
}

void PlayerDeathStateController::turnAround()
{
	if (_movement)
		_movement->facing = _movement->facing == 1 ? 2 : 1;
}

int PlayerDeathStateController::getFacing() const
{
	// Without a movement controller the player counts as facing left.
	return _movement ? _movement->facing : 1;
}

void PlayerDeathStateController::deactivateBody()
{
	// A disabled body leaves the simulation and its contacts but keeps its transform, so bursts
	// can still read where it was.
	if (_mainBody)
		_mainBody->SetEnabled(false);
}
