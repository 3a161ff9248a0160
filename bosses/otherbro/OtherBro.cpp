/*
 * Hosts the boss's body, skeleton, particles and sounds, while his behaviour lives in the state
 * objects run by _states. createView gathers the parts, checks them, and only then builds the
 * movement controller, registers him for stepping and sets the first state; a failed check leaves
 * him inert, and setState then deletes each state it is given. The state creators build a state
 * and pass it to setState, whereas sendEvent lets the current state decide how to react.
 * fixedUpdate moves the sword, then steps the state. dropParts undoes the setup, and both
 * removeFromWorld and the destructor go through it.
 */
#include "bosses/otherbro/OtherBro.h"

#include "app/helpers/SpineBoneHelpers.h"
#include "app/services/Logger.h"
#include "bosses/otherbro/OtherBroMixTable.h"
#include "bosses/otherbro/scripted/OtherBroDeathEmptyStateController.h"
#include "bosses/otherbro/scripted/OtherBroFinalDeathStateController.h"
#include "bosses/otherbro/scripted/OtherBroStandingEmptyNormalStateController.h"
#include "bosses/otherbro/states/OtherBroAttackStateController.h"
#include "bosses/otherbro/states/OtherBroDarkWaveStateController.h"
#include "bosses/otherbro/states/OtherBroDashStateController.h"
#include "bosses/otherbro/states/OtherBroMovingStateController.h"
#include "bosses/otherbro/states/OtherBroRestStateController.h"
#include "bosses/otherbro/states/OtherBroSphereStateController.h"
#include "bosses/otherbro/states/OtherBroStandingStateController.h"
#include "bosses/otherbro/states/OtherBroTeleportInStateController.h"
#include "bosses/otherbro/states/OtherBroTeleportOutStateController.h"
#include "level/world/BaseLevelWorld.h"
#include "media/sound/BaseSound.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "player/sound/FootstepSoundHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/contacts/ContactFixtures.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

namespace
{
// In the order of the sound slots.
const char* const kSoundIds[8] = {
	"OTHER_BRO_DARK_WAVE",    "OTHER_BRO_DARK_WAVE_EXPLOSION", "OTHER_BRO_DASH",
	"OTHER_BRO_DASH_EXPLOSION", "BOSS_OTHER_TAKE_DAMAGE",      "OTHER_BRO_TAKE_DAMAGE_RECOVER",
	"OTHER_BRO_TAKE_DAMAGE_RECOVER_EXPLOSION", "OTHER_BRO_DEAD_IDLE",
};

// The bones the states and handlers measure from.
const char* const kRequiredBones[] = {"root", "wave", "sphere"};

// Indexed by the skin number that setSkin stores and save writes, so reordering the names would
// change what an existing save shows.
const char* const kSkins[] = {"Simple", "Tentacles"};
} // namespace

OtherBro::OtherBro() : _states([this](OtherBroStateController& state) { wire(state); }) {}

OtherBro::~OtherBro()
{
	// After removeFromWorld this is a second run, which does no harm: the skeleton and movement
	// pointers are null by then, and deleting null does nothing.
	dropParts();
}

void OtherBro::dropParts()
{
	// The skeleton outlives this call a little (the base class releases it): it must not call
	// into states about to be freed.
	if (_skeleton)
	{
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	// States go before the movement controller, because wire gave them its raw pointer.
	_states.clear();
	delete _movement;
	_movement = nullptr;
	_skeleton = nullptr;
	_mainBody = nullptr;
	_swordBody = nullptr;
	_recoverParticles = _recoverExplosionParticles = _deadAura = _finalAura = _darkWaveAura = nullptr;
	_groundFixtures.clear();
	// From here on setState deletes whatever it is handed, so no new state can start on the
	// pointers just nulled.
	_inert = true;
}

void OtherBro::removeFromWorld()
{
	if (EntityManager* entities = EntityManager::peekInstance())
		entities->remove(this);
	dropParts();
	DefaultWorldObject::removeFromWorld();
}

bool OtherBro::init()
{
	const bool done = DefaultWorldObject::init();
	// The base-class getter is named explicitly because the override in this class returns
	// _mainBody, the very field being filled here.
	_mainBody = BaseWorldObject::getMainBody();
	_swordBody = getBodyInfo("SwordBody").first;
	AttackFixtureCheck::check(*this, {"SwordBody"});
	return done;
}

int OtherBro::getType()
{
	return ObjectType::OtherBro;
}

bool OtherBro::checkParts()
{
	std::string missing;
	if (!_mainBody)
		missing = "main body";
	else if (!_skeleton)
		missing = "skeleton Other";
	else
		for (const char* bone : kRequiredBones)
			if (!_skeleton->findBone(bone))
			{
				missing = std::string("bone ") + bone;
				break;
			}
	// The sword is optional, but a boss with a sword body needs the bone that fixedUpdate pins it
	// to.
	if (missing.empty() && _swordBody && !_skeleton->findBone("shovel"))
		missing = "bone shovel";
	if (missing.empty())
		return true;
	Logger::getInstance()->log("OtherBro " + getName() + " has no " + missing + "; he stays inert");
	return false;
}

bool OtherBro::createView()
{
	DefaultWorldObject::createView();
	_life = _maximumLife;
	_skeleton = findSkeletonAnimation("Other");
	_recoverParticles = findParticles("RecoverParticles");
	_recoverExplosionParticles = findParticles("RecoverExplosionParticles");
	_deadAura = findParticles("DeadAura");
	_finalAura = findParticles("FinalAura");
	_darkWaveAura = findParticles("DarkWaveAura");
	// An inert boss still reports success: his view exists, but he isn't registered and gets no
	// movement controller, state or sounds.
	if (!checkParts())
	{
		_inert = true;
		return true;
	}
	// Must exist before the first setState, as wire passes this pointer on to the state.
	_movement = new BodyMovementController(_mainBody);
	_movement->updateJumpParameters();
	EntityManager::getInstance()->add(this);
	_active = true;
	setState(new OtherBroStandingEmptyNormalStateController());
	for (int i = 0; i < 8; ++i)
		_sounds[i] = createSoundOnBody(_mainBody, kSoundIds[i], false);
	// Every listed pair of animations gets the same cross-fade time, so a change between them
	// blends instead of snapping.
	for (const auto& pair : OtherBroMixTable::pairs())
		_skeleton->setMix(pair.first, pair.second, OtherBroMixTable::kMix);
	_footsteps = std::make_unique<FootstepSoundHelper>(this);
	setSkin(0);
	return true;
}

void OtherBro::wire(OtherBroStateController& state)
{
	state.wire(this, _skeleton, _mainBody, _movement);
}

ObjectState* OtherBro::save()
{
	Json::Value state(Json::objectValue);
	state["Skin"] = _skin;
	state["State"] = getStateId();
	state["Life"] = static_cast<double>(_life);
	return new ObjectState(state, &getStateKey());
}

bool OtherBro::load(ObjectState* record)
{
	if (!record || !record->getState().isObject())
	{
		Logger::getInstance()->log("OtherBro " + getName() + ": saved state is not an object; kept as is");
		return true;
	}
	const Json::Value state = record->getState();
	// Each field is taken only if it has the right type, so a missing or malformed one leaves the
	// current value.
	if (state["Skin"].isInt())
		_skin = state["Skin"].asInt();
	if (state["Life"].isNumeric())
		_life = state["Life"].asFloat();
	// Only Standing is rebuilt from a save; for any other id he keeps the state he already has.
	// The check on _inert avoids building a state that setState would delete at once.
	if (state["State"].isInt() && state["State"].asInt() == OtherBroStateId::Standing && !_inert)
		setState(new OtherBroStandingStateController());
	setSkin(_skin);
	return true;
}

void OtherBro::fixedUpdate(float step)
{
	// Placed before the state steps, so the sword follows the pose the skeleton has before this
	// step's state logic runs. A boss without a sword body skips this.
	if (_swordBody && _skeleton && _world)
	{
		const int facing = getFacing();
		engine::Node* space = _world->getLayer("MAIN_LAYER");
		if (!space)
			space = _world->getMainLayer();
		// Facing 1 turns the sword by 90 degrees and facing 2 by -90; any other value leaves the
		// sword where it was.
		if (space && (facing == 1 || facing == 2))
			moveBodyToSpineBoneByName(_swordBody, _skeleton, "shovel", space, facing == 1 ? 90.0f : -90.0f,
			                          facing == 1);
	}
	_states.update(step);
	_timeSinceHit += step;
}

DamageInfo* OtherBro::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void OtherBro::takeDamage(DamageInfo* info)
{
	_states.sendEvent(OtherBroEvent::Damage, info);
}

bool OtherBro::onItemUse()
{
	InventoryObject* item = getCurrentItem();
	if (!item || item->getItemType() != InventoryItemType::DARK_CORE)
		return false;
	// The item counts as used even if nobody filled the slot, since fire skips an empty one and
	// true is returned anyway.
	fire(onDarkCoreUsed);
	return true;
}

void OtherBro::onGroundContactBegin(b2Fixture* ground)
{
	if (ground)
		_groundFixtures.insert(ground);
}

void OtherBro::onGroundContactEnd(b2Fixture* ground)
{
	_groundFixtures.erase(ground);
}

void OtherBro::setState(OtherBroStateController* state)
{
	// Without his parts (never had them, or removed from the world) he takes no state.
	if (_inert && state)
	{
		// The caller gave up ownership, so the refused state must be freed here or it would leak.
		delete state;
		return;
	}
	_states.setState(state);
}

int OtherBro::getStateId() const
{
	return _states.getStateId(OtherBroStateId::None);
}

void OtherBro::sendEvent(int event, void* argument)
{
	_states.sendEvent(event, argument);
}

void OtherBro::setMovingState(int direction, int speedMode)
{
	setState(new OtherBroMovingStateController(direction, speedMode));
}

void OtherBro::setAttackState(int kind)
{
	setState(new OtherBroAttackStateController(kind));
}

void OtherBro::setDarkWaveState()
{
	setState(new OtherBroDarkWaveStateController());
}

void OtherBro::setDashState()
{
	setState(new OtherBroDashStateController());
}

void OtherBro::setRestState()
{
	setState(new OtherBroRestStateController());
}

void OtherBro::setSphereState()
{
	setState(new OtherBroSphereStateController());
}

void OtherBro::setTeleportInState()
{
	setState(new OtherBroTeleportInStateController());
}

void OtherBro::setTeleportOutState()
{
	setState(new OtherBroTeleportOutStateController());
}

void OtherBro::setFinalDeathState()
{
	setState(new OtherBroFinalDeathStateController());
}

void OtherBro::setDeathEmptyState()
{
	setState(new OtherBroDeathEmptyStateController());
}

void OtherBro::setSkin(int skin)
{
	_skin = skin;
	if (_skeleton && (skin == 0 || skin == 1))
	{
		_skeleton->setSkin(kSkins[skin]);
		// Puts the slots back to their setup attachments, so those of the new skin show instead of
		// leftovers from the old one.
		_skeleton->setSlotsToSetupPose();
	}
}

void OtherBro::setActive(bool active)
{
	if (_inert)
		return;
	_active = active;
	if (active)
		EntityManager::getInstance()->add(this);
	else if (EntityManager* entities = EntityManager::peekInstance())
		entities->remove(this);
	if (_skeleton)
		_skeleton->setVisible(active);
	// A disabled body takes no part in collisions, so while hidden he can neither touch nor be
	// touched.
	for (const BodyInfo& info : getBodies())
		if (info.first)
			info.first->SetEnabled(active);
}

float OtherBro::getDarkWaveDistance() const
{
	if (!_skeleton || !_world)
		return 0.0f;
	// Measured between bones, so the reach follows the animation as the wave bone moves away from
	// the root.
	return spineBoneDistance(_skeleton, _world->getLayer("MAIN_LAYER"), "root", "wave");
}

float OtherBro::getRootDistanceTo(b2Body* body) const
{
	if (!_skeleton || !_world || !body)
		return 0.0f;
	const engine::Vec2 root = spineBonePositionByName(_skeleton, "root", _world->getLayer("MAIN_LAYER"));
	return (body->GetPosition() - b2Vec2(root.x, root.y)).Length();
}

b2Vec2 OtherBro::getSpherePosition() const
{
	if (!_skeleton || !_world)
		return _mainBody ? _mainBody->GetPosition() : b2Vec2_zero;
	const engine::Vec2 sphere = spineBonePositionByName(_skeleton, "sphere", _world->getLayer("MAIN_LAYER"));
	return b2Vec2(sphere.x, sphere.y);
}

std::string OtherBro::getGroundSurface() const
{
	if (!_groundFixtures.empty())
	{
		// The set is ordered by address, so with several fixtures underfoot the one picked is
		// arbitrary. Touching fixtures take precedence over the one the movement controller knows.
		b2Fixture* fixture = *_groundFixtures.begin();
		if (WorldObject* owner = ContactFixtures::ownerOf(fixture))
			return owner->getGroundSurfaceType(fixture);
	}
	if (_movement && _movement->groundFixture)
		if (WorldObject* owner = ContactFixtures::ownerOf(_movement->groundFixture))
		{
			const std::string surface = owner->getGroundSurfaceType(_movement->groundFixture);
			if (!surface.empty())
				return surface;
		}
	return "NONE";
}

void OtherBro::playLandingSound()
{
	if (_footsteps)
		_footsteps->play(FootstepSoundHelper::Footstep, getGroundSurface());
}

void OtherBro::emitHitBlood()
{
	if (!_blood || !_mainBody)
		return;
	_blood->setPosition(_mainBody->GetPosition(), _mainBody->GetAngle());
	_blood->emit(1.0f);
}

void OtherBro::restartParticles(ParticlesBody* particles)
{
	if (particles)
		particles->resetSystem();
}

void OtherBro::stopParticles(ParticlesBody* particles)
{
	if (particles)
		particles->stopSystem();
}

void OtherBro::startSound(BaseSound* sound)
{
	if (sound)
		sound->start();
}

void OtherBro::stopSound(BaseSound* sound)
{
	if (sound)
		sound->stop();
}

BaseSound* OtherBro::getBossSound(const std::string& id) const
{
	// The index is shared with kSoundIds, which createView used to fill the slots. An unknown id
	// gives null, which startSound and stopSound accept.
	for (int i = 0; i < 8; ++i)
		if (id == kSoundIds[i])
			return _sounds[i];
	return nullptr;
}

int OtherBro::getFacing() const
{
	return _movement ? _movement->facing : 1;
}
