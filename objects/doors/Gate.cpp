/*
 * Moves a gate between closed and open on two skeletons that show the same animation, and switches
 * its category bits when a run ends. Only the front skeleton carries the complete listener, so it
 * times both layers; without it a started run does not reach its rest by itself. The runs play
 * once, while the resting looks loop.
 */
#include "objects/doors/Gate.h"

#include "app/services/Logger.h"
#include "media/sound/SoundIds.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "world/display/SkeletonAnimationBody.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

namespace
{
constexpr float kMix = 0.2f;
}

bool Gate::createView()
{
	DefaultWorldObject::createView();
	_back = findSkeletonAnimation("ImageGateBack");
	_front = findSkeletonAnimation("ImageGateForward");
	if (!_back || !_front)
		Logger::getInstance()->log("Gate " + getName() + " lacks ImageGateBack or ImageGateForward");
	if (_front)
	{
		// Spine mixes have a direction, so Opening to Opened and Opened to Opening need an entry
		// each. Every pair listed here blends over 0.2 seconds.
		for (const auto& mix : {std::make_pair("Closed", "Opening"), std::make_pair("Closed", "Opened"),
		                        std::make_pair("Opening", "Opened"), std::make_pair("Opening", "Closed"),
		                        std::make_pair("Opening", "Closing"), std::make_pair("Opened", "Opening"),
		                        std::make_pair("Opened", "Closed")})
			_front->setMix(mix.first, mix.second, kMix);
		_front->setCompleteListener([this](int, int) { onSpineAnimationComplete(); });
	}
	if (_back)
		for (const auto& mix : {std::make_pair("Closed", "Opening"), std::make_pair("Closed", "Opened"),
		                        std::make_pair("Opening", "Opened"), std::make_pair("Opening", "Closed"),
		                        std::make_pair("Opened", "Opening"), std::make_pair("Opened", "Closed"),
		                        std::make_pair("Opened", "Closing")})
			_back->setMix(mix.first, mix.second, kMix);
	return true;
}

int Gate::getType()
{
	return ObjectType::Gate;
}

void Gate::setState(State state, const char* animation, bool loop)
{
	_state = state;
	if (_back)
		_back->setAnimation(0, animation, loop);
	if (_front)
		_front->setAnimation(0, animation, loop);
}

void Gate::open()
{
	playSound(SoundId::GATES_OPENING, true);
	setState(State::Opening, "Opening", false);
}

void Gate::close()
{
	playSound(SoundId::GATES_OPENING, true);
	setState(State::Closing, "Closing", false);
}

void Gate::setOpened()
{
	setState(State::Opened, "Opened", true);
	// A Box2D category of 0 matches no mask. It is set on reaching Opened and not in open, which
	// is what keeps the gate solid while it is still opening.
	setCategoryBits(0);
}

void Gate::setClosed()
{
	setState(State::Closed, "Closed", true);
	setCategoryBits(1);
}

void Gate::onSpineAnimationComplete()
{
	// The looping rests can report completion on each pass too, so only the two running states act
	// here.
	if (_state == State::Closing)
		setClosed();
	else if (_state == State::Opening)
		setOpened();
}

bool Gate::onItemUse()
{
	InventoryObject* item = getCurrentItem();
	// The null check has to come first, as the item is read next. The gate must be fully Closed,
	// so a second key used during the opening is refused with no sound or change.
	if (!item || item->getItemType() != InventoryItemType::KEY || _state != State::Closed)
		return false;
	playSound(SoundId::GATES_OPEN_KEY, true);
	open();
	return true;
}

ObjectState* Gate::save()
{
	Json::Value state(Json::objectValue);
	state["GateState"] = static_cast<int>(_state);
	return new ObjectState(state, &getStateKey());
}

bool Gate::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject() || !value["GateState"].isInt())
		return true;
	// These numbers are the enum's values, which jump from 1 to 4, and stored states depend on
	// them. A saved 4 plays the opening again with its sound, while a saved 5 is open and passable
	// at once.
	switch (value["GateState"].asInt())
	{
	case 0:
		setClosed();
		break;
	case 1:
		close();
		break;
	case 4:
		open();
		break;
	case 5:
		setOpened();
		break;
	default:
		break;
	}
	return true;
}
