/*
 * Feeds the numbers among the object's custom properties to the music as named parameters. They
 * are gathered in init, because the base createView calls prepareMusic and then takeFirstState,
 * which starts the tune here.
 */
#include "objects/setpieces/Lvl20MusicMachine.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "app/state/ObjectState.h"

namespace
{
constexpr int kLvl20MusicMachineType = 235;
}

bool Lvl20MusicMachine::init()
{
	if (!MusicMachine::init())
		return false;
	const Json::Value& properties = getCustomProperties();
	if (!properties.isObject())
		return true;
	for (const std::string& name : properties.getMemberNames())
	{
		// A property present but null counts as 0, while text or a nested value is logged and left
		// out, so one bad entry does not stop the others.
		const Json::Value& value = properties[name];
		if (value.isNull())
			soundParameters[name] = 0.0f;
		else if (value.isNumeric())
			soundParameters[name] = value.asFloat();
		else
			Logger::getInstance()->log("Lvl20MusicMachine " + getName() + ": music parameter " + name +
			                           " is not a number, skipped");
	}
	return true;
}

int Lvl20MusicMachine::getType()
{
	return kLvl20MusicMachineType;
}

ObjectState* Lvl20MusicMachine::save()
{
	return new ObjectState(Json::Value(), &getStateKey());
}

void Lvl20MusicMachine::prepareMusic()
{
	if (!_music)
		return;
	for (const auto& parameter : soundParameters)
		_music->setParameterValue(parameter.first, parameter.second);
}
