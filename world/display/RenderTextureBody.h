#pragma once

#include "engine/nodes/RenderTexture.h"
#include "world/entities/LogicEntity.h"

class b2Body;
struct SpriteParams;

namespace engine
{
class Sprite;
}

/// A scene image drawn once into a texture that other code can paint on (splash marks),
/// following its body's blended pose.
class RenderTextureBody final : public engine::RenderTexture, public LogicEntity
{
public:
	/// Takes ownership of the params.
	RenderTextureBody(b2Body* body, SpriteParams* params);
	~RenderTextureBody() override;

	RenderTextureBody(const RenderTextureBody&) = delete;
	RenderTextureBody& operator=(const RenderTextureBody&) = delete;

	/// Draws the picture into the texture. False when the picture cannot be loaded: there is
	/// nothing to draw and nothing to paint on.
	bool init() override;

	void fixedUpdate(float) override {}
	void interpolationUpdate(float alpha) override;
	void postStepUpdate(float) override {}

	/// The picture's box.
	engine::Rect getBoundingBox() const override;
	/// Paints a node into the texture at a world point (metres), only where the picture has alpha.
	virtual void drawNodeAt(float x, float y, engine::Node* node);

	b2Body* getBody() const { return _body; }
	engine::Sprite* getSourceSprite() const { return _sourceSprite; }

private:
	b2Body* _body;
	SpriteParams* _params;
	engine::Sprite* _sourceSprite = nullptr;
};
