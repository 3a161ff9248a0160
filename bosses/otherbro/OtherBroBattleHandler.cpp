/*
 * Drives the fight from outside the boss. start hooks the boss's callback slots, and update then
 * runs once per step: it keeps a held bomb in his hand, advances the attack timers, tests the dark
 * wave and dispatches on _state. A phase moves between approach, teleport, melee and rest, with
 * kPhases supplying target states and lengths. Control passes both ways: the handler sends events
 * and reads the boss's state id, while finished attacks, hard damage and the transformation come
 * back through the hooks and change _state.
 */
#include "bosses/otherbro/OtherBroBattleHandler.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/common/BossRandom.h"
#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/damage/DamageSimpleItem.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "app/state/ObjectState.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
// What differs between the phases, so that approach, teleport and rest can share their code. The
// first four fields are handler states to switch to; walkMode goes along with the walking event.
struct Phase
{
	int approach;
	int teleport;
	int melee;
	int rest;
	float teleportDistance;
	float teleportWait;
	float restLength;
	int walkMode;
};

const Phase kPhases[3] = {
	{OtherBroBattleHandler::Approach1, OtherBroBattleHandler::Teleport1, OtherBroBattleHandler::Melee1,
	 OtherBroBattleHandler::Rest1, 18.0f, 2.9f, 2.2f, OtherBroSpeedMode::Normal},
	{OtherBroBattleHandler::Approach2, OtherBroBattleHandler::Teleport2, OtherBroBattleHandler::Melee2,
	 OtherBroBattleHandler::Rest2, 16.0f, 2.4f, 1.5f, OtherBroSpeedMode::Normal},
	{OtherBroBattleHandler::Approach3, OtherBroBattleHandler::Teleport3, OtherBroBattleHandler::Melee3,
	 OtherBroBattleHandler::Rest3, 14.0f, 1.4f, 1.3f, OtherBroSpeedMode::Run},
};

b2Fixture* firstFixture(b2Body* body)
{
	// Box2D puts the newest fixture at the head of the list, so this says nothing about which one
	// was touched.
	return body ? body->GetFixtureList() : nullptr;
}
} // namespace

OtherBroBattleHandler::OtherBroBattleHandler(OtherBro* boss, Player* player, const std::vector<BossOtherBomb*>& bombs)
	: _boss(boss), _player(player), _bombs(bombs),
	  _stateKey(makeStateKey("OtherBroBattleHandler" + (boss ? boss->getStateKey() : std::string())))
{
}

OtherBroBattleHandler::~OtherBroBattleHandler()
{
	// The hooks capture this, so they must leave the boss's slots before the handler dies.
	_hooks.clear();
}

bool OtherBroBattleHandler::start()
{
	if (!_boss || !_player)
	{
		Logger::getInstance()->log("OtherBroBattleHandler started without the boss or the player; it stays idle");
		return true;
	}
	_hooks.clear();
	const std::weak_ptr<void> life = _boss->watchLife();
	_hooks.install(_boss->onTeleportInFinished, std::function<void()>([this]() { _canTeleportOut = true; }), life);
	_hooks.install(_boss->onAttackFinished,
	               std::function<void(OtherBroAttackType)>([this](OtherBroAttackType type) { onAttackFinished(type); }),
	               life);
	_hooks.install(_boss->onTakeDamageHardFinished, std::function<void()>([this]() {
		               phaseChangeTimer = 0.0f;
		               OtherBro::fire(onPhaseTwoStarted);
		               _phaseTwoBlastTimer = 0.0f;
		               _state = ToPhase2;
	               }),
	               life);
	_hooks.install(_boss->onTransformStarted, std::function<void()>([this]() {
		               phaseChangeTimer = 0.0f;
		               _phaseThreeBlastTimer = 0.0f;
		               OtherBro::fire(onPhaseThreeStarted);
		               _state = ToPhase3;
	               }),
	               life);
	_hooks.install(_boss->onTransformFinished, std::function<void()>([]() {}), life);
	_hooks.install(_boss->onCreateBomb, std::function<void()>([this]() { _holdingBomb = true; }), life);
	_hooks.install(_boss->onSphereBirth, std::function<void()>([this]() {
		               if (_currentBomb)
			               _currentBomb->sendEvent(BossOtherBombEvent::BeBorn);
	               }),
	               life);
	_hooks.install(_boss->onBombStartFly, std::function<void()>([this]() {
		               // From now on update no longer pins the bomb to the hand, which would undo
		               // its flight.
		               _holdingBomb = false;
		               if (_currentBomb && _currentBomb->onLaunch)
			               _currentBomb->onLaunch();
	               }),
	               life);
	_hooks.install(_boss->onDeath, std::function<void()>([this]() { onBossDeath(); }), life);
	// All three attacks start on a full cooldown: with a draw of 0.5 the dark wave is due after 25
	// + 10 * 0.5 = 30 seconds, the sphere and the dash after 32.5.
	darkWaveTimer = 0.0f;
	darkWaveTime = 25.0f + 10.0f * BossRandom::unit();
	sphereTimer = 0.0f;
	sphereTime = 25.0f + 15.0f * BossRandom::unit();
	dashTimer = 0.0f;
	dashTime = 30.0f + 5.0f * BossRandom::unit();
	return true;
}

bool OtherBroBattleHandler::stop()
{
	_hooks.clear();
	return true;
}

ObjectState* OtherBroBattleHandler::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	state["CurrentDarkWaveTime"] = static_cast<double>(darkWaveTimer);
	state["CanTeleportOut"] = _canTeleportOut;
	state["TeleportTime"] = static_cast<double>(teleportTime);
	state["CurrentRestTime"] = static_cast<double>(restTimer);
	state["DarkWaveTime"] = static_cast<double>(darkWaveTime);
	return new ObjectState(state, &_stateKey);
}

bool OtherBroBattleHandler::load(ObjectState* record)
{
	if (!record || !record->getState().isObject())
		return true;
	const Json::Value state = record->getState();
	if (state["State"].isInt())
	{
		const int saved = state["State"].asInt();
		if (saved >= Idle && saved <= ToPhase3)
			_state = saved;
		else
			Logger::getInstance()->log("OtherBroBattleHandler: saved state " + std::to_string(saved) +
			                           " is unknown; kept " + std::to_string(_state));
	}
	if (state["CurrentDarkWaveTime"].isNumeric())
		darkWaveTimer = state["CurrentDarkWaveTime"].asFloat();
	if (state["CanTeleportOut"].isBool())
		_canTeleportOut = state["CanTeleportOut"].asBool();
	if (state["TeleportTime"].isNumeric())
		teleportTime = state["TeleportTime"].asFloat();
	if (state["CurrentRestTime"].isNumeric())
		restTimer = state["CurrentRestTime"].asFloat();
	if (state["DarkWaveTime"].isNumeric())
		darkWaveTime = state["DarkWaveTime"].asFloat();
	return true;
}

bool OtherBroBattleHandler::bossIn(int stateId) const
{
	return _boss->getStateId() == stateId;
}

float OtherBroBattleHandler::distance() const
{
	b2Body* boss = _boss->getMainBody();
	b2Body* player = _player->getMainBody();
	if (!boss || !player)
		return 0.0f;
	return (player->GetPosition() - boss->GetPosition()).Length();
}

int OtherBroBattleHandler::playerSide() const
{
	b2Body* boss = _boss->getMainBody();
	b2Body* player = _player->getMainBody();
	if (!boss || !player)
		return 1;
	// The boss's own right-hand direction, since he may stand at any angle. With an angle of 90
	// degrees the axis is (0, 1), so a player higher up in y counts as side 2. The numbers match
	// those of getFacing.
	const b2Vec2 axis(std::cos(boss->GetAngle()), std::sin(boss->GetAngle()));
	return b2Dot(player->GetPosition() - boss->GetPosition(), axis) >= 0.0f ? 2 : 1;
}

void OtherBroBattleHandler::update(float step)
{
	if (!_boss || !_player)
		return;
	if (_holdingBomb && _currentBomb && _boss->getMainBody())
	{
		const b2Vec2 hand = _boss->getSpherePosition();
		_currentBomb->placeAt(hand.x, hand.y, _boss->getMainBody()->GetAngle());
	}
	// These run in every handler state, so an attack can come due during a rest or teleport and be
	// used once approach runs again.
	darkWaveTimer += step;
	sphereTimer += step;
	dashTimer += step;
	checkDarkWaveHit();
	if (_player->isDead())
		_state = PlayerDead;
	switch (_state)
	{
	case Approach1:
	case Approach2:
	case Approach3:
		// Needs the three states to be numbered in a row: Approach2 - Approach1 + 1 gives phase 2.
		approach(_state - Approach1 + 1);
		break;
	case Teleport1:
	case Teleport2:
	case Teleport3:
		teleport(_state - Teleport1 + 1, step);
		break;
	case Melee1:
	case Melee2:
	case Melee3:
		melee();
		break;
	case Rest1:
	case Rest2:
	case Rest3:
		rest(_state - Rest1 + 1, step);
		break;
	case PlayerDead:
		if (!bossIn(OtherBroStateId::TeleportIn))
			_boss->teleportIn();
		break;
	case ToPhase2:
		toPhase2(step);
		break;
	case ToPhase3:
		toPhase3(step);
		break;
	default:
		break;
	}
}

void OtherBroBattleHandler::approach(int phase)
{
	const Phase& p = kPhases[phase - 1];
	// He is already vanishing, so teleport won't start that itself and clear the flag; setting it
	// here keeps that method from waiting for a callback that may have come earlier.
	if (bossIn(OtherBroStateId::TeleportIn))
	{
		_canTeleportOut = true;
		_state = p.teleport;
		return;
	}
	const float d = distance();
	if (d >= p.teleportDistance)
	{
		_state = p.teleport;
		return;
	}
	const bool moving = bossIn(OtherBroStateId::Moving);
	// The checks run in order of priority, special attacks before melee: at distance 5 in phase 2,
	// a walking boss with a due sphere and an idle bomb casts it, although 5 is within the melee
	// range of 8.5.
	if (phase == 3 && d <= 6.0f && dashTimer >= dashTime && moving)
	{
		dashTimer = 0.0f;
		dashTime = 30.0f + 5.0f * BossRandom::unit();
		_boss->sendEvent(OtherBroEvent::Dash);
		return;
	}
	if (phase >= 2 && d <= 7.0f && sphereTimer >= sphereTime && moving)
	{
		const std::vector<BossOtherBomb*> idle = collectIdleBombs();
		// With no free bomb the timer stays due, and the dark wave or melee gets its chance in
		// this step.
		if (!idle.empty())
		{
			sphereTimer = 0.0f;
			sphereTime = 25.0f + 15.0f * BossRandom::unit();
			_boss->sendEvent(OtherBroEvent::Sphere);
			_currentBomb = idle.front();
			return;
		}
	}
	if (d <= 6.0f && darkWaveTimer >= darkWaveTime)
	{
		darkWaveTimer = 0.0f;
		darkWaveTime = 25.0f + 10.0f * BossRandom::unit();
		_boss->darkWave();
		return;
	}
	const int side = playerSide();
	if (d <= 8.5f && side == _boss->getFacing())
	{
		_state = p.melee;
		return;
	}
	// Passed by address, so the receiver must read it before sendEvent returns. The side doubles
	// as the event number.
	int mode = p.walkMode;
	_boss->sendEvent(side, &mode);
}

void OtherBroBattleHandler::teleport(int phase, float step)
{
	const Phase& p = kPhases[phase - 1];
	if (!bossIn(OtherBroStateId::TeleportIn))
	{
		teleportTimer = 0.0f;
		// Cleared before teleportIn, so that a finish callback arriving during that call isn't
		// wiped out.
		_canTeleportOut = false;
		// In phase 1 a draw of 0.5 gives 0.1 + 2.9 * 0.5 = 1.55 seconds.
		teleportTime = 0.1f + p.teleportWait * BossRandom::unit();
		_boss->teleportIn();
		return;
	}
	if (!_canTeleportOut)
		return;
	teleportTimer += step;
	if (teleportTimer >= teleportTime)
	{
		placeBossBehindPlayer();
		_boss->setTeleportOutState();
		_state = p.approach;
	}
}

void OtherBroBattleHandler::melee()
{
	// A draw of 2 sends the same event as attack3. The handler leaves melee through
	// onAttackFinished, not here.
	if (!bossIn(OtherBroStateId::Attack))
		_boss->sendEvent(OtherBroEvent::Attack1 + BossRandom::between(0, 3));
}

void OtherBroBattleHandler::rest(int phase, float step)
{
	const Phase& p = kPhases[phase - 1];
	if (!bossIn(OtherBroStateId::Rest))
	{
		_boss->rest();
		return;
	}
	// Counts only once he really rests; onAttackFinished set it to zero when the rest was decided.
	restTimer += step;
	if (restTimer >= p.restLength)
		_state = p.approach;
}

void OtherBroBattleHandler::onAttackFinished(int attackType)
{
	switch (attackType)
	{
	case OtherBroAttackType::Attack4:
		restTimer = 0.0f;
		// Keeps the phase by offset: Melee2 - Melee1 + Rest1 is Rest2. The range check leaves a
		// phase change or the player's death alone if either came during the attack.
		if (_state >= Melee1 && _state <= Melee3)
			_state = _state - Melee1 + Rest1;
		break;
	case OtherBroAttackType::DarkWaveAttack:
		restTimer = 0.0f;
		if (_state >= Approach1 && _state <= Approach3)
			_state = _state - Approach1 + Rest1;
		else if (_state >= Melee1 && _state <= Melee3)
			_state = _state - Melee1 + Rest1;
		break;
	case OtherBroAttackType::DashAttack:
		_state = Teleport3;
		break;
	default:
		if (_state >= Melee1 && _state <= Melee3)
			_state = _state - Melee1 + Approach1;
		break;
	}
}

void OtherBroBattleHandler::throwPlayer(float pushSpeed, float lieTime)
{
	b2Body* boss = _boss->getMainBody();
	// A player looking at the boss falls backward and one looking away falls forward, so both go
	// away from the boss. Without a boss body he falls forward.
	if (boss && _player->getDirectionTo(boss) == _player->getFacing())
		_player->fallBackward(pushSpeed, lieTime);
	else
		_player->fallForward(pushSpeed, lieTime);
}

void OtherBroBattleHandler::phaseBlast()
{
	_boss->sendEvent(OtherBroEvent::RecoverBurst);
	// Vanishing ends the blast stage. The blast timer isn't reset, so toPhase2 or toPhase3 would
	// blast again on the next step if he stayed visible.
	_boss->sendEvent(OtherBroEvent::TeleportIn);
	OtherBro::fire(onPhaseBlast);
	if (!_player->isDead())
		throwPlayer(7.0f, 1.0f);
}

void OtherBroBattleHandler::toPhase2(float step)
{
	if (bossIn(OtherBroStateId::TeleportIn))
	{
		if (!_canTeleportOut)
			return;
		phaseChangeTimer += step;
		if (phaseChangeTimer >= 3.0f)
		{
			placeBossBehindPlayer();
			_boss->setTeleportOutState();
			_state = Approach2;
		}
		return;
	}
	_phaseTwoBlastTimer += step;
	if (_phaseTwoBlastTimer >= _phaseTwoBlastDelay)
		phaseBlast();
}

void OtherBroBattleHandler::toPhase3(float step)
{
	if (!bossIn(OtherBroStateId::TeleportIn))
	{
		_phaseThreeBlastTimer += step;
		if (_phaseThreeBlastTimer >= _phaseThreeBlastDelay)
			phaseBlast();
		return;
	}
	if (!_canTeleportOut)
		return;
	phaseChangeTimer += step;
	if (phaseChangeTimer >= 4.0f)
	{
		placeBossBehindPlayer();
		_boss->setTeleportOutState();
		_state = Approach3;
	}
}

void OtherBroBattleHandler::checkDarkWaveHit()
{
	if (!bossIn(OtherBroStateId::DarkWave))
		return;
	b2Body* playerBody = _player->getMainBody();
	if (!playerBody)
		return;
	// Compares with the current reach, so the wave hits when it has grown as far as the player,
	// not when it is thrown.
	const float d = _boss->getRootDistanceTo(playerBody);
	if (_boss->getDarkWaveDistance() < d)
		return;
	// A player already down is left alone; one in the LightAura state takes no damage here but is
	// thrown back.
	const bool down = _player->isLying() || _player->isFalling();
	if (_player->getStateType() != PlayerStateTypeId::LightAura && !down)
	{
		DamageSimpleItem item;
		DamageInfo* info = _boss->getDamageInfo(&item);
		if (!info)
			return;
		info->damagedFixture = firstFixture(playerBody);
		info->damagingFixture = firstFixture(_boss->getMainBody());
		EntityManager::getInstance()->getQueueManager()->push(new DamageQueueMessage(_boss, _player, info));
	}
	else if (!_player->isDead() && !down)
		throwPlayer(2.0f, 0.0f);
}

void OtherBroBattleHandler::placeBossBehindPlayer()
{
	b2Body* boss = _boss->getMainBody();
	b2Body* player = _player->getMainBody();
	const PhysicsWorld* world = player ? PhysicsWorld::of(player) : nullptr;
	if (!boss || !player || !world)
		return;
	// Degrees along the circle around the world's centre, signed so that he lands on the side the
	// player isn't facing.
	const float a = _player->getFacing() == 2 ? -15.0f : 15.0f;
	// getGravity is used here as a point, the centre of the circle the player stands on.
	const b2Vec2 c = world->getGravity();
	const b2Vec2 p = player->GetWorldCenter();
	const float r = (p - c).Length();
	// 3.14, not pi: the place he has always appeared at.
	const float phi = std::atan2(c.y - p.y, c.x - p.x) + 3.14f - a * 0.017453292f;
	// With the centre at (0, 0) and the player at (0, 10) facing 2, phi is -1.571 + 3.14 + 0.262 =
	// 1.831, which puts him near (-2.57, 9.66): to the player's left, at the same distance from
	// the centre.
	_boss->teleport(c + r * b2Vec2(std::cos(phi), std::sin(phi)), player->GetAngle());
}

std::vector<BossOtherBomb*> OtherBroBattleHandler::collectIdleBombs() const
{
	std::vector<BossOtherBomb*> idle;
	for (BossOtherBomb* bomb : _bombs)
		if (bomb && (!bomb->getState() || bomb->getStateId() == BossOtherBombStateId::None))
			idle.push_back(bomb);
	return idle;
}

void OtherBroBattleHandler::onBossDeath()
{
	OtherBro::restartParticles(_boss->getRecoverExplosionParticles());
	OtherBro::startSound(_boss->getBossSound("OTHER_BRO_TAKE_DAMAGE_RECOVER_EXPLOSION"));
	if (!_player->isDead())
		throwPlayer(25.0f, 1.0f);
	// Bombs still in play die with him; idle ones have nothing to end.
	for (BossOtherBomb* bomb : _bombs)
		if (bomb && bomb->getState() && bomb->getStateId() != BossOtherBombStateId::None)
			bomb->switchToDeath();
	OtherBro::fire(onBossDefeated);
}
