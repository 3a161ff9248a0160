/*
 * Stores an image's animation settings as given, with the shared part kept by the base class; no
 * file is opened here.
 */
#include "world/properties/ImageProperties.h"

// Takes no global id, unlike the body record, and passes an empty one on.
ImageProperties::ImageProperties(const std::string& name, const std::string& baseTypeName,
                                 const std::string& typeName, const std::string& customProperty, int objectId_,
                                 int baseObjectId_, const std::string& animationFile,
                                 const std::string& animationName, float animationScale_, bool editModeOnly_)
	: WorldObjectProperties(name, baseTypeName, typeName, customProperty, objectId_, baseObjectId_, std::string())
	, animationScale(animationScale_)
	, editModeOnly(editModeOnly_)
	, _animationFile(animationFile)
	, _animationName(animationName)
{
}

ImageProperties::~ImageProperties() = default;
