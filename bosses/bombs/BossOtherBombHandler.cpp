/*
 * Steers one bomb from launch to blast and tests whether its blast reaches the player or the
 * player's light aura reaches it. start hooks the bomb's callbacks: launch picks a point above and
 * begins Rising, arrival moves on to Drifting, and finishing returns to Idle. Meanwhile update
 * brings on Dropping and Falling, writing the speed ramp's value into the bomb's flySpeed and
 * sending it events. Once the bomb explodes, update only measures the blast. Damage is queued, not
 * applied on the spot.
 */
#include "bosses/bombs/BossOtherBombHandler.h"

#include "app/helpers/TimeIncreaser.h"
#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "bosses/bombs/BossOtherBomb.h"
#include "bosses/bombs/BossOtherBombCodes.h"
#include "bosses/common/BossRandom.h"
#include "bosses/common/PlayerLightAuraDamageInfo.h"
#include "player/Player.h"
#include "player/PlayerLightAura.h"
#include "player/PlayerStateTypeId.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/damage/DamageSimpleItem.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/movement/BodyMovementHelper.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>

#include <cmath>

namespace
{
// Box2D puts new fixtures at the head of the list, so this is the one created last, or null
// without a body.
b2Fixture* firstFixture(b2Body* body)
{
	return body ? body->GetFixtureList() : nullptr;
}

void queueHit(QueueEntity* from, QueueEntity* to, DamageInfo* info)
{
	EntityManager::getInstance()->getQueueManager()->push(new DamageQueueMessage(from, to, info));
}
} // namespace

BossOtherBombHandler::BossOtherBombHandler(BossOtherBomb* bomb, Player* player, PlayerLightAura* aura)
	: _bomb(bomb), _player(player), _aura(aura),
	  _stateKey(makeStateKey("BossOtherBombHandler" + (bomb ? bomb->getStateKey() : std::string())))
{
}

BossOtherBombHandler::~BossOtherBombHandler()
{
	_hooks.clear();
}

bool BossOtherBombHandler::start()
{
	_speedRamp = std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f);
	if (!_bomb)
	{
		Logger::getInstance()->log("BossOtherBombHandler started without a bomb");
		return true;
	}
	_hooks.clear();
	_hooks.install(_bomb->onLaunch, std::function<void()>([this]() { onBombLaunch(); }), _bomb->watchLife());
	_hooks.install(_bomb->onFinished, std::function<void()>([this]() { onBombFinished(); }), _bomb->watchLife());
	_hooks.install(_bomb->onArrived, std::function<void()>([this]() { onBombArrived(); }), _bomb->watchLife());
	return true;
}

bool BossOtherBombHandler::stop()
{
	_hooks.clear();
	return true;
}

ObjectState* BossOtherBombHandler::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _mode;
	return new ObjectState(state, &_stateKey);
}

bool BossOtherBombHandler::load(ObjectState* record)
{
	if (!record || !record->getState().isObject() || !record->getState()["State"].isInt())
		return true;
	const int mode = record->getState()["State"].asInt();
	// Relies on the modes being numbered without gaps, Idle lowest and Falling highest.
	if (mode < Idle || mode > Falling)
	{
		Logger::getInstance()->log("BossOtherBombHandler: saved flight mode " + std::to_string(mode) +
		                           " is unknown; idle");
		_mode = Idle;
		return true;
	}
	_mode = mode;
	return true;
}

// With flySpeed 4 and arguments 0.5, 30, 28 the pace is (28 - 4) / 0.5 = 48 per second, so
// reaching 30 takes 26 / 48, about 0.54 s. Callers must have checked _bomb and _speedRamp.
void BossOtherBombHandler::startRamp(float duration, float end, float paceEnd)
{
	const float from = _bomb->flySpeed;
	// TimeIncreaser derives its pace from its end; stretch the time so the pace is the one asked.
	const float pace = duration > 0.0f ? (paceEnd - from) / duration : 0.0f;
	const float time = pace != 0.0f ? (end - from) / pace : 0.0f;
	_speedRamp->start(time > 0.0f ? time : 0.0f, from, end);
}

void BossOtherBombHandler::onBombLaunch()
{
	if (!_bomb || !_bomb->getMainBody() || !_speedRamp)
		return;
	b2Body* body = _bomb->getMainBody();
	// A unit value of 0.5 gives 7.5 metres, measured along the body's own up axis, so a turned
	// bomb rises in its own direction.
	const float height = 6.0f + 3.0f * BossRandom::unit();
	_target = body->GetPosition() + body->GetWorldVector(b2Vec2(0.0f, height));
	_speedRamp->start(1.0f, 3.0f, 5.5f);
	_mode = Rising;
}

void BossOtherBombHandler::driftTarget()
{
	b2Body* body = _bomb->getMainBody();
	// A player at x = -2 in the bomb's frame gives -20; an offset of 0, which also stands for a
	// missing body, gives 20.
	_target = rotateAroundGravityPoint(body, playerSideOffset() < 0.0f ? -20.0f : 20.0f);
}

// While Drifting, each arrival sets a new target, so the bomb keeps moving until fly finds the
// player beneath it. Arrivals while Dropping or Falling are ignored.
void BossOtherBombHandler::onBombArrived()
{
	if (!_bomb || !_bomb->getMainBody() || !_speedRamp)
		return;
	if (_mode == Rising)
	{
		driftTarget();
		_speedRamp->start(1.0f, _bomb->flySpeed, 4.0f);
		_mode = Drifting;
	}
	else if (_mode == Drifting)
		driftTarget();
}

// Reached from both the Explode and the Death state, so fly does nothing after either until the
// next launch.
void BossOtherBombHandler::onBombFinished()
{
	_mode = Idle;
}

float BossOtherBombHandler::playerSideOffset() const
{
	b2Body* bomb = _bomb ? _bomb->getMainBody() : nullptr;
	b2Body* player = _player ? _player->getMainBody() : nullptr;
	if (!bomb || !player)
		return 0.0f;
	// The bomb's local frame makes x the sideways distance, however the bomb is turned.
	return bomb->GetLocalPoint(player->GetPosition()).x;
}

void BossOtherBombHandler::update(float step)
{
	if (!_bomb || !_player || !_speedRamp)
		return;
	if (_bomb->getStateId() == BossOtherBombStateId::Explode)
	{
		blast();
		return;
	}
	auraHit();
	fly(step);
}

void BossOtherBombHandler::blast()
{
	b2Body* playerBody = _player->getMainBody();
	if (!playerBody || _bomb->getExplosionRadius() < _bomb->getDistanceFromRoot(playerBody))
		return;
	const PlayerStateTypeId state = _player->getStateType();
	if (state == PlayerStateTypeId::LightAura || _player->isLying())
	{
		if (_player->isDead())
			return;
		// Shielded or already down: the blast only shoves him, away from the bomb.
		if (_player->getDirectionTo(_bomb->getMainBody()) == _player->getFacing())
			_player->fallBackward(2.0f, 0.0f);
		else
			_player->fallForward(2.0f, 0.0f);
		return;
	}
	DamageSimpleItem item;
	DamageInfo* info = _bomb->getDamageInfo(&item);
	if (!info)
		return;
	info->damagedFixture = firstFixture(playerBody);
	info->damagingFixture = firstFixture(_bomb->getMainBody());
	queueHit(_bomb, _player, info);
}

void BossOtherBombHandler::auraHit()
{
	if (!_aura || _aura->getAuraState() != PlayerLightAura::Lighting)
		return;
	const int state = _bomb->getStateId();
	// Birth, Stand and Fly get past this test, but Birth ignores the Damage event.
	if (state == BossOtherBombStateId::Death || state == BossOtherBombStateId::Explode ||
	    state == BossOtherBombStateId::None)
		return;
	b2Body* bombBody = _bomb->getMainBody();
	if (!bombBody || _aura->getRadius() < _aura->getDistanceTo(bombBody))
		return;
	auto* info = new PlayerLightAuraDamageInfo();
	info->damage = 1.0f;
	info->damagingFixture = firstFixture(_aura->getMainBody());
	info->damagedFixture = firstFixture(bombBody);
	queueHit(_aura, _bomb, info);
}

void BossOtherBombHandler::fly(float step)
{
	b2Body* body = _bomb->getMainBody();
	if (!body)
		return;
	switch (_mode)
	{
	case Rising:
	case Drifting:
	{
		_speedRamp->update(step);
		_bomb->flySpeed = _speedRamp->getValue();
		// The event carries a bare pointer and the Fly state copies the b2Vec2 at once, so a local
		// is enough; another type would be misread.
		b2Vec2 target = _target;
		_bomb->sendEvent(BossOtherBombEvent::FlyTo, &target);
		if (std::fabs(playerSideOffset()) <= 0.8f)
		{
			// Read before _mode is overwritten, as both the ramp and the Stand event depend on it.
			const bool rising = _mode == Rising;
			startRamp(rising ? 2.0f : 0.5f, 30.0f, 28.0f);
			_mode = Dropping;
			// Straight above him already: drop at once.
			if (rising)
				_bomb->sendEvent(BossOtherBombEvent::Stand);
		}
		break;
	}
	case Dropping:
	{
		_speedRamp->update(step);
		_bomb->flySpeed = _speedRamp->getValue();
		// The target is reset to 4 metres above the bomb at each step, so the Fly state doesn't
		// arrive. Its speed is capped by that distance: a flySpeed of 20 still gives 4.
		b2Vec2 above = body->GetPosition() + body->GetWorldVector(b2Vec2(0.0f, 4.0f));
		_bomb->sendEvent(BossOtherBombEvent::FlyTo, &above);
		if (_speedRamp->getState() == TimeIncreaser::kFinished)
		{
			_mode = Falling;
			_speedRamp->start(0.5f, _bomb->flySpeed, 35.0f);
			_bomb->sendEvent(BossOtherBombEvent::Stand);
		}
		break;
	}
	case Falling:
	{
		_speedRamp->update(step);
		_bomb->flySpeed = _speedRamp->getValue();
		b2Body* player = _player->getMainBody();
		// explode is only a request, so it's repeated each step within 6 metres until update sees
		// the Explode state and turns to blast.
		if (player && (player->GetPosition() - body->GetPosition()).Length() <= 6.0f)
			_bomb->explode();
		break;
	}
	default:
		break;
	}
}
