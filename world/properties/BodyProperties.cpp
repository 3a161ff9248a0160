/*
 * Keeps a body's settings as given: the shared ones go to the base class, and the JSON texts are
 * stored unparsed for their readers.
 */
#include "world/properties/BodyProperties.h"

// The trailing underscores keep parameters apart from the public fields they set.
BodyProperties::BodyProperties(const std::string& name, const std::string& baseTypeName, const std::string& typeName,
                               const std::string& customProperty, int objectId_, int baseObjectId_,
                               bool isGravityApplicable_, bool isInventoryObject_, const std::string& layerName,
                               const std::string& soundInfo, const std::string& processingGroups,
                               const std::string& globalId)
	: WorldObjectProperties(name, baseTypeName, typeName, customProperty, objectId_, baseObjectId_, globalId)
	, isGravityApplicable(isGravityApplicable_)
	, isInventoryObject(isInventoryObject_)
	, _layerName(layerName)
	, _soundInfo(soundInfo)
	, _processingGroups(processingGroups)
{
}

BodyProperties::~BodyProperties() = default;
