#include "../../SawContinueSupport.h"

#include "content/WorldContent.h"
#include "levels/chapter1/level5/Level5Logic.h"
#include "objects/spikes/SpikeWaveController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <algorithm>

namespace level5continue
{
class Level5Continue : public sawcontinue::SawContinueFixture<Level5Logic>
{
protected:
	Level5Continue() : SawContinueFixture(4, "level5.xml", "lvl5.json") {}

	SpikeWaveController* wave() const
	{
		return dynamic_cast<SpikeWaveController*>(_world->getWorldContent()->findObjectByName("SpikeWaveController"));
	}
};
} // namespace level5continue

using level5continue::Level5Continue;

// The continue plays the lighthouse's opening again: the saws wait it out where they were saved.
TEST_F(Level5Continue, ASawSavedMidSwingComesBackOnItsStrokeAfterTheOpening)
{
	expectContinueMidSwingKeepsTheStroke("0 down Right");
}

// The spike wave waits out the opening too: saved mid-swing, continued, the opening played again
// and a second sat on, its body and spikes are as saved; once the player walks off it swings on.
TEST_F(Level5Continue, AWaveSavedMidSwingHoldsThroughTheOpeningAndSwingsOnWhenThePlayerMoves)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_TRUE(playOpening(logic)) << "the opening never handed the controls over";
	ASSERT_NE(wave(), nullptr);
	_frames.step(40);
	const b2Vec2 swungTo = wave()->getMainBody()->GetPosition();
	const auto saved = saveAtCheckpoint(logic);
	Level5Logic* again = continueLevel();
	ASSERT_NE(again, nullptr);
	ASSERT_TRUE(wave()->isHeld()) << "a continued level holds its wave";
	ASSERT_TRUE(playOpening(again)) << "the continued opening never handed the controls back";
	_frames.step(60);
	EXPECT_LT((wave()->getMainBody()->GetPosition() - swungTo).Length(), 0.05f);
	expectSameRecords(saved, levelcontinue::levelRecords(again),
	                  {"SpikeWaveController", "SpikePositionValueProviderSpike_11", "SpikePositionValueProviderSpike_12"});
	press("0 down Right", 5);
	EXPECT_FALSE(wave()->isHeld());
	// Saved near an end of its swing, it may turn there first: the farthest it gets counts.
	float farthest = 0.0f;
	for (int frame = 0; frame < 20; ++frame)
	{
		_frames.step();
		farthest = std::max(farthest, (wave()->getMainBody()->GetPosition() - swungTo).Length());
	}
	EXPECT_GT(farthest, 0.05f) << "the wave swings on";
}
