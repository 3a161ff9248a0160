/*
 * Checks the drawing classes where no GL context exists: textures, shader programs, the renderer,
 * labels and particle systems. Objects must still know their sizes, glyph quads and particles,
 * while the upload and the drawing are left out. Input files are made on the spot: small functions
 * build PNG, base64, gzip and plist text, and TempDir writes them to a folder and removes them
 * afterwards. A typical test writes such a file, loads it through a cache or a create function and
 * compares the result with numbers that follow from the input.
 */
#include "engine/base/Director.h"
#include "engine/base/RandomHelper.h"
#include "support/TestTempFolder.h"
#include "engine/nodes/FontAtlas.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "support/FrameStepper.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

// A temporary folder removed with its files at the end of the test.
class TempDir final {
public:
    TempDir()
    {
        _path = makeTestTempFolder("quillmoor-drawing");
        if (_path.empty())
            _path = "/tmp";
    }
    // rmdir removes only an empty folder, so the files go first. Names that were handed out but
    // never written just make std::remove fail, and that result is ignored.
    ~TempDir()
    {
        for (const std::string& f : _files) {
            std::remove(f.c_str());
        }
        rmdir(_path.c_str());
    }
    // Gives a path and notes it for removal but creates nothing, so it also serves for files that
    // are meant to be missing.
    std::string file(const std::string& name)
    {
        _files.push_back(_path + "/" + name);
        return _files.back();
    }
    std::string write(const std::string& name, const std::string& bytes)
    {
        std::string path = file(name);
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the path is returned. Writing to a name again replaces the old content.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    std::string _path;
    std::vector<std::string> _files;
};

// Every channel is 200, alpha included when comp is 4. The pixel buffer holds w x h x comp bytes:
// 37 x 19 x 4 = 2812.
std::string pngBytes(int w, int h, int comp)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * comp, 200);
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &out, w, h, comp, pixels.data(), w * comp);
    return out;
}

// Three bytes form 24 bits, which are cut into four 6-bit table indexes: "Man" is 0x4D616E, giving
// 19, 22, 5 and 46, or "TWFu". One or two bytes left over are padded: "M" gives "TQ==" and "Ma"
// gives "TWE=".
std::string base64(const std::string& bytes)
{
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Without the casts, bytes from 0x80 up could become negative and spread ones over the
        // higher bits.
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
        // A line is 76 characters plus its newline, 77 in all. As 76 is a multiple of 4, the end
        // of a line always falls on the end of a group: at sizes 76, 153 and so on.
        if (out.size() % 77 == 76) {
            out += '\n'; // plist editors wrap the text
        }
    }
    if (i + 1 == bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// gzip with one stored deflate block (enough for small data; the CRC is not checked on reading).
std::string gzipStored(const std::string& bytes)
{
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    unsigned len = static_cast<unsigned>(bytes.size());
    // A stored block starts with a final-block marker, then its length in 16 bits, low byte first,
    // and the complement of that length. For 300 bytes that is 2C 01 D3 FE. One block can hold at
    // most 65535 bytes, which limits the input.
    out += static_cast<char>(1);
    out += static_cast<char>(len & 0xff);
    out += static_cast<char>((len >> 8) & 0xff);
    out += static_cast<char>(~len & 0xff);
    out += static_cast<char>((~len >> 8) & 0xff);
    out += bytes;
    out += std::string(4, '\0');
    // The gzip trailer ends with the unpacked length in four bytes, low byte first.
    for (int k = 0; k < 4; ++k) {
        out += static_cast<char>((len >> (8 * k)) & 0xff);
    }
    return out;
}

// An empty argument gives a well-formed plist with no settings, which one test uses as bad input.
std::string plist(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\"><dict>" +
           entries + "</dict></plist>";
}

// Nothing is escaped, so the value must already be valid XML text. A boolean is written as the
// type "true" with an empty value.
std::string entry(const std::string& key, const std::string& type, const std::string& value)
{
    return "<key>" + key + "</key><" + type + ">" + value + "</" + type + ">";
}

// The extra entries come last, after the standard ones. A key repeated there overrides the earlier
// value, which the test of out-of-range numbers needs for maxParticles.
std::string gravityEmitter(int maxParticles, float life, float duration, const std::string& extra = "")
{
    return plist(entry("maxParticles", "real", std::to_string(maxParticles)) +
                 entry("particleLifespan", "real", std::to_string(life)) +
                 entry("particleLifespanVariance", "real", "0") + entry("duration", "real", std::to_string(duration)) +
                 entry("emitterType", "real", "0") + entry("angle", "real", "90") +
                 entry("angleVariance", "real", "0") + entry("speed", "real", "100") +
                 entry("speedVariance", "real", "0") + entry("gravityx", "real", "0") +
                 entry("gravityy", "real", "-50") + entry("startParticleSize", "real", "16") +
                 entry("finishParticleSize", "real", "4") + entry("startColorRed", "real", "1") +
                 entry("startColorAlpha", "real", "1") + entry("finishColorAlpha", "real", "0") +
                 entry("blendFuncSource", "integer", "770") + entry("blendFuncDestination", "integer", "1") +
                 entry("sourcePositionx", "real", "12") + entry("sourcePositiony", "real", "34") + extra);
}

} // namespace

// ---------------------------------------------------------------- textures

TEST(TextureHeadless, KnowsItsSizeWithoutGL)
{
    TempDir dir;
    // Neither 37 nor 19 is a power of two, so any rounding of the size would show.
    std::string rgba = dir.write("rgba.png", pngBytes(37, 19, 4));
    std::string rgb = dir.write("rgb.png", pngBytes(8, 4, 3));
    TextureCache cache;

    Texture2D* texture = cache.addImage(rgba);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 37);
    EXPECT_EQ(texture->getPixelsHigh(), 19);
    EXPECT_EQ(texture->getContentSize(), Size(37.0f, 19.0f));
    EXPECT_EQ(texture->getPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(texture->getName(), 0u); // nothing uploaded without a context
    // The second request returns the same object and does not decode the file again into a new
    // one.
    EXPECT_EQ(cache.addImage(rgba), texture);
    EXPECT_EQ(cache.getTextureForKey(rgba), texture);

    Texture2D* opaque = cache.addImage(rgb);
    ASSERT_NE(opaque, nullptr);
    EXPECT_EQ(opaque->getPixelFormat(), Texture2D::PixelFormat::RGB888);
    // A picture without an alpha channel has nothing to multiply by, so the flag stays off.
    EXPECT_FALSE(opaque->hasPremultipliedAlpha());

    Sprite* sprite = Sprite::createWithTexture(texture, Rect(2.0f, 3.0f, 10.0f, 5.0f));
    ASSERT_NE(sprite, nullptr);
    // The sprite takes the size of the rectangle, not of the 37 x 19 texture.
    EXPECT_EQ(sprite->getContentSize(), Size(10.0f, 5.0f));
    // The blend function follows from the texture's premultiplied alpha.
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
}

TEST(TextureHeadless, MissingOrCorruptPictureGivesNull)
{
    TempDir dir;
    std::string corrupt = dir.write("corrupt.png", std::string("\x89PNG\r\n\x1a\nthis is not a picture", 29));
    // 40 bytes hold the 8-byte signature, the 25-byte header chunk and the start of the next
    // chunk, so the size can be read but the pixels are missing.
    std::string truncated = dir.write("truncated.png", pngBytes(16, 16, 4).substr(0, 40));
    TextureCache cache;
    EXPECT_EQ(cache.addImage(dir.file("missing.png")), nullptr);
    EXPECT_EQ(cache.addImage(corrupt), nullptr);
    EXPECT_EQ(cache.addImage(truncated), nullptr);
    EXPECT_EQ(cache.addImage(""), nullptr);
    // Failures leave no entry behind, so a later request for the same path is not answered from
    // the cache.
    EXPECT_EQ(cache.getTextureCount(), 0u);
    EXPECT_EQ(Sprite::create(corrupt), nullptr);
}

// Damaged picture headers are refused before stb_image allocates (and fills) what they claim.
TEST(TextureHeadless, PicturesClaimingMoreThanTheyHoldAreRefused)
{
    const std::string good = pngBytes(8, 8, 4);
    // A PNG has 8 signature bytes and a 4-byte chunk length before the first chunk type, at 12.
    // The edits below rely on this layout: width and height follow at 16, and a chunk's length
    // lies 4 bytes before its type.
    ASSERT_EQ(good.compare(12, 4, "IHDR"), 0);
    const size_t idat = good.find("IDAT");
    ASSERT_NE(idat, std::string::npos);

    std::string hugeChunk = good;
    hugeChunk.replace(idat - 4, 4, std::string("\x71\x00\x00\x00", 4)); // about 1.9 GB
    std::string hugePicture = good;
    hugePicture.replace(16, 8, std::string("\x00\x00\x4e\x20\x00\x00\x00\x08", 8)); // 20000 x 8
    // 17 bytes of TGA header claiming 12878 x 6144 pixels, which stb_image would fill in.
    const std::string tinyTga("\x00\x00\x0a\x00\x00\x00\x00\x00\x00\x00\xea\x10\x4e\x32\x00\x18\x20", 17);

    for (const std::string* bad : std::initializer_list<const std::string*>{&hugeChunk, &hugePicture, &tinyTga}) {
        Image* image = new Image();
        // The message is checked as well as the result, since a failed decode would also return
        // false. The captured text shows that the picture was turned down by the size check.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(image->initWithImageData(reinterpret_cast<const unsigned char*>(bad->data()),
                                              static_cast<ssize_t>(bad->size())));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("picture refused"), std::string::npos);
        image->release();
    }
    // The unchanged bytes load, so the refusals above come from the edits and not from the picture
    // they started with.
    Image* image = new Image();
    EXPECT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(good.data()),
                                         static_cast<ssize_t>(good.size())));
    image->release();
}

TEST(TextureHeadless, RemoveUnusedKeepsTexturesInUse)
{
    TempDir dir;
    std::string a = dir.write("a.png", pngBytes(4, 4, 4));
    std::string b = dir.write("b.png", pngBytes(4, 4, 4));
    TextureCache cache;
    Texture2D* kept = cache.addImage(a);
    ASSERT_NE(cache.addImage(b), nullptr);
    // The cache holds one reference and the test now holds another; a texture held by the cache
    // alone counts as unused.
    kept->retain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(a), kept);
    EXPECT_EQ(cache.getTextureForKey(b), nullptr);
    cache.removeTexture(kept);
    EXPECT_EQ(cache.getTextureCount(), 0u);
    // removeTexture drops just the cache's reference, even for a texture in use, so the test's own
    // is left and must be released.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
}

TEST(TextureHeadless, RawDataOfWrongLengthIsRefused)
{
    // 4 x 4 pixels of 4 bytes each are 64 bytes, the only length accepted for this size.
    std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    Texture2D texture;
    EXPECT_FALSE(texture.initWithData(pixels.data(), 10, Texture2D::PixelFormat::RGBA8888, 4, 4, Size(4, 4)));
    EXPECT_FALSE(texture.initWithData(pixels.data(), 64, Texture2D::PixelFormat::RGBA8888, 0, 4, Size(0, 4)));
    EXPECT_TRUE(texture.initWithData(pixels.data(), 64, Texture2D::PixelFormat::RGBA8888, 4, 4, Size(4, 4)));
    // A 2 x 2 part at (2, 2) ends exactly at the edge, as 2 + 2 = 4. From (3, 3) it would reach 5
    // and is refused.
    EXPECT_TRUE(texture.updateWithData(pixels.data(), 2, 2, 2, 2));
    EXPECT_FALSE(texture.updateWithData(pixels.data(), 3, 3, 2, 2));
}

// ---------------------------------------------------------------- programs

TEST(ProgramHeadless, CacheHoldsStandardAndAddedPrograms)
{
    GLProgramCache* cache = GLProgramCache::getInstance();
    for (const char* name : {"ShaderPositionTextureColor", "ShaderPositionTextureColor_noMVP", "ShaderPositionColor",
                             "ShaderPosition_uColor"}) {
        EXPECT_NE(cache->getGLProgram(name), nullptr) << name;
    }
    GLProgram* program = GLProgram::createWithByteArrays("void main(){}", "");
    ASSERT_NE(program, nullptr); // compiled later, once a context exists
    EXPECT_FALSE(program->isLinked());
    // The cache is shared by the whole process, so this name stays in it for later tests.
    cache->addGLProgram(program, "TestProgram");
    EXPECT_EQ(cache->getGLProgram("TestProgram"), program);
    GLProgram* other = GLProgram::createWithByteArrays("void main(){}", "void main(){}");
    cache->addGLProgram(other, "TestProgram");
    // Adding under a name that is taken replaces the program.
    EXPECT_EQ(cache->getGLProgram("TestProgram"), other);
    EXPECT_EQ(cache->getGLProgram("NoSuchProgram"), nullptr);
}

TEST(ProgramHeadless, StateKeepsUniformValuesByName)
{
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram("ShaderPositionTextureColor_noMVP");
    GLProgramState* state = GLProgramState::create(program);
    ASSERT_NE(state, nullptr);
    // create gives a state of its own, apart from the one shared by all users of the program, so
    // the values set here do not leak into that one.
    EXPECT_NE(state, GLProgramState::getOrCreateWithGLProgram(program));
    state->setUniformFloat("blurValue", 3.0f);
    state->setUniformFloat("blurValue", 19.0f);
    state->setUniformInt("sampleNum", 3);
    state->setUniformVec2("resolution", Vec2(1280.0f, 720.0f));
    Texture2D* a = Texture2D::getWhiteTexture();
    state->setUniformTexture("noiseTexture1", a);
    state->setUniformTexture("noiseTexture2", a);
    state->setUniformTexture("noiseTexture1", a);
    // Seven calls set five different names; setting a name again overwrites its value.
    EXPECT_EQ(state->getUniformCount(), 5u);
    EXPECT_FLOAT_EQ(state->getUniformFloat("blurValue"), 19.0f);
    // An integer uniform can be read back through the float getter.
    EXPECT_FLOAT_EQ(state->getUniformFloat("sampleNum"), 3.0f);
    EXPECT_FLOAT_EQ(state->getUniformFloat("missing", -1.0f), -1.0f);
    EXPECT_EQ(state->getUniformValue("resolution")->floats[1], 720.0f);
    // Units are given out by uniform name in order of first use, starting at 1. The same texture
    // under two names takes two units, and setting noiseTexture1 again keeps its first one.
    EXPECT_EQ(state->getUniformValue("noiseTexture1")->textureUnit, 1u);
    EXPECT_EQ(state->getUniformValue("noiseTexture2")->textureUnit, 2u);
    state->apply(Mat4::IDENTITY); // no context: nothing to send, nothing breaks
}

// ---------------------------------------------------------------- renderer without a view

TEST(RendererHeadless, AcceptsAndDropsCommands)
{
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    Sprite* sprite = Sprite::createWithTexture(Texture2D::getWhiteTexture());
    sprite->setPosition(100.0f, 100.0f);
    scene->addChild(sprite);
    RenderTexture* rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(64.0f, 32.0f));
    scene->addChild(rt);
    stepper.step(2);

    Renderer* renderer = Director::getInstance()->getRenderer();
    // What is visited between begin and end is queued for the texture; nothing runs before
    // render() is called.
    rt->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    sprite->visit();
    rt->end();
    CustomCommand custom;
    bool ran = false;
    custom.func = [&] { ran = true; };
    custom.init(0.0f);
    // The queue gets a pointer to a local object, so render() has to run before the command goes
    // out of scope.
    renderer->addCommand(&custom);
    EXPECT_GE(renderer->getQueuedCommandCount(), 4u);
    renderer->render();
    // Without a view render() empties the queue but runs none of it: no batches, and the custom
    // function is not called.
    EXPECT_EQ(renderer->getQueuedCommandCount(), 0u);
    EXPECT_EQ(renderer->getDrawnBatches(), 0u);
    EXPECT_FALSE(ran);
    std::vector<uint8_t> pixels;
    EXPECT_FALSE(rt->readPixels(&pixels));
}

// ---------------------------------------------------------------- labels

TEST(LabelHeadless, MeasuresTextFromTheFont)
{
    Label* label = Label::createWithTTF("Hello", FontAtlas::FALLBACK_FONT, 20.0f);
    ASSERT_NE(label, nullptr);
    const Size one = label->getContentSize();
    // The limits are wide because the exact width depends on the glyphs of the font file.
    EXPECT_GT(one.width, 30.0f);
    EXPECT_LT(one.width, 80.0f);
    EXPECT_GE(one.height, 20.0f);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getStringNumLines(), 1);
    // There is one quad for each visible glyph.
    EXPECT_EQ(label->getQuads().size(), 5u);

    label->setString("Hello Hello");
    // The space between the words adds to twice the width of one word.
    EXPECT_GT(label->getContentSize().width, one.width * 2.0f);
    label->setString("Hello\nHello");
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_NEAR(label->getContentSize().height, 2.0f * label->getLineHeight(), 1.0f);
    EXPECT_NEAR(label->getContentSize().width, one.width, 1.0f);
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0.0f);
    EXPECT_TRUE(label->getQuads().empty());
}

TEST(LabelHeadless, ShadowAndOutlineAreOffsetCopiesOfTheGlyphs)
{
    Label* label = Label::createWithTTF("Shade", FontAtlas::FALLBACK_FONT, 20.0f);
    ASSERT_NE(label, nullptr);
    const Size plain = label->getContentSize();
    const size_t glyphs = label->getQuads().size();
    ASSERT_GT(glyphs, 0u);
    EXPECT_TRUE(label->getEffectQuads().empty());

    label->enableShadow(Color4B(0, 0, 0, 255), Size(3.0f, -4.0f));
    ASSERT_EQ(label->getEffectQuads().size(), glyphs);
    // These references point into the label's quad lists, so they may only be used until the next
    // change rebuilds the lists.
    const V3F_C4B_T2F_Quad& text = label->getQuads()[0];
    const V3F_C4B_T2F_Quad& shadow = label->getEffectQuads()[0];
    EXPECT_FLOAT_EQ(shadow.tl.vertices.x, text.tl.vertices.x + 3.0f);
    EXPECT_FLOAT_EQ(shadow.br.vertices.y, text.br.vertices.y - 4.0f);
    EXPECT_EQ(shadow.tl.colors, Color4B(0, 0, 0, 255));
    EXPECT_EQ(shadow.tl.texCoords.u, text.tl.texCoords.u);

    label->enableOutline(Color4B(255, 0, 0, 255), 2);
    // The shadow is still on and gives one copy of each glyph; the outline adds eight, which makes
    // nine.
    EXPECT_EQ(label->getEffectQuads().size(), glyphs * 9);
    // The effects follow new text and fading.
    label->setString("Shade it");
    EXPECT_EQ(label->getEffectQuads().size(), label->getQuads().size() * 9);
    label->setOpacity(0);
    EXPECT_EQ(label->getEffectQuads().back().tl.colors.a, 0);
    label->setString("Shade");
    // The effects add quads but not size: with the same text the label measures as it did without
    // them.
    EXPECT_EQ(label->getContentSize(), plain);

    label->disableEffect();
    EXPECT_TRUE(label->getEffectQuads().empty());
    label->enableOutline(Color4B(255, 0, 0, 255)); // the default size turns nothing on
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_TRUE(label->getEffectQuads().empty());
}

TEST(LabelHeadless, CyrillicAndBrokenUtf8)
{
    Label* label = Label::createWithTTF("Привет, мир", FontAtlas::FALLBACK_FONT, 24.0f);
    ASSERT_NE(label, nullptr);
    // The length counts characters, not bytes: nine Cyrillic letters of two bytes each, a comma
    // and a space are 20 bytes but 11 characters.
    EXPECT_EQ(label->getStringLength(), 11);
    EXPECT_EQ(label->getQuads().size(), 10u); // every letter but the space
    EXPECT_GT(label->getContentSize().width, 80.0f);
    label->setString(std::string("ok\xff\xc3", 4)); // bad bytes become replacement marks, no crash
    // Two letters and one mark for each bad byte make 4. The last byte opens a sequence that the
    // text ends before completing.
    EXPECT_EQ(label->getStringLength(), 4);
}

TEST(LabelHeadless, WrapsAndAlignsWithinDimensions)
{
    const std::string text = "one two three four five six seven eight nine ten";
    // A width of 100 with a height of 0 fixes only the width: lines wrap at 100 and the height
    // grows with their number.
    Label* label = Label::createWithTTF(text, FontAtlas::FALLBACK_FONT, 16.0f, Size(100.0f, 0.0f),
                                        TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getStringNumLines(), 3);
    EXPECT_EQ(label->getContentSize().width, 100.0f);
    EXPECT_NEAR(label->getContentSize().height, label->getStringNumLines() * label->getLineHeight(), 1.0f);
    float minLeft = 1e9f;
    // Every glyph must lie inside the label's box, with half a unit of tolerance; the smallest
    // left edge then shows that the lines start at the left side.
    for (const auto& q : label->getQuads()) {
        EXPECT_LE(q.tr.vertices.x, 100.5f);
        EXPECT_GE(q.bl.vertices.y, -0.5f);
        EXPECT_LE(q.tl.vertices.y, label->getContentSize().height + 0.5f);
        minLeft = std::min(minLeft, q.bl.vertices.x);
    }
    EXPECT_LT(minLeft, 5.0f);

    // A single long word breaks inside itself rather than overflow.
    label->setString("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    EXPECT_GT(label->getStringNumLines(), 1);

    // Right and centre alignment move one short line within a fixed box, bottom moves it down.
    label->setString("hi");
    label->setDimensions(200.0f, 100.0f);
    // Plain numbers are kept, not references, because each change of alignment lays the quads out
    // again.
    float leftX = label->getQuads().front().bl.vertices.x;
    float topY = label->getQuads().front().tl.vertices.y;
    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    // Right alignment moves the line by the free space, 200 less the text width. Centring moves it
    // by half of that, so a text about 20 wide shifts by about 90.
    EXPECT_GT(label->getQuads().front().bl.vertices.x, leftX + 150.0f);
    EXPECT_LT(label->getQuads().front().tl.vertices.y, topY - 50.0f);
    label->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    EXPECT_NEAR(label->getQuads().front().bl.vertices.x, leftX + 90.0f, 10.0f);
    EXPECT_EQ(label->getContentSize(), Size(200.0f, 100.0f));
}

TEST(LabelHeadless, MissingFontFallsBackToDejaVu)
{
    Label* missing = Label::createWithTTF("Same", "fonts/NoSuchFont.otf", 18.0f);
    Label* dejavu = Label::createWithTTF("Same", FontAtlas::FALLBACK_FONT, 18.0f);
    ASSERT_NE(missing, nullptr);
    ASSERT_NE(dejavu, nullptr);
    EXPECT_TRUE(missing->isUsingFallbackFont());
    EXPECT_FALSE(dejavu->isUsingFallbackFont());
    EXPECT_EQ(missing->getContentSize(), dejavu->getContentSize());

    TTFConfig config("fonts/NoSuchFont.otf", 30.0f);
    EXPECT_TRUE(missing->setTTFConfig(config));
    // A changed size takes effect in the fallback font as well: 30 gives taller text than 18.
    EXPECT_GT(missing->getContentSize().height, dejavu->getContentSize().height);
}

// A name in the font table opens its stand-in; a stand-in that is not there falls back like a
// missing font, and names outside the table are looked up as they are.
TEST(LabelHeadless, FontTableNamesOpenTheirStandIns)
{
    // The table is shared by all labels, so it is saved here and put back before the first ASSERT,
    // which could otherwise leave the test with the changed table in place.
    const std::map<std::string, std::string> saved = FontAtlas::getFontFiles();
    FontAtlas::setFontFiles({{"fonts/TableStandIn.otf", FontAtlas::FALLBACK_FONT},
                             {"fonts/TableGone.otf", "/no/such/folder/Gone.ttf"}});
    EXPECT_EQ(FontAtlas::resolveFontFile("fonts/TableStandIn.otf"), FontAtlas::FALLBACK_FONT);
    // An empty result means that no file was found, whether the table's file is missing or the
    // name is not in the table.
    EXPECT_EQ(FontAtlas::resolveFontFile("fonts/TableGone.otf"), "");
    EXPECT_EQ(FontAtlas::resolveFontFile("fonts/NotInTheTable.otf"), "");
    EXPECT_EQ(FontAtlas::resolveFontFile(FontAtlas::FALLBACK_FONT), FontAtlas::FALLBACK_FONT);

    Label* standIn = Label::createWithTTF("Same", "fonts/TableStandIn.otf", 18.0f);
    Label* gone = Label::createWithTTF("Same", "fonts/TableGone.otf", 18.0f);
    FontAtlas::setFontFiles(saved);
    ASSERT_NE(standIn, nullptr);
    ASSERT_NE(gone, nullptr);
    // Both labels end up with the same font file, but only the one that had to give up its own
    // name counts as using the fallback.
    EXPECT_FALSE(standIn->isUsingFallbackFont());
    EXPECT_TRUE(gone->isUsingFallbackFont());
}

// ---------------------------------------------------------------- particles

TEST(ParticlesHeadless, ParsesTheParticlePlist)
{
    TempDir dir;
    std::string path = dir.write("fire.plist", gravityEmitter(50, 2.0f, -1.0f,
                                                              entry("rotationIsDir", "true", "") +
                                                                  entry("textureFileName", "string", "spark.png")));
    // The plist names the picture without a folder, so it is put next to the plist; it has to
    // exist before the system is created.
    dir.write("spark.png", pngBytes(8, 8, 4));
    ParticleSystemQuad* ps = ParticleSystemQuad::create(path);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTotalParticles(), 50);
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_FLOAT_EQ(ps->getLife(), 2.0f);
    // The rate is not in the file but follows from it: 50 particles over a life of 2 s are 25 per
    // second, which keeps the system full.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 25.0f);
    EXPECT_FLOAT_EQ(ps->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(ps->getGravity(), Vec2(0.0f, -50.0f));
    EXPECT_FLOAT_EQ(ps->getStartSize(), 16.0f);
    EXPECT_FLOAT_EQ(ps->getEndSize(), 4.0f);
    // Green and blue are not in the plist and come out as 0.
    EXPECT_EQ(ps->getStartColor(), Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(ps->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_TRUE(ps->getRotationIsDir());
    EXPECT_EQ(ps->getPosition(), Vec2(12.0f, 34.0f));
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 8);
}

TEST(ParticlesHeadless, RadiusModeAndEmbeddedGzipPicture)
{
    TempDir dir;
    // The picture is packed as it is embedded in a plist: PNG, then gzip, then base64. No
    // ring_embedded.png is written, so the texture can only come from this data.
    std::string picture = base64(gzipStored(pngBytes(6, 3, 4)));
    std::string path = dir.write(
        "ring.plist",
        plist(entry("maxParticles", "integer", "20") + entry("particleLifespan", "real", "1") +
              entry("emitterType", "real", "1") + entry("maxRadius", "real", "50") + entry("minRadius", "real", "50") +
              entry("rotatePerSecond", "real", "90") + entry("startParticleSize", "real", "4") +
              entry("textureFileName", "string", "ring_embedded.png") + entry("textureImageData", "string", picture)));
    ParticleSystemQuad* ps = ParticleSystemQuad::create(path);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->getPixelsWide(), 6);
    EXPECT_EQ(ps->getTexture()->getPixelsHigh(), 3);
    ps->update(0.5f);
    ASSERT_GT(ps->getParticleCount(), 0);
    for (int i = 0; i < ps->getParticleCount(); ++i) {
        // The largest and smallest radius are both 50, so the distance from the centre stays 50
        // while the angle turns.
        EXPECT_NEAR(ps->getParticles()[i].pos.length(), 50.0f, 0.01f);
    }
}

TEST(ParticlesHeadless, EmittingDrawsFromTheEffectsEngineAndLeavesPlayAlone)
{
    // A scene's emitters must not change what the creatures draw next.
    TempDir dir;
    ParticleSystemQuad* ps = ParticleSystemQuad::create(dir.write("burst.plist", gravityEmitter(40, 1.0f, -1.0f, "")));
    ASSERT_NE(ps, nullptr);
    RandomHelper::seed(11u);
    // Copies of the generators hold their full state, and comparing two of them shows whether even
    // one number was drawn in between.
    const std::mt19937 play = RandomHelper::getEngine();
    const std::mt19937 effects = RandomHelper::getEffectsEngine();
    ps->update(0.5f);
    ASSERT_GT(ps->getParticleCount(), 0);
    EXPECT_EQ(RandomHelper::getEngine(), play);
    EXPECT_NE(RandomHelper::getEffectsEngine(), effects);

    // One seed replays both streams, and the two streams differ.
    RandomHelper::seed(11u);
    EXPECT_EQ(RandomHelper::getEngine(), play);
    EXPECT_EQ(RandomHelper::getEffectsEngine(), effects);
    // Both were seeded from 11, yet their first numbers differ, so the effects do not simply
    // repeat the random numbers of play.
    EXPECT_NE(RandomHelper::getEngine()(), RandomHelper::getEffectsEngine()());
}

TEST(ParticlesHeadless, BadFilesGiveNull)
{
    TempDir dir;
    EXPECT_EQ(ParticleSystemQuad::create(dir.file("missing.plist")), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(dir.write("broken.plist", "<plist><dict><key>maxPart")), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(dir.write("empty.plist", plist(""))), nullptr);
    // A picture that cannot be decoded leaves the system without a texture but working.
    ParticleSystemQuad* ps = ParticleSystemQuad::create(
        dir.write("badpic.plist", gravityEmitter(10, 1.0f, -1.0f, entry("textureImageData", "string", "AAAA"))));
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->getTexture(), nullptr);
}

// Out-of-range numbers ("1e99", NaN) fall back to the setting's default instead of being cast.
TEST(ParticlesHeadless, OutOfRangeNumbersFallBack)
{
    TempDir dir;
    ParticleSystemQuad* plain = ParticleSystemQuad::create(dir.write("plain.plist", plist(entry("maxParticles", "integer", "10"))));
    ASSERT_NE(plain, nullptr);
    // The default is taken from a system whose plist leaves the blend out, so the test does not
    // repeat the constant.
    const BlendFunc defaultBlend = plain->getBlendFunc();
    // 3e9 is an ordinary number but above the largest 32-bit int, 2147483647. Casting any of these
    // to int would be undefined behaviour.
    for (const char* bad : {"1e99", "-1e99", "nan", "inf", "3e9"}) {
        SCOPED_TRACE(bad);
        // The bad count comes after the valid 10 and overrides it; without a usable count no
        // system is created.
        EXPECT_EQ(ParticleSystemQuad::create(dir.write("count.plist", gravityEmitter(10, 1.0f, -1.0f,
                                                                                    entry("maxParticles", "integer", bad)))),
                  nullptr);
        ParticleSystemQuad* ps = ParticleSystemQuad::create(
            dir.write("blend.plist", plist(entry("maxParticles", "integer", "10") + entry("blendFuncSource", "integer", bad) +
                                           entry("blendFuncDestination", "integer", bad) +
                                           entry("emitterType", "integer", bad) + entry("yCoordFlipped", "integer", bad) +
                                           entry("startParticleSize", "real", bad))));
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->getBlendFunc(), defaultBlend);
        EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
        // Only a finite size is asked for, because 3e9 is a valid float and may be kept.
        EXPECT_TRUE(std::isfinite(ps->getStartSize()));
    }
}

TEST(ParticlesHeadless, SimulatesEmissionLifeAndDuration)
{
    TempDir dir;
    ParticleSystemQuad* ps = ParticleSystemQuad::create(dir.write("burst.plist", gravityEmitter(100, 1.0f, 0.5f)));
    ASSERT_NE(ps, nullptr);
    // 100 per second for half a second.
    for (int i = 0; i < 30; ++i) {
        ps->update(1.0f / 60.0f);
    }
    // With a life of 1 s no particle has died yet. The margin of 2 allows for rounding in the
    // sixty-part time steps.
    EXPECT_NEAR(ps->getParticleCount(), 50, 2);
    EXPECT_FALSE(ps->isActive());
    const ParticleSystem::Particle& p = ps->getParticles()[0];
    // The oldest particle has lived about 0.5 s: 100 x 0.5 - 50 x 0.25 / 2 is about 44 points up,
    // and its size is about halfway from 16 to 4.
    EXPECT_GT(p.pos.y, 20.0f); // thrown up at 100 points per second, gravity -50
    EXPECT_LT(p.size, 16.0f);
    for (int i = 0; i < 60; ++i) {
        ps->update(1.0f / 60.0f);
    }
    // The last particle was emitted at 0.5 s and dies by 1.5 s, which is where this loop ends.
    EXPECT_EQ(ps->getParticleCount(), 0);

    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    ps->update(0.2f);
    EXPECT_GT(ps->getParticleCount(), 10);
    ps->stopSystem();
    int before = ps->getParticleCount();
    ps->update(0.1f);
    // Stopping ends the emission only; particles at most 0.3 s old live on.
    EXPECT_EQ(ps->getParticleCount(), before);

    ps->setTotalParticles(5);
    ps->resetSystem();
    ps->update(0.5f);
    // The new total is a hard limit, however long the system goes on emitting.
    EXPECT_EQ(ps->getParticleCount(), 5);
}

TEST(ParticlesHeadless, AutoRemoveOnFinishLeavesTheParent)
{
    TempDir dir;
    FrameStepper stepper;
    Scene* scene = stepper.runScene();
    ParticleSystemQuad* ps = ParticleSystemQuad::create(dir.write("once.plist", gravityEmitter(10, 0.2f, 0.1f)));
    ASSERT_NE(ps, nullptr);
    ps->setAutoRemoveOnFinish(true);
    scene->addChild(ps);
    // After 10 frames, about 0.17 s, the emission of 0.1 s is over, but the last particles live
    // until about 0.3 s. The system must stay until they are gone.
    stepper.step(10);
    EXPECT_EQ(ps->getParent(), scene);
    stepper.stepSeconds(1.0f);
    // The removal drops the scene's reference, so ps must not be used from here on.
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST(ParticlesHeadless, PositionTypeDecidesWhereLiveParticlesGo)
{
    TempDir dir;
    std::string path = dir.write("trail.plist", gravityEmitter(10, 5.0f, -1.0f));
    Scene* scene = Scene::create();
    for (auto type : {ParticleSystem::PositionType::FREE, ParticleSystem::PositionType::GROUPED}) {
        ParticleSystemQuad* ps = ParticleSystemQuad::create(path);
        ASSERT_NE(ps, nullptr);
        scene->addChild(ps);
        // The plist also sets a position, so the emitter is moved to the origin to make the
        // distances below simple.
        ps->setPosition(0.0f, 0.0f);
        ps->setPositionType(type);
        ps->setEmissionRate(100.0f);
        ps->update(0.15f);
        ASSERT_GT(ps->getParticleCount(), 0);
        // No new particle may appear after the move, or the first one might not be from the old
        // place.
        ps->setEmissionRate(0.0f);
        ps->setPosition(100.0f, 0.0f);
        // A step of zero time lets the system take in its new position without moving or ageing
        // the particles.
        ps->update(0.0f);
        const ParticleSystem::Particle& p = ps->getParticles()[0];
        Vec2 drawnAt = p.pos;
        if (type == ParticleSystem::PositionType::FREE) {
            // The emitter's world x is now 100 and was 0 at emission, so the particle is drawn at
            // 0 - (100 - 0) = -100 relative to the emitter, its old place in the world.
            drawnAt = p.pos - (ps->convertToWorldSpace(Vec2::ZERO) - p.startPos);
            EXPECT_NEAR(drawnAt.x, -100.0f, 0.01f); // stays behind in the world
        } else {
            EXPECT_NEAR(drawnAt.x, 0.0f, 0.01f); // moves with the emitter
        }
    }
}
