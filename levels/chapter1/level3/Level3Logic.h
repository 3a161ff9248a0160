#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <string>

class BaseCameraPoint;
class BaseSound;
class DraggableBox;
class Lighthouse;

// The script of the third level: the hero steps out of a light under many moons, and the
// working lighthouse takes the light and ends the level. The box of the previous level waits
// here for those who earned it.
class Level3Logic final : public PlanetLevelLogic
{
public:
	explicit Level3Logic(BaseLevelWorld* world);
	~Level3Logic() override;

	void setupLevel() override;

	// IStateble: "ShowStartDialog" and "_onCheckpointEvent".
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	bool isStartDialogShown() const { return _showStartDialog; }
	DraggableBox* getPortalBox() const { return _portalBox; }

	/// The lighthouse's action: the ending, once.
	void startLighthouseEnding();

private:
	template <typename T>
	T* findNamed(const std::string& name);

	void setupLighthouse();
	void setupPortalBox();
	void startLightExit();
	void finishIntro();
	void enterLighthouseLight();
	void giveLightToLighthouse();
	void sendCommand(int id);
	void rampShader(int parameter, float target, float seconds);
	void setShader(int parameter, float value);

	Lighthouse* _lighthouse = nullptr;
	bool _showStartDialog = false;
	BaseSound* _music = nullptr;
	bool _onCheckpointEvent = false;
	DraggableBox* _portalBox = nullptr;
	BaseCameraPoint* _lighthouseCameraPoint = nullptr;
	bool _endingStarted = false;
};
