/*
 * Chooses what the boss does next from the player's side, distance and height, a few timers and a
 * phase from 0 to 3. Each update runs the current state, which sends her event codes; callbacks
 * installed in her slots report a finished attack, a stun or a life threshold and set the next
 * state. start has to run first, as it installs the stun and threshold callbacks. The other
 * callbacks are installed just before the state that waits for them. Later phases open up spikes,
 * running and summoning.
 */
#include "bosses/princess/BossPrincessHandler.h"

#include "app/state/StateFileStorage.h"
#include "bosses/common/BossRandom.h"
#include "bosses/princess/BossPrincess.h"
#include "bosses/princess/BossPrincessEvent.h"
#include "creatures/unborn/Unborn.h"
#include "objects/receivers/Womb.h"
#include "player/Player.h"
#include "player/PlayerStateTypeId.h"
#include "world/contacts/ContactFixtures.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>

namespace
{
// Compared with the boss's getStateId; in this state she gets no more commands.
constexpr int kDeathState = 22;
constexpr int kPlanetType = 10;
constexpr float kFarDistance = 28.0f;
// Least screamTime, the sum of update steps, before another scream is chosen.
constexpr float kScreamPause = 5.0f;
} // namespace

// The spikes answer the boss's own spike attack; the handler only asks her for it.
BossPrincessHandler::BossPrincessHandler(BossPrincess* boss, BossPrincessSpikes* /*spikes*/, Player* player,
                                         Unborn* unborn1, Unborn* unborn2, Womb* womb1, Womb* womb2, float summonX,
                                         float summonY)
	: _boss(boss), _player(player), _unborn1(unborn1), _unborn2(unborn2), _womb1(womb1),
	  _womb2(womb2), _summonPoint(summonX, summonY),
	  _stateKey(makeStateKey("Handler" + (boss ? boss->getStateKey() : std::string()))),
	  _lifeOfBoss(boss ? boss->watchLife() : std::weak_ptr<void>())
{
}

BossPrincessHandler::~BossPrincessHandler()
{
	// The installed callbacks capture this, so they must not remain once the handler is gone.
	_hooks.clear();
}

bool BossPrincessHandler::start()
{
	_phase = 0;
	_state = Idle;
	// Without a boss there is nothing to hook into, and that does not count as a failure.
	if (!_boss)
		return true;
	install(_boss->onLifeThreshold, std::function<void()>([this] {
		// Drops whatever attack was planned. Calls take the phase through 1, 2, 3 and then stay at
		// 3, but phaseAdvanced runs each time.
		_state = Idle;
		if (_phase < 3)
			++_phase;
		phaseAdvanced();
	}));
	install(_boss->onDarkWaveHit, std::function<void()>([this] {
		darkWaveTimer = 0.0f;
		// A close player may be screamed at straight away.
		stunScreamTimer = stunScreamInterval;
		_state = DarkWaveStun;
	}));
	install(_boss->onLightStun, std::function<void()>([this] {
		// A second light stun starts the full time again.
		lightTimer = 0.0f;
		_state = LightStun;
	}));
	return true;
}

bool BossPrincessHandler::stop()
{
	// Only the callbacks go: state, phase and timers keep their values until start or load sets
	// them.
	_hooks.clear();
	return true;
}

void BossPrincessHandler::phaseAdvanced()
{
	// Called through a copy, so the hook may reassign onPhaseChanged while it runs.
	if (std::function<void()> hook = onPhaseChanged)
		hook();
}

void BossPrincessHandler::send(int event)
{
	if (_boss)
		_boss->sendEvent(event);
}

// Projects the offset to the player on the boss's own x axis, so left and right hold at any point
// around the planet. With her turned by 90 degrees, an offset of (0, -3) gives -3 and thus 1,
// left. Zero or a missing body gives 2.
int BossPrincessHandler::side() const
{
	const b2Body* boss = _boss ? _boss->getMainBody() : nullptr;
	const b2Body* player = _player ? _player->getMainBody() : nullptr;
	if (!boss || !player)
		return 2;
	const b2Vec2 d = player->GetPosition() - boss->GetPosition();
	const float angle = boss->GetAngle();
	return d.y * std::sin(angle) + d.x * std::cos(angle) < 0.0f ? 1 : 2;
}

float BossPrincessHandler::distance() const
{
	const b2Body* boss = _boss ? _boss->getMainBody() : nullptr;
	const b2Body* player = _player ? _player->getMainBody() : nullptr;
	return boss && player ? (player->GetPosition() - boss->GetPosition()).Length() : 0.0f;
}

// The offset along the boss's own up axis. Turned by 90 degrees, an offset of (-4, 0) gives a
// height of 4.
float BossPrincessHandler::height() const
{
	const b2Body* boss = _boss ? _boss->getMainBody() : nullptr;
	const b2Body* player = _player ? _player->getMainBody() : nullptr;
	if (!boss || !player)
		return 0.0f;
	const b2Vec2 d = player->GetPosition() - boss->GetPosition();
	const float angle = boss->GetAngle();
	return d.y * std::cos(angle) - d.x * std::sin(angle);
}

void BossPrincessHandler::update(float dt)
{
	// While held, the timers stand still as well.
	if (_held || !_boss || !_player || !_player->getMainBody() || !_boss->getMainBody())
		return;
	const PlayerStateTypeId type = _player->getStateType();
	// Tested on each update, so a late callback that sets Chase is overruled on the next one while
	// the player is still dead or grabbed.
	if ((type == PlayerStateTypeId::Dead || type == PlayerStateTypeId::Grabbed) && _state != PlayerDown)
		_state = PlayerDown;
	screamTime += dt;
	if (_boss->getStateId() == kDeathState)
		return;
	switch (_state)
	{
	case Chase:
		chase(dt);
		break;
	case Melee:
		melee();
		break;
	case Pursue:
		pursue(dt);
		break;
	case Tails:
		// Sent again on each update until onAttackTailsFinished moves the state on; the spikes,
		// scream and summon cases repeat their codes in the same way.
		send(BossPrincessEvent::AttackTails);
		break;
	case Spikes:
		send(BossPrincessEvent::AttackSpikes);
		break;
	case FarScream:
	case Scream:
		send(BossPrincessEvent::ScreamSimple);
		// A player who comes within 5 breaks off the scream for a tail attack. The two scream
		// states differ only in what their finish callback sets.
		if (distance() <= 5.0f)
			startTails();
		break;
	case PlayerDown:
		send(BossPrincessEvent::ScreamCry);
		break;
	case Summon:
		send(BossPrincessEvent::ScreamSummon);
		break;
	case DarkWaveStun:
		darkWaveStun(dt);
		break;
	case LightStun:
		lightStun(dt);
		break;
	default:
		break;
	}
}

bool BossPrincessHandler::summonCheck(float dt)
{
	if (_phase != 2)
		return false;
	// Counts in phase 2 alone. A refused summon does not clear the timer, so once the interval is
	// over she summons as soon as trySummon allows it.
	summonTimer += dt;
	return summonTimer >= summonInterval && trySummon();
}

void BossPrincessHandler::chase(float dt)
{
	send(_phase == 2 ? BossPrincessEvent::Run : BossPrincessEvent::Walk);
	// True means the state is now Summon, so the rest must be skipped or it could overwrite that.
	if (summonCheck(dt))
		return;
	const int playerSide = side();
	const float dist = distance();
	if (playerSide == _boss->getFacing())
	{
		// Facing the player, the distance picks the action: from 28 up she waits a second before
		// farAction, up to 3.5 she uses her tails, and above 3.5 up to 9 she goes to Melee.
		if (dist >= kFarDistance)
		{
			farTimer += dt;
			if (farTimer >= 1.0f)
				farAction();
			return;
		}
		farTimer = 0.0f;
		if (dist <= 3.5f)
			startTails();
		else if (dist > 9.0f)
			reface(playerSide);
		else
			_state = Melee;
		return;
	}
	// With the player behind her there is no waiting: far away she acts at once, within 5 she
	// strikes with her tails, and between the two she just keeps moving.
	if (dist >= kFarDistance)
		farAction();
	else if (dist <= 5.0f)
		startTails();
}

void BossPrincessHandler::melee()
{
	// The same 9 that lets chase enter Melee, so a player at exactly 9 does not make her switch
	// back and forth.
	if (distance() > 9.0f)
	{
		screamTime = 0.0f;
		_state = Chase;
		return;
	}
	// A player who has got behind her is met with the tails, before height is considered.
	if (side() != _boss->getFacing())
	{
		startTails();
		return;
	}
	if (height() >= 3.0f)
	{
		send(BossPrincessEvent::AttackPile);
		return;
	}
	const BodyMovementController* movement = _player->getMovementController();
	// Attack2 is possible only against a running player whose facing differs from hers or is
	// unknown; otherwise it is Attack1.
	const bool sameFacing = movement && movement->facing == _boss->getFacing();
	if (sameFacing || _player->getStateType() != PlayerStateTypeId::Running)
		send(BossPrincessEvent::Attack1);
	else
		send(BossRandom::between(0, 1) == 1 ? BossPrincessEvent::Attack1 : BossPrincessEvent::Attack2);
}

void BossPrincessHandler::pursue(float dt)
{
	send(BossPrincessEvent::Run);
	if (summonCheck(dt))
		return;
	const int playerSide = side();
	const float dist = distance();
	if (playerSide == _boss->getFacing())
	{
		// Exactly 28 counts as near here but as far in chase.
		if (dist <= kFarDistance)
		{
			attackTimer += dt;
			if (attackTimer >= 1.0f)
			{
				const int roll = BossRandom::between(0, 2);
				// Spikes need a roll of 1 or 2, phase 1 or 2, and a player standing on the planet
				// itself. If one of these fails she screams or goes back to the chase.
				if ((roll == 1 || roll == 2) && (_phase == 1 || _phase == 2) && playerStandsOnPlanet())
					startSpikes();
				else
					screamOrChase();
			}
		}
		else
		{
			attackTimer = 0.0f;
			reface(playerSide);
		}
		return;
	}
	if (dist <= 8.0f)
	{
		startTails();
		return;
	}
	// Turning is delayed by 1.5 of accumulated time, which reface starts anew.
	turnTimer += dt;
	if (turnTimer >= 1.5f)
		send(playerSide == 1 ? BossPrincessEvent::FaceLeft : BossPrincessEvent::FaceRight);
}

bool BossPrincessHandler::playerStandsOnPlanet() const
{
	// Ground without an owner (or no ground at all) is not the planet.
	const BodyMovementController* movement = _player->getMovementController();
	b2Fixture* ground = movement ? movement->groundFixture : nullptr;
	// dynamic_cast gives null for a null owner or one of another kind, so a missing link in this
	// chain ends in false.
	auto* owner = ground ? dynamic_cast<BaseWorldObject*>(ContactFixtures::ownerOf(ground)) : nullptr;
	return owner && owner->getType() == kPlanetType;
}

void BossPrincessHandler::darkWaveStun(float dt)
{
	darkWaveTimer += dt;
	stunScreamTimer += dt;
	// The end of the stun is tested first, so no scream starts on the update that releases her.
	if (darkWaveTimer >= darkWaveStunTime)
	{
		send(BossPrincessEvent::Walk);
		screamTime = 0.0f;
		_state = Chase;
		return;
	}
	const b2Body* head = _boss->getHeadBody();
	const b2Body* player = _player->getMainBody();
	// Measured from the head, unlike distance(), and only on the side she faces. The timer then
	// spaces the screams by stunScreamInterval.
	if (head && _boss->getSideOf(_player->getMainBody()) == _boss->getFacing() &&
	    (player->GetPosition() - head->GetPosition()).Length() <= 8.5f && stunScreamTimer >= stunScreamInterval)
	{
		stunScreamTimer = 0.0f;
		send(BossPrincessEvent::ScreamSimple);
	}
}

void BossPrincessHandler::lightStun(float dt)
{
	lightTimer += dt;
	if (lightTimer < lightStunTime)
		return;
	send(BossPrincessEvent::Run);
	screamTime = 0.0f;
	_state = Chase;
}

void BossPrincessHandler::reface(int playerSide)
{
	turnTimer = 0.0f;
	send(playerSide == 1 ? BossPrincessEvent::FaceLeft : BossPrincessEvent::FaceRight);
}

void BossPrincessHandler::farAction()
{
	// After 3 since the last scream she goes straight to Pursue; after 6 she screams first and
	// pursues when it ends.
	if (screamTime < kScreamPause)
	{
		attackTimer = 0.0f;
		_state = Pursue;
		return;
	}
	screamTime = 0.0f;
	install(_boss->onScreamSimpleFinished, std::function<void()>([this] {
		attackTimer = 0.0f;
		_state = Pursue;
	}));
	_state = FarScream;
}

void BossPrincessHandler::screamOrChase()
{
	// Kept before the reset, or the test below would see 0 and never choose the scream. The reset
	// applies on both paths, so going back to the chase also restarts the pause.
	const float since = screamTime;
	screamTime = 0.0f;
	if (since < kScreamPause)
	{
		_state = Chase;
		return;
	}
	install(_boss->onScreamSimpleFinished, std::function<void()>([this] {
		screamTime = 0.0f;
		_state = Chase;
	}));
	_state = Scream;
}

void BossPrincessHandler::startTails()
{
	// Installed before the state changes, so the attack cannot finish without a way out of Tails.
	install(_boss->onAttackTailsFinished, std::function<void()>([this] {
		screamTime = 0.0f;
		_state = Chase;
	}));
	_state = Tails;
}

void BossPrincessHandler::startSpikes()
{
	// Goes through farAction, so screamTime decides whether a scream or the pursuit follows the
	// spikes.
	install(_boss->onAttackSpikesFinished, std::function<void()>([this] { farAction(); }));
	_state = Spikes;
}

bool BossPrincessHandler::trySummon()
{
	// An unset canSummon counts as a refusal.
	if (!canSummon || !canSummon())
		return false;
	const b2Body* body = _boss->getMainBody();
	// She has to be within 6 of the summon point, measured from her main body.
	if ((body->GetPosition() - _summonPoint).Length() > 6.0f)
		return false;
	summonTimer = 0.0f;
	startSummon();
	return true;
}

void BossPrincessHandler::startSummon()
{
	install(_boss->onSummonScream, std::function<void()>([this] {
		if (std::function<void()> hook = onSummon)
			hook();
		// The onSummon hook runs before the births. A womb whose state is 1 is passed over.
		for (Womb* womb : {_womb1, _womb2})
			if (womb && womb->getWombState() != 1)
				womb->giveBirth();
	}));
	install(_boss->onScreamSummonFinished, std::function<void()>([this] {
		// Detached when the summon ends, so a later birth no longer moves the unborn.
		for (Womb* womb : {_womb1, _womb2})
			if (womb)
				womb->onBirth = nullptr;
		screamTime = 0.0f;
		_state = Chase;
	}));
	// The wombs live and die with the level, as the princess does.
	const std::pair<Womb*, Unborn*> pairs[] = {{_womb1, _unborn1}, {_womb2, _unborn2}};
	for (const auto& pair : pairs)
		if (pair.first)
		{
			Unborn* unborn = pair.second;
			// Captures the unborn paired with this womb, not the handler; without one the birth
			// has no effect here.
			install(pair.first->onBirth, std::function<void(const b2Vec2&, float)>([unborn](const b2Vec2& at, float angle) {
				if (!unborn)
					return;
				unborn->setTransform(at.x, at.y, angle);
				unborn->setBirthState();
			}));
		}
	// Set last, so the summon code goes out on a later update, with the callbacks already in
	// place.
	_state = Summon;
}

ObjectState* BossPrincessHandler::save()
{
	Json::Value state(Json::objectValue);
	// The other timers are not saved; a restored handler keeps whatever values they have.
	state["State"] = _state;
	state["Phase"] = _phase;
	state["ScreamTime"] = screamTime;
	return new ObjectState(state, &_stateKey);
}

bool BossPrincessHandler::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	// No state, or one that is not an object, changes nothing and still reports success; below, a
	// field of the wrong type is skipped on its own.
	if (!value.isObject())
		return true;
	if (value["State"].isInt())
		_state = value["State"].asInt();
	if (value["ScreamTime"].isNumeric())
		screamTime = value["ScreamTime"].asFloat();
	// Clamped to the known phases: 7 becomes 3 and -2 becomes 0.
	if (value["Phase"].isInt())
		_phase = std::max(0, std::min(3, value["Phase"].asInt()));
	return true;
}
