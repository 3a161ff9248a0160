#pragma once

#include <functional>
#include <string>
#include <vector>

namespace steam {

/// The app's achievements that the store grants by itself once a stat reaches its mark: they are
/// set up on the store's side, and the game only raises the stats. A chapter's levels all passed
/// without a death earn "GLOBAL_SUPER_PRO"; every telescope the game ships looked through earns
/// "GLOBAL_ASTROLOGER".
class StatAchievements
{
public:
    struct Rule
    {
        std::string achievement;
        std::string stat;
        double mark;
    };

    static const std::vector<Rule>& rules();

    /// The achievements the stats have reached that `achieved` does not hold yet, in rule order,
    /// each once.
    static std::vector<std::string> earned(const std::function<double(const std::string&)>& statValue,
                                           const std::function<bool(const std::string&)>& achieved);
};

} // namespace steam
