/*
 * Owns an object's sound descriptions, one per name, as raw pointers that the destructor deletes.
 */
#include "world/objects/SoundObject.h"

#include "world/objects/SoundCommandInfo.h"

SoundObject::~SoundObject()
{
	for (auto& entry : _soundCommands)
		delete entry.second;
}

void SoundObject::registerSoundCommand(const std::string& name, SoundCommandInfo* info)
{
	auto found = _soundCommands.find(name);
	if (found != _soundCommands.end())
	{
		// Registering the same pointer again must not delete it, or the map would keep a dangling
		// entry.
		if (found->second != info)
			delete found->second;
		found->second = info;
		return;
	}
	_soundCommands.emplace(name, info);
}

SoundCommandInfo* SoundObject::findSoundCommand(const std::string& name) const
{
	auto found = _soundCommands.find(name);
	return found != _soundCommands.end() ? found->second : nullptr;
}
