#pragma once

/// One achievement of the table: its index, its store name and what the store says of it.
struct SteamAchievementRecord
{
    int index = 0;
    const char* apiName = "";
    char displayName[128] = {};
    char description[256] = {};
    bool achieved = false;
    int icon = 0;
};
