#include "support/ScriptedLevelFixture.h"

#include "engine/nodes/Node.h"
#include "levels/chapter3/level18/Level18Logic.h"
#include "player/Player.h"
#include "view/camera/WorldCamera.h"

#include <algorithm>
#include <cmath>

using namespace scriptedlevel;

namespace level18camera
{
class Level18Camera : public ScriptedLevelFixture<Level18Logic>
{
protected:
	Level18Camera() : ScriptedLevelFixture(17, "level18.xml", "lvl18.json") {}
};
} // namespace level18camera

using namespace level18camera;

// The camera rides on the hero through a point welded to his body, and his death switches that
// body off. The recorded run dies twice in the spiders' streets (a spider's bite, the armoured
// monster's blow): while he lies dead the view must stay on him. It used to fall with the
// loosened point through the planet to its far side and back, showing the underside.
TEST_F(Level18Camera, TheViewStaysOnTheHeroWhileHeLiesDead)
{
	openStore();
	Level18Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	ASSERT_NE(logic->getWorldCamera(), nullptr);
	int deadFrames = 0;
	float farthest = 0.0f;
	ASSERT_TRUE(playAll("level18_strange_trail.txt",
	                    [&]() {
		                    Player* hero = logic->getPlayer();
		                    engine::Node* camera = logic->getWorldCamera()->getNode();
		                    if (hero && camera && hero->isDead())
		                    {
			                    const b2Vec2 at = hero->getPosition();
			                    const engine::Vec2 view = camera->getPosition();
			                    farthest = std::max(farthest, std::hypot(view.x - at.x * 20.0f, view.y - at.y * 20.0f));
			                    ++deadFrames;
		                    }
	                    },
	                    0));
	EXPECT_GT(deadFrames, 120) << "the hero never lay dead for long";
	EXPECT_LT(farthest, 80.0f) << "the view left the dead hero (pixels)";
}
