#pragma once

#include <map>
#include <string>

class SoundCommand;
struct SoundCommandInfo;

/// Mixin for objects with named sound commands from the scene's "SoundInfo".
class SoundObject
{
public:
	virtual ~SoundObject();
	/// A command for the named sound, or null when none can be made; the caller keeps it.
	virtual SoundCommand* playSoundCommand(const std::string& name) = 0;

	/// Takes ownership; replaces an earlier record of the same name.
	void registerSoundCommand(const std::string& name, SoundCommandInfo* info);
	SoundCommandInfo* findSoundCommand(const std::string& name) const;

protected:
	std::map<std::string, SoundCommandInfo*> _soundCommands;
};
