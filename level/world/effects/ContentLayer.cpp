/*
 * Builds the named content layer in two steps, returning an autoreleased object, or null when the
 * base initialisation fails.
 */
#include "level/world/effects/ContentLayer.h"

ContentLayer* ContentLayer::create()
{
	auto* layer = new ContentLayer();
	if (!layer->init())
	{
		delete layer;
		return nullptr;
	}
	layer->autorelease();
	return layer;
}

bool ContentLayer::init()
{
	if (!ShaderLayer::init())
		return false;
	setName("ContentLayer");
	return true;
}
