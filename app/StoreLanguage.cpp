/*
 * Reports one fixed language name and looks its number up in a table, so storeLanguageCode() gives
 * 0.
 */
#include "app/StoreLanguage.h"

#include <map>

std::string storeGameLanguage()
{
    return "english";
}

int storeLanguageCode()
{
    static const std::map<std::string, int> codes = {
        {"english", 0}, {"chinese", 1}, {"french", 2}, {"german", 4}, {"spanish", 5}, {"russian", 7},
    };
    auto found = codes.find(storeGameLanguage());
    return found == codes.end() ? 0 : found->second;
}
