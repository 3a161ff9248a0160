#include "levels/tools/PainterPuzzle.h"

#include "engine/actions/ActionInterval.h"
#include "objects/setpieces/Painter.h"
#include "world/display/SpriteBodyImage.h"

namespace PainterPuzzle
{
namespace
{
constexpr float kSkyTintTime = 0.3f;

GLubyte channel(int value)
{
	return static_cast<GLubyte>(value < 0 ? 0 : (value > 255 ? 255 : value));
}
} // namespace

void advancePainter(Painter* painter)
{
	// The painter knows its own cycle; a press during a change does nothing.
	if (painter)
		painter->advance();
}

void tintSky(SpriteBodyImage* sky, int red, int green, int blue)
{
	if (sky)
		sky->runAction(engine::TintTo::create(kSkyTintTime, channel(red), channel(green), channel(blue)));
}
} // namespace PainterPuzzle
