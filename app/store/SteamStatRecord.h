#pragma once

/// Kinds of store statistics.
enum SteamStatType
{
    SteamStatInt = 0,
    SteamStatFloat = 1,
    SteamStatAverageRate = 2,
};

/// One statistic of the table and its current value.
struct SteamStatRecord
{
    int id = 0;
    int type = SteamStatInt;
    const char* apiName = "";
    int intValue = 0;
    float floatValue = 0.0f;
    float averageNumerator = 0.0f;
    float averageDenominator = 0.0f;
};
