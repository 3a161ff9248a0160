#pragma once

#include "ui/menu/GameMenuItem.h"

class BaseCameraPoint;

// A choice of the menu planet shown by moving the camera to its point.
class CameraPointMenuItem final : public GameMenuItem
{
public:
	explicit CameraPointMenuItem(BaseCameraPoint* point) : cameraPoint(point) {}

	void focus(std::function<void()> done) override;
	void unfocus() override;

	std::function<void()> keptDone;
	/// Not owned.
	BaseCameraPoint* cameraPoint = nullptr;
};
