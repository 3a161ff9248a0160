/*
 * Stores a fixture's flags and surface name, and frees the interaction config that is attached
 * later.
 */
#include "world/properties/FixtureProperties.h"

#include "world/properties/InteractionObjectConfig.h"

// Neighbouring bool parameters can be swapped without a compiler error, so check the order at each
// call. The initialisers follow the field declarations, not the parameters.
FixtureProperties::FixtureProperties(const std::string& name, const std::string& baseTypeName,
                                     const std::string& typeName, const std::string& customProperty, int objectId_,
                                     int baseObjectId_, bool isGround_, bool isOneSidePlatform_, bool isApplicable_,
                                     bool damageable_, bool damageFixture_, bool isWall_, bool splashable_,
                                     bool groundSurfaceModifier_, bool movingPlatform_,
                                     const std::string& groundSurfaceType)
	: WorldObjectProperties(name, baseTypeName, typeName, customProperty, objectId_, baseObjectId_, std::string())
	, movingPlatform(movingPlatform_)
	, groundSurfaceModifier(groundSurfaceModifier_)
	, splashable(splashable_)
	, isWall(isWall_)
	, isGround(isGround_)
	, isOneSidePlatform(isOneSidePlatform_)
	, isApplicable(isApplicable_)
	, damageable(damageable_)
	, damageFixture(damageFixture_)
	, _groundSurfaceType(groundSurfaceType)
{
}

FixtureProperties::~FixtureProperties()
{
	// Deleting null is harmless, so a fixture without a config needs no check. The include above
	// supplies the complete type that delete needs.
	delete interactionConfig;
}
