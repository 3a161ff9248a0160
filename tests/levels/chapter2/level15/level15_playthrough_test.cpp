#include "support/ScriptedLevelFixture.h"

#include "engine/base/RandomHelper.h"

#include "levels/chapter2/level15/Level15Logic.h"
#include "objects/cowardly/Church.h"
#include "objects/setpieces/SpineLift.h"
#include "player/Player.h"
#include "player/PlayerStateController.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace scriptedlevel;

namespace level15playthrough
{
class Level15PlayThrough : public ScriptedLevelFixture<Level15Logic>
{
protected:
	Level15PlayThrough() : ScriptedLevelFixture(14, "level15.xml", "lvl15.json") {}

	/// With QM_PROBE set, where the hero is and how far the level got, every QM_PROBE_EVERY
	/// (10) frames: for re-recording the keys.
	void probe(Level15Logic* logic, int frame) const
	{
		static const bool enabled = std::getenv("QM_PROBE") != nullptr;
		static const int every = std::getenv("QM_PROBE_EVERY") ? std::atoi(std::getenv("QM_PROBE_EVERY")) : 10;
		if (!enabled || frame % every != 0)
			return;
		Player* player = logic->getPlayer();
		b2Body* body = player ? player->getMainBody() : nullptr;
		const float polar = body ? std::atan2(body->GetPosition().y, body->GetPosition().x) * 57.29578f : 0.0f;
		std::printf("f%d polar %.1f music %d dialog %s church %d lift %d ps %d\n", frame, polar, logic->getMusicConfig(),
		            currentDialog(logic).c_str(), find<Church>("Church")->getStrokeCount(),
		            find<SpineLift>("SpineLift")->isActive() ? 1 : 0,
		            player && player->getCurrentState() ? static_cast<int>(player->getCurrentState()->getStateType()) : -1);
	}
};
} // namespace level15playthrough

using level15playthrough::Level15PlayThrough;

// The recorded keys bring the hero out of the bones and right, away from the altars, to the
// church; its greeting is moved on and the spine lift carries him out, which opens level 16.
// The altars' offerings, the crosses and the priest are covered by the script tests. When the
// scene changes, edit or re-record level15_playthrough.txt beside this file.
TEST_F(Level15PlayThrough, FromTheBonesToTheChurchAndTheSpineLift)
{
	// The shovel picks a fresh attack's first swing with the game's shared generator: the same
	// seed gives the same swings whichever tests ran before in this process.
	engine::RandomHelper::getEngine().seed(kSeed);
	Level15Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	LevelInfo* level = _row->getLevelInfo();
	auto* lift = find<SpineLift>("SpineLift");
	ASSERT_NE(lift, nullptr);
	int frame = 0;
	// The lift's record is empty: its rides are counted from it.
	int rides = 0;
	bool riding = false;
	ASSERT_TRUE(play("level15_playthrough.txt",
	                 [&]() {
		                 probe(logic, frame++);
		                 rides += lift->isActive() && !riding ? 1 : 0;
		                 riding = lift->isActive();
		                 return level->isCompleted();
	                 },
	                 60 * 20));
	// The church keeps no record.
	EXPECT_GT(find<Church>("Church")->getStrokeCount(), 0) << "the bells rang";
	EXPECT_EQ(rides, 1) << "the lift took the hero once";
	expectUsed({"Church", "SpineLift"});
	expectLevelEnd("level16", "the spine lift did not carry the hero out");
}
