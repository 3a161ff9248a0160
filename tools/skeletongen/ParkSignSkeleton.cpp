// The park's arrow sign of level 1: a post with an arrow board whose lamps light up when the
// park is switched on.
#include "Canvas.h"
#include "SkeletonFile.h"
#include "SkeletonGenerators.h"

#include <string>

namespace
{
// Builds a signpost skeleton from three drawings, a post, an arrow board and a row of lamps, and
// writes it with four animations. The lamps are a separate slot over the board, so lighting the
// sign is only a matter of fading that slot's colour.
constexpr uint32_t kPostWood = 0x6b4a2cffu;
constexpr uint32_t kBoard = 0xd9c9a0ffu;
constexpr uint32_t kBoardEdge = 0x8a6d3effu;
constexpr uint32_t kLamp = 0xffd75aff;

Canvas drawPost()
{
	Canvas c(16, 160);
	c.fillRect(4.0f, 0.0f, 8.0f, 160.0f, kPostWood);
	return c;
}

Canvas drawBoard()
{
	Canvas c(120, 56);
	c.fillPolygon({0.0f, 28.0f, 30.0f, 0.0f, 30.0f, 12.0f, 116.0f, 12.0f, 116.0f, 44.0f, 30.0f, 44.0f, 30.0f, 56.0f},
	              kBoardEdge);
	c.fillPolygon({8.0f, 28.0f, 27.0f, 10.0f, 27.0f, 16.0f, 112.0f, 16.0f, 112.0f, 40.0f, 27.0f, 40.0f, 27.0f, 46.0f},
	              kBoard);
	return c;
}

Canvas drawLamps()
{
	// Same canvas size as the board, and the same region below, so the lamps line up with it;
	// their centres run from 40 to 104, inside the arrow's shaft.
	Canvas c(120, 56);
	for (int i = 0; i < 5; ++i)
		c.fillCircle(40.0f + 16.0f * static_cast<float>(i), 28.0f, 5.0f, kLamp);
	return c;
}

bool writeParkSign(const std::string& root)
{
	SkeletonFile file;
	file.addBone("root", "", 0.0f, 0.0f);
	file.addBone("post", "root", 0.0f, 0.0f);
	file.addBone("board", "post", 0.0f, 130.0f);
	file.addSlot("post", "post", "post");
	file.addSlot("board", "board", "board");
	file.addSlot("lamps", "board", "lamps", "additive");
	// Half the post's height, which puts its foot on the root.
	file.addRegion("post", "post", drawPost(), 0.0f, 80.0f, 16.0f, 160.0f);
	file.addRegion("board", "board", drawBoard(), -20.0f, 0.0f, 120.0f, 56.0f);
	file.addRegion("lamps", "lamps", drawLamps(), -20.0f, 0.0f, 120.0f, 56.0f);
	file.color("Off", "lamps", {{0.0f, "ffffff00"}});
	// Starts and ends at full, where TurningOn stops and TurningOff begins, so the states join
	// without a jump.
	file.color("On", "lamps", {{0.0f, "ffffffff"}, {0.5f, "ffffffb0"}, {1.0f, "ffffffff"}});
	file.color("TurningOn", "lamps", {{0.0f, "ffffff00"}, {0.4f, "ffffffff"}});
	file.color("TurningOff", "lamps", {{0.0f, "ffffffff"}, {0.4f, "ffffff00"}});
	file.rotate("TurningOn", "board", {{0.0f, 0.0f}, {0.15f, 4.0f}, {0.4f, 0.0f}});
	return file.write(root + "/world/animations/ParkArrow");
}

SkeletonGeneratorRegistration parkSign("park sign", &writeParkSign);
} // namespace
