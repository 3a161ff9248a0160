// Draws the start-up pictures that are ours to make: the "a gamepad suits this game" picture of
// the logo scene and the window icon.
//
//   padhintgen <resources folder>
//
// writes textures/useGamepad/gemepadInfo.png and textures/icon/quillmoor_icon.png under it.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

// Channels run from 0 to 1 and the colour is not premultiplied; Picture::fill multiplies it by
// alpha itself.
struct Colour
{
    float r, g, b, a;
};

// An RGBA picture filled by signed-distance shapes with a one-pixel soft edge.
class Picture
{
public:
    Picture(int width, int height)
        : _width(width)
        , _height(height)
        , _pixels(static_cast<size_t>(width) * height * 4, 0.0f)
    {
    }

    /// distance(x, y) < 0 inside the shape, in pixels.
    void fill(const std::function<float(float, float)>& distance, const Colour& colour)
    {
        // Shapes are blended in call order, so a later fill covers an earlier one. Every pixel of
        // the picture is tested for each shape.
        for (int y = 0; y < _height; ++y)
        {
            for (int x = 0; x < _width; ++x)
            {
                // The distance is sampled at the pixel's centre, hence the added half.
                const float d = distance(x + 0.5f, y + 0.5f);
                // Turns distance into coverage across one pixel: -0.5 or less gives 1, 0 on the
                // outline gives 0.5, and 0.5 or more gives 0.
                const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (coverage <= 0.0f)
                    continue;
                float* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
                const float a = colour.a * coverage;
                // The buffer holds premultiplied colour, so the old value is only scaled by what
                // the new layer lets through. A channel of 0.8 at alpha 0.5 over an opaque 0.2
                // gives 0.4 + 0.1 = 0.5.
                p[0] = colour.r * a + p[0] * (1.0f - a);
                p[1] = colour.g * a + p[1] * (1.0f - a);
                p[2] = colour.b * a + p[2] * (1.0f - a);
                p[3] = a + p[3] * (1.0f - a);
            }
        }
    }

    bool write(const std::string& path) const
    {
        std::vector<uint8_t> bytes(_pixels.size());
        for (size_t i = 0; i < _pixels.size(); i += 4)
        {
            // Stored straight (not premultiplied), as picture files are.
            const float a = _pixels[i + 3];
            // Divides the alpha back out: a stored 0.4 at alpha 0.5 becomes 0.8, written as 204.
            // Untouched pixels have alpha 0 and are written as 0 to avoid dividing by zero.
            for (int c = 0; c < 3; ++c)
                bytes[i + c] = static_cast<uint8_t>(std::lround(std::clamp(a > 0.0f ? _pixels[i + c] / a : 0.0f, 0.0f, 1.0f) * 255.0f));
            bytes[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
        }
        // The last argument is the length of a row in bytes; rows are packed without padding, four
        // bytes to a pixel.
        return stbi_write_png(path.c_str(), _width, _height, 4, bytes.data(), _width * 4) != 0;
    }

private:
    int _width;
    int _height;
    std::vector<float> _pixels;
};

std::function<float(float, float)> circle(float cx, float cy, float radius)
{
    // Captures by value, because the returned function is used after these parameters are gone.
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - radius; };
}

std::function<float(float, float)> roundedBox(float cx, float cy, float halfWidth, float halfHeight, float radius)
{
    return [=](float x, float y) {
        // Measures from a box shrunk by the radius, then subtracts the radius again to round the
        // corners. For the gamepad's bar (half sizes 120 and 45, radius 40) the centre gives qx =
        // -80 and qy = -5, so -5 - 40 = -45, the distance to the top edge. At the right edge qx =
        // 40, so 40 - 40 = 0.
        const float qx = std::fabs(x - cx) - halfWidth + radius;
        const float qy = std::fabs(y - cy) - halfHeight + radius;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

std::function<float(float, float)> unite(std::function<float(float, float)> a, std::function<float(float, float)> b)
{
    // The smaller distance is negative when the point is inside either shape, so the union can be
    // filled in one pass.
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

void makeFolder(const std::string& path)
{
    std::string partial;
    for (size_t i = 0; i < path.size(); ++i)
    {
        // Creates each parent in turn: "out/textures/icon" makes "out/", then "out/textures/", and
        // the full path after the loop. Results are ignored, since mkdir also fails for a folder
        // that already exists; if a folder is really absent, writing the picture fails later.
        partial += path[i];
        if (path[i] == '/')
            ::mkdir(partial.c_str(), 0755);
    }
    ::mkdir(path.c_str(), 0755);
}

bool drawGamepad(const std::string& path)
{
    const int w = 320;
    const int h = 200;
    Picture picture(w, h);
    const Colour body{0.86f, 0.84f, 0.76f, 1.0f};
    const Colour dark{0.12f, 0.20f, 0.16f, 1.0f};
    const Colour accent{0.50f, 0.75f, 0.35f, 1.0f};
    // Body: a wide rounded bar with two grips.
    auto shape = unite(roundedBox(160.0f, 80.0f, 120.0f, 45.0f, 40.0f),
                       unite(circle(70.0f, 130.0f, 42.0f), circle(250.0f, 130.0f, 42.0f)));
    // The body goes first, so that the pad, buttons and sticks are drawn over it.
    picture.fill(shape, body);
    // Cross pad.
    picture.fill(roundedBox(85.0f, 90.0f, 24.0f, 8.0f, 3.0f), dark);
    picture.fill(roundedBox(85.0f, 90.0f, 8.0f, 24.0f, 3.0f), dark);
    // Four face buttons.
    picture.fill(circle(235.0f, 70.0f, 9.0f), accent);
    picture.fill(circle(235.0f, 110.0f, 9.0f), accent);
    picture.fill(circle(215.0f, 90.0f, 9.0f), accent);
    picture.fill(circle(255.0f, 90.0f, 9.0f), accent);
    // Two sticks.
    picture.fill(circle(125.0f, 130.0f, 16.0f), dark);
    picture.fill(circle(195.0f, 130.0f, 16.0f), dark);
    return picture.write(path);
}

bool drawIcon(const std::string& path)
{
    const int size = 64;
    Picture picture(size, size);
    picture.fill(circle(32.0f, 32.0f, 30.0f), Colour{0.86f, 0.84f, 0.76f, 1.0f});
    // A disc of radius 26 over one of radius 30 leaves a light ring 4 pixels wide.
    picture.fill(circle(32.0f, 32.0f, 26.0f), Colour{0.12f, 0.24f, 0.18f, 1.0f});
    // A quill: a slanted leaf shape.
    picture.fill([](float x, float y) {
        // Rotates the point by 45 degrees about the icon's centre: u runs along the diagonal from
        // top left to bottom right, v across it.
        const float u = (x - 32.0f) * 0.7071f + (y - 32.0f) * 0.7071f;
        const float v = -(x - 32.0f) * 0.7071f + (y - 32.0f) * 0.7071f;
        // An ellipse with half axes 20 and 6: the centre gives -6, and the tip at u = 20 gives 6 -
        // 6 = 0. The value is a true pixel distance only along the short axis; along the long one
        // it grows by 0.3 per pixel, which makes the tips softer.
        return std::hypot(u / 20.0f, v / 6.0f) * 6.0f - 6.0f;
    }, Colour{0.55f, 0.80f, 0.38f, 1.0f});
    return picture.write(path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: padhintgen <resources folder>\n");
        return 2;
    }
    const std::string root = std::string(argv[1]) + "/";
    makeFolder(root + "textures/useGamepad");
    makeFolder(root + "textures/icon");
    // A failure on the first picture skips the second. The exit code is 1 for a failed write, 2
    // for a missing argument and 0 when both pictures are written.
    if (!drawGamepad(root + "textures/useGamepad/gemepadInfo.png") || !drawIcon(root + "textures/icon/quillmoor_icon.png"))
    {
        std::fprintf(stderr, "padhintgen: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
