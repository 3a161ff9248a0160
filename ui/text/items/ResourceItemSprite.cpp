/*
 * Loads a picture once, after checking its path, and keeps a reference until destruction.
 */
#include "text/items/ResourceItemSprite.h"

#include "app/services/Logger.h"
#include "engine/nodes/Sprite.h"
#include "text/ResourcePath.h"

ResourceItemSprite::~ResourceItemSprite()
{
	if (sprite)
		sprite->release();
}

void ResourceItemSprite::loadResources()
{
	if (sprite || !isResourceRootPath(file))
		return;
	sprite = engine::Sprite::create(file);
	// On failure sprite stays null, so getNode returns null and a later load tries again.
	if (!sprite)
	{
		Logger::getInstance()->log("Dialogs - no picture " + file);
		return;
	}
	sprite->retain();
	sprite->setScale(scale);
}

engine::Node* ResourceItemSprite::getNode()
{
	return sprite;
}
