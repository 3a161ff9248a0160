#include "level/world/EffectsLayer.h"

#include "level/world/LayerNames.h"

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
