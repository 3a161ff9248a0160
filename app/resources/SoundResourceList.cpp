/*
 * Holds the process-wide map from sound ids to their entries, made on first access and gone after
 * destroySoundResourceList() until somebody asks again.
 */
#include "media/sound/SoundResourceList.h"

#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundResourceInfo.h"

#include <memory>

namespace
{
std::unique_ptr<std::map<std::string, std::string>> s_list;
}

std::map<std::string, std::string>& soundResourceList()
{
    if (!s_list)
        s_list = std::make_unique<std::map<std::string, std::string>>();
    return *s_list;
}

bool hasSoundResourceList()
{
    return s_list != nullptr;
}

void destroySoundResourceList()
{
    s_list.reset();
}

// An unknown id gives false; a listed one gives true even when no engine exists. The list entry
// itself stays.
bool unloadSoundResource(const std::string& soundId)
{
    const std::map<std::string, std::string> sounds = soundResourceList();
    auto found = sounds.find(soundId);
    if (found == sounds.end())
        return false;
    SoundResourceInfo info(found->first, found->second);
    info.setMusic(false);
    if (GameSoundEngine* engine = GameSoundEngine::getInstance())
        engine->unload(&info);
    return true;
}
