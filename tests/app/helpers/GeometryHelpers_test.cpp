/*
 * Checks the unit conversion, angle, Base64 and timer helpers against values worked out by hand.
 */
#include "app/helpers/AlternatingTimer.h"
#include "app/helpers/GeometryHelpers.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

TEST(GeometryHelpers, PixelMetreConversionAtTwentyPerMetre)
{
    const engine::Vec2 m = pixelsToMeters(40.0f, -10.0f);
    EXPECT_FLOAT_EQ(m.x, 2.0f);
    EXPECT_FLOAT_EQ(m.y, -0.5f);
    const engine::Vec2 p = metersToPixels(2.0f, -0.5f);
    EXPECT_FLOAT_EQ(p.x, 40.0f);
    EXPECT_FLOAT_EQ(p.y, -10.0f);
}

// The result is the turn from a to b, above -180 and up to 180. From 10 to 350 is 340, or -20 the
// short way; 180 and -180 both give 180.
TEST(GeometryHelpers, SignedAngleDifferenceAcrossTheWrap)
{
    struct Case
    {
        float a, b, expected;
    };
    const Case cases[] = {
        {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {-720, 90, 90},
        {170, -170, 20}, {-170, 170, -20}, {0, 270, -90}, {270, 0, 90}, {45, 45, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(signedAngleDifference(c.a, c.b), c.expected, 1e-4) << c.a << " -> " << c.b;
}

TEST(GeometryHelpers, BodyAngleToPointTakesTheShortWay)
{
    b2World world(b2Vec2(0.0f, 0.0f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);

    EXPECT_NEAR(bodyAngleToPoint(body, engine::Vec2(0.0f, 1.0f), 0.0f), 0.0008, 1e-4);
    body->SetTransform(b2Vec2(0.0f, 0.0f), 6.0f);
    // The answer is the equivalent angle nearest to the body's own 6 radians: 0.0008 from above
    // plus a turn of 6.28.
    EXPECT_NEAR(bodyAngleToPoint(body, engine::Vec2(0.0f, 1.0f), 0.0f), 6.2808, 1e-3);
    body->SetTransform(b2Vec2(0.0f, 0.0f), -3.0f);
    // Point straight below: +-pi from the y axis; the answer stays within 3.14 of -3.
    const float angle = bodyAngleToPoint(body, engine::Vec2(0.0f, -1.0f), 0.0f);
    EXPECT_LE(std::fabs(angle - (-3.0f)), 3.14f);
}

TEST(GeometryHelpers, EncodeBase64)
{
    EXPECT_EQ(encodeBase64(""), "");
    EXPECT_EQ(encodeBase64("f"), "Zg==");
    EXPECT_EQ(encodeBase64("fo"), "Zm8=");
    EXPECT_EQ(encodeBase64("foo"), "Zm9v");
    EXPECT_EQ(encodeBase64("foobar"), "Zm9vYmFy");
    // The explicit length keeps the NUL as the third byte.
    EXPECT_EQ(encodeBase64(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(AlternatingTimer, AlternatesBetweenItsCallbacks)
{
    std::vector<std::pair<int, int>> calls;
    int step = 0;
    AlternatingTimer timer;
    timer.firstInterval = 1.0f;
    timer.secondInterval = 2.0f;
    timer.firstCallback = [&] { calls.emplace_back(1, step); };
    timer.secondCallback = [&] { calls.emplace_back(2, step); };
    for (step = 1; step <= 8; ++step)
        timer.update(0.5f);
    // Steps of 0.5 s reach the first interval of 1 s at step 2, the second of 2 s four steps later
    // at step 6, and the first again at step 8.
    const std::vector<std::pair<int, int>> expected = {{1, 2}, {2, 6}, {1, 8}};
    EXPECT_EQ(calls, expected);

    timer.enabled = false;
    // While disabled, even a long update fires nothing.
    timer.update(100.0f);
    EXPECT_EQ(calls.size(), 3u);
}
