#pragma once

class Painter;
class SpriteBodyImage;

// The painter puzzle of levels 13 and 14: the button moves the painter on to its next colour
// and every colour the painter shows tints the sky.
namespace PainterPuzzle
{
/// White, Red, Green, Blue, White: the painter plays its change to the next colour. A press while
/// a change still plays is lost.
void advancePainter(Painter* painter);
/// The sky takes the colour over 0.3 s.
void tintSky(SpriteBodyImage* sky, int red, int green, int blue);
} // namespace PainterPuzzle
