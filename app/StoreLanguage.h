#pragma once

#include <string>

// The game language the store client reports, until the store stand-in provides it.
std::string storeGameLanguage();
/// The store's language code: "english" 0, "chinese" 1, "french" 2, "german" 4, "spanish" 5, "russian" 7; unknown names give 0.
int storeLanguageCode();
