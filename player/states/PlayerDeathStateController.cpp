#include "player/states/PlayerDeathStateController.h"

#include "player/Player.h"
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

void PlayerDeathStateController::enter()
{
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
	removeListeners();
}

void PlayerDeathStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	_elapsed += dt;
	if (!_skeleton && _elapsed >= kDeathTime)
		finish();
}

void PlayerDeathStateController::handleCommand(PlayerStateCommand* command)
{
	handleInteraction(command);
}

void PlayerDeathStateController::finish()
{
	if (_finished || !_player)
		return;
	_finished = true;
	// One reaction of the level per life, however many ends a death reports.
	if (_player->finishedDeaths++ == 0)
		_player->fireHook(Player::onDeathFinished);
}
