/*
 * Plays out one kind of death and reports its end to the player once. Boom and Squashed take the
 * body out of the simulation and end on a timer; the other kinds play an animation and end when it
 * completes, or after a fixed time without a skeleton. All of these ends meet in finish. Further
 * damage can replace the state with a new death of a stronger kind.
 */
#include "player/states/PlayerDeathStateController.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "world/damage/DamageInfo.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <initializer_list>
#include "player/animation/PlayerAnimationNames.h"
#include "world/display/SkeletonAnimationBody.h"

namespace
{
// Without a skeleton to say when the fall is over.
constexpr float kDeathTime = 1.5f;
}

PlayerDeathStateController::PlayerDeathStateController(PlayerDeathKind kind, bool flag, WorldObject* source)
	: _kind(kind), _flag(flag), _source(source)
{
}

// Simple doubles as the answer for no change. Type 54 turns Simple into Boom but leaves Spikes as
// it is, and type 41 squashes a Simple, Spikes or DogDash death but not a lying one. Boom,
// Squashed and the remaining kinds fall to the default, so no later damage replaces them.
PlayerDeathKind PlayerDeathStateController::secondDeathOf(PlayerDeathKind kind, int type)
{
	auto among = [type](std::initializer_list<int> types) {
		return std::find(types.begin(), types.end(), type) != types.end();
	};
	switch (kind)
	{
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
	default:
		return PlayerDeathKind::Simple;
	}
}

// No completion listener is set on this path, so _finishAfter must be above 0 for the death to be
// reported at all. The wait is much longer than the effect: a blast fades in 0.1 seconds and
// reports after 4.
void PlayerDeathStateController::startBodyDeath()
{
	if (_mainBody)
		_mainBody->SetEnabled(false);
	if (_kind == PlayerDeathKind::Boom)
	{
		_finishAfter = 4.0f;
		if (_skeleton)
			_skeleton->runAction(engine::FadeOut::create(0.1f));
		return;
	}
	_finishAfter = 2.0f;
	// Squeezes the skeleton to a fifth of its height at full width, then hides it.
	if (_skeleton)
		_skeleton->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.0f, 0.2f),
		                                              engine::Hide::create(), nullptr));
}

void PlayerDeathStateController::enter()
{
	if (_kind == PlayerDeathKind::Boom || _kind == PlayerDeathKind::Squashed)
	{
		startBodyDeath();
		return;
	}
	// Kinds without a case below, Simple among them, keep this animation.
	const char* animation = PlayerAnimation::DeathNormal;
	switch (_kind)
	{
	case PlayerDeathKind::Spikes:
		animation = PlayerAnimation::DeathSpike;
		break;
	case PlayerDeathKind::LyingBackward:
		animation = PlayerAnimation::DeathLieBack;
		break;
	case PlayerDeathKind::LyingForward:
	case PlayerDeathKind::DogDash:
	case PlayerDeathKind::Thrown:
	case PlayerDeathKind::LandingHard:
		animation = PlayerAnimation::DeathLie;
		break;
	case PlayerDeathKind::DeadlyCeiling:
		animation = PlayerAnimation::DeathNormalBack;
		break;
	case PlayerDeathKind::EatenByMoon:
	case PlayerDeathKind::CorpseWall:
	case PlayerDeathKind::BossPrincessGrab:
		animation = PlayerAnimation::Grabbed;
		break;
	default:
		break;
	}
	play(animation, false);
	if (_skeleton)
		_skeleton->setCompleteListener([this](int, int) { finish(); });
}

void PlayerDeathStateController::exit()
{
	// The completion callback points at this state, and a second death may replace the state
	// before the animation ends.
	removeListeners();
}

void PlayerDeathStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	_elapsed += dt;
	// A positive _finishAfter decides alone, with or without a skeleton. Otherwise the clock
	// counts only when there is no skeleton, and an animated death waits for its listener. The
	// test stays true on later frames, which the guard in finish absorbs.
	if (_finishAfter > 0.0f ? _elapsed >= _finishAfter : !_skeleton && _elapsed >= kDeathTime)
		finish();
}

void PlayerDeathStateController::handleCommand(PlayerStateCommand* command)
{
	if (handleInteraction(command) || !command || !_player || command->getId() != PlayerCommandId::Damage)
		return;
	const auto* info = static_cast<const DamageInfo*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
	// Damage of zero or less, or without its info, cannot change the death.
	if (!info || info->getDamage() <= 0.0f)
		return;
	// A blast or a crush on a body already dying takes over its death; no second count.
	const PlayerDeathKind next = secondDeathOf(_kind, info->getType());
	if (next != PlayerDeathKind::Simple)
		_player->setState(new PlayerDeathStateController(next));
}

void PlayerDeathStateController::finish()
{
	// This flag covers one state object only. A death that takes over starts with its own flag, so
	// the counter on the player is what spans both.
	if (_finished || !_player)
		return;
	_finished = true;
	// One reaction of the level per life, however many ends a death reports.
	if (_player->finishedDeaths++ == 0)
		_player->fireHook(Player::onDeathFinished);
}
