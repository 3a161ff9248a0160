#include "app/resources/ResourceSoundManager.h"

#include "media/sound/SoundResourceList.h"
#include "media/sound/GameSoundEngine.h"
#include "media/sound/SoundResourceInfo.h"

#include <iterator>
#include <map>
#include <string>

int ResourceSoundManager::stepCount()
{
    return static_cast<int>(soundResourceList().size());
}

bool ResourceSoundManager::preloadSounds(int stride, int firstIndex)
{
    const int count = stepCount();
    if (count < 1 || _engine == nullptr)
        return true;
    // A stride below one would never advance.
    if (stride < 1)
        stride = 1;
    // One copy of the list for the whole walk: nobody writes it while the preload threads run.
    const std::map<std::string, std::string> sounds = soundResourceList();
    int index = firstIndex;
    for (int i = 0; i < count && index < static_cast<int>(sounds.size()); ++i, index += stride)
    {
        if (index < 0)
            continue;
        auto entry = std::next(sounds.begin(), index);
        SoundResourceInfo info(entry->first, entry->second);
        info.setMusic(entry->second.find("music") != std::string::npos);
        _engine->preload(&info);
    }
    return true;
}
