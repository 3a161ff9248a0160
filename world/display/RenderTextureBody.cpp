/*
 * Paints a picture once into a texture that keeps whatever is drawn on it later, and keeps that
 * texture on a physics body. init must succeed before anything is painted: it sizes the texture
 * from the scaled picture and registers the node. drawNodeAt then turns world points into texture
 * pixels, using the same body and params that place the node.
 */
#include "world/display/RenderTextureBody.h"

#include "world/display/BodyNodePlacement.h"
#include "app/helpers/GeometryHelpers.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/math/Color3B.h"
#include "engine/nodes/Sprite.h"
#include "world/entities/EntityManager.h"
#include "world/properties/SpriteParams.h"

#include <box2d/b2_body.h>

RenderTextureBody::RenderTextureBody(b2Body* body, SpriteParams* params)
	: _body(body)
	, _params(params)
{
}

RenderTextureBody::~RenderTextureBody()
{
	CC_SAFE_RELEASE(_sourceSprite);
	delete _params;
}

bool RenderTextureBody::init()
{
	if (!_params)
		return false;
	_sourceSprite = engine::Sprite::create(_params->imageFile);
	if (!_sourceSprite)
	{
		Logger::getInstance()->log("Render texture " + _params->imageName + " has no picture " + _params->imageFile);
		return false;
	}
	// Keeps the picture alive after this call, since its box is still needed for painting; the
	// destructor gives the reference back.
	_sourceSprite->retain();

	const float ppm = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	const float height = _sourceSprite->getBoundingBox().size.height;
	// Scales the picture to params' scale in metres: at 32 pixels per metre, scale 2 and height
	// 128, s is 0.5 and the result is 64 pixels high. Zero height falls back to 1.
	const float s = height > 0.0f ? ppm * _params->scale / height : 1.0f;
	_sourceSprite->setColor(engine::Color3B(static_cast<GLubyte>(_params->colorTint[0]),
	                                        static_cast<GLubyte>(_params->colorTint[1]),
	                                        static_cast<GLubyte>(_params->colorTint[2])));
	_sourceSprite->setOpacity(static_cast<GLubyte>(_params->colorTint[3]));
	_sourceSprite->setScale(s);
	if (_params->flip)
		_sourceSprite->setScaleX(-s);

	placeNodeOnBodyImage(this, _body, _params);

	// Measured after scaling, so the texture matches the displayed size; fractions are cut off,
	// and a side under one pixel fails init.
	const engine::Rect box = _sourceSprite->getBoundingBox();
	const int width = static_cast<int>(box.size.width);
	const int heightPixels = static_cast<int>(box.size.height);
	if (width <= 0 || heightPixels <= 0 ||
	    !initWithWidthAndHeight(width, heightPixels, engine::Texture2D::PixelFormat::RGBA8888))
		return false;

	setLocalZOrder(_params->renderOrder);
	begin();
	_sourceSprite->setPosition(static_cast<float>(width) * 0.5f, static_cast<float>(heightPixels) * 0.5f);
	_sourceSprite->visit();
	end();

	if (engine::Sprite* sprite = getSprite())
		if (engine::Texture2D* texture = sprite->getTexture())
			texture->setAntiAliasTexParameters();
	EntityManager::getInstance()->add(this);
	return true;
}

void RenderTextureBody::interpolationUpdate(float)
{
	placeNodeOnBodyImage(this, _body, _params);
}

engine::Rect RenderTextureBody::getBoundingBox() const
{
	return _sourceSprite ? _sourceSprite->getBoundingBox() : engine::RenderTexture::getBoundingBox();
}

void RenderTextureBody::drawNodeAt(float x, float y, engine::Node* node)
{
	if (!node || !_body || !_params)
		return;
	// Undoes the image's rotation about its centre. With a total angle of 90 degrees and centre
	// (10, 5), the point (10, 6) is offset by (0, 1) and becomes (1, 0) locally.
	const float a = _params->angle + _body->GetAngle();
	const b2Vec2 c = _body->GetWorldPoint(_params->center);
	const b2Rot undo(-a);
	const b2Vec2 local = b2Mul(undo, b2Vec2(x, y) - c);
	const engine::Rect box = getBoundingBox();
	// The local point is measured from the centre, the texture from its corner, hence the half
	// box.
	const engine::Vec2 p =
		metersToPixels(local.x, local.y) + engine::Vec2(box.size.width * 0.5f, box.size.height * 0.5f);

	begin();
	// Marks show only where the picture already has alpha.
	if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
		sprite->setBlendFunc(engine::BlendFunc{engine::blend::DST_ALPHA, engine::blend::ONE_MINUS_SRC_ALPHA});
	node->setPosition(p);
	node->visit();
	end();
}
