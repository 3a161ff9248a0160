/*
 * Carries a weapon swing from its start to its damage window. enter sets the event listener and
 * calls begin, where the subclass starts a swing; named animation events then go to onSwingEvent,
 * also the subclass's. Only while _damageOpen is set does getAttackDamageInfo hand out damage and
 * update strike static barriers. startSwing shuts the window, but any earlier closing and the
 * setting of _mayMove are left to subclasses. The profile is held by reference, so it must outlive
 * the controller.
 */
#include "player/states/attacks/PlayerAttackStateController.h"

#include "media/sound/BaseSound.h"
#include "media/vibration/ControllerVibration.h"
#include "platform/skeleton/Event.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/SimplePlayerStateCommand.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "world/contacts/DamageDamageableContactManager.h"
#include "world/display/SkeletonAnimationBody.h"

void PlayerAttackStateController::enter()
{
	if (_skeleton)
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onSwingEvent(event->getName());
		});
	begin();
}

void PlayerAttackStateController::exit()
{
	// Events the old swing still reports after the switch reach nobody.
	removeListeners();
}

void PlayerAttackStateController::update(float dt)
{
	alignToGravity(dt);
	updateMovement(dt);
	// The blade meets nothing static through contacts: a barrier in its way is struck here.
	if (_damageOpen)
		DamageDamageableContactManager::applyToStaticOverlaps(weaponBody(), _struckStatic);
}

DamageInfo* PlayerAttackStateController::getAttackDamageInfo(DamageItem*)
{
	// Null means the blade does no damage now. Otherwise each call makes a new object, and those
	// made during one swing carry the same attackSerial.
	if (!_damageOpen || !_player)
		return nullptr;
	auto* info = new PlayerAttackDamageInfo(_player, _profile.attackTypes[_swing], _player->attackSerial);
	info->damage = _profile.damage;
	return info;
}

void PlayerAttackStateController::startSwing(int index)
{
	// Index 1 counts only when the profile has a second animation, so comboStep on a one-swing
	// attack repeats swing 0.
	_swing = index == 1 && _profile.animations[1] ? 1 : 0;
	play(_profile.animations[_swing], false);
	_damageOpen = false;
	// Overlaps are noted now, with the window shut, for openDamageWindow to use later. Clearing
	// _struckStatic lets this swing strike a barrier that the last one already struck.
	_restingIn = DamageDamageableContactManager::sensorOverlaps(weaponBody());
	_struckStatic.clear();
	onSwingStarted();
	startSound(_profile.startSound);
	// Each swing hurts a creature once, whatever its contacts do.
	if (_player)
		++_player->attackSerial;
}

void PlayerAttackStateController::openDamageWindow()
{
	// The flag goes up before the overlaps are handled, because getAttackDamageInfo returns null
	// while it is down.
	_damageOpen = true;
	// The blade may rest in a creature since before the swing: that contact began with the window shut.
	DamageDamageableContactManager::applyToTouching(weaponBody(), _restingIn);
	startSound(_profile.hitSound);
	if (_profile.vibrates && _player)
		if (ControllerVibration* vibration = _player->getAttackVibration())
			vibration->start();
	if (_player)
		_player->fireSwingHook(_profile.damageStartHook, hookArgument());
}

b2Body* PlayerAttackStateController::weaponBody() const
{
	if (!_player)
		return nullptr;
	// The shovel wins when both bodies exist.
	return _player->getShovelBody() ? _player->getShovelBody() : _player->getKnifeBody();
}

void PlayerAttackStateController::fireAttackEnd()
{
	if (_player)
		_player->fireSwingHook(_profile.attackEndHook, hookArgument());
}

void PlayerAttackStateController::startSound(const char* id)
{
	if (BaseSound* sound = _player ? _player->getNamedSound(id) : nullptr)
		sound->start();
}

void PlayerAttackStateController::stopSound(const char* id)
{
	if (BaseSound* sound = _player ? _player->getNamedSound(id) : nullptr)
		sound->stop();
}

bool PlayerAttackStateController::handleDodgeOrMove(PlayerStateCommand* command)
{
	if (!_player)
		return false;
	// The command must not be null: unlike the player, it is not checked.
	switch (command->getId())
	{
	case PlayerCommandId::DodgeBack:
		_player->startDodgeBack();
		return true;
	case PlayerCommandId::MoveLeft:
	case PlayerCommandId::MoveRight:
	{
		// A move that comes too early is dropped but still reported as handled, and the swing goes
		// on.
		if (!_mayMove)
			return true;
		const auto* strength = static_cast<const float*>(static_cast<SimplePlayerStateCommand*>(command)->getArgument());
		_player->startMoving(command->getId() == PlayerCommandId::MoveLeft ? 1 : 2, strength ? *strength : 1.0f);
		return true;
	}
	default:
		return false;
	}
}
