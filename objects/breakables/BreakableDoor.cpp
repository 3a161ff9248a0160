/*
 * Runs a door whose life starts at 2 and falls with the player's blows. Hits arrive through
 * takeDamage, which sorts them into dash, weak and strong, and calls breakDoor when a dash or a
 * strong blow finishes the door. fixedUpdate feeds the timer that spaces the hits out. init must
 * collect the bodies before createView binds vibrations to the main one.
 */
#include "objects/breakables/BreakableDoor.h"

#include "app/services/Logger.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Sprite.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "media/vibration/ControllerVibration.h"
#include "player/damage/PlayerAttackDamageInfo.h"
#include "player/damage/PlayerAttackType.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "world/display/RenderTextureBody.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/box2d.h>

namespace
{
// Kinds not listed here count as strong, so a new attack kind can break the door unless it is
// added.
bool isWeakAttack(int kind)
{
	return kind == PlayerAttackType::ShovelWeak1 || kind == PlayerAttackType::ShovelWeak2 ||
	       kind == PlayerAttackType::KnifeWeak1 || kind == PlayerAttackType::KnifeWeak2;
}
} // namespace

bool BreakableDoor::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = DefaultWorldObject::getMainBody();
	if (!_mainBody)
		Logger::getInstance()->log("BreakableDoor " + getName() + " has no MainBody");
	// Null bodies are left out, which lets loosenPieces use each entry unchecked.
	for (const BodyInfo& piece : getBodyInfos("BreakBody"))
		if (piece.first)
			_pieces.push_back(piece.first);
	return true;
}

bool BreakableDoor::createView()
{
	DefaultWorldObject::createView();
	_picture = findRenderTexture("BreakableDoor");
	_crashSound = createSound(SoundId::BREAKABLE_DOOR_CRASH, false);
	_hitSound = createSound(SoundId::BREAKABLE_DOOR_HIT, false);
	// Without a main body the three vibrations stay null and start() passes over them.
	if (_mainBody)
	{
		_lightHit = createVibrationOnBody(_mainBody, 0.5f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
		_heavyHit = createVibrationOnBody(_mainBody, 1.0f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
		_breakRumble = createVibrationOnBody(_mainBody, 1.5f, false, 100.0f, 1000.0f, 100.0f, 1000.0f);
	}
	EntityManager::getInstance()->add(this);
	_state = State::Whole;
	return true;
}

int BreakableDoor::getType()
{
	return ObjectType::BreakableDoor;
}

void BreakableDoor::start(BaseSound* sound)
{
	if (sound)
		sound->start();
}

void BreakableDoor::start(ControllerVibration* vibration)
{
	if (vibration)
		vibration->start();
}

void BreakableDoor::emit(float fraction)
{
	if (_particles)
		_particles->emit(fraction);
}

// Box2D does not allow a type change while the world is stepping, so this has to run between
// steps. Calling it again on pieces that are already dynamic changes nothing.
void BreakableDoor::loosenPieces()
{
	for (b2Body* piece : _pieces)
		piece->SetType(b2_dynamicBody);
}

void BreakableDoor::fixedUpdate(float step)
{
	_sinceHit += step;
}

// Has no check of its own against a second call; takeDamage only gets here while the door is
// whole. The state changes before onBroken runs, so the callback already sees isBroken() as true.
void BreakableDoor::breakDoor()
{
	if (_mainBody)
		_mainBody->SetEnabled(false);
	_state = State::Broken;
	if (_picture && _picture->getSprite())
	{
		engine::Sprite* picture = _picture->getSprite();
		picture->runAction(engine::FadeOut::create(0.3f));
		// The texture draws its sprite itself, so the sprite never enters the scene and its
		// actions would wait paused for ever.
		picture->resume();
	}
	start(_hitSound);
	start(_crashSound);
	emit(1.0f);
	loosenPieces();
	if (onBroken)
		onBroken();
}

void BreakableDoor::takeDamage(DamageInfo* info)
{
	// The timer starts at 0, so hits in the first 0.6 s of stepping are ignored too.
	if (!info || _state != State::Whole || _sinceHit <= kHitInterval)
		return;
	const float damage = info->getDamage();
	if (info->getType() == DamageType::DogDashDamageInfo)
	{
		if (damage > 0.0f)
		{
			_life = 0.0f;
			breakDoor();
		}
		return;
	}
	if (info->getType() != DamageType::PlayerAttackDamageInfo)
		return;
	// The cast relies on the type check just above.
	const int kind = static_cast<PlayerAttackDamageInfo*>(info)->attackType;
	if (isWeakAttack(kind))
	{
		// Weak blows only crack it, however often they land.
		start(_hitSound);
		emit(0.1f);
		_life -= damage;
		if (_life < 0.0f)
			_life = 0.0f;
		// From life 2, a weak blow of 0.5 leaves 1.5 and gives the light rumble; a second leaves
		// 1.0, which gives the heavy one and frees the pieces.
		if (_life > 1.0f)
		{
			start(_lightHit);
		}
		else
		{
			start(_heavyHit);
			loosenPieces();
		}
	}
	else
	{
		_life -= damage;
		// Breaking needs life below 0, not at 0: strong blows of 1 take it from 2 to 1, then to 0
		// with the door still standing, and the third breaks it.
		if (_life < 0.0f)
		{
			_life = 0.0f;
			start(_breakRumble);
			breakDoor();
		}
		else
		{
			start(_crashSound);
			emit(0.3f);
			start(_heavyHit);
		}
		if (_life <= 1.0f)
			loosenPieces();
	}
	_sinceHit = 0.0f;
}

ObjectState* BreakableDoor::save()
{
	Json::Value state(Json::objectValue);
	state["Life"] = _life;
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool BreakableDoor::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	const int saved = value["State"].isInt() ? value["State"].asInt() : 0;
	_state = saved == 1 ? State::Broken : State::Whole;
	// A fade left running would go on dimming the restored door, so it is stopped before the
	// opacity is set.
	if (_state == State::Whole && _picture && _picture->getSprite())
	{
		_picture->getSprite()->stopAllActions();
		_picture->getSprite()->setOpacity(255);
	}
	if (value["Life"].isNumeric())
		_life = value["Life"].asFloat();
	return true;
}
