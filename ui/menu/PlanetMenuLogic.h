#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <vector>

class BaseCameraPoint;
class DefaultCameraHandler;
class GameMenu;

// The logic of a planet shown as a menu: no player, the camera flies between chapter points
// chosen through a menu that only the code moves.
class PlanetMenuLogic : public PlanetLevelLogic
{
public:
	explicit PlanetMenuLogic(BaseLevelWorld* world);
	~PlanetMenuLogic() override;

	/// Main bus fade-in, last update priority, physics stepper, sound places.
	void setupLevel() override;
	/// A free camera node in the content layer, steered by the points alone.
	void placeCamera() override;
	/// The menu has no player controls.
	void restoreDefaultControls() override {}

	/// One camera-point entry per point, in order; the menu starts on entry 0, then is switched off.
	void createCameraPointMenu(std::vector<BaseCameraPoint*> points);

	DefaultCameraHandler* getDefaultCameraHandler() const { return _defaultCameraHandler; }
	GameMenu* getCameraPointMenu() const { return _cameraPointMenu; }

protected:
	void setupPlanetMenu();

	DefaultCameraHandler* _defaultCameraHandler = nullptr;
	GameMenu* _cameraPointMenu = nullptr;
};
