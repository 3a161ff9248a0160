/*
 * Animates a platformer layer's live parallax and zoom factors with three ramps that run side by
 * side. A record is loaded, bound to its layer by name, and then started; each update steps the
 * ramps and copies their values into the layer's parameters. The binding is a raw pointer into the
 * layer, so it must not be used after that layer is gone.
 */
#include "view/parallax/TelescopeLayerParameters.h"

#include "app/helpers/TimeIncreaser.h"
#include "level/world/BaseLevelWorld.h"
#include "view/parallax/PlatformerLayerParameters.h"
#include "view/parallax/PlatformerParallaxLayer.h"

namespace
{
float numberOr(const Json::Value& item, const char* key, float fallback)
{
	// The object test comes first because a key lookup on an array, number or string throws. A
	// missing key yields null, which is not numeric, so the fallback applies.
	return item.isObject() && item[key].isNumeric() ? item[key].asFloat() : fallback;
}
} // namespace

TelescopeLayerParameters::TelescopeLayerParameters()
	: _xRamp(std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f)),
	  _yRamp(std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f)),
	  _scaleRamp(std::make_unique<TimeIncreaser>(0.0f, 0.0f, 0.0f))
{
}

// Defined here because unique_ptr needs the complete TimeIncreaser type to delete it, and the
// header only declares that class.
TelescopeLayerParameters::~TelescopeLayerParameters() = default;

TelescopeLayerParameters* TelescopeLayerParameters::load(const Json::Value& item)
{
	auto* record = new TelescopeLayerParameters();
	if (item.isObject() && item["LayerName"].isString())
		record->_layerName = item["LayerName"].asString();
	record->_targetXParallaxScale = numberOr(item, "SectionXParallaxScale", 0.0f);
	record->_targetYParallaxScale = numberOr(item, "SectionYParallaxScale", 0.0f);
	record->_targetScaleFactor = numberOr(item, "ScaleFactor", 0.0f);
	record->_pulseX = numberOr(item, "PulseX", 0.0f);
	record->_pulseY = numberOr(item, "PulseY", 0.0f);
	record->_pulseScale = numberOr(item, "PulseScale", 0.0f);
	// The default of -1 marks a record that does not pulse; update tests for exactly this value.
	record->_pulseTime = numberOr(item, "PulseTime", -1.0f);
	return record;
}

void TelescopeLayerParameters::bind(BaseLevelWorld* world)
{
	auto* layer = world ? dynamic_cast<PlatformerParallaxLayer*>(world->getLayer(_layerName)) : nullptr;
	_layerParameters = layer ? &layer->getParameters() : nullptr;
}

void TelescopeLayerParameters::restart(float duration, float x, float y, float scale)
{
	// Each ramp sets off from its current value, so interrupting a glide halfway causes no jump.
	_xRamp->start(duration, _xRamp->getValue(), x);
	_yRamp->start(duration, _yRamp->getValue(), y);
	_scaleRamp->start(duration, _scaleRamp->getValue(), scale);
}

void TelescopeLayerParameters::startZoomIn(float duration)
{
	// An unbound record has no level values: it glides from where it stands.
	if (_layerParameters)
	{
		_xRamp->start(duration, _layerParameters->initialXParallaxScale, _targetXParallaxScale);
		_yRamp->start(duration, _layerParameters->initialYParallaxScale, _targetYParallaxScale);
		_scaleRamp->start(duration, _layerParameters->initialScaleFactor, _targetScaleFactor);
	}
	else
	{
		restart(duration, _targetXParallaxScale, _targetYParallaxScale, _targetScaleFactor);
	}
}

void TelescopeLayerParameters::startZoomOut(float duration)
{
	// The way back leads to the level's values, which are known only through the bound layer.
	if (!_layerParameters)
		return;
	restart(duration, _layerParameters->initialXParallaxScale, _layerParameters->initialYParallaxScale,
	        _layerParameters->initialScaleFactor);
}

void TelescopeLayerParameters::startPulseOut()
{
	restart(_pulseTime, _pulseX, _pulseY, _pulseScale);
	// The phase names the leg that follows: after gliding out to the pulse values, the next one
	// returns to the telescope's targets.
	_pulsePhase = PulsePhase::TargetsNext;
}

void TelescopeLayerParameters::startPulseBack()
{
	restart(_pulseTime, _targetXParallaxScale, _targetYParallaxScale, _targetScaleFactor);
	_pulsePhase = PulsePhase::PulseValuesNext;
}

void TelescopeLayerParameters::update(float dt)
{
	_xRamp->update(dt);
	_yRamp->update(dt);
	_scaleRamp->update(dt);
	if (_layerParameters)
	{
		_layerParameters->xParallaxScale = _xRamp->getValue();
		_layerParameters->yParallaxScale = _yRamp->getValue();
		_layerParameters->scaleFactor = _scaleRamp->getValue();
	}
	// The values are written before this test, so the finished leg's last value reaches the layer
	// before a new leg starts. The three ramps are started together with one duration, so the
	// scale ramp speaks for all of them.
	if (_pulseTime != -1.0f && _scaleRamp->getState() == TimeIncreaser::kFinished)
	{
		if (_pulsePhase == PulsePhase::TargetsNext)
			startPulseBack();
		else
			startPulseOut();
	}
}
