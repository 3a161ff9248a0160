#pragma once

#include <json/value.h>

class b2Body;

/// One named sound command of an object: the body it sounds from and its commands.
struct SoundCommandInfo
{
	b2Body* body = nullptr;
	Json::Value commands;
};
