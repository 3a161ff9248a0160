#pragma once

#include <string>

/// The kinds of pick-up items, as the scenes name them in "TypeName"; 0 is none.
namespace InventoryItemType
{
constexpr int None = 0;
constexpr int CRANE_BATTERY = 1;
constexpr int CRANE_WHEEL = 2;
constexpr int DYNAMITE_BRICK = 3;
constexpr int INVENTORY_LADDER = 4;
constexpr int CATCHER_BATTERY = 5;
constexpr int CATCHER_KEY = 6;
constexpr int ELECTRO_BATTERY = 7;
constexpr int BUCKET = 8;
constexpr int BELL = 9;
constexpr int KEY = 10;
constexpr int ROCKET = 11;
constexpr int SCREWDRIVER = 12;
constexpr int SHOVEL = 13;
constexpr int SCISSORS = 14;
constexpr int LIGHTER = 15;
constexpr int GAS_WHEEL = 16;
constexpr int UPDOWN_SWITCHER_COMPONENT = 17;
constexpr int WRENCH = 18;
constexpr int COIN = 19;
constexpr int HOUSE_WHEEL = 20;
constexpr int DARK_CORE = 21;
constexpr int BATTERY = 22;
constexpr int GEAR = 23;
constexpr int LIGHT_CORE = 24;

/// The id of a scene's type name; false (and None) for a name the table lacks.
bool find(const std::string& name, int& type);
} // namespace InventoryItemType
