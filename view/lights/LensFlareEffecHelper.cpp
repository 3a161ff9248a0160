/*
 * Places and fades the rings of one light's flare. The constructor takes the settings pointer from
 * the light, so the light must have read its settings by then and must outlive the helper; init()
 * makes the sprites and needs the layer to be set. update() hides the rings when out of range, or
 * else works out one alpha for all of them and spaces them along the line towards the flare
 * centre. The sprite pointers sit in the light's settings, so LightSource shows, hides and fades
 * the same sprites.
 */
#include "view/lights/LensFlareEffecHelper.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/state/StateFileStorage.h"
#include "engine/base/Director.h"
#include "engine/base/RandomHelper.h"
#include "engine/nodes/Sprite.h"
#include "level/world/EffectsLayer.h"
#include "view/lights/LensFlareLens.h"
#include "view/lights/LensFlareOverlapObject.h"
#include "view/lights/LensFlareSettings.h"
#include "view/lights/LightSource.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <json/value.h>

#include <algorithm>

LensFlareEffecHelper::LensFlareEffecHelper(LightSource* light)
	: _light(light), _settings(light ? light->getLensFlare() : nullptr)
{
	_stateKey = makeStateKey("LensFlareEffect" + (light ? light->getStateKey() : std::string()));
}

void LensFlareEffecHelper::init()
{
	if (!_settings || !_layer)
		return;
	for (const std::unique_ptr<LensFlareLens>& lens : _settings->lenses)
	{
		engine::Sprite* sprite = engine::Sprite::create(lens->imagePath);
		// A ring whose picture fails to load keeps a null sprite, which the loops here and in
		// LightSource skip.
		if (!sprite)
			continue;
		sprite->setOpacity(0);
		sprite->setScale(lens->scale);
		_layer->addChild(sprite);
		lens->sprite = sprite;
	}
}

void LensFlareEffecHelper::setLensesVisible(bool visible)
{
	if (!_settings)
		return;
	for (const std::unique_ptr<LensFlareLens>& lens : _settings->lenses)
		if (lens->sprite && lens->sprite->isVisible() != visible)
			lens->sprite->setVisible(visible);
}

bool LensFlareEffecHelper::isOverlapped(const b2Vec2& point)
{
	auto* effects = dynamic_cast<EffectsLayer*>(_layer);
	if (!effects)
		return false;
	for (LensFlareOverlapObject* object : effects->getOverlapObjects())
	{
		b2Fixture* fixture = object ? object->getOverlapFixture() : nullptr;
		// Edge and chain shapes contain no point in Box2D, so only circles and polygons can cover
		// the light.
		if (fixture && fixture->GetShape()->TestPoint(fixture->GetBody()->GetTransform(), point))
			return true;
	}
	return false;
}

void LensFlareEffecHelper::update(float)
{
	if (!_light || !_settings || !_light->getLightOnFlag() || !_layer)
		return;
	const engine::Vec2 p = _light->getLightPosition();
	const engine::Vec2 q = _layer->convertToNodeSpace(p);
	if (q.x == 640.0f && q.y == 360.0f)
		return;
	const engine::Size size = engine::Director::getInstance()->getVisibleSize();
	// A view of 1280 by 720 gives (640, 160).
	const engine::Vec2 centre(size.width * 0.5f, size.height / 4.5f);
	const float d = q.distance(centre);
	if (d > _settings->showDistance)
	{
		_ringsVisible = false;
		setLensesVisible(false);
		return;
	}
	_ringsVisible = true;
	setLensesVisible(true);
	// The cutoff above uses the full distance, but the fade uses only the horizontal part.
	const float h = std::fabs(q.x - centre.x) + 1.0f;
	engine::Vec2 dir = centre - p;
	dir.normalize();

	float base = 0.0f;
	if (_light->isLightOn())
		base = _settings->maxAlpha;
	else if (_light->isFlickering())
		base = _light->isFlickerActive() ? 0.2f + 0.8f * engine::effects_rand_0_1() : _settings->maxAlpha;
	// With the light on, maxAlpha 1, showDistance 200 and a horizontal offset of 49, h is 50 and
	// alpha 0.75, an opacity of 191; a covered light gets 0.25, or 63. A light neither on nor
	// flickering has base 0 and ends up transparent.
	float alpha = base - h / _settings->showDistance;
	if (alpha <= 0.0f)
	{
		for (const std::unique_ptr<LensFlareLens>& lens : _settings->lenses)
			if (lens->sprite)
				lens->sprite->setOpacity(0);
		return;
	}
	alpha = std::min(alpha, _settings->maxAlpha);
	b2Body* body = _light->getMainBody();
	if (_settings->useOverlap && body && isOverlapped(body->GetPosition()))
		alpha /= 3.0f;
	engine::Node* lightNode = _light->getMainNode();
	for (const std::unique_ptr<LensFlareLens>& lens : _settings->lenses)
	{
		engine::Sprite* sprite = lens->sprite;
		if (!sprite)
			continue;
		if (lens->isLightSource && lightNode)
			sprite->setRotation(lightNode->getRotation() * 1000.0f);
		// With d at 160 and centre.x at 640, a lens distance of 100 puts the ring 25 points from
		// the light, so the rings draw together as the light nears the centre.
		sprite->setPosition(p + dir * (d / centre.x * lens->distance));
		sprite->setOpacity(static_cast<uint8_t>(alpha * 255.0f));
	}
}

ObjectState* LensFlareEffecHelper::save()
{
	Json::Value state(Json::objectValue);
	state["_ringsVisible"] = _ringsVisible;
	return new ObjectState(state, &_stateKey);
}

bool LensFlareEffecHelper::load(ObjectState* state)
{
	if (state)
	{
		const Json::Value value = state->getState();
		if (value.isObject() && value["_ringsVisible"].isBool())
			_ringsVisible = value["_ringsVisible"].asBool();
	}
	setLensesVisible(false);
	return true;
}
