#include "../CreatureSceneSupport.h"

#include "creatures/priest/Priest.h"
#include "creatures/priest/PriestEvent.h"

#include <functional>

namespace priestblow
{
using namespace creaturescene;

/// Metres along the ground, as an angle round the test planet at the player's height.
float priestBlowAngle(float metres)
{
	return metres / (kPlanetRadius + 0.85f);
}

/// A priest standing on top of the test planet with the game's skeleton, its fist and crook
/// sensors following their bones, as the levels place it; the sensors' half size in metres.
void addPriest(CreatureScene& scene, float weaponHalfSize = 0.2f)
{
	SceneBuilder& builder = scene.scene;
	const int body = builder.addBody(2, onPlanet(0.0f, 1.0f), "Priest");
	builder.body(body)["fixedRotation"] = true;
	SceneBuilder::setPart(builder.body(body), "Priest", 40, "MainBody", "Priest_40");
	Json::Value& box = builder.addBox(body, 0.4f, 1.0f);
	box["filter-groupIndex"] = 1;
	SceneBuilder::setBoolProperty(box, "Damageable", true);
	for (const char* part : {"CrookBody", "ArmBody"})
	{
		const int weapon = builder.addBody(1, onPlanet(0.0f, 1.0f), part);
		SceneBuilder::setPart(builder.body(weapon), "Priest", 40, part, std::string("Priest") + part + "_40");
		Json::Value& blade = builder.addBox(weapon, weaponHalfSize, weaponHalfSize, 0.0f);
		blade["filter-groupIndex"] = 1;
		blade["sensor"] = true;
		SceneBuilder::setBoolProperty(blade, "DamageFixture", true);
	}
	Json::Value& image = builder.addImage(body, "", 2.0f, "Priest");
	SceneBuilder::setPart(image, "Priest", 40, "Priest");
	SceneBuilder::setStringProperty(image, "AnimationFile", "creatures/Priest/skeleton");
	SceneBuilder::setStringProperty(image, "AnimationName", "Stay");
	// About 2.2 m tall, its feet on the ground.
	SceneBuilder::setFloatProperty(image, "AnimationScale", 0.65f);
	SceneBuilder::setStringProperty(image, "CustomProperty", "{\"LocalDisplacement\": [0.0, -1.0]}");
}

/// Sets a priest (weapon sensors of the given half size) and a player the given metres from it
/// to fight: both stand ten frames first, where the priest must not hurt. `fight` then says
/// whether the player fell.
bool priestFight(float metres, float weaponHalfSize, const std::function<bool(CreatureLevel&, Priest*)>& fight)
{
	CreatureScene scene(priestBlowAngle(metres));
	addPriest(scene, weaponHalfSize);
	CreatureLevel level(scene.scene);
	auto* priest = level.find<Priest>("Priest");
	EXPECT_NE(priest, nullptr);
	EXPECT_NE(level.player, nullptr);
	if (!priest || !level.player || priest->isInert())
		return false;
	level.follow(priest->getSkeleton());
	level.follow(level.player->getSkeleton());
	level.frames(10);
	EXPECT_FALSE(level.player->isDead()) << "standing by, the priest does not hurt";
	return fight(level, priest);
}

/// Whether the priest's close blows, one after another for four seconds, fell a player standing
/// the given metres along the ground from it (the priest faces the negative way).
bool closeBlowsFell(float metres)
{
	return priestFight(metres, 0.2f, [](CreatureLevel& level, Priest* priest) {
		return level.until([&] { return level.player->isDead(); }, 240, [&] {
			if (priest->getStateId() != PriestStateId::AttackClose)
				priest->setAttackCloseState();
		});
	});
}

/// Whether one blow fells a player who stands well inside the priest's oversized fist and crook
/// from the start: their only touch with him began while the priest stood by.
bool oneBlowFellsThePlayerItTouches(bool close)
{
	return priestFight(-1.0f, 3.0f, [close](CreatureLevel& level, Priest* priest) {
		if (close)
			priest->setAttackCloseState();
		else
			priest->setAttackDistanceState();
		// One blow: the priest stands again when it has ended.
		return level.until([&] { return level.player->isDead() || priest->getStateId() == PriestStateId::Standing; },
		                   240) &&
		       level.player->isDead();
	});
}
} // namespace priestblow

// The fist swings before the priest, where its art faces: a player standing in its sweep is
// struck, one standing as far behind it is not.
TEST(PriestAttack, TheCloseBlowStrikesBeforeItNotBehind)
{
	using namespace priestblow;
	EXPECT_TRUE(closeBlowsFell(-1.2f)) << "in front";
	EXPECT_FALSE(closeBlowsFell(1.2f)) << "behind";
}

// The fist or crook may already rest on the hero when the blow starts: the blow strikes him all
// the same, though no touch begins during it.
TEST(PriestAttack, TheBlowStrikesAPlayerTheWeaponAlreadyTouches)
{
	using namespace priestblow;
	EXPECT_TRUE(oneBlowFellsThePlayerItTouches(true)) << "the fist";
	EXPECT_TRUE(oneBlowFellsThePlayerItTouches(false)) << "the crook";
}
