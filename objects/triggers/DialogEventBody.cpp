/*
 * Decides when a zone's dialog plays and remembers that it did. init() turns the scene's texts
 * into mode numbers, the contact methods keep _playerContacted in step with the player, and
 * playHook does the actual showing. The control and end-contact modes are only stored here for
 * others to read.
 */
#include "objects/triggers/DialogEventBody.h"

#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <map>

namespace
{
// The match is exact, including case: "Free" gives 2 among the control modes, while "free" is not
// found and gives 0, the same as "Block".
int lookUp(const std::map<std::string, int>& table, const std::string& text)
{
	auto found = table.find(text);
	return found != table.end() ? found->second : 0;
}

// Built at start-up, before any level loads on a worker.
const std::map<std::string, int> kDialogTypes = {{"Once", 0}, {"Repeat", 1}};
const std::map<std::string, int> kControlModes = {{"Block", 0}, {"Default", 1}, {"Free", 2}};
const std::map<std::string, int> kEndContactModes = {{"WaitForEnd", 0}, {"End", 1}};
} // namespace

int DialogEventBody::dialogTypeOf(const std::string& text)
{
	return lookUp(kDialogTypes, text);
}

int DialogEventBody::controlModeOf(const std::string& text)
{
	return lookUp(kControlModes, text);
}

int DialogEventBody::endContactModeOf(const std::string& text)
{
	return lookUp(kEndContactModes, text);
}

bool DialogEventBody::init()
{
	if (!DefaultWorldObject::init())
		return false;
	// Fetched before the properties are checked, so isEventFixture() works for a zone without
	// custom properties too.
	_eventFixtures = getFixtureInfos("EventFixture");
	const Json::Value& properties = getCustomProperties();
	if (!properties.isObject())
		return true;
	if (properties["Active"].isBool())
		_active = properties["Active"].asBool();
	if (properties["DialogID"].isString())
		_dialogId = properties["DialogID"].asString();
	if (properties["ControllerType"].isString())
		_controlMode = controlModeOf(properties["ControllerType"].asString());
	if (properties["DialogType"].isString())
		_dialogType = dialogTypeOf(properties["DialogType"].asString());
	if (properties["OnEndContact"].isString())
		_endContactMode = endContactModeOf(properties["OnEndContact"].asString());
	return true;
}

int DialogEventBody::getType()
{
	return ObjectType::DialogEventBody;
}

bool DialogEventBody::isEventFixture(const b2Fixture* fixture) const
{
	for (const FixtureInfo& info : _eventFixtures)
		if (info.first == fixture)
			return true;
	return false;
}

void DialogEventBody::onPlayerContactBegin()
{
	// Further begins are ignored until a contact end arrives, so a player touching with several
	// fixtures starts the dialog once.
	if (_playerContacted)
		return;
	// A refusal leaves _playerContacted false, so a later contact begin can try again without an
	// end in between.
	if (conditionHook && !conditionHook())
		return;
	_playerContacted = true;
	if (_dialogType == Repeat)
	{
		if (playHook)
			playHook(this);
		return;
	}
	// A Once dialog counts as played only if playHook answers true; if it could not be shown, the
	// next entry tries again.
	if (!_dialogPlayed && playHook && playHook(this))
		_dialogPlayed = true;
}

void DialogEventBody::onPlayerContactEnd()
{
	if (!_playerContacted)
		return;
	_playerContacted = false;
	if (contactEndHook)
		contactEndHook(this);
}

ObjectState* DialogEventBody::save()
{
	Json::Value state(Json::objectValue);
	state["IsActiv"] = _active;
	state["IsPlayerContacted"] = _playerContacted;
	state["DialogPlayed"] = _dialogPlayed;
	return new ObjectState(state, &getStateKey());
}

bool DialogEventBody::load(ObjectState* state)
{
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
		return true;
	// A key that is absent or not a bool leaves its flag at the current value, so an incomplete
	// state still loads.
	auto read = [&value](const char* key, bool& flag) {
		if (value[key].isBool())
			flag = value[key].asBool();
	};
	read("IsActiv", _active);
	// Restored as true, this makes the next contact begin return early, so loading while inside
	// the zone does not play the dialog again.
	read("IsPlayerContacted", _playerContacted);
	read("DialogPlayed", _dialogPlayed);
	return true;
}
