/*
 * Owns effect helpers and updates them once per frame, right after the layer's own update.
 */
#include "level/world/EffectsLayer.h"

#include "level/world/LayerNames.h"
#include "level/world/EffectHelper.h"

EffectsLayer::EffectsLayer() = default;

// Defined here because destroying the owned helpers needs the complete EffectHelper type.
EffectsLayer::~EffectsLayer() = default;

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

void EffectsLayer::update(float dt)
{
	engine::Layer::update(dt);
	// A helper must not add another from its update(): growing the vector would invalidate this
	// loop.
	for (const std::unique_ptr<EffectHelper>& helper : _effectHelpers)
		helper->update(dt);
}

void EffectsLayer::addEffectHelper(EffectHelper* helper)
{
	if (helper)
		_effectHelpers.emplace_back(helper);
}
