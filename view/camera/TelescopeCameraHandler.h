#pragma once

#include "view/camera/BaseCameraHandler.h"

class BaseCameraPoint;
class Telescope;

/// The camera while the player looks through a telescope: the level's "TelescopeCameraPoint"
/// flies the view out to it, and once the zoom has arrived the view breathes in and out.
class TelescopeCameraHandler final : public BaseCameraHandler
{
public:
	/// The level logic gives it the level's world camera and camera node when it wires the telescope.
	explicit TelescopeCameraHandler(Telescope* telescope);
	~TelescopeCameraHandler() override;

	/// Attaches and switches the telescope's camera point on; false without one.
	bool start() override;
	/// Switches the point off and stops the pulse; false without a point.
	bool stop() override;
	void update(float dt) override;

	/// The telescope's "PulseScaleCameraTime" (seconds per half breath) and "PulseScaleDelta".
	void setPulse(float time, float delta);
	/// Breathes the camera node's scale around its current value; nothing for a time of 0 or less.
	void startPulse();

	Telescope* getTelescope() const { return _telescope; }
	BaseCameraPoint* getCameraPoint() const { return _cameraPoint; }
	bool isPulseStarted() const { return _pulseStarted; }

private:
	Telescope* _telescope;
	BaseCameraPoint* _cameraPoint = nullptr;
	/// The display node of the level's "Planet", found at start; the view is about it.
	engine::Node* _planetNode = nullptr;
	bool _pulseStarted = false;
	float _pulseTime = 0.0f;
	float _pulseDelta = 0.0f;
};
