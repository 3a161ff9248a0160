/*
 * Makes a named layer with scheduled updates; create returns it autoreleased, or null when init
 * fails.
 */
#include "level/EffectsLayer.h"

#include "level/LayerNames.h"

EffectsLayer* EffectsLayer::create()
{
	auto* layer = new EffectsLayer();
	if (!layer->init())
	{
		layer->release();
		return nullptr;
	}
	layer->autorelease();
	return layer;
}

bool EffectsLayer::init()
{
	if (!engine::Layer::init())
		return false;
	setName(LayerNames::kEffectsLayer);
	scheduleUpdate();
	return true;
}
