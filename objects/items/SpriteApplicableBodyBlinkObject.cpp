/*
 * Draws a level object as one flickering sprite, using the first body and first image its scene
 * supplies. init() picks the two, createView() builds and scales the sprite, and a scheduled
 * callback then keeps it placed on the body. The object holds its own reference to the sprite and
 * owns the sprite parameters, and gives up both when destroyed.
 */
#include "objects/items/SpriteApplicableBodyBlinkObject.h"

#include "world/display/BodyNodePlacement.h"
#include "app/services/Logger.h"
#include "app/state/GameSettings.h"
#include "engine/renderer/Texture2D.h"
#include "view/effects/FlickeringSprite.h"
#include "world/properties/SpriteParams.h"

#include <box2d/b2_body.h>

namespace
{
const char* const kUpdateKey = "SpriteApplicableBodyBlinkObjectUpdate";
}

SpriteApplicableBodyBlinkObject::~SpriteApplicableBodyBlinkObject()
{
	if (_sprite)
	{
		// The scheduled callback captures this object, so it must go before the object does: the
		// sprite can live on if something else still holds it.
		_sprite->unschedule(kUpdateKey);
		_sprite->release();
	}
	delete _spriteParams;
}

bool SpriteApplicableBodyBlinkObject::init()
{
	if (!BaseWorldObject::init())
		return false;
	const std::vector<BodyInfo> bodies = getBodies();
	_mainBody = bodies.empty() ? nullptr : bodies.front().first;
	if (!getImages().empty())
		_spriteParams = makeSpriteParams(getImages().front().first);
	// Only logged: init() still succeeds, and createView() then makes no sprite, so getMainNode()
	// returns null.
	if (!_mainBody || !_spriteParams)
		Logger::getInstance()->log("Sprite object " + getName() + " has no body or no image");
	return true;
}

bool SpriteApplicableBodyBlinkObject::createView()
{
	if (!_spriteParams || !_mainBody)
		return true;
	_sprite = FlickeringSprite::create(_spriteParams->imageFile);
	if (!_sprite)
		return true;
	// Keeps the sprite alive for this object; the destructor holds the matching release.
	_sprite->retain();
	if (engine::Texture2D* texture = _sprite->getTexture())
		texture->setAntiAliasTexParameters();
	_zOrder = _spriteParams->renderOrder;
	_sprite->setLocalZOrder(_zOrder);
	const float height = _sprite->getBoundingBox().size.height;
	// Makes the drawn height equal to the scale value in metres. At 100 pixels per metre, with
	// scale 0.5 and a height of 200, the factor is 0.25 and the sprite is 50 pixels high. The
	// check avoids dividing by zero.
	if (height > 0.0f)
		_sprite->setScale(static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter()) * _spriteParams->scale /
		                  height);
	// The call is virtual, so a subclass can decide when the sprite follows its body.
	_sprite->schedule([this](float dt) { updateSpritePlacement(dt); }, kUpdateKey);
	return true;
}

engine::Node* SpriteApplicableBodyBlinkObject::getMainNode()
{
	return _sprite;
}

void SpriteApplicableBodyBlinkObject::enableProcessing(std::string, float)
{
	if (_sprite)
		_sprite->setVisible(true);
}

void SpriteApplicableBodyBlinkObject::disableProcessing(std::string, float)
{
	if (_sprite)
		_sprite->setVisible(false);
}

void SpriteApplicableBodyBlinkObject::updateSpritePlacement(float)
{
	if (_sprite && _mainBody)
		placeNodeOnBodyImage(_sprite, _mainBody, _spriteParams);
}
