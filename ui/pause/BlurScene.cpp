/*
 * Draws two nodes once into a texture and sets that picture as the backdrop of a content layer,
 * where a derived scene adds its own nodes. The picture does not follow later changes in the two
 * nodes. A false return from init() means there is no usable backdrop.
 */
#include "ui/pause/BlurScene.h"

#include "app/state/GameSettings.h"
#include "engine/base/Director.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "engine/renderer/BlendFunc.h"
#include "engine/renderer/Texture2D.h"
#include "view/effects/BlurSprite.h"

BlurScene::BlurScene(engine::Node* firstNode, engine::Node* secondNode)
	: _firstNode(firstNode), _secondNode(secondNode)
{
}

BlurScene::~BlurScene()
{
	// Balances the retain in init(), which may have failed before there was a texture.
	if (_renderTexture)
		_renderTexture->release();
}

bool BlurScene::init()
{
	if (!engine::Layer::init())
		return false;
	setName("BlurScene");
	_contentLayer = engine::Layer::create();
	const engine::Size size = engine::Director::getInstance()->getVisibleSize();
	const int width = static_cast<int>(size.width);
	const int height = static_cast<int>(size.height);
	_renderTexture = engine::RenderTexture::create(width, height);
	if (!_renderTexture)
		return false;
	_renderTexture->retain();
	// The level's last picture, then its HUD over it, once.
	_renderTexture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
	// The order is the stacking: the second node is drawn over the first. Either may be null.
	if (_firstNode)
		_firstNode->visit();
	if (_secondNode)
		_secondNode->visit();
	_renderTexture->end();

	engine::Texture2D* texture = _renderTexture->getSprite() ? _renderTexture->getSprite()->getTexture() : nullptr;
	if (texture)
		texture->setAntiAliasTexParameters();
	// With shader effects on, the picture blurs through its shader; otherwise it stays sharp.
	if (texture && GameSettings::getInstance()->useShaderEffects())
		_blurEffectSprite = BlurSprite::create(texture);
	_blurSprite = _blurEffectSprite ? _blurEffectSprite : engine::Sprite::createWithTexture(texture);
	if (!_blurSprite)
		return false;
	_blurSprite->setTextureRect(engine::Rect(0.0f, 0.0f, size.width, size.height));
	// The colours in the texture were already multiplied by alpha when the nodes were drawn.
	_blurSprite->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
	// A render texture holds its picture upside down, so the sprite turns it upright.
	_blurSprite->setFlippedY(true);
	_blurSprite->setPosition(size.width * 0.5f, size.height * 0.5f);
	_contentLayer->addChild(_blurSprite);
	addChild(_contentLayer, 1);
	return true;
}
