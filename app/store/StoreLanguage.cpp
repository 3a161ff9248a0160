#include "app/store/StoreLanguage.h"

#include "app/store/SteamManager.h"

int storeLanguageCode()
{
    // Never creates the manager: without a store the settings keep english.
    const SteamManager* manager = SteamManager::peekInstance();
    return manager ? manager->getLanguageCode() : 0;
}
