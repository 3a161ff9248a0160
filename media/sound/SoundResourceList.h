#pragma once

#include <map>
#include <string>

/// The process-wide sound list: sound id to event path, ordered by id. Created empty on first
/// use; the start-up loading fills it, the developer views read it. Written on one thread at a
/// time only (start-up), so readers on workers take copies without a lock.
std::map<std::string, std::string>& soundResourceList();
/// Whether the list exists (without creating it).
bool hasSoundResourceList();
/// Frees the list (shut-down).
void destroySoundResourceList();

/// Asks the sound engine to release a listed sound; false when the id is not listed.
bool unloadSoundResource(const std::string& soundId);
