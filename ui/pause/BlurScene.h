#pragma once

#include "engine/nodes/Layer.h"

class BlurSprite;

namespace engine
{
class RenderTexture;
class Sprite;
}

// A frozen picture of two nodes (the level and its HUD), drawn once into a texture and shown
// under whatever the scene puts in its content layer.
class BlurScene : public engine::Layer
{
public:
	BlurScene(engine::Node* firstNode, engine::Node* secondNode);
	~BlurScene() override;

	bool init() override;

	engine::Layer* getContentLayer() const { return _contentLayer; }
	engine::Sprite* getBlurSprite() const { return _blurSprite; }
	/// The backdrop's blurring shader sprite; null when shader effects are off (a sharp picture).
	BlurSprite* getBlurEffectSprite() const { return _blurEffectSprite; }

protected:
	engine::Layer* _contentLayer = nullptr;
	/// Not owned; read only by init.
	engine::Node* _firstNode;
	engine::Node* _secondNode;
	engine::Sprite* _blurSprite = nullptr;
	BlurSprite* _blurEffectSprite = nullptr;
	/// Retained: the backdrop's texture lives in it.
	engine::RenderTexture* _renderTexture = nullptr;
};
