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
	/// A command for the named sound, unstarted; one that does nothing when the object has no
	/// description of that name. The object keeps it and deletes it with itself.
	virtual SoundCommand* playSoundCommand(const std::string& name) = 0;

	/// Takes ownership; replaces an earlier record of the same name.
	void registerSoundCommand(const std::string& name, SoundCommandInfo* info);
	SoundCommandInfo* findSoundCommand(const std::string& name) const;

protected:
	std::map<std::string, SoundCommandInfo*> _soundCommands;
};
