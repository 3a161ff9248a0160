#pragma once

#include <json/value.h>

/// One rise-stay-sink-stay cycle of a spike, in seconds; a missing key is 0.
struct SpikeCommand
{
	float up = 0.0f;
	float down = 0.0f;
	float upDelay = 0.0f;
	float downDelay = 0.0f;

	static SpikeCommand fromJson(const Json::Value& item)
	{
		SpikeCommand command;
		if (!item.isObject())
			return command;
		auto read = [&item](const char* key) { return item[key].isNumeric() ? item[key].asFloat() : 0.0f; };
		command.up = read("Up");
		command.down = read("Down");
		command.upDelay = read("UpDelay");
		command.downDelay = read("DownDelay");
		return command;
	}
};
