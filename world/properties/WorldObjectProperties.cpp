/*
 * Copies the shared settings of a scene part into its own strings, so the record does not depend
 * on the lifetime of the arguments.
 */
#include "world/properties/WorldObjectProperties.h"

WorldObjectProperties::WorldObjectProperties(const std::string& name, const std::string& baseTypeName,
                                             const std::string& typeName, const std::string& customProperty,
                                             int objectId_, int baseObjectId_, const std::string& globalId)
	: objectId(objectId_)
	, baseObjectId(baseObjectId_)
	, _name(name)
	, _baseTypeName(baseTypeName)
	, _typeName(typeName)
	, _customProperty(customProperty)
	, _globalId(globalId)
{
}

// Virtual in the header, so derived records can be deleted through this base.
WorldObjectProperties::~WorldObjectProperties() = default;
