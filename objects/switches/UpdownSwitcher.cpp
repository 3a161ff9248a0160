/*
 * Runs a two-position lever that can also be broken, repaired into a waiting state, or broken for
 * good. A level property picks the starting state; after that Action presses, used items and a
 * loaded save move it along. setState writes the state and starts the matching looped animation,
 * while the switch and break methods wrap it with sounds and the level's hooks. Those wrappers
 * return early when the lever is already in the target state, so a repeated call fires no hook.
 */
#include "objects/switches/UpdownSwitcher.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/box2d.h>

namespace
{
// By state number.
constexpr const char* kAnimations[] = {"Down", "Broken", "Wait", "BrokenForever", "Up"};
} // namespace

bool UpdownSwitcher::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// Without a State property the lever starts Broken. With one, "UP" and "BROKEN" must match
	// exactly; other text, or a value that is not a string, gives Down.
	_initialState = State::Broken;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
	{
		const Json::Value& name = properties["State"];
		const std::string text = name.isString() ? name.asString() : std::string();
		_initialState = text == "UP" ? State::Up : text == "BROKEN" ? State::Broken : State::Down;
	}
	_mainBody = getBodyInfo("MainBody").first;
	if (!_mainBody)
		Logger::getInstance()->log("UpdownSwitcher " + getName() + " has no MainBody");
	return true;
}

bool UpdownSwitcher::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	if (_skeleton)
	{
		// Sets a blend of 0.2 for each ordered pair of different animations except Broken to
		// BrokenForever: 5 x 4 pairs less that one leaves 19. Comparing pointers is enough, since
		// both loops walk the same array.
		for (const char* from : kAnimations)
			for (const char* to : kAnimations)
				if (from != to && !(from == kAnimations[1] && to == kAnimations[3]))
					_skeleton->setMix(from, to, 0.2f);
	}
	else
	{
		Logger::getInstance()->log("UpdownSwitcher " + getName() + " has no skeleton Animation");
	}
	_switchSound = createSound(SoundId::UPDOWN_SWITCHER, false);
	_handleSound = createSound(SoundId::LIFT_HANDLE_REMOVE, false);
	_sparksSound = createSound(SoundId::ELECTRIC_SPARCLES, false);
	if (_initialState == State::Up)
		switchUp();
	else if (_initialState == State::Down)
		switchDown();
	else
		setState(State::Broken);
	return true;
}

int UpdownSwitcher::getType()
{
	return ObjectType::UpdownSwitcher;
}

// The state number is the index into kAnimations, so the enum and that array must keep the same
// order: Up is 4 and plays the fifth name.
void UpdownSwitcher::setState(State state)
{
	_state = state;
	if (_skeleton)
		_skeleton->setAnimation(0, kAnimations[static_cast<int>(state)], true);
}

void UpdownSwitcher::switchDown()
{
	if (_state == State::Down)
		return;
	setState(State::Down);
	if (_switchSound)
		_switchSound->start();
	if (onSwitchedDown)
		onSwitchedDown();
}

void UpdownSwitcher::switchUp()
{
	if (_state == State::Up)
		return;
	setState(State::Up);
	if (_switchSound)
		_switchSound->start();
	if (onSwitchedUp)
		onSwitchedUp();
}

void UpdownSwitcher::breakForever()
{
	if (_state == State::BrokenForever)
		return;
	_state = State::BrokenForever;
	if (_handleSound)
		_handleSound->start();
	if (_sparksSound)
		_sparksSound->start();
	if (_particles && _mainBody)
	{
		// The point is one unit along the body's own y axis, so the burst follows a lever mounted
		// at an angle.
		_particles->setPosition(_mainBody->GetWorldPoint(b2Vec2(0.0f, 1.0f)), _mainBody->GetAngle());
		_particles->emit(1.0f);
	}
	setState(State::BrokenForever);
	if (onBrokenForever)
		onBrokenForever();
}

bool UpdownSwitcher::onPlayerAction()
{
	const State before = _state;
	switch (_state)
	{
	case State::Down:
		switchUp();
		break;
	case State::Up:
		switchDown();
		break;
	case State::Wait:
		// After a repair the first press goes to the side held in _stateAfterRepair; later presses
		// simply alternate.
		if (_stateAfterRepair == State::Up)
			switchUp();
		else
			switchDown();
		break;
	default:
		break;
	}
	return _state != before;
}

bool UpdownSwitcher::onItemUse()
{
	const InventoryObject* item = getCurrentItem();
	const int type = item ? item->getItemType() : InventoryItemType::None;
	// The part is accepted just in Broken and the wrench in Down, Wait and Up, so BrokenForever
	// takes neither and has no way back through items.
	if (type == InventoryItemType::UPDOWN_SWITCHER_COMPONENT && _state == State::Broken)
	{
		setState(State::Wait);
		return true;
	}
	if (type == InventoryItemType::WRENCH && _state != State::Broken && _state != State::BrokenForever)
	{
		breakForever();
		return true;
	}
	return false;
}

ObjectState* UpdownSwitcher::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool UpdownSwitcher::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["State"].isInt())
		return true;
	const int saved = value["State"].asInt();
	// Up and Down go through the switch methods, so a saved 4 on a lever that started Broken plays
	// the sound and calls onSwitchedUp again.
	if (saved == static_cast<int>(State::Up))
		switchUp();
	else if (saved == static_cast<int>(State::Down))
		switchDown();
	else if (saved >= 1 && saved <= 3 && saved != static_cast<int>(_state))
		// Broken, repaired and broken for good come back as they look, without sounds or hooks.
		setState(static_cast<State>(saved));
	return true;
}
