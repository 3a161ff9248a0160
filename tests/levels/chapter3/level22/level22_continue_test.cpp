#include "../../SawContinueSupport.h"

#include "levels/chapter3/level22/Level22Logic.h"

namespace level22continue
{
class Level22Continue : public sawcontinue::SawContinueFixture<Level22Logic>
{
protected:
	Level22Continue() : SawContinueFixture(21, "level22.xml", "lvl22.json") {}
};
} // namespace level22continue

using level22continue::Level22Continue;

// The continue plays the light's opening again: the saws wait it out where they were saved.
TEST_F(Level22Continue, ASawSavedMidSwingComesBackOnItsStrokeAfterTheOpening)
{
	expectContinueMidSwingKeepsTheStroke("0 down Right");
}
