#pragma once

#include "engine/math/Color4F.h"
#include "engine/math/Mat4.h"
#include "engine/nodes/Node.h"
#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/Texture2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Sprite;

/// An off-screen picture: what is visited between begin() and end() is drawn into a framebuffer
/// object whose texture its sprite (and any other sprite or shader) shows. Without a GL context
/// it keeps its size and drops the drawing.
class RenderTexture : public Node {
public:
    /// depthStencilFormat: 0 for none, or GL_DEPTH24_STENCIL8.
    static RenderTexture* create(int w, int h,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 GLuint depthStencilFormat = 0);

    bool initWithWidthAndHeight(int w, int h, Texture2D::PixelFormat format, GLuint depthStencilFormat = 0);

    /// Starts drawing into the texture (queues the switch; the drawing runs with the frame).
    virtual void begin();
    virtual void beginWithClear(float r, float g, float b, float a);
    virtual void beginWithClear(float r, float g, float b, float a, float depthValue);
    virtual void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);
    virtual void end();
    /// begin, clear, end.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite);
    Texture2D* getTexture() const { return _texture; }
    /// Keeps the current projection instead of one over the texture's size.
    void setKeepMatrix(bool keepMatrix) { _keepMatrix = keepMatrix; }
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }

    /// Reads the texture's pixels now (RGBA, the bottom row first); false without GL.
    bool readPixels(std::vector<uint8_t>* rgba);
    /// Writes the texture as a PNG (the top row first); false when it cannot.
    bool saveToFile(const std::string& fullPath);

    /// Shows the sprite (the children are drawn only between begin and end).
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    RenderTexture();
    ~RenderTexture() override;

    bool ensureFramebuffer();
    void onBegin();
    void onEnd();
    void onClear();
    void releaseFramebuffer();

    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    GLuint _depthStencilFormat = 0;
    GLuint _fbo = 0;
    GLuint _depthRenderBuffer = 0;
    unsigned int _generation = 0;
    GLint _oldFBO = 0;
    GLint _oldViewport[4] = {0, 0, 0, 0};
    Texture2D* _texture = nullptr; ///< Retained.
    Sprite* _sprite = nullptr;     ///< Retained.
    bool _keepMatrix = false;
    Mat4 _projectionMatrix;
    Mat4 _oldProjectionMatrix;
    Color4F _clearColor{0.0f, 0.0f, 0.0f, 0.0f};
    float _clearDepth = 1.0f;
    int _clearStencil = 0;
    bool _clearDepthToo = false;
    bool _clearStencilToo = false;

    GroupCommand _groupCommand;
    CustomCommand _beginCommand;
    CustomCommand _clearCommand;
    CustomCommand _endCommand;
};

} // namespace engine
