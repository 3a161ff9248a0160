/*
 * Keeps a candle's state, skeleton animation and attached light together. init() reads the
 * starting state, createView() applies it, and later changes go through setOn, setOff or
 * extinguish. extinguish() plays the smoke once, after which the complete listener calls setOff.
 * The light pointer may be null, and the candle then changes without it.
 */
#include "objects/receivers/Candle.h"

#include "app/services/Logger.h"
#include "player/InventoryItemType.h"
#include "player/InventoryObject.h"
#include "view/lights/LightSource.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/objects/IAction.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <map>

namespace
{
const std::map<std::string, std::string> kSmokeAnimations = {
	{"Candle1", "Candle1Smoke"}, {"Candle2", "Candle2Smoke"}, {"Candle3", "Candle3Smoke"}, {"Candle4", "Candle4Smoke"}};
// Keyed by the smoke name, not the base name, so the dark animation takes two lookups: "Candle2"
// gives "Candle2Smoke", which gives "Candle2Off".
const std::map<std::string, std::string> kOffAnimations = {{"Candle1Smoke", "Candle1Off"},
                                                           {"Candle2Smoke", "Candle2Off"},
                                                           {"Candle3Smoke", "Candle3Off"},
                                                           {"Candle4Smoke", "Candle4Off"}};

// A lookup never adds the name it misses: the tables stay as built.
std::string lookUp(const std::map<std::string, std::string>& table, const std::string& name)
{
	const auto found = table.find(name);
	return found == table.end() ? std::string() : found->second;
}
} // namespace

bool Candle::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_state = State::On;
	const Json::Value& properties = getCustomProperties();
	if (properties.isObject() && properties.isMember("State"))
	{
		const Json::Value& text = properties["State"];
		const std::string name = text.isString() ? text.asString() : std::string();
		// Without the property the candle burns; with any text other than "On" or "Off" it becomes
		// None, which createView turns into Off.
		_state = name == "On" ? State::On : name == "Off" ? State::Off : State::None;
	}
	return true;
}

bool Candle::createView()
{
	DefaultWorldObject::createView();
	// Candles carry their skeleton under either type name.
	_skeleton = findSkeletonAnimationOfType("Candle");
	if (!_skeleton)
		_skeleton = findSkeletonAnimationByTypeName("ImageCandle");
	// Leaving here keeps the state from init() as it is, None included, because neither setOn nor
	// setOff runs.
	if (!_skeleton)
	{
		Logger::getInstance()->log("Candle " + getName() + " has no skeleton Candle");
		return true;
	}
	// Must be read before setOn or setOff replaces the animation: this name is both the burning
	// loop and the key to the smoke and off names.
	_baseAnimation = _skeleton->getAnimationName();
	_skeleton->setCompleteListener([this](int, int) {
		if (_state == State::GoingOut)
			setOff();
	});
	if (_state == State::On)
		setOn();
	else
		setOff();
	return true;
}

int Candle::getType()
{
	return ObjectType::Candle;
}

void Candle::setOn()
{
	_state = State::On;
	if (_skeleton)
		_skeleton->setAnimation(0, _baseAnimation, true);
	if (_light)
		_light->start();
}

void Candle::setOff()
{
	_state = State::Off;
	if (_skeleton)
		_skeleton->setAnimation(0, lookUp(kOffAnimations, lookUp(kSmokeAnimations, _baseAnimation)), true);
	if (_light)
		_light->stop();
}

void Candle::extinguish()
{
	// The light is not touched here; setOff stops it once the smoke has played through.
	_state = State::GoingOut;
	if (_skeleton)
		_skeleton->setAnimation(0, lookUp(kSmokeAnimations, _baseAnimation), false);
}

bool Candle::onItemUse()
{
	InventoryObject* item = getCurrentItem();
	if (item && item->getItemType() == InventoryItemType::DYNAMITE_BRICK && onDynamiteBrickUsed)
		onDynamiteBrickUsed(this);
	// The answer is false even after the hook has run, so the brick is never reported as used.
	return false;
}

ObjectState* Candle::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = static_cast<int>(_state);
	state["_doDamage"] = _doDamage;
	return new ObjectState(state, &getStateKey());
}

bool Candle::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	if (value["_doDamage"].isBool())
		_doDamage = value["_doDamage"].asBool();
	// A missing number becomes 0, which matches no branch: the candle keeps its state, though the
	// damage flag above is still restored. A saved 3 plays the smoke again and ends in setOff.
	const int saved = value["State"].isInt() ? value["State"].asInt() : 0;
	if (saved == 1)
		setOn();
	else if (saved == 2)
		setOff();
	else if (saved == 3)
		extinguish();
	return true;
}

void Candle::setCandleLight(LightSource* light)
{
	// Just stores the pointer; the light is first started or stopped by the next setOn or setOff.
	// The conversion to IAction needs the full LightSource header.
	_light = light;
}
