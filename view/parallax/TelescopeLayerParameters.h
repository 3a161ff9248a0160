#pragma once

#include <json/value.h>

#include <memory>
#include <string>

class BaseLevelWorld;
class TimeIncreaser;
struct PlatformerLayerParameters;

/// How one platformer parallax layer changes while the player looks through a telescope: its
/// factors glide to the telescope's values, may pulse, and glide back afterwards.
class TelescopeLayerParameters final
{
public:
	TelescopeLayerParameters();
	~TelescopeLayerParameters();

	TelescopeLayerParameters(const TelescopeLayerParameters&) = delete;
	TelescopeLayerParameters& operator=(const TelescopeLayerParameters&) = delete;

	/// A new record from one item of a telescope's "ParallaxLayerParameters"; the caller owns it.
	static TelescopeLayerParameters* load(const Json::Value& item);

	/// Drives the platformer layer registered under the record's name; any other node leaves it unbound.
	void bind(BaseLevelWorld* world);
	/// From the level file's values to the telescope's, over the seconds.
	void startZoomIn(float duration);
	/// From where the values stand back to the level file's, over the seconds.
	void startZoomOut(float duration);
	/// The ramps step and their values go into the layer; a finished leg starts the next pulse.
	void update(float dt);
	void startPulseOut();
	void startPulseBack();

	const std::string& getLayerName() const { return _layerName; }
	PlatformerLayerParameters* getLayerParameters() const { return _layerParameters; }
	void setLayerParameters(PlatformerLayerParameters* parameters) { _layerParameters = parameters; }

private:
	enum class PulsePhase
	{
		TargetsNext,
		PulseValuesNext,
	};

	void restart(float duration, float x, float y, float scale);

	std::string _layerName;
	float _targetXParallaxScale = 0.0f;
	float _targetYParallaxScale = 0.0f;
	float _targetScaleFactor = 0.0f;
	std::unique_ptr<TimeIncreaser> _xRamp;
	std::unique_ptr<TimeIncreaser> _yRamp;
	std::unique_ptr<TimeIncreaser> _scaleRamp;
	float _pulseTime = -1.0f;
	float _pulseX = 0.0f;
	float _pulseY = 0.0f;
	float _pulseScale = 0.0f;
	PlatformerLayerParameters* _layerParameters = nullptr;
	PulsePhase _pulsePhase = PulsePhase::TargetsNext;
};
