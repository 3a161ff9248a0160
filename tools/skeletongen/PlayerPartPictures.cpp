// The pieces the hero is torn into ("PlayerParts"): a scrap of his hood, a rag of his tunic and a
// hand in its sleeve, in his own colours so a player knows whose they are as they fly and land.

#include "Canvas.h"
#include "SkeletonGenerators.h"

#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kPartOutline = 0x2b2230ffu;
constexpr uint32_t kPartHood = 0xb5482cffu;
constexpr uint32_t kPartHoodLight = 0xd8693fffu;
constexpr uint32_t kPartTunic = 0xc2923affu;
constexpr uint32_t kPartBelt = 0x5a3a22ffu;
constexpr uint32_t kPartSkin = 0xf2d2b0ffu;
constexpr uint32_t kPartBlood = 0x8a1010ffu;

/// The hood's point, torn off ragged at its base.
Canvas drawHoodScrap()
{
    Canvas c(32, 32);
    const std::vector<float> outline = {16.0f, 1.0f, 29.0f, 25.0f, 24.0f, 22.0f, 20.0f, 30.0f,
                                        15.0f, 24.0f, 10.0f, 31.0f, 7.0f, 23.0f, 3.0f, 26.0f};
    c.fillPolygon(outline, kPartOutline);
    c.fillPolygon({16.0f, 4.0f, 26.5f, 23.5f, 23.5f, 20.0f, 20.0f, 27.0f, 15.0f, 21.5f, 10.5f, 28.0f, 7.5f,
                   21.0f, 5.5f, 23.5f},
                  kPartHood);
    c.fillPolygon({16.0f, 6.0f, 19.0f, 16.0f, 12.0f, 18.0f}, kPartHoodLight);
    c.fillCircle(15.0f, 23.0f, 2.0f, kPartBlood);
    return c;
}

/// A rag of the tunic with a piece of the belt across it.
Canvas drawTunicRag()
{
    Canvas c(32, 32);
    c.fillPolygon({4.0f, 5.0f, 27.0f, 3.0f, 30.0f, 18.0f, 25.0f, 29.0f, 19.0f, 24.0f, 12.0f, 30.0f, 2.0f, 22.0f},
                  kPartOutline);
    c.fillPolygon({6.0f, 7.0f, 25.5f, 5.5f, 27.5f, 18.0f, 24.0f, 26.0f, 19.0f, 21.5f, 12.0f, 27.0f, 4.5f, 20.5f},
                  kPartTunic);
    c.fillPolygon({5.0f, 12.0f, 27.0f, 10.0f, 27.5f, 14.0f, 5.5f, 16.0f}, kPartBelt);
    c.fillCircle(20.0f, 21.0f, 2.5f, kPartBlood);
    return c;
}

/// A hand in the end of its sleeve.
Canvas drawHandPiece()
{
    Canvas c(32, 32);
    c.fillRect(2.0f, 10.0f, 15.0f, 13.0f, kPartOutline);
    c.fillRect(3.5f, 11.5f, 12.0f, 10.0f, kPartTunic);
    c.fillCircle(22.0f, 16.5f, 8.0f, kPartOutline);
    c.fillCircle(22.0f, 16.5f, 6.5f, kPartSkin);
    c.fillRect(24.0f, 8.0f, 5.0f, 6.0f, kPartOutline);
    c.fillRect(25.0f, 9.0f, 3.0f, 5.5f, kPartSkin);
    c.fillCircle(3.5f, 16.5f, 2.5f, kPartBlood);
    return c;
}

bool writePlayerPartPictures(const std::string& root)
{
    const std::string particles = root + "/particles/";
    std::filesystem::create_directories(particles);
    return drawHoodScrap().writePng(particles + "player_part_hood.png") &&
           drawTunicRag().writePng(particles + "player_part_tunic.png") &&
           drawHandPiece().writePng(particles + "player_part_hand.png");
}

SkeletonGeneratorRegistration playerPartPictures("player part pictures", &writePlayerPartPictures);

} // namespace
