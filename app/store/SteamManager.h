#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace steam
{
class Apps;
class StoreClient;
}

// The game's link to the store client: starts it at launch (and again every frame until it
// runs), runs its callbacks once per frame while the game has the focus, gives the store's game
// language, and shuts it down at exit.
class SteamManager final : public engine::Ref
{
public:
    /// Created on first use; its update then runs every frame.
    static SteamManager* getInstance();
    /// Null when not created.
    static SteamManager* peekInstance();
    /// Shuts the store down and frees the achievements and statistics managers.
    static void destroyInstance();

    /// Starts the store client and the achievement and statistics links.
    void init();
    void update(float dt);

    bool isInitialized() const { return _initialized; }
    bool isInBackground() const { return _inBackground; }
    void setInBackground(bool background) { _inBackground = background; }
    /// The store's code of the game language; 0 until the store has said.
    int getLanguageCode() const { return _languageCode; }
    /// The client in use (taken at creation).
    steam::StoreClient* getClient() const { return _client; }

    /// The store code of a language name; 0 for names not in the table.
    int languageCodeOf(const std::string& language) const;

private:
    SteamManager();
    ~SteamManager() override;

    std::map<std::string, int> _languageCodes;
    bool _initialized = false;
    bool _inBackground = false;
    steam::Apps* _apps = nullptr;
    int _languageCode = 0;
    steam::StoreClient* _client = nullptr;
};
