#include "PlayerTestSupport.h"

#include "app/services/PlayReport.h"
#include "player/PlayerSkinMode.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace playertest;

namespace playerweapontest
{
/// A weapon body of the player's beside him, under its part type name.
void addWeapon(PlanetScene& planet, const char* typeName)
{
	const int weapon = planet.scene.addBody(1, b2Vec2(0.5f, kPlanetRadius + 0.85f), typeName);
	Json::Value& blade = planet.scene.addBox(weapon, 0.1f, 0.4f, 0.0f);
	blade["sensor"] = true;
	SceneBuilder::setPart(planet.scene.body(weapon), "Player", 0, typeName);
}

/// The weapon misses the level reported while the player was made.
std::vector<std::string> weaponMisses(const std::string& level)
{
	std::vector<std::string> found;
	for (const char* weapon : {"ShovelBody", "KnifeBody"})
	{
		const std::string line = "Player body " + std::string(weapon);
		const std::vector<std::string>& misses = PlayReport::get().getMisses();
		if (std::find(misses.begin(), misses.end(), "content miss: " + level + " " + line) != misses.end())
			found.push_back(line);
	}
	return found;
}

struct WeaponCase
{
	const char* name;
	bool shovel;
	bool knife;
	int skin;
	std::vector<std::string> misses;
};
} // namespace playerweapontest

using namespace playerweapontest;

// A hero carries the shovel or the knife, and which one decides his skin and his blows. The one he
// does not carry is nothing his level lacks; only a hero with neither is short of a weapon. With
// both the shovel takes the knife's place, so a scene cannot give a knife level a shovel as well.
TEST(PlayerWeapon, TheWeaponHeDoesNotCarryIsNoMissAndTheShovelComesFirst)
{
	const WeaponCase cases[] = {
	    {"shovel", true, false, PlayerSkinMode::DreamShovel, {}},
	    {"knife", false, true, PlayerSkinMode::DreamKnife, {}},
	    {"both", true, true, PlayerSkinMode::DreamShovel, {}},
	    {"neither", false, false, PlayerSkinMode::Dream, {"Player body KnifeBody"}},
	};
	const std::string saved = PlayReport::get().getLevel();
	for (const WeaponCase& weapon : cases)
	{
		SCOPED_TRACE(weapon.name);
		const std::string levelName = std::string("weapon-") + weapon.name;
		PlayReport::get().beginLevel(levelName);
		PlanetScene planet;
		if (weapon.shovel)
			addWeapon(planet, "ShovelBody");
		if (weapon.knife)
			addWeapon(planet, "KnifeBody");
		PlayerLevel level(planet, levelName + ".json");
		ASSERT_NE(level.player, nullptr);
		EXPECT_EQ(level.player->getSkinMode(), weapon.skin);
		EXPECT_EQ(weaponMisses(levelName), weapon.misses);
		EXPECT_EQ(level.player->getShovelBody() != nullptr, weapon.shovel);
		EXPECT_EQ(level.player->getKnifeBody() != nullptr, weapon.knife);
	}
	PlayReport::get().beginLevel(saved);
}
