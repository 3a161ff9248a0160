#include "HeadlessFastPictures.h"

#include <vector>

namespace {

constexpr float kFine = 4.0f;
constexpr uint32_t kOutline = 0x19161bffu;
constexpr uint32_t kSkin = 0x9aa4a6ffu;
constexpr uint32_t kSkinShade = 0x6c7579ffu;
constexpr uint32_t kSkinLight = 0xc2cacbffu;
constexpr uint32_t kBreeches = 0x33292fffu;
constexpr uint32_t kBreechesLight = 0x4c3f46ffu;
constexpr uint32_t kSash = 0x9c2226ffu;
constexpr uint32_t kSashDark = 0x621418ffu;
constexpr uint32_t kBlood = 0x6e0f12ffu;
constexpr uint32_t kBone = 0xe4dccaffu;
constexpr uint32_t kLeather = 0x4a3322ffu;
constexpr uint32_t kSteel = 0xaeb6bcffu;
constexpr uint32_t kSteelDark = 0x5d656cffu;

} // namespace

Canvas drawHeadlessFastTorso()
{
    Canvas c = Canvas::finer(24, 32, kFine);
    // The silhouette: shoulders hunched forward (left), narrowing to the waist.
    const std::vector<float> body = {6.5f, 3.0f, 17.5f, 1.0f, 22.5f, 8.0f, 22.0f, 16.0f, 19.0f, 31.5f,
                                     5.5f, 31.5f, 3.5f, 20.0f, 1.0f, 10.0f};
    c.fillPolygon(body, kOutline);
    c.fillPolygon({7.0f, 4.2f, 17.0f, 2.3f, 21.2f, 8.5f, 20.8f, 16.0f, 18.0f, 30.5f, 6.5f, 30.5f, 4.6f, 20.0f,
                   2.3f, 10.3f},
                  kSkin);
    // The back in shadow, a shoulder blade, and the light on the chest.
    c.fillPolygon({16.5f, 3.0f, 21.2f, 8.5f, 20.8f, 16.0f, 18.8f, 24.0f, 16.0f, 14.0f}, kSkinShade);
    c.fillCircle(17.5f, 8.5f, 2.6f, kSkinLight);
    c.fillPolygon({3.5f, 10.5f, 7.0f, 6.5f, 8.0f, 16.0f, 5.0f, 18.0f}, kSkinLight);
    // Ribs showing through.
    for (int rib = 0; rib < 4; ++rib)
        c.fillRing(13.0f, 8.0f + rib * 2.8f, 6.2f, 7.0f, kSkinShade, 190.0f, 70.0f);
    // The neck: a stump with the spine showing, still bleeding down the chest.
    c.fillCircle(7.5f, 4.2f, 3.6f, kOutline);
    c.fillCircle(7.5f, 4.2f, 2.8f, kBlood);
    c.fillCircle(8.0f, 4.0f, 1.1f, kBone);
    c.fillPolygon({5.0f, 6.0f, 7.0f, 6.5f, 6.2f, 12.0f, 5.3f, 11.0f}, kBlood);
    // A torn red sash across the chest from the near shoulder.
    c.fillPolygon({4.0f, 8.0f, 7.0f, 6.5f, 20.5f, 19.0f, 19.5f, 22.0f}, kSash);
    c.fillPolygon({13.0f, 15.0f, 16.0f, 17.5f, 14.5f, 24.0f, 12.5f, 22.5f}, kSashDark);
    // Breeches and a belt with its buckle.
    c.fillPolygon({4.6f, 21.5f, 19.6f, 21.5f, 18.0f, 30.5f, 6.5f, 30.5f}, kBreeches);
    c.fillPolygon({6.0f, 26.0f, 10.0f, 25.0f, 9.0f, 30.5f, 6.5f, 30.5f}, kBreechesLight);
    c.fillRect(4.3f, 20.3f, 15.8f, 2.4f, kLeather);
    c.fillRect(8.0f, 19.9f, 3.0f, 3.2f, 0xc8a040ffu);
    c.fillRect(8.8f, 20.7f, 1.4f, 1.6f, kLeather);
    return c;
}

Canvas drawHeadlessFastLeg(bool near)
{
    Canvas c = Canvas::finer(8, 20, kFine);
    const uint32_t cloth = near ? kBreechesLight : kBreeches;
    // Thigh and shin, tapering to the ankle, and a boot pointing forward (left).
    c.fillPolygon({0.8f, 0.5f, 7.2f, 0.5f, 6.4f, 16.5f, 2.2f, 16.5f}, kOutline);
    c.fillPolygon({1.8f, 1.2f, 6.2f, 1.2f, 5.6f, 9.5f, 2.4f, 9.5f}, cloth);
    c.fillPolygon({2.4f, 9.5f, 5.6f, 9.5f, 5.4f, 16.0f, 3.0f, 16.0f}, near ? kSkin : kSkinShade);
    c.fillRect(1.6f, 8.6f, 4.8f, 1.6f, kSashDark);
    c.fillPolygon({0.0f, 16.0f, 6.8f, 15.2f, 7.2f, 19.8f, 0.0f, 19.8f}, kOutline);
    c.fillPolygon({0.8f, 16.8f, 6.0f, 16.2f, 6.4f, 19.0f, 0.8f, 19.0f}, kLeather);
    return c;
}

Canvas drawHeadlessFastArm(bool near)
{
    Canvas c = Canvas::finer(8, 18, kFine);
    const uint32_t skin = near ? kSkin : kSkinShade;
    // A sinewy arm: shoulder, elbow, forearm, and a clawed hand at its end.
    c.fillPolygon({1.0f, 0.5f, 7.0f, 0.5f, 6.0f, 13.5f, 2.0f, 13.5f}, kOutline);
    c.fillPolygon({2.0f, 1.2f, 6.0f, 1.2f, 5.2f, 13.0f, 2.8f, 13.0f}, skin);
    c.fillRect(2.0f, 1.2f, 4.0f, 3.0f, near ? kSash : kSashDark);
    c.fillCircle(4.0f, 7.5f, 1.0f, near ? kSkinShade : kOutline);
    c.fillCircle(4.0f, 14.5f, 3.2f, kOutline);
    c.fillCircle(4.0f, 14.5f, 2.3f, skin);
    for (float x : {1.6f, 3.4f, 5.2f})
        c.fillPolygon({x, 15.5f, x + 1.2f, 15.5f, x + 0.4f, 18.0f}, kOutline);
    return c;
}

Canvas drawHeadlessFastBlade()
{
    Canvas c = Canvas::finer(20, 10, kFine);
    // A wrapped grip on the right, a guard, and a long blade hooking down at its tip.
    c.fillRect(13.0f, 3.6f, 7.0f, 2.8f, kOutline);
    c.fillRect(13.6f, 4.1f, 6.0f, 1.8f, kLeather);
    for (float x : {15.0f, 17.0f})
        c.fillRect(x, 4.1f, 0.6f, 1.8f, kOutline);
    c.fillRect(11.8f, 2.2f, 1.6f, 5.6f, kOutline);
    c.fillPolygon({0.2f, 6.5f, 1.5f, 2.5f, 12.0f, 3.2f, 12.0f, 6.8f, 3.5f, 6.2f, 1.2f, 9.6f}, kOutline);
    c.fillPolygon({1.2f, 6.2f, 2.2f, 3.4f, 11.4f, 4.0f, 11.4f, 6.0f, 3.2f, 5.5f, 1.4f, 8.4f}, kSteel);
    c.fillPolygon({2.2f, 3.4f, 11.4f, 4.0f, 11.4f, 4.8f, 2.0f, 4.4f}, 0xe8eef2ffu);
    c.fillRect(3.5f, 5.4f, 7.9f, 0.6f, kSteelDark);
    return c;
}
