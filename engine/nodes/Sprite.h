#pragma once

#include "engine/nodes/Node.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/QuadCommand.h"
#include "engine/renderer/VertexTypes.h"

#include <string>

namespace engine {

class GLProgram;
class GLProgramState;
class Texture2D;

/// A textured quad: a picture or a part of one, drawn batched with sprites of the same texture,
/// program and blend func.
class Sprite : public Node {
public:
    /// A sprite without a texture (draws nothing until it gets one).
    static Sprite* create();
    /// Null (one log line) when the picture is missing or corrupt.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);

    /// Loads through the texture cache and shows the whole picture.
    virtual void setTexture(const std::string& filename);
    /// A different texture resets the blend func to the one the texture's alpha wants.
    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return _texture; }
    /// The part of the texture shown, in texture pixels (origin top left); sets the content size.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }

    void setFlippedX(bool flippedX);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY);
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    /// Retained; null restores the standard program.
    void setGLProgramState(GLProgramState* glProgramState);
    GLProgramState* getGLProgramState() const { return _glProgramState; }
    void setGLProgram(GLProgram* glProgram);
    GLProgram* getGLProgram() const;

    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }
    /// The quad as two triangles (for nodes that queue a TrianglesCommand themselves).
    TrianglesCommand::Triangles getTriangles();

    void setContentSize(const Size& size) override;
    void setOpacityModifyRGB(bool modify) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite();
    ~Sprite() override;

    void updateColor() override;
    void updateBlendFunc();
    void updateQuadVertices();
    void updateQuadTexCoords();

    Texture2D* _texture = nullptr; ///< Retained.
    GLProgramState* _glProgramState = nullptr; ///< Retained.
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    Rect _rect;
    bool _rectRotated = false;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _insideBounds = true;
    V3F_C4B_T2F_Quad _quad;
    QuadCommand _quadCommand;
};

} // namespace engine
