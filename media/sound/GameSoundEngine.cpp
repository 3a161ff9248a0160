#include "media/sound/GameSoundEngine.h"

#include "app/state/GameSettings.h"
#include "media/sound/EmptySoundEngine.h"
#include "media/sound/FModSoundEngine.h"

namespace {

GameSoundEngine* s_instance = nullptr;

} // namespace

GameSoundEngine* GameSoundEngine::getInstance()
{
    if (s_instance == nullptr)
    {
        if (GameSettings::getInstance()->isSilentAudio())
            s_instance = new EmptySoundEngine();
        else
            s_instance = new FModSoundEngine();
        s_instance->init();
    }
    return s_instance;
}

GameSoundEngine::~GameSoundEngine()
{
    // The manager deletes the engine at shut-down; a later getInstance must not hand it out.
    if (s_instance == this)
        s_instance = nullptr;
}
