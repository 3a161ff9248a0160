#include "support/ScriptedLevelFixture.h"

#include "bosses/otherbro/OtherBro.h"
#include "bosses/otherbro/OtherBroCodes.h"
#include "engine/nodes/LayerColor.h"
#include "level/world/FrontLayer.h"
#include "levels/chapter3/level23/Level23Logic.h"
#include "levels/KnifeBlowScreen.h"
#include "objects/draggables/DogPile.h"
#include "objects/lights/LightWall.h"
#include "objects/ropes/RopeDeadDog.h"
#include "objects/setpieces/Painter.h"
#include "objects/switches/ButtonCatcher.h"
#include "objects/teleports/Portal.h"
#include "player/Player.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_revolute_joint.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace scriptedlevel;

namespace level23playthrough
{
class Level23PlayThrough : public ScriptedLevelFixture<Level23Logic>
{
protected:
	Level23PlayThrough() : ScriptedLevelFixture(22, "level23.xml", "lvl23.json") {}

	/// The level's thirteen named creatures.
	static std::vector<std::string> fighters()
	{
		std::vector<std::string> names;
		for (int k = 1; k <= 5; ++k)
			names.push_back("Headless" + std::to_string(k));
		for (int k = 1; k <= 2; ++k)
			names.push_back("HeadlessFast" + std::to_string(k));
		for (int k = 1; k <= 6; ++k)
			names.push_back("Dog" + std::to_string(k));
		return names;
	}

	/// The creatures within 6 m of the hero, each with its distance, for the traces.
	std::string nearTrace(Player* player) const
	{
		std::string text;
		for (const std::string& name : fighters())
		{
			auto* creature = find<BaseWorldObject>(name);
			b2Body* body = creature ? creature->getMainBody() : nullptr;
			if (!body || !player->getMainBody())
				continue;
			const float apart = (body->GetPosition() - player->getMainBody()->GetPosition()).Length();
			if (apart > 6.0f)
				continue;
			char item[64];
			std::snprintf(item, sizeof item, " %s %.2f", name.c_str(), apart);
			text += item;
		}
		return text;
	}
};
} // namespace level23playthrough

using level23playthrough::Level23PlayThrough;

// The recorded keys bring the hero out of the light to the painter's button: its Action turns the
// painter red, which opens the light wall; through it he pushes the dog pile over, whose fall cuts
// the three ropes, and steps over it. On the way the knife's strong blows on the ground shake the
// screen and darken it, and their shock waves fell the packs of headless, fast headless and dogs
// that come at him, the kills slowed; the Other notices the hero and leaps into the portal, the
// hero walks in after him and the portal's ending ends the level and opens level 24. When the
// scene changes, edit or re-record level23_playthrough.txt.
TEST_F(Level23PlayThrough, ThroughThePaintersLightWallOverTheDogPileIntoThePortal)
{
	Level23Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	Player* player = find<Player>("Player");
	ASSERT_NE(player, nullptr);
	const bool trace = std::getenv("QM_TRACE_PLAYTHROUGH") != nullptr;
	const int every = std::getenv("QM_TRACE_EVERY") ? std::atoi(std::getenv("QM_TRACE_EVERY")) : 30;
	int frame = 0;
	// What the screen showed: the darkest veil and whether the camera shook, and the slow motions.
	int darkest = 0;
	bool shaken = false;
	int slowMotions = 0;
	bool slowed = false;
	ASSERT_TRUE(play("level23_playthrough.txt",
	                 [&]() {
		                 if (FrontLayer* front = logic->getFrontLayer())
			                 darkest = std::max(darkest, static_cast<int>(front->getBlackLayer()->getOpacity()));
		                 if (!logic->isPortalExitRunning() && logic->getCameraNode() &&
		                     logic->getCameraNode()->getNumberOfRunningActions() > 0)
			                 shaken = true;
		                 if (logic->isSlowMotionRunning() && !slowed)
			                 ++slowMotions;
		                 slowed = logic->isSlowMotionRunning();
		                 if (trace && frame++ % every == 0 && player->getMainBody())
		                 {
			                 const b2Vec2 p = player->getMainBody()->GetPosition();
			                 std::printf("frame %d polar %.1f state %d pile %d portal %d near%s\n", frame - 1,
			                             std::atan2(p.y, p.x) * 57.29578f, static_cast<int>(player->getStateType()),
			                             saved("DogPile")["State"].asInt(), logic->getPortal()->getState(),
			                             nearTrace(player).c_str());
		                 }
		                 return level->isCompleted();
	                 },
	                 60 * 60));
	EXPECT_EQ(saved("Painter")["State"], 4) << "the button turned the painter red";
	EXPECT_EQ(saved("DogPile")["State"], 2) << "the dog pile was not pushed over";
	for (int i = 1; i <= 3; ++i)
		EXPECT_EQ(find<RopeDeadDog>("RopeToCut" + std::to_string(i))->getCutJoint(), nullptr) << "rope " << i;
	expectUsed({"ButtonPainter", "DogPile"});
	// The knife's strong blow on the ground: the heavier veil (a fifth of black) and a shake.
	EXPECT_GE(darkest, 45) << "no strong knife blow darkened the screen";
	EXPECT_TRUE(shaken) << "no knife blow shook the screen";
	const std::vector<std::string> died = reported("died", "name");
	for (const std::string& name : fighters())
		EXPECT_NE(std::find(died.begin(), died.end(), name), died.end()) << name << " was not felled";
	EXPECT_GE(slowMotions, 1) << "no kill was slowed";
	expectHurt({"Headless", "HeadlessFast", "Dog"});
	// The Other's leap and the portal's state are kept in no record.
	EXPECT_EQ(logic->getOther()->getStateId(), OtherBroStateId::JumpPortal) << "the Other leapt first";
	EXPECT_TRUE(logic->isPortalExitRunning());
	EXPECT_EQ(logic->getPortal()->getState(), 3) << "the portal blew up";
	EXPECT_EQ(logic->getDeathCount(), 0);
	expectNoDeaths();
	expectLevelEnd("level24", "the portal's exit did not end the level");
}

// The hero carries the knife: a light blow and a strong one on the ground where he stands each
// shake the screen and darken it, the strong one the more. When the scene changes, edit or
// re-record level23_knife.txt.
TEST_F(Level23PlayThrough, TheKnifesBlowsOnTheGroundShakeAndDarkenTheScreen)
{
	Level23Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	KnifeBlowScreen screen;
	ASSERT_TRUE(playAll("level23_knife.txt",
	                    [&]() {
		                    screen.watch(*logic, 260, 360);
	                    },
	                    120));
	screen.expectBothBlowsShown();
	expectNoDeaths();
}

// Over the dog pile the hero stands where the first headless rise: they come at him and strike
// him down. When the scene changes, edit or re-record level23_headless_strikes.txt.
TEST_F(Level23PlayThrough, PastTheDogPileTheHeadlessStrikeAHeroWhoWaits)
{
	ASSERT_NE(build(), nullptr);
	auto struck = [this]() {
		return hurtBy("Headless");
	};
	ASSERT_TRUE(play("level23_headless_strikes.txt", struck, 60 * 10));
	EXPECT_TRUE(struck()) << "no headless hurt the hero";
}

// The painter's button steps the painter one colour a press, round the whole cycle: a press while
// he still sweeps his brush is lost (the button only shows its push and he skips no colour), and
// the light wall lets the hero through from red until green. When the scene changes, edit or
// re-record level23_painter.txt.
TEST_F(Level23PlayThrough, ThePaintersButtonStepsThePainterRoundItsColoursOnePressAColour)
{
	ASSERT_NE(build(), nullptr);
	auto* painter = find<Painter>("Painter");
	auto* button = find<ButtonCatcher>("ButtonPainter");
	auto* wall = find<LightWall>("RightLightWall");
	ASSERT_TRUE(painter && button && wall && wall->getWallFixture());
	// The painter's colours as they came, each once in a row, and the wall's state on each.
	std::vector<int> colours;
	std::vector<int> openOn;
	bool pushShown = false;
	ASSERT_TRUE(playAll("level23_painter.txt",
	                    [&]() {
		                    const int colour = painter->getPainterState();
		                    if (colours.empty() || colours.back() != colour)
			                    colours.push_back(colour);
		                    if (wall->isPassable() && (openOn.empty() || openOn.back() != colour))
			                    openOn.push_back(colour);
		                    // The button rests on "on" again at once after a press that moves the painter.
		                    pushShown = pushShown || button->getState() == 3;
	                    },
	                    240));
	// White, to red, red, to green, green, to blue, blue, to white, white, to red, red.
	EXPECT_EQ(colours, (std::vector<int>{6, 7, 4, 5, 2, 3, 0, 1, 6, 7, 4}));
	EXPECT_EQ(openOn, (std::vector<int>{4, 5, 4})) << "the wall is open from red until green, and only then";
	EXPECT_TRUE(pushShown) << "the lost press showed no push";
	EXPECT_EQ(button->getState(), 2) << "the button came back on";
	expectUsed({"ButtonPainter"});
	expectNoDeaths();
}
