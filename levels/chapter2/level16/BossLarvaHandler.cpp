/*
 * Runs the larva boss's fight as a state machine: update() works on the current _state and sends
 * the boss its events, and the callbacks installed by start() move the machine on when the boss
 * reports back. A round goes from the underground wait through surface() to chooseAttack(), then
 * from the attack back down into a run of bite dives and, in phase 2, a fly birth. During an
 * attack _attackStep holds the command that is repeated on each update until a callback or a
 * distance test replaces it. The callbacks capture this, so they must come off before the handler
 * dies.
 */
#include "levels/chapter2/level16/BossLarvaHandler.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "bosses/larva/BossLarva.h"
#include "bosses/larva/BossLarvaEvent.h"
#include "bosses/larva/states/BossLarvaLieStateController.h"
#include "creatures/larvafly/LarvaFly.h"
#include "creatures/larvasmall/LarvaSmall.h"
#include "engine/base/RandomHelper.h"
#include "engine/nodes/Node.h"
#include "player/Player.h"
#include "view/camera/PerlinShakeAction.h"
#include "world/movement/BodyMovementHelper.h"
#include "app/state/ObjectState.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

#include <cfloat>
#include <cmath>

namespace
{
constexpr int kBossUnderGround = 4;
constexpr float kLarvaBiteReach = 15.0f;
constexpr float kLarvaCrawlReach = 20.0f;

/// The next 32-bit output of the shared engine as a fraction of 2^32.
float larvaFightUnit()
{
	// The division runs in double, but the cast to float can round the topmost outputs up to 1.0,
	// so the range is closed at both ends. An output of 2147483648 gives 0.5.
	return static_cast<float>(static_cast<double>(engine::RandomHelper::getEngine()()) / 4294967296.0);
}

// Jumps the body to its new place and resets its interpolation straight after, so that the jump is
// not blended as a movement. A null body is ignored.
void placeLarvaBody(b2Body* body, const b2Vec2& position, float angle)
{
	if (!body)
		return;
	body->SetTransform(position, angle);
	resetBodyInterpolation(BodyUserData::of(body));
}

// A fly without a state, or in state 0, 5 or 6, can be taken for a birth.
// Level16Logic::onBossKilled() spares the same ids, so the two lists must change together.
bool flyIsFree(LarvaFly* fly)
{
	if (!fly->hasState())
		return true;
	const int id = fly->getStateId();
	return id == 0 || id == 5 || id == 6;
}
} // namespace

// Linear between the bounds: with 5 and 5 the random part is multiplied by zero and the duration
// is exactly 5.
void RandomTimer::reset()
{
	elapsed = 0.0f;
	duration = minTime + larvaFightUnit() * (maxTime - minTime);
}

// Projects the offset onto the body's local x axis. For a body at the origin turned by 90 degrees,
// the point (0, 3) projects to 3 and gives 2. The result uses the same 1 and 2 as getFacing(), so
// the two can be compared.
int larvaFightSide(b2Body* body, float x, float y)
{
	const b2Vec2 d = b2Vec2(x, y) - body->GetPosition();
	const float a = body->GetAngle();
	return d.x * std::cos(a) + d.y * std::sin(a) >= 0.0f ? 2 : 1;
}

// The larvae, flies, boss and camera node are borrowed and not deleted here. The lists are the
// handler's own copies, so they must be filled beforehand; the boss is not hooked until start().
BossLarvaHandler::BossLarvaHandler(BossLarva* boss, Player* player, std::vector<LarvaSmall*> smallLarvae,
                                   std::vector<LarvaFly*> flyLarvae, engine::Node* cameraNode)
	: _boss(boss), _player(player), _smallLarvae(std::move(smallLarvae)), _flyLarvae(std::move(flyLarvae)),
	  _cameraNode(cameraNode), _stateKey(makeStateKey("BossLarvaHandler" + (boss ? boss->getStateKey() : std::string())))
{
}

// Once start() has run, the boss must still exist here, because clearHooks() writes to it.
BossLarvaHandler::~BossLarvaHandler()
{
	clearHooks();
}

bool BossLarvaHandler::stop()
{
	clearHooks();
	return false;
}

void BossLarvaHandler::clearHooks()
{
	// Without the flag, a handler that was never started would wipe callbacks set by others, such
	// as the arrival hooks Level16Logic puts on the same boss.
	if (!_hooksInstalled || !_boss)
		return;
	_hooksInstalled = false;
	// The same set that start() assigns. A hook added there has to be added here too, or it would
	// keep calling a destroyed handler.
	for (std::function<void()>* hook :
	     {&_boss->onDiveUpStart, &_boss->onBiteDiveStart, &_boss->onBiteDiveComplete, &_boss->onDiveUpGroundHit,
	      &_boss->onDiveUpComplete, &_boss->onDiveDownGroundHit, &_boss->onDiveDownComplete, &_boss->onGrowlComplete,
	      &_boss->onBiteComplete, &_boss->onSmashComplete, &_boss->onLightReleaseComplete,
	      &_boss->afterDiveDownGroundHit, &_boss->onLightStanEnterComplete, &_boss->onRageComplete,
	      &_boss->onLifeThreshold, &_boss->onFlyBirthThrow, &_boss->onFlyBirthComplete})
		*hook = nullptr;
}

bool BossLarvaHandler::start()
{
	if (!_boss)
		return false;
	_hooksInstalled = true;
	BossLarva* boss = _boss;
	boss->onDiveUpStart = [this]() { shake(6.0f, 1.0f); };
	boss->onBiteDiveStart = []() {};
	boss->onBiteDiveComplete = [this]() { afterBiteDive(); };
	boss->onDiveUpGroundHit = [this]() {
		stopShakes();
		shake(12.0f, 2.0f);
	};
	boss->onDiveUpComplete = [this]() { chooseAttack(); };
	boss->onDiveDownGroundHit = [this]() { shake(9.0f, 2.0f); };
	boss->onDiveDownComplete = [this]() { afterDiveDown(); };
	boss->onGrowlComplete = [this]() {
		if (_state == CrawlGrowl)
			_attackStep = Bite;
	};
	boss->onBiteComplete = [this]() { afterBite(); };
	// SmashCombo goes from Smash to Bite here, and afterBite() then makes it DiveDown.
	boss->onSmashComplete = [this]() {
		if (_state == SmashCombo)
			_attackStep = Bite;
	};
	boss->onLightReleaseComplete = [this]() { restartUnderground(); };
	// Phase 0 lays no hatchlings; the later phases lay a brood as the dive hits the ground.
	boss->afterDiveDownGroundHit = [this]() {
		if (_phase == 1 || _phase == 2)
			spawnSmallLarvae();
	};
	// A stun replaces whatever state the fight was in. The flag is cleared on entry, so the stun
	// ends in a rage only if advancePhase() runs after this point.
	boss->onLightStanEnterComplete = [this]() {
		_lightStanTimer.reset();
		_rageOnRelease = false;
		_state = LightStan;
	};
	boss->onRageComplete = [this]() { restartUnderground(); };
	boss->onLifeThreshold = [this]() { advancePhase(); };
	boss->onFlyBirthThrow = [this]() { spawnFly(); };
	boss->onFlyBirthComplete = [this]() { afterFlyBirth(); };
	// Only the state and its wait start over; the phase and the counters keep their values.
	restartUnderground();
	return false;
}

bool BossLarvaHandler::isBossUnderground() const
{
	return _boss && _boss->getStateId() == kBossUnderGround;
}

// Does not move the boss. If it is still above the ground, the Underground branch of update()
// orders the dive, and the wait counts only once it is down.
void BossLarvaHandler::restartUnderground()
{
	_undergroundTimer.reset();
	_state = Underground;
}

// Called on each update of an attack, so the same command is repeated until the step changes. None
// sends nothing.
void BossLarvaHandler::sendAttackStep()
{
	if (!_boss)
		return;
	switch (_attackStep)
	{
	case Smash:
		_boss->sendEvent(BossLarvaEvent::Smash);
		break;
	case Bite:
		_boss->sendEvent(BossLarvaEvent::Bite);
		break;
	case Growl:
		_boss->sendEvent(BossLarvaEvent::Growl);
		break;
	case Crawl:
		_boss->sendEvent(BossLarvaEvent::Crawl);
		break;
	case DiveDown:
		_boss->commandDiveDown();
		break;
	default:
		break;
	}
}

float BossLarvaHandler::headDistanceToPlayer() const
{
	b2Body* head = _boss ? _boss->getHeadBody() : nullptr;
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	// With a body missing, the distance fails every reach test, so no bite is aimed at nothing.
	if (!head || !body)
		return FLT_MAX;
	return (head->GetPosition() - body->GetPosition()).Length();
}

// While the step is Crawl, this moves the boss and picks the next step, which is sent from the
// following update on. The timer is tested first: reaching the player after 2 seconds gives the
// near step, but at 4 seconds the boss dives even if he is in reach.
void BossLarvaHandler::crawlStep(float dt, AttackStep near)
{
	if (_attackStep != Crawl)
	{
		sendAttackStep();
		return;
	}
	_boss->commandCrawl();
	_crawlTimer.elapsed += dt;
	if (_crawlTimer.expired())
		_attackStep = DiveDown;
	else if (headDistanceToPlayer() <= kLarvaCrawlReach)
		_attackStep = near;
}

void BossLarvaHandler::update(float dt)
{
	if (!_boss)
		return;
	switch (_state)
	{
	case Underground:
	{
		if (!_boss->getCurrentState())
			return;
		if (_boss->getStateId() != kBossUnderGround)
		{
			_boss->sendEvent(BossLarvaEvent::DiveDown);
			return;
		}
		_undergroundTimer.elapsed += dt;
		if (_undergroundTimer.expired())
			surface();
		return;
	}
	case SmashCombo:
		sendAttackStep();
		return;
	// The step starts as None and turns to Bite once the player is within 15 units. When the wait
	// runs out, the Underground branch takes the boss down.
	case BiteWait:
		_biteWaitTimer.elapsed += dt;
		if (_biteWaitTimer.expired())
		{
			_state = Underground;
			return;
		}
		if (headDistanceToPlayer() <= kLarvaBiteReach)
			_attackStep = Bite;
		sendAttackStep();
		return;
	case CrawlBite:
		crawlStep(dt, Bite);
		return;
	case CrawlGrowl:
		crawlStep(dt, Growl);
		return;
	case Chase:
		_crawlTimer.elapsed += dt;
		// A chase may last twice the crawl time, 2 * 4 = 8 seconds, before the boss gives up.
		if (_crawlTimer.elapsed >= 2.0f * _crawlTimer.duration)
		{
			restartUnderground();
			return;
		}
		if (headDistanceToPlayer() <= kLarvaBiteReach)
			_attackStep = Bite;
		sendAttackStep();
		return;
	case BiteDive:
		_boss->sendEvent(BossLarvaEvent::BiteDive);
		return;
	case BiteDivePause:
	{
		_biteDivePauseTimer.elapsed += dt;
		if (!_biteDivePauseTimer.expired())
			return;
		b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
		b2Body* bossBody = _boss->getMainBody();
		// The factor turns radians into degrees: a player angle of 1.5708 is passed as 90. The
		// boss also takes over the player's angle. With either body missing, it bites from where
		// it lies.
		if (playerBody && bossBody)
		{
			const float a = playerBody->GetAngle();
			placeLarvaBody(bossBody, pointAroundGravityPoint(bossBody, a * 57.29578f), a);
		}
		shake(6.0f, 1.0f);
		_state = BiteDive;
		return;
	}
	case FlyBirth:
		_boss->sendEvent(BossLarvaEvent::FlyBirth);
		return;
	case LightStan:
		// Once the time is up the event is repeated on each update, until onLightReleaseComplete
		// or onRageComplete takes the fight back underground.
		_lightStanTimer.elapsed += dt;
		if (_lightStanTimer.expired())
			_boss->sendEvent(_rageOnRelease ? BossLarvaEvent::Rage : BossLarvaEvent::LightRelease);
		return;
	default:
		return;
	}
}

// Brings the boss up at the place nearest to the player, facing him. A place is chosen only when
// the player has a body, so playerBody can be used freely after the check.
void BossLarvaHandler::surface()
{
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	const std::vector<b2Body*> places = _boss->getPlaceBodies();
	b2Body* nearest = nullptr;
	float best = FLT_MAX;
	if (playerBody)
		for (b2Body* place : places)
		{
			const float d = (place->GetPosition() - playerBody->GetPosition()).Length();
			if (d < best)
			{
				best = d;
				nearest = place;
			}
		}
	if (!nearest)
	{
		// Without a place (or a player) the boss has nowhere to come up: it stays below.
		Logger::getInstance()->log("BossLarvaHandler - the larva has no Place body to surface at");
		// Starts a full new wait, so the search and its log line come once per wait and not on
		// each update.
		_undergroundTimer.elapsed = 0.0f;
		return;
	}
	// The side is measured from the place, not from where the boss lies now, because that is where
	// it will stand.
	const int dir = larvaFightSide(nearest, playerBody->GetPosition().x, playerBody->GetPosition().y);
	placeLarvaBody(_boss->getMainBody(), nearest->GetPosition(), nearest->GetAngle());
	_boss->setFacing(dir);
	_boss->sendEvent(BossLarvaEvent::DiveUp);
}

// Tests in order: a player behind the head gives a crawl and a growl, one in front but beyond 15
// units a chase, and only one in front and in reach uses the pattern. The first two leave the
// pattern counter alone.
void BossLarvaHandler::chooseAttack()
{
	_boss->setState(new BossLarvaLieStateController());
	stopShakes();
	b2Body* head = _boss->getHeadBody();
	b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
	if (!head || !playerBody)
	{
		Logger::getInstance()->log("BossLarvaHandler - no head or player body to aim at: the larva dives");
		// SmashCombo merely forwards the step, without a timer or a distance test, so it serves to
		// send a plain dive.
		_attackStep = DiveDown;
		_state = SmashCombo;
		return;
	}
	const int side = larvaFightSide(head, playerBody->GetPosition().x, playerBody->GetPosition().y);
	if (side != _boss->getFacing())
	{
		_attackStep = Crawl;
		_crawlTimer.reset();
		_state = CrawlGrowl;
		return;
	}
	if (headDistanceToPlayer() > kLarvaBiteReach)
	{
		_attackStep = Crawl;
		_crawlTimer.reset();
		_state = Chase;
		return;
	}
	// Cycles through four attacks: a counter of 5 gives 5 % 4 = 1, the BiteWait.
	const int k = _patternCounter % 4;
	++_patternCounter;
	switch (k)
	{
	case 0:
		_attackStep = Smash;
		_state = SmashCombo;
		break;
	case 1:
		_attackStep = None;
		_biteWaitTimer.reset();
		_state = BiteWait;
		break;
	case 2:
		_attackStep = Crawl;
		_crawlTimer.reset();
		_state = CrawlBite;
		break;
	default:
		_attackStep = Crawl;
		_crawlTimer.reset();
		_state = CrawlGrowl;
		break;
	}
}

// A bite reported in any other state changes nothing.
void BossLarvaHandler::afterBite()
{
	if (_state == SmashCombo)
		_attackStep = DiveDown;
	else if (_state == BiteWait || _state == CrawlBite || _state == CrawlGrowl || _state == Chase)
		restartUnderground();
}

void BossLarvaHandler::afterDiveDown()
{
	stopShakes();
	// advancePhase() stops at 2, so only a phase loaded from outside the range ends the round
	// here; otherwise each finished dive leads into the bite dives.
	if (_phase < 0 || _phase > 2)
	{
		restartUnderground();
		return;
	}
	_biteDiveCount = 0;
	_biteDivePauseTimer.reset();
	// Set back before the start, so the rumble does not begin at a value left from an earlier
	// round. It plays on until the last bite dive or the fly birth ends.
	_boss->setSoundParameter(BossLarva::Sound::EarthRumble, "progression", 0.0f);
	_boss->startSound(BossLarva::Sound::EarthRumble);
	_state = BiteDivePause;
}

// With a limit of 3, the first and second dives lead to another pause and the third ends the run.
void BossLarvaHandler::afterBiteDive()
{
	++_biteDiveCount;
	if (_biteDiveCount < _biteDiveLimit)
	{
		_biteDivePauseTimer.reset();
		_state = BiteDivePause;
		return;
	}
	if (_phase == 2)
	{
		_freeFlies.clear();
		for (LarvaFly* fly : _flyLarvae)
			if (fly && flyIsFree(fly))
				_freeFlies.push_back(fly);
		b2Body* playerBody = _player ? _player->getMainBody() : nullptr;
		b2Body* bossBody = _boss->getMainBody();
		const PhysicsWorld* world = bossBody ? PhysicsWorld::of(bossBody) : nullptr;
		// A birth needs three free flies as well as both bodies; otherwise the round ends as in
		// the lower phases.
		if (_freeFlies.size() >= 3 && playerBody && world)
		{
			const float a = playerBody->GetAngle();
			// Adds a quarter turn to the player's angle to get his direction from the gravity
			// point. At angle 0 this is 90 degrees, so the boss lands at g + (0, r), keeping its
			// own distance r.
			const float b = (a * 57.29578f + 90.0f) * 0.017453292f;
			const b2Vec2 g = world->getGravity();
			const float r = (bossBody->GetWorldCenter() - g).Length();
			placeLarvaBody(bossBody, g + r * b2Vec2(std::cos(b), std::sin(b)), a);
			_state = FlyBirth;
			return;
		}
	}
	_undergroundTimer.reset();
	stopShakes();
	stopEarthRumble();
	_state = Underground;
}

void BossLarvaHandler::afterFlyBirth()
{
	_undergroundTimer.reset();
	stopShakes();
	stopEarthRumble();
	_state = Underground;
}

// The phase stops at 2, but the hook and the rage flag still follow each later threshold.
void BossLarvaHandler::advancePhase()
{
	if (_phase < 2)
		++_phase;
	if (levelHook)
		levelHook();
	_rageOnRelease = true;
}

void BossLarvaHandler::spawnSmallLarvae()
{
	b2Body* bossBody = _boss->getMainBody();
	const PhysicsWorld* world = bossBody ? PhysicsWorld::of(bossBody) : nullptr;
	if (!world)
		return;
	std::vector<LarvaSmall*> available;
	for (LarvaSmall* larva : _smallLarvae)
	{
		const int id = larva ? larva->getStateId() : -1;
		// Only larvae in state 0 or 7 can be laid; a null entry gets -1 and drops out.
		if (id == 0 || id == 7)
			available.push_back(larva);
	}
	// A draw of 2 asks for four; a short pool simply gives fewer.
	const int count = 2 + engine::RandomHelper::random_int(0, 2);
	int spawned = 0;
	for (LarvaSmall* larva : available)
	{
		if (spawned >= count)
			break;
		const int dir = engine::RandomHelper::random_int(1, 2);
		const b2Vec2 g = world->getGravity();
		const b2Vec2 q = bossBody->GetWorldCenter();
		// The offset spreads the brood by up to 10.5 degrees to either side. Adding 3.14 turns the
		// direction from boss to gravity point round: with the boss at g + (0, 10), -1.5708
		// becomes 1.5692, which points back at the boss.
		const float off = larvaFightUnit() * 21.0f - 10.5f;
		const float a = std::atan2(g.y - q.y, g.x - q.x) + 3.14f - off * 0.017453292f;
		const float r = (q - g).Length();
		larva->setEnabled(true);
		larva->setFacing(dir);
		placeLarvaBody(larva->getMainBody(), g + r * b2Vec2(std::cos(a), std::sin(a)), bossBody->GetAngle());
		larva->setAppearingState();
		++spawned;
	}
}

void BossLarvaHandler::spawnFly()
{
	// More "fly_birth" events than flies taken: the extra ones bring nothing.
	if (_freeFlies.empty())
		return;
	LarvaFly* fly = _freeFlies.back();
	_freeFlies.pop_back();
	b2Body* head = _boss->getHeadBody();
	b2Body* bossBody = _boss->getMainBody();
	if (!fly || !head || !bossBody)
		return;
	const float h = head->GetAngle();
	// Puts the fly 2.5 units from the head on the side the boss faces: with facing 1 and a head
	// angle of 0, that is (-2.5, 0).
	const float sign = _boss->getFacing() == 1 ? -2.5f : 2.5f;
	const b2Vec2 p = head->GetPosition() + b2Vec2(sign * std::cos(h), sign * std::sin(h));
	placeLarvaBody(fly->getMainBody(), p, bossBody->GetAngle());
	const int variant = _flyCounter % 3;
	const int side = engine::RandomHelper::random_int(0, 2);
	fly->setFacing(side == 1 ? 1 : 2);
	fly->setBirthState(variant, side);
	++_flyCounter;
}

// The timers are not saved; load() restarts the underground wait.
ObjectState* BossLarvaHandler::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	state["Phase"] = _phase;
	// What the state goes on from: without it a fight saved mid-combo would leave the larva
	// lying with no next command, and a stun due to end in a rage would end in a release.
	state["AttackStep"] = _attackStep;
	state["RageOnRelease"] = _rageOnRelease;
	state["BiteDiveCount"] = _biteDiveCount;
	state["PatternCounter"] = _patternCounter;
	state["FlyCounter"] = _flyCounter;
	return new ObjectState(state, &_stateKey);
}

// A field of the wrong type, or a missing one, keeps its present value. The boss must have its own
// state back before this call, since resumeFromBoss() compares the two.
bool BossLarvaHandler::load(ObjectState* state)
{
	const Json::Value value = state ? state->getState() : Json::Value();
	if (value.isObject())
	{
		if (value["Phase"].isInt())
			_phase = value["Phase"].asInt();
		if (value["State"].isInt())
			_state = value["State"].asInt();
		if (value["AttackStep"].isInt())
			_attackStep = value["AttackStep"].asInt();
		if (value["RageOnRelease"].isBool())
			_rageOnRelease = value["RageOnRelease"].asBool();
		if (value["BiteDiveCount"].isInt())
			_biteDiveCount = value["BiteDiveCount"].asInt();
		if (value["PatternCounter"].isInt())
			_patternCounter = value["PatternCounter"].asInt();
		if (value["FlyCounter"].isInt())
			_flyCounter = value["FlyCounter"].asInt();
	}
	_undergroundTimer.reset();
	resumeFromBoss();
	return true;
}

// For example, a saved Chase fits a boss in state 6 but not one in state 4. Underground fits any
// boss, because update() sends it down.
bool BossLarvaHandler::stateFitsBoss() const
{
	const int boss = _boss ? _boss->getStateId() : 0;
	switch (_state)
	{
	case SmashCombo:
	case BiteWait:
	case CrawlBite:
	case CrawlGrowl:
	case Chase:
		// Lie, Growl, Crawl, AttackSmash, AttackBite: the larva stands above the ground.
		return boss == 1 || (boss >= 5 && boss <= 8);
	case BiteDive:
	case BiteDivePause:
		return boss == kBossUnderGround || boss == 9;
	case FlyBirth:
		return boss == kBossUnderGround || boss == 14;
	case LightStan:
		return boss >= 10 && boss <= 13;
	default:
		return true;
	}
}

void BossLarvaHandler::resumeFromBoss()
{
	// The larva keeps no stun or birth across a load, so a state that waits for what the larva
	// no longer does would wait for ever: such a fight goes on from under the ground.
	if (!stateFitsBoss())
	{
		_state = Underground;
		return;
	}
	// The flies chosen for a birth are not kept: a birth goes on with those free now.
	if (_state == FlyBirth)
	{
		_freeFlies.clear();
		for (LarvaFly* fly : _flyLarvae)
			if (fly && flyIsFree(fly))
				_freeFlies.push_back(fly);
	}
}

void BossLarvaHandler::shake(float speed, float strength)
{
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::createEndless(speed, strength));
}

// Stops whatever runs on the camera node, including shakes started by Level16Logic.
void BossLarvaHandler::stopShakes()
{
	if (_cameraNode)
		_cameraNode->stopAllActions();
}

void BossLarvaHandler::stopEarthRumble()
{
	_boss->stopSound(BossLarva::Sound::EarthRumble);
}
