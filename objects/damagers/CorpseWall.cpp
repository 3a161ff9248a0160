/*
 * Runs a state machine in which each state has one animation, and setState() changes both
 * together. Touches arrive through getDamageInfo(), which can itself move the wall from waiting to
 * attacking; startEatingPlayer() then records the victim and starts the meal. From there the
 * skeleton drives things: its events send commands to the caught player, and the end of a one-shot
 * animation moves the wall to its next state. Dynamite damage breaks into this from any state
 * except the two death states.
 */
#include "objects/damagers/CorpseWall.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "level/world/BaseLevelWorld.h"
#include "objects/damagers/CorpseWallDamageInfo.h"
#include "platform/skeleton/Event.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "level/world/LayerNames.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/damage/DamageType.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
// The rows must keep the order of the State enum, whose numbers also go into saves: state 5,
// EatingPlayer, picks the one-shot "EatingPlayer" row.
struct Look
{
	const char* animation;
	bool loop;
};

// By state number.
constexpr Look kLooks[] = {{"Attack", true},     {"Dead", true},          {"DeathPriest", false},
                           {"WaitActive", true}, {"WaitPassive", true},   {"EatingPlayer", false},
                           {"WaitAfterEating", true}};
} // namespace

bool CorpseWall::init()
{
	if (!DefaultWorldObject::init())
		return false;
	AttackFixtureCheck::check(*this);
	return true;
}

bool CorpseWall::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("CorpseWall");
	if (_skeleton)
	{
		_playerBone = _skeleton->findBone("player");
		const char* mixes[][2] = {{"DeathPriest", "Dead"},   {"WaitActive", "WaitPassive"},
		                          {"WaitPassive", "WaitActive"}, {"WaitActive", "Attack"},
		                          {"Attack", "EatingPlayer"}, {"EatingPlayer", "WaitAfterEating"}};
		for (const auto& mix : mixes)
			_skeleton->setMix(mix[0], mix[1], 0.2f);
		_skeleton->setEventListener([this](int, const skeleton::Event* event) {
			if (event)
				onSpineEvent(event->getName());
		});
		for (const char* event : {"StartEat", "Grab"})
			_skeleton->expectEvent(event);
		// Only the two one-shot states move on by themselves: DeathPriest to Dead, EatingPlayer to
		// WaitAfterEating. The state checks keep the end of any other animation from changing the
		// state.
		_skeleton->setCompleteListener([this](int, int) {
			if (_state == State::DeathPriest)
				setState(State::Dead);
			else if (_state == State::EatingPlayer)
				setState(State::WaitAfterEating);
		});
	}
	else
	{
		Logger::getInstance()->log("CorpseWall " + getName() + " has no skeleton CorpseWall");
	}
	setWaitPassive();
	EntityManager::getInstance()->add(this);
	return true;
}

int CorpseWall::getType()
{
	return ObjectType::CorpseWall;
}

void CorpseWall::setState(State state)
{
	_state = state;
	// The index is not checked here, so a number from outside must be range-checked before it is
	// cast to State, as load() does.
	const Look& look = kLooks[static_cast<int>(state)];
	if (_skeleton)
		_skeleton->setAnimation(0, look.animation, look.loop);
}

void CorpseWall::onSpineEvent(const std::string& name)
{
	// Nothing to tell before a player was caught.
	if (!_caughtPlayer)
		return;
	if (name == "StartEat")
		_caughtPlayer->sendCommand(PlayerCommandId::Crush, nullptr);
	else if (name != "Grab")
		_caughtPlayer->sendCommand(PlayerCommandId::CorpseWallHold, nullptr);
}

void CorpseWall::setDeathPriest()
{
	setState(State::DeathPriest);
}

void CorpseWall::setWaitPassive()
{
	setState(State::WaitPassive);
}

void CorpseWall::startEatingPlayer(Player* player)
{
	// Set before the animation starts, because onSpineEvent() drops every event while there is no
	// caught player.
	_caughtPlayer = player;
	setState(State::EatingPlayer);
	if (onEatingPlayer)
		onEatingPlayer();
}

b2Transform CorpseWall::getPlayerBoneTransform() const
{
	// The bone as the bodies see it: the main layer holds the world in physics space, while the
	// layers above it turn and scale with the camera.
	BaseLevelWorld* world = getWorld();
	const engine::Node* space = world ? world->getLayer(LayerNames::kMainLayer) : nullptr;
	if (!_skeleton || !space)
		return b2Transform(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
	return spineBoneTransform(_skeleton, space, false, "player", 90.0f);
}

void CorpseWall::fixedUpdate(float step)
{
	_elapsed += step;
}

DamageInfo* CorpseWall::getDamageInfo(DamageItem*)
{
	// Asking for damage has a side effect: in WaitPassive the first query returns null and
	// switches to Attack, so the next one gets a hit that names this wall. The remaining states
	// return null and stay as they are.
	if (_state == State::Attack)
		return new CorpseWallDamageInfo(this);
	// The touch that wakes the wall does no harm.
	if (_state == State::WaitPassive)
		setState(State::Attack);
	return nullptr;
}

void CorpseWall::takeDamage(DamageInfo* info)
{
	if (!info || info->getDamage() <= 0.0f || info->getType() != DamageType::Dynamite2DamageInfo)
		return;
	// A second blast must not restart the death animation or throw the bones again.
	if (_state == State::Dead || _state == State::DeathPriest)
		return;
	setDeathPriest();
	if (_bones)
		_bones->emit(1.0f);
}

ObjectState* CorpseWall::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool CorpseWall::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// States 0 to 3 are restored as saved, so a saved DeathPriest plays again and ends in Dead.
	// The eating states 5 and 6 fall back to WaitPassive, since the save holds no caught player.
	// Other numbers change nothing.
	if (saved >= 0 && saved <= 3)
		setState(static_cast<State>(saved));
	else if (saved >= 4 && saved <= 6)
		setWaitPassive();
	return true;
}
