#include "support/ScriptedLevelFixture.h"

#include "engine/base/RandomHelper.h"

#include "levels/chapter2/level14/Level14Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/lights/LightWall.h"
#include "objects/setpieces/Painter.h"
#include "objects/setpieces/SpineLift.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"

#include <box2d/box2d.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level14playthrough
{
class Level14PlayThrough : public ScriptedLevelFixture<Level14Logic>
{
protected:
	Level14PlayThrough() : ScriptedLevelFixture(13, "level14.xml", "lvl14.json") {}

	/// With QM_PROBE set, where the hero is and how far the level got, every QM_PROBE_EVERY
	/// (10) frames: for re-recording the keys.
	void probe(Level14Logic* logic, int frame) const
	{
		static const bool enabled = std::getenv("QM_PROBE") != nullptr;
		static const int every = std::getenv("QM_PROBE_EVERY") ? std::atoi(std::getenv("QM_PROBE_EVERY")) : 10;
		if (!enabled || frame % every != 0)
			return;
		Player* player = logic->getPlayer();
		b2Body* body = player ? player->getMainBody() : nullptr;
		const float polar = body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
		auto* wall = find<LightWall>("LeftLightWall");
		std::printf("f%d polar %.1f music %d painter %d leftwall %d dialog %s church %d lift %d ps %d\n", frame, polar,
		            logic->getMusicConfig(), find<Painter>("Painter")->getPainterState(),
		            wall && wall->getWallFixture() ? wall->getWallFixture()->GetFilterData().maskBits : -1,
		            currentDialog(logic).c_str(), find<Church>("Church")->getStrokeCount(),
		            find<SpineLift>("SpineLift")->isActive() ? 1 : 0,
		            player && player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType()) : -1);
	}
};
} // namespace level14playthrough

using level14playthrough::Level14PlayThrough;

// The recorded keys bring the hero out of the bones and right past the music trigger and the
// larva's dive; three presses of the button turn the painter from blue round to green, which
// opens the left light wall; he acts on the church, the zombie spared, and the spine lift
// carries him out, which opens level 15. When the scene changes, edit or re-record
// level14_playthrough.txt beside this file.
TEST_F(Level14PlayThrough, FromTheBonesThroughTheGreenWallToTheSpineLiftSparingTheZombie)
{
	FakeStoreClient& store = openStore({{"LVL14_KILL_ZOMBIE", false}, {"LVL14_NOT_KILL_ZOMBIE", false}});
	// The shovel picks a fresh attack's first swing with the game's shared generator: the same
	// seed gives the same swings whichever tests ran before in this process.
	engine::RandomHelper::getEngine().seed(kSeed);
	Level14Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	auto* lift = find<SpineLift>("SpineLift");
	ASSERT_NE(lift, nullptr);
	int frame = 0;
	int greenSeen = 0;
	// The lift's record is empty: its rides are counted from it.
	int rides = 0;
	bool riding = false;
	ASSERT_TRUE(play("level14_playthrough.txt",
	                 [&]() {
		                 probe(logic, frame++);
		                 greenSeen += saved("Painter")["State"] == 2 ? 1 : 0;
		                 rides += lift->isActive() && !riding ? 1 : 0;
		                 riding = lift->isActive();
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	EXPECT_EQ(savedLogic()["MusicConfig"], 1) << "the music trigger was passed";
	EXPECT_EQ(saved("MusicEvent")["IsActiv"], false);
	EXPECT_GT(greenSeen, 0) << "the painter turned green on the way";
	// The church keeps no record.
	EXPECT_GT(find<Church>("Church")->getStrokeCount(), 0) << "the bells rang";
	EXPECT_EQ(rides, 1) << "the lift took the hero once";
	expectUsed({"Church", "SpineLift"});
	EXPECT_EQ(savedLogic()["_larvaDiveDown"], true) << "the larva showed itself on the way";
	const auto& calls = store.setAchievementCalls;
	EXPECT_EQ(std::count(calls.begin(), calls.end(), "LVL14_NOT_KILL_ZOMBIE"), 1) << "the zombie was spared";
	expectLevelEnd("level15", "the spine lift did not carry the hero out", {"LVL14_NOT_KILL_ZOMBIE"}, {"LVL14_KILL_ZOMBIE"});
}
