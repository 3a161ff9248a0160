/*
 * Translates an item's type name into its number through a fixed table. The table repeats the
 * header's constants as plain numbers, so a change to either must be made in both.
 */
#include "player/InventoryItemType.h"

#include <map>

namespace
{
// Built at start-up, before any level loads.
const std::map<std::string, int> kTypes = {
	{"CRANE_BATTERY", 1}, {"CRANE_WHEEL", 2}, {"DYNAMITE_BRICK", 3}, {"INVENTORY_LADDER", 4},
	{"CATCHER_BATTERY", 5}, {"CATCHER_KEY", 6}, {"BUCKET", 8}, {"BELL", 9}, {"KEY", 10}, {"ROCKET", 11},
	{"SCREWDRIVER", 12}, {"SHOVEL", 13}, {"SCISSORS", 14}, {"LIGHTER", 15}, {"GAS_WHEEL", 16},
	{"UPDOWN_SWITCHER_COMPONENT", 17}, {"WRENCH", 18}, {"COIN", 19}, {"ELECTRO_BATTERY", 7},
	{"HOUSE_WHEEL", 20}, {"DARK_CORE", 21}, {"BATTERY", 22}, {"GEAR", 23}, {"LIGHT_CORE", 24},
};
} // namespace

bool InventoryItemType::find(const std::string& name, int& type)
{
	auto found = kTypes.find(name);
	// Written on a miss too: "KEY" gives 10, "key" gives 0.
	type = found != kTypes.end() ? found->second : None;
	return found != kTypes.end();
}
