/*
 * Runs a boss of three phases as a state machine driven from two sides. fixedUpdate moves and
 * turns him, checks distances and starts the cooldowns, while the skeleton's events open the
 * damage and wave windows and its completed animations choose the next state. Three counted blows
 * end a phase: countHit enters the closing state, and advancePhase raises _phase and loads its
 * tuning. If createView finds a part missing, dropParts sets _inert, and the step, blows and
 * skeleton callbacks then return at once.
 */
#include "bosses/other/BossOther.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "bosses/common/BossRandom.h"
#include "bosses/other/BossOtherDamageInfo.h"
#include "bosses/other/BossOtherMixTable.h"
#include "content/WorldContent.h"
#include "creatures/common/CreatureDamage.h"
#include "level/acts/ActsHandler.h"
#include "level/acts/DelayAct.h"
#include "level/acts/RandomDelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "platform/skeleton/Event.h"
#include "player/Player.h"
#include "player/sound/FootstepSoundHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageQueueMessage.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityQueueManager.h"
#include "world/movement/BodyMovementHelper.h"
#include "world/movement/GroundContactInfo.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/physics/PhysicsHelpers.h"
#include "content/format/PhysicsWorld.h"
#include "world/properties/FixtureProperties.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <vector>

namespace
{
constexpr float kBossOtherDashDelayMin = 30.0f;
constexpr float kBossOtherDashDelayMax = 35.0f;
constexpr float kBossOtherDegToRad = 0.017453292f;

/// What the boss sounds like as he enters a state; null for the quiet ones.
const char* bossOtherSoundOf(int state)
{
	switch (state)
	{
	case BossOtherState::TeleportIn:
	case BossOtherState::TeleportInDeath:
		return "BOSS_OTHER_TELEPORT_IN";
	case BossOtherState::TeleportOut:
		return "BOSS_OTHER_TELEPORT_OUT";
	case BossOtherState::TakeDamage:
		return "BOSS_OTHER_TAKE_DAMAGE";
	case BossOtherState::Transform:
		return "BOSS_OTHER_TRANSFORM";
	case BossOtherState::DarkWave:
		return "BOSS_OTHER_DARK_WAVE";
	case BossOtherState::Attack1:
	case BossOtherState::Attack2:
	case BossOtherState::Attack3:
	case BossOtherState::Attack4:
	case BossOtherState::Dash:
		return "BOSS_OTHER_SWORD_WAVE";
	default:
		return nullptr;
	}
}

bool bossOtherIsOneOf(int state, std::initializer_list<int> states)
{
	for (int s : states)
		if (s == state)
			return true;
	return false;
}
} // namespace

using namespace BossOtherState;

BossOther::BossOther() = default;

BossOther::~BossOther()
{
	dropParts();
	// The far-wave act belongs to the acts handler once it ran there; until then it is ours.
	ActsHandler* acts = getActsHandler();
	if (_farWaveAct && !(acts && acts->owns(_farWaveAct)))
		delete _farWaveAct;
	_farWaveAct = nullptr;
}

// Can be called more than once and on a boss that was never finished. The timers, movement and
// footsteps are destroyed, while the raw pointers are only forgotten.
void BossOther::dropParts()
{
	// The skeleton outlives this call a little (the base class releases it): it must not call
	// back into a boss that is going.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	_sphereTimer.reset();
	_dashTimer.reset();
	_darkWaveTimer.reset();
	_movement.reset();
	_footsteps.reset();
	_skeleton = nullptr;
	_swordBody = nullptr;
	_groundFixture = nullptr;
	_groundFixtures.clear();
	_player = nullptr;
	_inert = true;
}

void BossOther::removeFromWorld()
{
	if (EntityManager* entities = EntityManager::peekInstance())
		entities->remove(this);
	dropParts();
	// dropParts leaves _mainBody set, so it is cleared here before the base class takes the object
	// out.
	_mainBody = nullptr;
	DefaultWorldObject::removeFromWorld();
}

bool BossOther::init()
{
	const bool done = DefaultWorldObject::init();
	_mainBody = BaseWorldObject::getMainBody();
	_swordBody = getBodyInfo("SwordBody").first;
	_groundFixture = getFixtureByName("GroundFixture");
	// The ground fixture may still be null here; checkParts catches that when the view is created.
	if (_mainBody)
		_movement = std::make_unique<BodyMovementHelper>(_mainBody, _groundFixture);
	AttackFixtureCheck::check(*this, {"SwordBody"}, {"GroundFixture"});
	return done;
}

int BossOther::getType()
{
	return ObjectType::BossOther;
}

bool BossOther::checkParts()
{
	// Names only the first missing part. The sword body is not required: placeSword returns
	// without it.
	std::string missing;
	if (!_mainBody)
		missing = "main body";
	else if (!_skeleton)
		missing = "image BossOtherImage";
	else if (!_groundFixture)
		missing = "fixture GroundFixture";
	if (missing.empty())
		return true;
	Logger::getInstance()->log("BossOther " + getName() + " has no " + missing + "; it stays inert");
	return false;
}

bool BossOther::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("BossOtherImage");
	if (!checkParts())
	{
		dropParts();
		// True even though parts are missing: the boss stays in the level without behaviour.
		return true;
	}
	for (const auto& pair : BossOtherMixTable::pairs())
		_skeleton->setMix(pair.first, pair.second, BossOtherMixTable::kMix);
	_footsteps = std::make_unique<FootstepSoundHelper>(this);
	setSkin("Simple");
	_skeleton->setEventListener([this](int, const skeleton::Event* event) {
		if (event)
			onSpineEvent(event->getName());
	});
	for (const char* event : {"bomb_start_fly", "change_skin", "create_bomb", "damage_start", "damage_stop",
	                          "dash_start", "dash_stop", "leftFootstep", "rightFootstep", "wave_start", "wave_stop"})
		_skeleton->expectEvent(event);
	_skeleton->setCompleteListener([this](int track, int loopCount) { onAnimationComplete(track, loopCount); });
	_phase = 0;
	_movement->moveSpeed = 0.0f;
	_tuning = BossOtherTuning::forPhase(_phase);
	EntityManager::getInstance()->add(this);
	// The timers read their delays from _tuning, so it has to be set first. Later phases change
	// the sphere and dark wave delays through applyTuning; the dash keeps its constants in every
	// phase.
	_sphereTimer = std::make_unique<RandomDelayAct>(
		_tuning.sphereDelayMin, _tuning.sphereDelayMax, [this]() { trySphere(); },
		[this](float) { return _state != Sphere; });
	_dashTimer = std::make_unique<RandomDelayAct>(kBossOtherDashDelayMin, kBossOtherDashDelayMax,
	                                              [this]() { tryDash(); }, [this](float) { return _state != Dash; });
	_darkWaveTimer = std::make_unique<RandomDelayAct>(
		_tuning.darkWaveDelayMin, _tuning.darkWaveDelayMax, [this]() { tryDarkWave(); },
		[this](float) { return _state != DarkWave; });
	findPlayerInLevel();
	return true;
}

void BossOther::setSkin(const std::string& name)
{
	// Kept even without a skeleton, so that save can write it.
	_currentSkin = name;
	if (_skeleton)
	{
		_skeleton->setSkin(name);
		// In Spine a new skin may not show on slots that already hold an attachment until they
		// return to the setup pose.
		_skeleton->setSlotsToSetupPose();
	}
}

void BossOther::setPlayer(Player* player)
{
	_player = player;
}

void BossOther::findPlayerInLevel()
{
	// Called on every step, but it searches only until a player is known.
	if (_player || !_world)
		return;
	if (WorldContent* content = _world->getWorldContent())
		_player = dynamic_cast<Player*>(content->findObjectByName("Player", "BossOther"));
}

b2Body* BossOther::playerBody() const
{
	return _player ? _player->getMainBody() : nullptr;
}

bool BossOther::isPlayerDead() const
{
	return _player && _player->getStateType() == PlayerStateTypeId::Dead;
}

float BossOther::distanceToPlayer() const
{
	b2Body* player = playerBody();
	// A missing body reads as distance 0, which would pass for very near. tryDarkWave and
	// canStartSphere therefore test playerBody first.
	if (!player || !_mainBody)
		return 0.0f;
	return (player->GetPosition() - _mainBody->GetPosition()).Length();
}

float BossOther::getMoveSpeed() const
{
	return _movement ? _movement->moveSpeed : 0.0f;
}

// Entering the current state again does nothing: neither animation nor sound restarts. _state
// changes before the animation is set, so a listener called from there already sees the new state.
void BossOther::enter(int state, bool loop)
{
	if (_state == state)
		return;
	_state = state;
	const std::string animation = animationOf(state);
	if (_skeleton && !animation.empty())
		_skeleton->setAnimation(0, animation, loop);
	const char* sound = bossOtherSoundOf(state);
	if (sound && _mainBody)
		playSoundOnBody(_mainBody, sound, true);
}

void BossOther::setState(int state, bool loop)
{
	if (!_inert)
		enter(state, loop);
}

// --- saved state ---

ObjectState* BossOther::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = _state;
	state["_phase"] = _phase;
	state["_playerDeadTeleport"] = _playerDeadTeleport;
	state["_currentSkin"] = _currentSkin;
	state["_damageCount"] = _damageCount;
	return new ObjectState(state, &getStateKey());
}

bool BossOther::load(ObjectState* record)
{
	if (!record || !record->getState().isObject())
	{
		Logger::getInstance()->log("BossOther " + getName() + ": saved state is not an object; kept as is");
		return true;
	}
	const Json::Value state = record->getState();
	// Each field is taken only if its type fits. A phase of 5 is logged and ignored, and a damage
	// count of -2 becomes 0.
	if (state["_phase"].isInt())
	{
		const int phase = state["_phase"].asInt();
		if (phase >= 0 && phase <= 2)
			_phase = phase;
		else
			Logger::getInstance()->log("BossOther " + getName() + ": saved phase " + std::to_string(phase) +
			                           " is not 0, 1 or 2; kept " + std::to_string(_phase));
	}
	if (state["_damageCount"].isInt())
		_damageCount = std::max(0, state["_damageCount"].asInt());
	if (state["_playerDeadTeleport"].isBool())
		_playerDeadTeleport = state["_playerDeadTeleport"].asBool();
	if (state["_currentSkin"].isString() && state["_currentSkin"].asString() != _currentSkin)
		setSkin(state["_currentSkin"].asString());
	// The saved phase decides the distances and cooldowns, not whatever this boss had before.
	applyTuning(BossOtherTuning::forPhase(_phase));
	if (_inert)
		return true;
	// A loaded boss begins again from the walk, whatever state was saved.
	if (_state != WalkNormal)
		startWalk();
	return true;
}

// --- damage ---

DamageInfo* BossOther::getDamageInfo(DamageItem*)
{
	// Damage is 1 between damage_start and damage_stop and 0 outside, so a touch gets an info
	// object either way.
	return new BossOtherDamageInfo(_damageWindow ? 1.0f : 0.0f);
}

// Accepts only the player's attacks, and only in states that may be interrupted. The blow is not
// counted here: countHit runs when the TakeDamage animation completes, so further blows during the
// flinch add nothing.
void BossOther::takeDamage(DamageInfo* info)
{
	if (!info || _inert || info->getType() != DamageType::PlayerAttackDamageInfo)
		return;
	if (bossOtherIsOneOf(_state, {Death, TakeDamage, Transform, DarkWave, Sphere, TeleportIn, TeleportOut,
	                              TeleportInDeath, FinalDeath}))
		return;
	// The negated comparison also turns away NaN, which a plain test for zero or less would let
	// through.
	if (!(info->getDamage() > 0.0f))
		return;
	CreatureDamage::reportPlayerHit(this, info);
	if (_hitParticles && !_hitParticlesShown)
	{
		// Shown once per flinch; the flag falls again when the TakeDamage animation completes.
		_hitParticlesShown = true;
		b2Body* hit = info->damagedFixture ? info->damagedFixture->GetBody() : _mainBody;
		if (hit)
			_hitParticles->setPosition(hit->GetPosition(), hit->GetAngle());
		_hitParticles->emit(1.0f);
	}
	if (_state != TakeDamage)
	{
		// The strike broken off here may never reach its damage_stop event, so the window is
		// closed by hand.
		_damageWindow = false;
		enter(TakeDamage);
	}
}

// --- ground and footsteps ---

void BossOther::onBeginContact(const GroundContactInfo& info)
{
	if (_movement)
		_movement->onBeginContact(info);
}

void BossOther::onEndContact(const GroundContactInfo& info)
{
	if (_movement)
		_movement->onEndContact(info);
}

void BossOther::addGroundFixture(b2Fixture* fixture)
{
	if (fixture)
		_groundFixtures.insert(fixture);
}

void BossOther::removeGroundFixture(b2Fixture* fixture)
{
	_groundFixtures.erase(fixture);
}

void BossOther::syncGroundContacts()
{
	// Read after the step from the body's own contacts: nothing is touched inside a callback.
	if (!_mainBody || !_groundFixture)
		return;
	// The ground fixtures touched now, with their contact points. Comparing them with
	// _groundFixtures gives the ended contacts, which are reported before the current ones.
	std::map<b2Fixture*, std::vector<b2Vec2>> touching;
	for (b2ContactEdge* edge = _mainBody->GetContactList(); edge; edge = edge->next)
	{
		b2Contact* contact = edge->contact;
		if (!contact->IsTouching())
			continue;
		b2Fixture* other = nullptr;
		if (contact->GetFixtureA() == _groundFixture)
			other = contact->GetFixtureB();
		else if (contact->GetFixtureB() == _groundFixture)
			other = contact->GetFixtureA();
		if (!other || other->IsSensor())
			continue;
		const FixtureProperties* properties = ContactFixtures::propertiesOf(ContactFixtures::ownerOf(other), other);
		if (!properties || !properties->isGround)
			continue;
		b2WorldManifold manifold;
		contact->GetWorldManifold(&manifold);
		// One fixture can have several contacts, such as the edges of a chain shape; their points
		// are gathered under one entry.
		std::vector<b2Vec2>& points = touching[other];
		for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
			points.push_back(manifold.points[i]);
	}
	// A copy, because removeGroundFixture erases from the set while the loop runs.
	const std::set<b2Fixture*> before = _groundFixtures;
	for (b2Fixture* fixture : before)
		if (!touching.count(fixture))
		{
			GroundContactInfo info;
			info.fixture = _groundFixture;
			info.otherFixture = fixture;
			onEndContact(info);
			removeGroundFixture(fixture);
		}
	// Reported for every fixture still touched, not just new ones, so the movement gets fresh
	// points after each step.
	for (const auto& entry : touching)
	{
		GroundContactInfo info;
		info.fixture = _groundFixture;
		info.otherFixture = entry.first;
		info.points = entry.second;
		onBeginContact(info);
		addGroundFixture(entry.first);
	}
}

std::string BossOther::movementSurfaceType() const
{
	if (!_movement || _movement->contactPoints.empty())
		return std::string();
	b2Fixture* fixture = _movement->contactPoints.begin()->first;
	WorldObject* owner = ContactFixtures::ownerOf(fixture);
	return owner ? owner->getGroundSurfaceType(fixture) : std::string();
}

// Looks for the surface under the first known ground fixture, then in the movement's own contacts,
// and falls back to "NONE" so that the step is still played.
void BossOther::playFootstep()
{
	if (!_footsteps)
		return;
	std::string surface;
	// Only fixtures the movement still knows: a fixture destroyed since the step is forgotten there.
	if (!_groundFixtures.empty() && _movement && _movement->touchingFixtures.count(*_groundFixtures.begin()))
	{
		b2Fixture* fixture = *_groundFixtures.begin();
		if (WorldObject* owner = ContactFixtures::ownerOf(fixture))
			surface = owner->getGroundSurfaceType(fixture);
	}
	else
		surface = movementSurfaceType();
	if (surface.empty())
		surface = "NONE";
	_footsteps->play(FootstepSoundHelper::Footstep, surface);
}

// --- facing ---

void BossOther::updateFacing(b2Body* player)
{
	if (!player || !_mainBody)
		return;
	// The player's place in the boss's own frame, so that left and right hold anywhere on the
	// planet. With the boss at the origin turned by 180 degrees and the player at (3, 0), local.x
	// is -3 and he faces 1; exactly 0 counts as 2.
	const b2Vec2 local = _mainBody->GetLocalPoint(player->GetPosition());
	const int direction = local.x >= 0.0f ? 2 : 1;
	if (direction != _direction)
	{
		_direction = direction;
		applyFacing();
	}
	if (_movement)
		_movement->direction = _direction;
}

void BossOther::applyFacing()
{
	if (!_skeleton)
		return;
	// The absolute value keeps repeated calls from flipping him back: with direction 1, a scale of
	// -0.5 stays -0.5.
	const float scale = std::fabs(_skeleton->getScaleX());
	_skeleton->setScaleX(_direction == 1 ? -scale : scale);
}

// --- the skeleton's listeners ---

void BossOther::onSpineEvent(const std::string& name)
{
	if (_inert)
		return;
	// The same event drives the dash and the sword strikes, so the state picks the speed.
	// dash_stop sets it back to 0.
	if (name == "dash_start")
		_movement->moveSpeed = _state == Dash ? kDashSpeed : kLungeSpeed;
	else if (name == "damage_stop")
		_damageWindow = false;
	else if (name == "leftFootstep" || name == "rightFootstep")
		playFootstep();
	else if (name == "dash_stop")
		_movement->moveSpeed = 0.0f;
	else if (name == "damage_start")
		_damageWindow = true;
	else if (name == "change_skin")
		setSkin("Tentacles");
	else if (name == "wave_start")
		_waveActive = true;
	else if (name == "wave_stop")
	{
		// Clearing both flags readies the next wave; _waveHandled only holds within one.
		_waveActive = false;
		_waveHandled = false;
	}
	else if (name == "bomb_start_fly")
	{
		if (onBombStartFly)
			onBombStartFly();
	}
	else if (name == "create_bomb")
	{
		if (onCreateBomb)
			onCreateBomb();
	}
}

void BossOther::onAnimationComplete(int, int)
{
	if (_inert)
		return;
	switch (_state)
	{
	case Death:
		// The phase changes one second after the animation ends, and the boss stays in Death until
		// then.
		after(1.0f, [this]() { advancePhase(); });
		break;
	case Attack3:
	case Attack2:
	case Attack1:
	case TeleportOut:
	case Sphere:
		resumeMoving();
		break;
	case TakeDamage:
		_hitParticlesShown = false;
		// True means that countHit has already entered the state closing the phase, which must not
		// be replaced here.
		if (countHit())
			break;
		// In phase 0 a random draw decides between teleporting and walking on; in phases 1 and 2
		// he teleports after each blow that does not end the phase.
		if (_phase == 1 || _phase == 2 || BossRandom::between(0, 1) == 0)
			startTeleportIn();
		else
			resumeMoving();
		break;
	case Transform:
		advancePhase();
		break;
	case DarkWave:
	case Dash:
		_restAfterAttack = true;
		restOrResume();
		break;
	case TeleportIn:
		// Once the player is dead the boss does not reappear.
		if (_playerDeadTeleport)
			break;
		// The jump into phase 2 takes 3 seconds. Other teleports take 0.5, 0.3 or 0.1 seconds in
		// phases 0, 1 and 2.
		if (_longTeleportPending)
		{
			_longTeleportPending = false;
			teleportAndReappear(3.0f);
		}
		else
			teleportAndReappear(_phase == 1 ? 0.3f : _phase == 2 ? 0.1f : 0.5f);
		break;
	case Attack4:
		restOrResume();
		break;
	case Rest:
		if (_restAfterAttack)
		{
			_restAfterAttack = false;
			restOrResume();
		}
		resumeMoving();
		break;
	case TeleportInDeath:
		teleportAndReappear(3.0f);
		break;
	default:
		break;
	}
}

// --- the step ---

void BossOther::fixedUpdate(float step)
{
	if (_inert)
		return;
	findPlayerInLevel();
	// Comes before updateVelocity, so the movement works with the ground touched now.
	syncGroundContacts();
	b2Body* player = playerBody();
	const bool moving = _state == WalkNormal || _state == Run;
	if (player && moving)
		updateFacing(player);
	_movement->updateVelocity(step);
	// May enter TeleportIn. The timer checks below ask for WalkNormal or Run, so no cooldown is
	// begun in a step that teleports.
	teleportIfPlayerFar();
	if (_dashTimer->isReady() && _phase == 2 && _state == Run)
		runTimer(_dashTimer.get());
	alignBodyToGravity(_mainBody);
	if (_waveActive)
		updateDarkWave();
	// Every state not listed stands still. This comes after updateVelocity, so the zero takes
	// effect from the next step.
	if (!bossOtherIsOneOf(_state, {WalkNormal, WalkSlow, Run, Dash, Attack1, Attack3, Attack4, Attack2}))
		_movement->moveSpeed = 0.0f;
	_movement->moveRequested = true;
	placeSword();
	if (canStartSphere())
		runTimer(_sphereTimer.get());
	if (_darkWaveTimer->isReady() && (_state == WalkNormal || _state == Run))
		runTimer(_darkWaveTimer.get());
	// The cooldowns count down in the same step as everything else.
	for (RandomDelayAct* timer : {_sphereTimer.get(), _dashTimer.get(), _darkWaveTimer.get()})
		if (timer && !timer->isReady())
			timer->update(step);
}

void BossOther::runTimer(RandomDelayAct* timer)
{
	if (timer)
		timer->begin();
}

void BossOther::teleportIfPlayerFar()
{
	if (!playerBody() || (_state != WalkNormal && _state != Run))
		return;
	if (distanceToPlayer() >= _tuning.teleportDistance)
		startTeleportIn();
}

void BossOther::placeSword()
{
	if (!_swordBody || !_skeleton || !_world)
		return;
	engine::Node* space = _world->getLayer("MAIN_LAYER");
	if (!space)
		space = _world->getMainLayer();
	if (!space)
		return;
	// The skeleton is mirrored for direction 1, hence the opposite angle and flag. The bone that
	// carries the sword is named "shovel".
	if (_direction == 1)
		moveBodyToSpineBoneByName(_swordBody, _skeleton, "shovel", space, 90.0f, true);
	else
		moveBodyToSpineBoneByName(_swordBody, _skeleton, "shovel", space, -90.0f, false);
}

// Phase 0 has no spheres, and the player must be strictly farther away than sphereDistance.
bool BossOther::canStartSphere() const
{
	return _sphereTimer && _sphereTimer->isReady() && (_phase == 1 || _phase == 2) &&
	       (_state == WalkNormal || _state == Run) && playerBody() && distanceToPlayer() > _tuning.sphereDistance;
}

void BossOther::updateDarkWave()
{
	b2Body* player = playerBody();
	if (!player || !_skeleton || !_world || _waveHandled)
		return;
	engine::Node* space = _world->getLayer("MAIN_LAYER");
	if (!space)
		space = _world->getMainLayer();
	// The front of the wave is as far out as the "wave" bone is from the "root" bone. With the
	// player at 6, a reach of 4 does nothing yet; at 6 the wave has arrived.
	const float reach = spineBoneDistance(_skeleton, space, "wave", "root");
	const float distance = distanceToPlayer();
	if (reach < distance)
		return;
	// Checked before the light aura, so the aura does not help a player this far away.
	if (distance > kFarWaveDistance)
	{
		_waveHandled = true;
		if (_farWaveAct)
			runAct(_farWaveAct);
		damagePlayer();
		return;
	}
	// _player cannot be null here, since playerBody gave a body. An aura lit when the wave arrives
	// stops the whole wave, even if it goes out before wave_stop.
	if (_player->getStateType() == PlayerStateTypeId::LightAura)
	{
		_waveHandled = true;
		return;
	}
	damagePlayer();
}

void BossOther::damagePlayer()
{
	if (!_player)
		return;
	EntityManager::getInstance()->getQueueManager()->push(
		new DamageQueueMessage(this, _player, new BossOtherDamageInfo(1.0f)));
}

void BossOther::setFarWaveAct(BaseAct* act)
{
	ActsHandler* acts = getActsHandler();
	// The old act is deleted only while no handler owns it; passing the same act again leaves it
	// alone.
	if (_farWaveAct && _farWaveAct != act && !(acts && acts->owns(_farWaveAct)))
		delete _farWaveAct;
	_farWaveAct = act;
}

// --- attacks and timers ---

bool BossOther::canStartAttack() const
{
	if (_inert)
		return false;
	// The walking and running states are not listed, so a strike can start from them. Stand and
	// Rest are listed and refuse it.
	return !bossOtherIsOneOf(_state, {Death, Attack3, Attack2, Attack1, TakeDamage, Transform, Dead, DarkWave, Dash,
	                                  Sphere, TeleportIn, Stand, TakeKnife, TeleportOut, Attack4, Rest,
	                                  TeleportInDeath, FinalDeath});
}

// Does not ask canStartAttack itself; the caller has to. With the player dead, the boss teleports
// away once instead of striking, and _playerDeadTeleport keeps later calls from repeating it.
void BossOther::startAttack()
{
	if (_inert)
		return;
	_movement->moveSpeed = 0.0f;
	if (isPlayerDead())
	{
		if (!_playerDeadTeleport)
		{
			_playerDeadTeleport = true;
			startTeleportIn();
		}
		return;
	}
	static const int kStrikes[] = {Attack1, Attack2, Attack3, Attack4};
	enter(kStrikes[BossRandom::between(0, 3)]);
}

void BossOther::trySphere()
{
	if (!onSphere)
		return;
	// Five in phase 2, three in phase 1. The state is entered only if the callback returns true;
	// with no callback set, nothing happens.
	const int count = _phase == 2 ? 5 : _phase == 1 ? 3 : -1;
	if (onSphere(count))
		enter(Sphere);
}

void BossOther::tryDash()
{
	// He stands still until the animation's dash_start sets kDashSpeed.
	_movement->moveSpeed = 0.0f;
	enter(Dash);
}

void BossOther::tryDarkWave()
{
	if (playerBody() && distanceToPlayer() <= _tuning.darkWaveDistance)
		enter(DarkWave);
}

bool BossOther::countHit()
{
	_damageCount += 1;
	// The first blow of the first phase makes the dark wave timer ready, so the next suitable step
	// can begin it.
	if (_damageCount == 1 && _phase == 0)
		_darkWaveTimer->setReady(true);
	// Blows 1 and 2 return false and leave the choice to the caller; the third sets the count back
	// to 0 and ends the phase.
	if (_damageCount < 3)
		return false;
	_damageCount = 0;
	if (_phase == 0)
		enter(Death);
	else if (_phase == 1)
		enter(Transform);
	else if (_phase == 2)
	{
		// Only blows reach the count: the last one of the last phase kills.
		PlayReport::get().noteHurt(PlayReport::kPlayer, getBaseTypeName(), true);
		if (PlayReport::get().isRecording())
			PlayReport::get().noteDied(getName(), getBaseTypeName());
		startFinalDeath();
	}
	return true;
}

void BossOther::applyTuning(const BossOtherTuning& tuning)
{
	// The timers keep their own delays, so storing the new tuning is not enough; both have to be
	// told.
	_tuning = tuning;
	if (_sphereTimer)
		_sphereTimer->setDelays(_tuning.sphereDelayMin, _tuning.sphereDelayMax);
	if (_darkWaveTimer)
		_darkWaveTimer->setDelays(_tuning.darkWaveDelayMin, _tuning.darkWaveDelayMax);
}

// Reached from Death in phase 0 and from Transform in phase 1; in phase 2 it does nothing. The
// timer of the new phase's attack is made ready, so its first use need not wait out a cooldown.
void BossOther::advancePhase()
{
	if (_phase == 0)
	{
		_sphereTimer->setReady(true);
		_phase = 1;
		enter(TeleportInDeath);
		applyTuning(BossOtherTuning::forPhase(1));
	}
	else if (_phase == 1)
	{
		_dashTimer->setReady(true);
		_phase = 2;
		// Read when the coming TeleportIn completes, where it selects the 3 second wait.
		_longTeleportPending = true;
		startTeleportIn();
		applyTuning(BossOtherTuning::forPhase(2));
	}
}

void BossOther::restOrResume()
{
	// Closed here too, in case the attack ended without its damage_stop event.
	_damageWindow = false;
	if (isPlayerDead())
		resumeMoving();
	else
		enter(Rest);
}

void BossOther::resumeMoving()
{
	if (_phase == 0)
		startWalk();
	else if (_phase == 1)
	{
		if (BossRandom::between(0, 1) == 0)
			startWalk();
		else
			startRun();
	}
	else if (_phase == 2)
		startRun();
}

void BossOther::startWalk()
{
	// _inert has to be tested before _movement is used, because dropParts destroys it.
	if (_state == WalkNormal || _inert)
		return;
	_movement->moveSpeed = kWalkSpeed;
	enter(WalkNormal, true);
}

void BossOther::startRun()
{
	if (_state == Run || _inert)
		return;
	_movement->moveSpeed = kRunSpeed;
	enter(Run, true);
}

void BossOther::startTeleportIn()
{
	if (!_inert)
		enter(TeleportIn);
}

void BossOther::startFinalDeath()
{
	if (!_inert)
		enter(FinalDeath);
}

void BossOther::teleportAndReappear(float delay)
{
	// He is moved at once and only the reappearing waits, so the place is chosen from where the
	// player stood before the delay.
	teleportNearPlayer();
	if (delay > 0.0f)
		after(delay, [this]() { enter(TeleportOut); });
	else
		enter(TeleportOut);
}

bool BossOther::teleportNearPlayer()
{
	b2Body* player = playerBody();
	const PhysicsWorld* world = _mainBody && !_inert ? PhysicsWorld::of(_mainBody) : nullptr;
	if (!player || !world)
		return false;
	// This value serves as the centre of the planet: r is the player's distance from it, and the
	// boss is placed on the same circle.
	const b2Vec2 g = world->getGravity();
	const b2Vec2 c = player->GetWorldCenter();
	const float r = (c - g).Length();
	// The half turn is 3.14, as everywhere the bosses go round the planet.
	const float base = std::atan2(g.y - c.y, g.x - c.x) + 3.14f;
	// On a small orbit every place within 22 degrees is nearer than the clearance: after a fixed
	// number of draws the boss keeps his place instead of searching for ever.
	for (int attempt = 0; attempt < kTeleportTries; ++attempt)
	{
		// Gives an offset of up to 22 degrees to either side. With u = 0.75 it is 44 * 0.75 - 22 =
		// 11 degrees, about 0.19 radians; on an orbit of radius 20 that puts him about 3.8 from
		// the player.
		const float u = BossRandom::unit();
		const float a = base - (44.0f * u - 22.0f) * kBossOtherDegToRad;
		const b2Vec2 p = g + r * b2Vec2(std::cos(a), std::sin(a));
		if ((p - player->GetPosition()).Length() < kTeleportClearance)
			continue;
		// The old angle is kept, since fixedUpdate aligns the body to gravity on each step.
		_mainBody->SetTransform(p, _mainBody->GetAngle());
		return true;
	}
	Logger::getInstance()->log("BossOther " + getName() + ": no place beside the player on this orbit; stays");
	return false;
}

// Waits through the acts handler and then runs the action. Only _inert is tested when the wait
// ends, so the action runs whatever state the boss has reached by then.
void BossOther::after(float seconds, std::function<void()> action)
{
	// A boss taken out of the world meanwhile does nothing when the wait ends.
	runAct(new SequenceAct({new DelayAct(seconds), new SimpleAct([this, action]() {
		                        if (!_inert)
			                        action();
	                        })}));
}
