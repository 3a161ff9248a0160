/*
 * Reads a spike cycle, a start state and the target spike ids from the level properties and keeps
 * them for others to query. It moves no spike itself, and its node is created empty.
 */
#include "objects/spikes/SpikeCommandsBody.h"

#include "engine/nodes/Node.h"
#include "world/objects/ObjectType.h"

SpikeCommandsBody::~SpikeCommandsBody()
{
	if (_mainNode)
		_mainNode->release();
}

bool SpikeCommandsBody::init()
{
	if (!BaseWorldObject::init())
		return false;
	const Json::Value& properties = getCustomProperties();
	if (!properties.isObject())
		return true;
	if (properties["Commands"].isArray())
		for (const Json::Value& item : properties["Commands"])
			_commands.push_back(SpikeCommand::fromJson(item));
	// "On", "Off" and "Command" become 0, 1 and 2; without a string the member keeps its default
	// of 1.
	const Json::Value& initState = properties["InitState"];
	if (initState.isString())
	{
		const std::string text = initState.asString();
		_initState = text == "On" ? 0 : text == "Off" ? 1 : text == "Command" ? 2 : 0;
	}
	if (properties["SpikesIds"].isArray())
		for (const Json::Value& id : properties["SpikesIds"])
			if (id.isInt())
				_spikeIds.push_back(id.asInt());
	const Json::Value& range = properties["SpikesRange"];
	// Both ends are taken together or not at all; otherwise they stay at -1.
	if (range.isArray() && range.size() >= 2 && range[0].isInt() && range[1].isInt())
	{
		_rangeFirst = range[0].asInt();
		_rangeLast = range[1].asInt();
	}
	return true;
}

bool SpikeCommandsBody::createView()
{
	_mainNode = engine::Node::create();
	// This reference is the object's own and is given back in the destructor.
	if (_mainNode)
		_mainNode->retain();
	return true;
}

int SpikeCommandsBody::getType()
{
	return ObjectType::SpikeCommandsBody;
}
