#pragma once

#include "level/logic/PlanetLevelLogic.h"

#include <string>

class BaseAct;
class BaseCameraPoint;
class Lighthouse;

// The frame of the chapter-1 levels that begin in a lighthouse's light and end at the next
// lighthouse: the hero's arrival out of the light, the lighthouse's action with its dialog,
// the walk into the light and the completion.
class LighthouseLevelLogic : public PlanetLevelLogic
{
public:
	/// endingDialogId: the dialog the lighthouse's ending shows before the hero dissolves.
	LighthouseLevelLogic(BaseLevelWorld* world, std::string endingDialogId);

	/// The lighthouse's action: the ending, once, and only while the player has the controls.
	void startLighthouseEnding();

protected:
	/// Finds "Lighthouse" and its camera point and makes its action start the ending.
	void setupLighthouse();
	/// The arrival out of the light: the light exit, the aura burst, the picture clearing, the
	/// hero emerging and the dust; `then` (may be null) runs 1.0 s after the dust.
	BaseAct* lightArrivalAct(BaseAct* then);
	/// The hero stands in the light facing left, the picture blurred and grey.
	void startLightExit();
	void enterLighthouseLight();
	void giveLightToLighthouse();
	void sendCommand(int id);
	void rampShader(int parameter, float target, float seconds);
	void setShader(int parameter, float value);

	Lighthouse* _lighthouse = nullptr;
	BaseCameraPoint* _lighthouseCameraPoint = nullptr;
	bool _endingStarted = false;

private:
	std::string _endingDialogId;
};
