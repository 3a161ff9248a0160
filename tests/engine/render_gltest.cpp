/*
 * Draws small node trees in a real GL window and judges the result by the pixels read back and by
 * the number of batches the renderer reports. Most tests fill the fixture's root node and pass it
 * to drawFrame(), which visits the tree to queue commands, renders them and returns the frame for
 * at() and expectNear() to sample. The window, the director and its renderer are shared between
 * tests, so a changed clear colour or running scene would carry over. Rows are read bottom first,
 * which matches node coordinates, so a node's position can be used directly as a sample point.
 */
#include "engine/base/Application.h"
#include "support/TestTempFolder.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/GLViewImpl.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateCache.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Shaders.h"
#include "engine/renderer/Texture2D.h"
#include "support/GlTestWindow.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace rendergltest
{

// Positions, sample points and buffer sizes in the tests rest on these two values; a frame is 320
// * 240 * 4 = 307200 bytes.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Pixel {
    int r, g, b, a;
};

// Opens (once) the window every drawing test draws into, at a design size equal to its size.
GLViewImpl* drawingView()
{
	return openTestWindow("engine gl tests", kWidth, kHeight);
}

// Draws one tree into the back buffer and reads the whole frame back (bottom row first).
std::vector<uint8_t> drawFrame(Node* root)
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->clear();
    // The root is visited directly with an identity transform, so no scene or director loop takes
    // part. Visiting queues the commands and render() carries them out, so the read has to come
    // after both.
    root->visit(renderer, Mat4::IDENTITY, 0);
    renderer->render();
    std::vector<uint8_t> pixels;
    EXPECT_TRUE(GLView::readPixels(0, 0, kWidth, kHeight, &pixels));
    pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4); // a failed read leaves black, never a crash
    return pixels;
}

Pixel at(const std::vector<uint8_t>& pixels, int x, int y)
{
    // Pixel (5, 5) starts at byte (5 * 320 + 5) * 4 = 6420. There is no range check: x must stay
    // below kWidth and y below kHeight.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Alpha is left out of the comparison. The tolerance absorbs rounding in blending and filtering.
void expectNear(const Pixel& p, int r, int g, int b, int tolerance = 3)
{
    EXPECT_NEAR(p.r, r, tolerance);
    EXPECT_NEAR(p.g, g, tolerance);
    EXPECT_NEAR(p.b, b, tolerance);
}

// A texture of w x h made of raw RGBA (straight colour, opaque unless given).
Texture2D* solidTexture(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = a;
    }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), static_cast<ssize_t>(pixels.size()), Texture2D::PixelFormat::RGBA8888, w, h,
                          Size(static_cast<float>(w), static_cast<float>(h)));
    // The caller gets a texture it does not own; a sprite or a retain() has to hold it if it is to
    // last.
    texture->autorelease();
    return texture;
}

class RenderGL : public ::testing::Test {
protected:
    void SetUp() override
    {
        _view = drawingView();
        ASSERT_NE(_view, nullptr) << "no GL window (run under xvfb-run)";
        _root = Node::create();
        // The root has no parent to hold it, so the fixture keeps its own reference until
        // TearDown().
        _root->retain();
    }
    void TearDown() override
    {
        // gtest runs TearDown() even when the window check in SetUp() failed, and then no root was
        // made.
        if (_root != nullptr) {
            _root->release();
        }
    }

    GLViewImpl* _view = nullptr;
    Node* _root = nullptr;
};

TEST_F(RenderGL, HalfTransparentSpriteOverRedLayerBlends)
{
    _root->addChild(LayerColor::create(Color4B(255, 0, 0, 255), kWidth, kHeight));
    // Straight (non-premultiplied) blue at half alpha over red.
    Sprite* sprite = Sprite::createWithTexture(solidTexture(64, 64, 0, 0, 255, 128));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    _root->addChild(sprite);

    std::vector<uint8_t> pixels = drawFrame(_root);
    ASSERT_FALSE(pixels.empty());
    // Alpha 128 is about 0.502, so red keeps 255 * 0.498 = 127 and blue adds 255 * 0.502 = 128.
    expectNear(at(pixels, kWidth / 2, kHeight / 2), 127, 0, 128, 3);
    // The sprite covers x 128 to 192, so this corner shows the bare layer.
    expectNear(at(pixels, 5, 5), 255, 0, 0, 1);
}

TEST_F(RenderGL, PremultipliedPictureFromFileBlendsTheSame)
{
    const std::string dir = makeTestTempFolder("quillmoor-render");
    ASSERT_FALSE(dir.empty());
    std::string path = dir + "/half_blue.png";
    std::vector<uint8_t> png(16 * 16 * 4);
    for (size_t i = 0; i < png.size(); i += 4) {
        png[i] = 0;
        png[i + 1] = 0;
        png[i + 2] = 255;
        png[i + 3] = 128;
    }
    // The last argument is the length of a row in bytes, 16 pixels of 4 bytes. The file holds
    // straight alpha.
    ASSERT_NE(stbi_write_png(path.c_str(), 16, 16, 4, png.data(), 16 * 4), 0);

    _root->addChild(LayerColor::create(Color4B(255, 0, 0, 255), kWidth, kHeight));
    Sprite* sprite = Sprite::create(path);
    ASSERT_NE(sprite, nullptr);
    // Loading multiplies blue by alpha, 255 * 128 / 255 = 128. The blend must then not apply alpha
    // to the sprite a second time, or blue would come out near 64 instead of 128.
    EXPECT_TRUE(sprite->getTexture()->hasPremultipliedAlpha());
    sprite->setScale(4.0f);
    sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    _root->addChild(sprite);

    std::vector<uint8_t> pixels = drawFrame(_root);
    expectNear(at(pixels, kWidth / 2, kHeight / 2), 127, 0, 128, 3);
    // The picture goes first because rmdir() removes a folder only when it is empty.
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

TEST_F(RenderGL, FlippedSpriteMirrorsTwoColourPicture)
{
    // Left half green, right half blue; the top row first.
    const int w = 32;
    const int h = 16;
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &raw[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = 0;
            p[1] = x < w / 2 ? 255 : 0;
            p[2] = x < w / 2 ? 0 : 255;
            p[3] = 255;
        }
    }
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithData(raw.data(), static_cast<ssize_t>(raw.size()), Texture2D::PixelFormat::RGBA8888, w,
                                      h, Size(w, h)));
    texture->autorelease();
    Sprite* plain = Sprite::createWithTexture(texture);
    // Both sprites share one texture, so the flip has to live in the sprite and leave the other
    // one alone.
    Sprite* flipped = Sprite::createWithTexture(texture);
    plain->setScale(4.0f);
    flipped->setScale(4.0f);
    plain->setPosition(80.0f, 120.0f);
    flipped->setPosition(240.0f, 120.0f);
    flipped->setFlippedX(true);
    _root->addChild(plain);
    _root->addChild(flipped);

    std::vector<uint8_t> pixels = drawFrame(_root);
    // plain: x 16..144, flipped: x 176..304
    expectNear(at(pixels, 40, 120), 0, 255, 0);
    // The plain sprite's halves meet at x 80 and the flipped one's at 240, so each pair of samples
    // has one point on either side of the middle.
    expectNear(at(pixels, 120, 120), 0, 0, 255);
    expectNear(at(pixels, 200, 120), 0, 0, 255);
    expectNear(at(pixels, 280, 120), 0, 255, 0);
}

TEST_F(RenderGL, LabelPixelsStayInsideItsContentSize)
{
    Label* label = Label::createWithTTF("Quill Мир", "fonts/missing-font.ttf", 32.0f);
    ASSERT_NE(label, nullptr);
    // With the anchor at the lower left, the label's box starts exactly at its position (40, 60),
    // which the bounds below rely on.
    label->setAnchorPoint(Vec2(0.0f, 0.0f));
    label->setPosition(40.0f, 60.0f);
    _root->addChild(label);
    // The limits come from the label's own measured size, not from fixed glyph sizes, so the test
    // does not hang on one particular font.
    const Size size = label->getContentSize();
    ASSERT_GT(size.width, 40.0f);
    ASSERT_GT(size.height, 20.0f);

    std::vector<uint8_t> pixels = drawFrame(_root);
    int lit = 0;
    // The bounds start inside out, so the first lit pixel sets both ends.
    int minX = kWidth;
    int maxX = -1;
    int minY = kHeight;
    int maxY = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The threshold leaves out the faintest antialiased edge pixels.
            if (at(pixels, x, y).r > 40) {
                ++lit;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    ASSERT_GT(lit, 50);
    EXPECT_GE(minX, 40);
    EXPECT_LE(maxX, 40 + static_cast<int>(size.width));
    EXPECT_GE(minY, 60);
    EXPECT_LE(maxY, 60 + static_cast<int>(size.height));
    // The text fills most of its box's width.
    EXPECT_GT(maxX - minX, static_cast<int>(size.width * 0.8f));
}

TEST_F(RenderGL, LabelShadowAndOutlineDrawUnderTheText)
{
    Label* label = Label::createWithTTF("HH", "", 48.0f);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Vec2(0.0f, 0.0f));
    label->setPosition(60.0f, 80.0f);
    // y points up, so an offset of (8, -8) puts the shadow to the right of the text and below it.
    label->enableShadow(Color4B(255, 0, 0, 255), Size(8.0f, -8.0f));
    _root->addChild(label);

    // Bounds of the white text and of the pure red shadow showing beside it.
    struct Box {
        int minX = kWidth, maxX = -1, minY = kHeight, maxY = -1, count = 0;
        void add(int x, int y)
        {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            ++count;
        }
    };
    std::vector<uint8_t> pixels = drawFrame(_root);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1u); // shadow and text together
    Box white;
    Box red;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Pixel p = at(pixels, x, y);
            // Text is white and the shadow has almost no green, so green tells them apart. Blended
            // edge pixels between the limits count for neither box.
            if (p.r > 200 && p.g > 200) {
                white.add(x, y);
            } else if (p.r > 200 && p.g < 40 && p.b < 40) {
                red.add(x, y);
            }
        }
    }
    ASSERT_GT(white.count, 100);
    ASSERT_GT(red.count, 50);
    // The same glyphs are drawn twice, so the outer edges differ by the offset: 8 to the right
    // here and 8 downwards in the next check.
    EXPECT_NEAR(red.maxX - white.maxX, 8, 1);
    EXPECT_NEAR(white.minY - red.minY, 8, 1);

    // An outline rings the glyphs on every side.
    label->disableEffect();
    label->enableOutline(Color4B(0, 255, 0, 255), 3);
    pixels = drawFrame(_root);
    Box text;
    Box green;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Pixel p = at(pixels, x, y);
            if (p.r > 200 && p.g > 200) {
                text.add(x, y);
            } else if (p.g > 200 && p.r < 40) {
                green.add(x, y);
            }
        }
    }
    ASSERT_GT(green.count, 50);
    // An outline of 3 widens the shape by 3 pixels on each of the four sides, give or take one for
    // antialiasing.
    EXPECT_NEAR(text.minX - green.minX, 3, 1);
    EXPECT_NEAR(green.maxX - text.maxX, 3, 1);
    EXPECT_NEAR(text.minY - green.minY, 3, 1);
    EXPECT_NEAR(green.maxY - text.maxY, 3, 1);
}

TEST_F(RenderGL, AfterDrawEventSeesTheFrameBeforeItIsShown)
{
    // What a screenshot taken from the director's after-draw event reads back.
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    director->runWithScene(scene);
    std::vector<uint8_t> shot;
    // This test goes through the director's own loop instead of drawFrame(). The callback writes
    // to a local vector, so the listener is removed before that vector goes out of scope.
    EventListenerCustom* listener = director->getEventDispatcher()->addCustomEventListener(
        Director::EVENT_AFTER_DRAW, [&shot](EventCustom*) { GLView::readPixels(0, 0, kWidth, kHeight, &shot); });
    director->mainLoop(1.0f / 60.0f);
    director->mainLoop(1.0f / 60.0f);
    director->getEventDispatcher()->removeEventListener(listener);
    // The exact size shows that the event fired and that the buffer holds one whole frame.
    ASSERT_EQ(shot.size(), static_cast<size_t>(kWidth * kHeight * 4));
    expectNear(at(shot, kWidth / 2, kHeight / 2), 0, 0, 255);
    director->purge();
}

TEST_F(RenderGL, RenderTextureShownAsSpriteMatchesDirectDrawing)
{
    // The content is built twice from one recipe, once for the window and once for the texture, so
    // a difference between the frames can only come from the detour through the texture.
    auto buildContent = [](Node* parent) {
        parent->addChild(LayerColor::create(Color4B(20, 40, 200, 255), 200.0f, 100.0f));
        Sprite* sprite = Sprite::createWithTexture(solidTexture(40, 30, 250, 200, 0, 255));
        sprite->setPosition(60.0f, 40.0f);
        sprite->setRotation(30.0f);
        parent->addChild(sprite);
    };
    Node* direct = Node::create();
    buildContent(direct);
    std::vector<uint8_t> expected = drawFrame(direct);

    RenderTexture* rt = RenderTexture::create(kWidth, kHeight);
    ASSERT_NE(rt, nullptr);
    Node* content = Node::create();
    buildContent(content);
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->clear();
    // begin and end bracket what is visited between them. The drawing itself waits for render(),
    // so the texture has no picture before that call.
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    content->visit(renderer, Mat4::IDENTITY, 0);
    rt->end();
    renderer->render();

    Sprite* shown = Sprite::createWithTexture(rt->getSprite()->getTexture());
    // A rendered texture stores its bottom row first, while pictures store the top row first.
    // Without the flip the sprite would stand on its head.
    shown->setFlippedY(true);
    // With its corner at the origin and no scale, the sprite puts each texel on the pixel it was
    // drawn for.
    shown->setAnchorPoint(Vec2(0.0f, 0.0f));
    _root->addChild(shown);
    std::vector<uint8_t> actual = drawFrame(_root);

    ASSERT_EQ(expected.size(), actual.size());
    int differing = 0;
    for (size_t i = 0; i < expected.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            // A pixel counts once however many of its channels differ, which is what the break is
            // for. Alpha is not compared.
            if (std::abs(static_cast<int>(expected[i + c]) - static_cast<int>(actual[i + c])) > 2) {
                ++differing;
                break;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    // This is the centre of the turned sprite. Its half diagonal is 25, so the next sample at
    // (150, 80) is well clear of it and shows the layer.
    expectNear(at(actual, 60, 40), 250, 200, 0);
    expectNear(at(actual, 150, 80), 20, 40, 200);
}

TEST_F(RenderGL, RenderTextureNodeShowsItsPicture)
{
    RenderTexture* rt = RenderTexture::create(64, 64);
    ASSERT_NE(rt, nullptr);
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->clear();
    rt->beginWithClear(0.0f, 1.0f, 0.0f, 1.0f);
    // Nothing is visited between begin and end, so the clear colour alone has to fill the texture.
    rt->end();
    renderer->render();
    std::vector<uint8_t> fbo;
    ASSERT_TRUE(rt->readPixels(&fbo));
    // Index 1 is the green channel of the first pixel.
    EXPECT_EQ(fbo[1], 255);
    const std::string dir = makeTestTempFolder("quillmoor-rt");
    ASSERT_FALSE(dir.empty());
    std::string saved = dir + "/rt.png";
    ASSERT_TRUE(rt->saveToFile(saved));
    Image* image = new Image();
    ASSERT_TRUE(image->initWithImageFile(saved));
    EXPECT_EQ(image->getWidth(), 64);
    EXPECT_EQ(image->getData()[1], 255);
    // The image was made with new and not autoreleased, so the test drops its reference itself.
    image->release();
    std::remove(saved.c_str());
    rmdir(dir.c_str());

    rt->setPosition(100.0f, 100.0f);
    _root->addChild(rt);
    std::vector<uint8_t> pixels = drawFrame(_root);
    expectNear(at(pixels, 100, 100), 0, 255, 0);
    // The 64 pixel picture is centred on x 100 and ends at 132, so 140 lies outside it.
    expectNear(at(pixels, 140, 100), 0, 0, 0);
}

TEST_F(RenderGL, TenThousandSpritesOfOneTextureDrawInOneBatch)
{
    Texture2D* texture = solidTexture(4, 4, 255, 255, 255);
    for (int i = 0; i < 10000; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        // Sprites fill rows of 320: number 330 goes to (10, 1), and 10000 of them reach row 31.
        sprite->setPosition(static_cast<float>(i % kWidth), static_cast<float>((i / kWidth) % kHeight));
        _root->addChild(sprite);
    }
    drawFrame(_root);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1u);
}

TEST_F(RenderGL, AlternatingTexturesWithBatchableZDoNotDrawPerSprite)
{
    Texture2D* a = solidTexture(4, 4, 255, 0, 0);
    Texture2D* b = solidTexture(4, 4, 0, 255, 0);
    for (int i = 0; i < 10000; ++i) {
        // Textures alternate in the order of adding, but z is i % 2 as well. Sorting by z
        // therefore puts the 5000 sprites of a before the 5000 of b, leaving one texture change
        // and two batches.
        Sprite* sprite = Sprite::createWithTexture(i % 2 == 0 ? a : b);
        sprite->setPosition(static_cast<float>(i % kWidth), static_cast<float>((i / kWidth) % kHeight));
        // Same texture, same z: the renderer can keep them together.
        _root->addChild(sprite, i % 2);
    }
    drawFrame(_root);
    size_t batches = Director::getInstance()->getRenderer()->getDrawnBatches();
    EXPECT_LE(batches, 2u);

    // Interleaved in one z, the batches still follow state changes, not sprite count alone.
    _root->removeAllChildren();
    for (int i = 0; i < 1000; ++i) {
        // The first 500 sprites use a and the rest use b, so there is one change of texture at a
        // single z and exactly two batches.
        Sprite* sprite = Sprite::createWithTexture(i < 500 ? a : b);
        sprite->setPosition(10.0f, 10.0f);
        _root->addChild(sprite);
    }
    drawFrame(_root);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 2u);
}

TEST_F(RenderGL, GlobalZOrderDrawsOverLaterNodes)
{
    LayerColor* front = LayerColor::create(Color4B(0, 255, 0, 255), 100.0f, 100.0f);
    // Both layers share the same local z, so the red one, added later, would cover this one. A
    // global z above the default 0 overrides the tree order.
    front->setGlobalZOrder(5.0f);
    _root->addChild(front);
    _root->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 100.0f, 100.0f));
    std::vector<uint8_t> pixels = drawFrame(_root);
    expectNear(at(pixels, 50, 50), 0, 255, 0);
}

TEST_F(RenderGL, ProgramStateUniformsReachTheShader)
{
    // CC_Texture0 is used here without a declaration, so createWithByteArrays() has to supply it.
    const char* tint = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform vec4 u_tint;
uniform float u_gain;
void main()
{
    gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_tint * u_gain;
}
)";
    GLProgram* program = GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert, tint);
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->isLinked());
    // GL gives -1 for a uniform the linked program does not have, so 0 is a valid location.
    EXPECT_GE(program->getUniformLocation("u_tint"), 0);
    GLProgramCache::getInstance()->addGLProgram(program, "TestTint");

    Sprite* a = Sprite::createWithTexture(solidTexture(40, 40, 255, 255, 255));
    Sprite* b = Sprite::createWithTexture(solidTexture(40, 40, 255, 255, 255));
    // Two states over one program each keep their own uniform values, so one sprite's tint must
    // not leak into the other.
    GLProgramState* stateA = GLProgramState::create(program);
    GLProgramState* stateB = GLProgramState::create(program);
    stateA->setUniformVec4("u_tint", Vec4(1.0f, 0.0f, 0.0f, 1.0f));
    stateA->setUniformFloat("u_gain", 1.0f);
    // The gain halves all four channels: green and blue become 0.5, about 128, and alpha 2 becomes
    // 1.
    stateB->setUniformVec4("u_tint", Vec4(0.0f, 1.0f, 1.0f, 2.0f)); // opaque after the gain
    stateB->setUniformFloat("u_gain", 0.5f);
    a->setGLProgramState(stateA);
    b->setGLProgramState(stateB);
    a->setPosition(60.0f, 60.0f);
    b->setPosition(160.0f, 60.0f);
    _root->addChild(a);
    _root->addChild(b);
    std::vector<uint8_t> pixels = drawFrame(_root);
    expectNear(at(pixels, 60, 60), 255, 0, 0);
    expectNear(at(pixels, 160, 60), 0, 128, 128, 2);
    // Different uniform values cannot share a draw call.
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 2u);
}

TEST_F(RenderGL, ShaderErrorsAreReportedAsFailure)
{
    // A shader that does not compile gives no program at all, unlike the link failure below, which
    // gives an object marked as failed.
    EXPECT_EQ(GLProgram::createWithByteArrays("this is not glsl", ccPositionTextureColor_noMVP_frag), nullptr);
    // An empty shader compiles but cannot link: the program exists and draws nothing.
    GLProgram* unlinked = GLProgram::createWithByteArrays("", "");
    ASSERT_NE(unlinked, nullptr);
    EXPECT_FALSE(unlinked->isLinked());
    EXPECT_TRUE(unlinked->hasFailed());
    Sprite* sprite = Sprite::createWithTexture(solidTexture(40, 40, 255, 255, 255));
    sprite->setGLProgram(unlinked);
    sprite->setPosition(60.0f, 60.0f);
    _root->addChild(sprite);
    std::vector<uint8_t> pixels = drawFrame(_root);
    // The white sprite would cover x and y 40 to 80, so black here means that it was skipped.
    expectNear(at(pixels, 60, 60), 0, 0, 0);
}

TEST_F(RenderGL, DrawNodeFillsAndOutlinesShapes)
{
    DrawNode* node = DrawNode::create();
    const Vec2 square[] = {Vec2(20, 20), Vec2(120, 20), Vec2(120, 120), Vec2(20, 120)};
    // The border follows the polygon's edges, so the sample at (20, 70) falls on the left edge and
    // must be yellow rather than the blue of the fill.
    node->drawPolygon(square, 4, Color4F(0, 0, 1, 1), 4.0f, Color4F(1, 1, 0, 1));
    // The radius of 20 ends the dot at x 240, just short of the black sample at 245.
    node->drawDot(Vec2(220, 70), 20.0f, Color4F(0, 1, 0, 1));
    // Here 5 is the distance from the centre line, so the segment spans y 195 to 205 and the
    // sample at 210 stays black.
    node->drawSegment(Vec2(160, 200), Vec2(300, 200), 5.0f, Color4F(1, 0, 0, 1));
    _root->addChild(node);
    std::vector<uint8_t> pixels = drawFrame(_root);
    expectNear(at(pixels, 70, 70), 0, 0, 255);
    expectNear(at(pixels, 20, 70), 255, 255, 0);
    expectNear(at(pixels, 220, 70), 0, 255, 0);
    expectNear(at(pixels, 245, 70), 0, 0, 0);
    expectNear(at(pixels, 230, 200), 255, 0, 0);
    expectNear(at(pixels, 230, 210), 0, 0, 0);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1u);
    // Clearing drops the collected shapes but keeps the node usable, so the next frame is drawn
    // without them.
    node->clear();
    pixels = drawFrame(_root);
    expectNear(at(pixels, 70, 70), 0, 0, 0);
}

TEST_F(RenderGL, ParticleSystemDrawsInOneCall)
{
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithTotalParticles(500);
    ps->setTexture(solidTexture(8, 8, 255, 255, 255));
    ps->setLife(5.0f);
    // One second at this rate asks for 1000 particles, twice the limit of 500. A life of 5 seconds
    // means that none die in that time, so the count ends at exactly 500.
    ps->setEmissionRate(1000.0f);
    ps->setSpeed(30.0f);
    // A variance of 180 either way sends particles in all directions, which spreads them out
    // enough for the pixel count below.
    ps->setAngleVar(180.0f);
    ps->setStartSize(6.0f);
    ps->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    ps->setStartColor(Color4F(1, 1, 1, 1));
    ps->setEndColor(Color4F(1, 1, 1, 1));
    ps->setPosition(160.0f, 120.0f);
    _root->addChild(ps);
    // The node is not in a running scene, so the test moves time forward by hand.
    ps->update(1.0f);
    ASSERT_EQ(ps->getParticleCount(), 500);
    std::vector<uint8_t> pixels = drawFrame(_root);
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 1u);
    int lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        lit += pixels[i] > 128 ? 1 : 0;
    }
    // Each particle is about 6 pixels wide, so even with much overlap there must be more lit
    // pixels than particles.
    EXPECT_GT(lit, 500);
}

// Clears the whole frame to blue when its turn comes.
class ClearingNode final : public Node {
public:
    static ClearingNode* create()
    {
        auto* node = new ClearingNode();
        node->init();
        node->autorelease();
        return node;
    }
    void draw(Renderer* renderer, const Mat4&, uint32_t) override
    {
        // Passing on the node's global z lets the clear be sorted along with the sprites'
        // commands.
        _command.init(_globalZOrder);
        // The function is only stored here and runs during render(), which is what makes the clear
        // happen between the two sprites.
        _command.func = [] {
            glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        };
        renderer->addCommand(&_command);
    }

private:
    // The renderer gets a pointer and uses it after draw() has returned, so the command has to be
    // a member and not a local.
    CustomCommand _command;
};

TEST_F(RenderGL, CustomCommandRunsAtItsPlaceInTheOrder)
{
    Texture2D* texture = solidTexture(40, 40, 255, 0, 0);
    Sprite* before = Sprite::createWithTexture(texture);
    before->setPosition(60.0f, 60.0f);
    Sprite* after = Sprite::createWithTexture(texture);
    after->setPosition(160.0f, 60.0f);
    _root->addChild(before);
    _root->addChild(ClearingNode::create());
    _root->addChild(after);
    std::vector<uint8_t> pixels = drawFrame(_root);
    expectNear(at(pixels, 60, 60), 0, 0, 255);  // drawn, then cleared
    expectNear(at(pixels, 160, 60), 255, 0, 0); // drawn after the clear
    // Both sprites have the same texture and would share a batch, but merging them across the
    // custom command would change the picture.
    EXPECT_EQ(Director::getInstance()->getRenderer()->getDrawnBatches(), 2u);
    // The node set GL's clear colour to blue directly. Setting black through the renderer brings
    // back the background that other tests expect.
    Director::getInstance()->getRenderer()->setClearColor(Color4F(0.0f, 0.0f, 0.0f, 1.0f));
}
} // namespace rendergltest
