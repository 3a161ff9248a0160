#pragma once

#include "world/properties/WorldObjectProperties.h"

/// The custom properties of a scene image.
class ImageProperties final : public WorldObjectProperties
{
public:
	ImageProperties(const std::string& name, const std::string& baseTypeName, const std::string& typeName,
	                const std::string& customProperty, int objectId, int baseObjectId,
	                const std::string& animationFile, const std::string& animationName, float animationScale,
	                bool editModeOnly);
	~ImageProperties() override;

	/// "AnimationFile": a skeleton under "world/animations/" or a particle file under "particles/".
	std::string getAnimationFile() const { return _animationFile; }
	/// "AnimationName": the animation a skeleton plays.
	std::string getAnimationName() const { return _animationName; }

	float animationScale;
	/// "EditModeOnly": never shown in the game.
	bool editModeOnly;

private:
	std::string _animationFile;
	std::string _animationName;
};
