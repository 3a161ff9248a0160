#include "levels/tools/PainterPuzzle.h"

#include "engine/actions/ActionInterval.h"
#include "objects/setpieces/Painter.h"
#include "world/display/SpriteBodyImage.h"

namespace PainterPuzzle
{
namespace
{
constexpr float kSkyTintTime = 0.3f;

enum PainterColour : int
{
	Blue = 0,
	Green = 2,
	Red = 4,
	White = 6
};

GLubyte channel(int value)
{
	return static_cast<GLubyte>(value < 0 ? 0 : (value > 255 ? 255 : value));
}
} // namespace

void advancePainter(Painter* painter)
{
	if (!painter)
		return;
	switch (painter->getPainterState())
	{
	case Blue:
		painter->playBlueToWhite();
		break;
	case White:
		painter->playWhiteToRed();
		break;
	case Red:
		painter->playRedToGreen();
		break;
	case Green:
		painter->playGreenToBlue();
		break;
	default:
		// A change is still playing.
		break;
	}
}

void tintSky(SpriteBodyImage* sky, int red, int green, int blue)
{
	if (sky)
		sky->runAction(engine::TintTo::create(kSkyTintTime, channel(red), channel(green), channel(blue)));
}
} // namespace PainterPuzzle
