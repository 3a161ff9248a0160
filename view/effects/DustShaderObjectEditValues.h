#pragma once

#include <string>

/// The dust editor's working copy of a dust object's settings; the blend factors by name.
struct DustShaderObjectEditValues
{
	std::string noise1Path;
	std::string noise2Path;
	float layer1Speed = 0.0f;
	float layer2Speed = 0.0f;
	float cloud1SpeedX = 0.0f;
	float cloud1SpeedY = 0.0f;
	float cloud2SpeedX = 0.0f;
	float cloud2SpeedY = 0.0f;
	std::string blendDestination;
	std::string blendSource;
};
