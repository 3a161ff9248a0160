/*
 * Runs a switchable light. init() reads the optional flare settings, createView() makes an anchor
 * node that a scheduled update() keeps on the main body, and addViewToLayer() puts that node in
 * the main layer. start() and stop() go through setLightOn(), which stores the flag and fades the
 * ring sprites. LensFlareEffecHelper fills in those sprites and reads the flag, so both classes
 * act on the same lens list.
 */
#include "view/lights/LightSource.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Sprite.h"
#include "level/world/BaseLevelWorld.h"
#include "view/lights/LensFlareLens.h"
#include "view/lights/LensFlareSettings.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>
#include <json/value.h>

namespace
{
constexpr float kRadiansToDegreesExact = 57.29578f;

float floatOr(const Json::Value& object, const char* key, float fallback)
{
	return object.isMember(key) && object[key].isNumeric() ? object[key].asFloat() : fallback;
}

bool boolOr(const Json::Value& object, const char* key, bool fallback)
{
	return object.isMember(key) && object[key].isBool() ? object[key].asBool() : fallback;
}
} // namespace

LightSource::LightSource() = default;

LightSource::~LightSource()
{
	if (_anchorNode)
	{
		// The scheduled callback holds a bare pointer to this object and the layer may keep the
		// node alive, so the callback must go before the object does.
		_anchorNode->unschedule("LightSourceUpdate");
		_anchorNode->release();
	}
}

bool LightSource::init()
{
	const bool ok = DefaultActionObject::init();
	readLensFlare();
	_lightOn = true;
	return ok;
}

void LightSource::readLensFlare()
{
	const Json::Value& properties = getCustomProperties();
	if (!properties.isObject() || !properties.isMember("LensFlare") || !properties["LensFlare"].isObject())
		return;
	const Json::Value& flare = properties["LensFlare"];
	// Made only for a valid "LensFlare" object; otherwise the pointer stays null, which
	// setLightOn() and setRingsVisible() take as a light without rings.
	_lensFlare = std::make_unique<LensFlareSettings>();
	const Json::Value& lenses = flare["Lenses"];
	// An object is accepted as well as an array; its member values are read in key order and their
	// names ignored.
	if (lenses.isArray() || lenses.isObject())
	{
		for (const Json::Value& element : lenses)
		{
			if (!element.isObject())
				continue;
			auto lens = std::make_unique<LensFlareLens>();
			if (element["ImagePath"].isString())
				lens->imagePath = element["ImagePath"].asString();
			lens->scale = floatOr(element, "Scale", lens->scale);
			lens->distance = floatOr(element, "Distance", lens->distance);
			lens->isLightSource = boolOr(element, "IsLightSource", lens->isLightSource);
			_lensFlare->lenses.push_back(std::move(lens));
		}
	}
	// Passing the current field as the fallback keeps the struct's default for an absent key, such
	// as 200 for "ShowDistance".
	_lensFlare->showDistance = floatOr(flare, "ShowDistance", _lensFlare->showDistance);
	_lensFlare->maxAlpha = floatOr(flare, "MaxAlpha", _lensFlare->maxAlpha);
	_lensFlare->useOverlap = boolOr(flare, "UseOverlap", _lensFlare->useOverlap);
}

engine::Node* LightSource::getMainNode()
{
	engine::Node* node = DefaultActionObject::getMainNode();
	// A light with no node from the base class still gets one that follows its body; before
	// createView() the result can be null.
	return node ? node : _anchorNode;
}

bool LightSource::createView()
{
	if (!DefaultActionObject::createView())
		return false;
	_anchorNode = engine::Node::create();
	_anchorNode->retain();
	// Places the anchor at once instead of at the first scheduled tick.
	update(0.0f);
	_anchorNode->schedule([this](float dt) { update(dt); }, "LightSourceUpdate");
	return true;
}

int LightSource::getType()
{
	return ObjectType::LightSource;
}

void LightSource::addViewToLayer()
{
	DefaultActionObject::addViewToLayer();
	engine::Node* mainLayer = _world ? _world->getMainLayer() : nullptr;
	if (mainLayer && _anchorNode && !_anchorNode->getParent())
		mainLayer->addChild(_anchorNode);
}

void LightSource::update(float)
{
	b2Body* body = getMainBody();
	BodyUserData* data = body ? BodyUserData::of(body) : nullptr;
	if (!_anchorNode || !data)
		return;
	// Box2D angles are radians growing counter-clockwise and node rotation is degrees growing
	// clockwise, so 0.5 becomes about -28.65.
	_anchorNode->setRotation(-(data->renderedAngle * kRadiansToDegreesExact));
	_anchorNode->setPosition(metersToPixels(data->renderedX, data->renderedY));
}

engine::Vec2 LightSource::getLightPosition()
{
	b2Body* body = getMainBody();
	if (!body)
		return engine::Vec2();
	// Uses the body's simulated position, while the anchor follows the rendered one from the user
	// data.
	const engine::Vec2 local = metersToPixels(body->GetPosition().x, body->GetPosition().y);
	engine::Node* mainLayer = _world ? _world->getMainLayer() : nullptr;
	return mainLayer ? mainLayer->convertToWorldSpace(local) : local;
}

void LightSource::setLightOn(bool on)
{
	// Stored before fading: once it is false, the flare helper's update() returns early and does
	// not overwrite the opacity being faded out.
	_lightOn = on;
	if (!_lensFlare)
		return;
	for (const std::unique_ptr<LensFlareLens>& lens : _lensFlare->lenses)
	{
		engine::Sprite* sprite = lens->sprite;
		if (!sprite)
			continue;
		if (on)
		{
			sprite->setVisible(true);
			sprite->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::CallFunc::create([]() {}),
			                                           nullptr));
		}
		else
		{
			sprite->runAction(engine::Sequence::create(
				engine::FadeOut::create(0.5f), engine::CallFunc::create([sprite]() { sprite->setVisible(false); }),
				nullptr));
		}
	}
}

bool LightSource::start()
{
	setLightOn(true);
	return true;
}

bool LightSource::stop()
{
	setLightOn(false);
	return true;
}

void LightSource::setRingsVisible(bool visible)
{
	// Keeps the rings of a light that was switched off hidden when its group is enabled again.
	if (!_lightOn || !_lensFlare)
		return;
	for (const std::unique_ptr<LensFlareLens>& lens : _lensFlare->lenses)
		if (lens->sprite)
			lens->sprite->setVisible(visible);
}

void LightSource::enableProcessing(std::string group, float value)
{
	DefaultActionObject::enableProcessing(group, value);
	setRingsVisible(true);
}

void LightSource::disableProcessing(std::string group, float value)
{
	DefaultActionObject::disableProcessing(group, value);
	setRingsVisible(false);
}
