#include "platform/steam/StatAchievements.h"

#include <algorithm>

namespace steam {

const std::vector<StatAchievements::Rule>& StatAchievements::rules()
{
    // Chapter one and two hold seven counted levels each, chapter three five (the hospital wards
    // close a chapter uncounted). The hero can look through two telescopes, in levels 1 and 2: the
    // credits' telescope looks by itself with the hero hidden, and counts nothing.
    static const std::vector<Rule> table = {
        {"GLOBAL_SUPER_PRO", "FIRST_CHAPTER_PRO_LEVELS_COUNT", 7.0},
        {"GLOBAL_SUPER_PRO", "SECOND_CHAPTER_PRO_LEVELS_COUND", 7.0},
        {"GLOBAL_SUPER_PRO", "THREE_CHAPTER_PRO_LEVELS_COUND", 5.0},
        {"GLOBAL_ASTROLOGER", "TELESCOPS_COUNT", 2.0},
    };
    return table;
}

std::vector<std::string> StatAchievements::earned(const std::function<double(const std::string&)>& statValue,
                                                  const std::function<bool(const std::string&)>& achieved)
{
    std::vector<std::string> names;
    for (const Rule& rule : rules())
    {
        if (achieved(rule.achievement) || std::find(names.begin(), names.end(), rule.achievement) != names.end())
            continue;
        if (statValue(rule.stat) >= rule.mark)
            names.push_back(rule.achievement);
    }
    return names;
}

} // namespace steam
