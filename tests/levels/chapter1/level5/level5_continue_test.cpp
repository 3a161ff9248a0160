#include "../../SawContinueSupport.h"

#include "levels/chapter1/level5/Level5Logic.h"

namespace level5continue
{
class Level5Continue : public sawcontinue::SawContinueFixture<Level5Logic>
{
protected:
	Level5Continue() : SawContinueFixture(4, "level5.xml", "lvl5.json") {}
};
} // namespace level5continue

using level5continue::Level5Continue;

// The continue plays the lighthouse's opening again: the saws wait it out where they were saved.
TEST_F(Level5Continue, ASawSavedMidSwingComesBackOnItsStrokeAfterTheOpening)
{
	expectContinueMidSwingKeepsTheStroke("0 down Right");
}
