/*
 * Shows a still picture on a physics body, either scaled to a height in metres or tiled over an
 * area. init loads, sizes and places it, then registers it for the interpolation pass, which keeps
 * it on the body unless followOverride takes over.
 */
#include "world/display/SpriteBodyImage.h"

#include "world/display/BodyNodePlacement.h"
#include "app/state/GameSettings.h"
#include "engine/math/Color3B.h"
#include "engine/renderer/Texture2D.h"
#include "world/entities/EntityManager.h"
#include "world/properties/SpriteParams.h"

namespace
{
constexpr GLuint kGlLinear = 0x2601;
constexpr GLuint kGlRepeat = 0x2901;
} // namespace

SpriteBodyImage::SpriteBodyImage(b2Body* body, SpriteParams* params)
	: _body(body)
	, _params(params)
{
}

SpriteBodyImage::~SpriteBodyImage()
{
	delete _params;
}

bool SpriteBodyImage::init()
{
	if (!_params || !initWithFile(_params->imageFile))
		return false;

	setLocalZOrder(_params->renderOrder);
	setColor(engine::Color3B(static_cast<GLubyte>(_params->colorTint[0]), static_cast<GLubyte>(_params->colorTint[1]),
	                         static_cast<GLubyte>(_params->colorTint[2])));
	setOpacity(static_cast<GLubyte>(_params->colorTint[3]));

	// The picture is as high as its scale in metres.
	const engine::Rect box = getBoundingBox();
	const float ppm = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
	// At 32 pixels per metre, scale 2 and a height of 128, s is 0.5; zero height falls back to 1.
	const float s = box.size.height > 0.0f ? ppm * _params->scale / box.size.height : 1.0f;
	if (!_params->repeat)
	{
		setScale(s);
		if (_params->flip)
			setScaleX(-s);
	}
	else
	{
		// Tiling enlarges the texture rectangle instead of the node: with s at 3, a 64-pixel width
		// becomes 192, three copies across. Repeat wrapping is needed because the rectangle runs
		// past the picture's edge.
		if (engine::Texture2D* texture = getTexture())
			texture->setTexParameters(engine::Texture2D::TexParams{kGlLinear, kGlLinear, kGlRepeat, kGlRepeat});
		setTextureRect(engine::Rect(0.0f, 0.0f, s * box.size.width, s * box.size.height));
		if (_params->flip)
			setScaleX(-1.0f);
	}
	setBlendFunc(_params->blendFunc);

	placeNodeOnBodyImage(this, _body, _params);
	EntityManager::getInstance()->add(this);
	return true;
}

void SpriteBodyImage::interpolationUpdate(float alpha)
{
	if (followOverride)
		followOverride(alpha);
	else
		placeNodeOnBodyImage(this, _body, _params);
}
