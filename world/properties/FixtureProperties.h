#pragma once

#include "world/properties/WorldObjectProperties.h"

#include <json/value.h>

class InteractionObjectConfig;

/// The custom properties of a fixture.
class FixtureProperties final : public WorldObjectProperties
{
public:
	/// The flags come in the scene reader's order; each lands in the field of its own name.
	FixtureProperties(const std::string& name, const std::string& baseTypeName, const std::string& typeName,
	                  const std::string& customProperty, int objectId, int baseObjectId, bool isGround,
	                  bool isOneSidePlatform, bool isApplicable, bool damageable, bool damageFixture, bool isWall,
	                  bool splashable, bool groundSurfaceModifier, bool movingPlatform,
	                  const std::string& groundSurfaceType);
	~FixtureProperties() override;

	FixtureProperties(const FixtureProperties&) = delete;
	FixtureProperties& operator=(const FixtureProperties&) = delete;

	/// "GroundSurfaceType": surface name for footsteps; "NONE" when the scene has none.
	std::string getGroundSurfaceType() const { return _groundSurfaceType; }

	bool movingPlatform;
	bool groundSurfaceModifier;
	bool splashable;
	bool isWall;
	bool isGround;
	bool isOneSidePlatform;
	/// An interaction zone tested against the player.
	bool isApplicable;
	/// Can take damage.
	bool damageable;
	/// Deals damage.
	bool damageFixture;

	/// The parsed "CustomProperty", filled by the owner's init; null until then.
	Json::Value parsedCustomProperties;
	/// Built by the owner's init from "InteractionObject"; owned.
	InteractionObjectConfig* interactionConfig = nullptr;

private:
	std::string _groundSurfaceType;
};
