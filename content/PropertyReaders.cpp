/*
 * Builds property records for bodies, fixtures, joints and images from the custom properties of
 * scene items, filling in a default for each missing key. Bodies and self-named images take their
 * object's type name and id from their own properties, while fixtures, joints and attached images
 * inherit them from a record passed in. That makes the order matter: the body or owner record has
 * to exist before the records of its parts are read. Each reader returns a new record that the
 * caller must hand on or delete.
 */
#include "content/PropertyReaders.h"

#include "content/format/b2dJsonItemProperties.h"
#include "world/properties/BodyProperties.h"
#include "world/properties/FixtureProperties.h"
#include "world/properties/ImageProperties.h"
#include "world/properties/WorldObjectProperties.h"

namespace
{
// Stands in for a null property set, so the readers get their usual defaults without testing each
// key. It is shared and const.
const b2dJsonItemProperties& emptyProperties()
{
	static const b2dJsonItemProperties empty;
	return empty;
}

// A stored 0 counts as unset: both a missing key and 0 give 1, while 0.5 stays 0.5.
float animationScaleOf(const b2dJsonItemProperties& p)
{
	const float scale = p.getFloat("AnimationScale", 1.0f);
	return scale == 0.0f ? 1.0f : scale;
}
} // namespace

// Null props still yield a record, with empty strings, zero ids and false flags; only the name is
// kept.
BodyProperties* readBodyProperties(const b2dJsonItemProperties* props, const std::string& bodyName)
{
	const b2dJsonItemProperties& p = props ? *props : emptyProperties();
	return new BodyProperties(bodyName, p.getString("BaseTypeName", ""), p.getString("TypeName", ""),
	                          p.getString("CustomProperty", ""), p.getInt("ObjectID", 0), p.getInt("BaseObjectID", 0),
	                          p.getBool("IsGravityApplicable", false), p.getBool("IsInventoryObject", false),
	                          p.getString("LayerName", ""), p.getString("SoundInfo", ""),
	                          p.getString("ProcessingGroups", ""), p.getString("GlobalID", ""));
}

FixtureProperties* readFixtureProperties(const b2dJsonItemProperties* props, const BodyProperties* body,
                                         const std::string& fixtureName)
{
	// Without a body record the fixture names no object: its base type is empty and its base id 0.
	const std::string baseTypeName = body ? body->getBaseTypeName() : std::string();
	const int baseObjectId = body ? body->baseObjectId : 0;
	const b2dJsonItemProperties& p = props ? *props : emptyProperties();
	// The id tells two cases apart: -1 when the fixture has no properties at all, 0 when it has
	// some but no "ObjectID".
	return new FixtureProperties(fixtureName, baseTypeName, p.getString("TypeName", ""), p.getString("CustomProperty", ""),
	                             props ? p.getInt("ObjectID", 0) : -1, baseObjectId, p.getBool("IsGround", false),
	                             p.getBool("IsOneSidePlatform", false), p.getBool("IsApplicable", false),
	                             p.getBool("Damageable", false), p.getBool("DamageFixture", false),
	                             p.getBool("IsWall", false), p.getBool("Splashable", false),
	                             p.getBool("GroundSurfaceModifier", false), p.getBool("MovingPlatform", false),
	                             p.getString("GroundSurfaceType", "NONE"));
}

WorldObjectProperties* readJointProperties(const b2dJsonItemProperties* props, const BodyProperties* body,
                                           const std::string& jointName)
{
	// The type name and base id come from the body through which the joint was reached, so a joint
	// between bodies of two objects gets a different record from each side.
	const std::string baseTypeName = body ? body->getBaseTypeName() : std::string();
	const int baseObjectId = body ? body->baseObjectId : 0;
	const b2dJsonItemProperties& p = props ? *props : emptyProperties();
	// As with fixtures, an id of -1 marks a joint without properties.
	return new WorldObjectProperties(jointName, baseTypeName, p.getString("TypeName", ""),
	                                 p.getString("CustomProperty", ""), props ? p.getInt("ObjectID", 0) : -1,
	                                 baseObjectId, p.getString("GlobalID", ""));
}

// Here a missing "ObjectID" gives 0 even when props is null, unlike the fixture and joint readers.
ImageProperties* readImageProperties(const b2dJsonItemProperties* props, const std::string& imageName)
{
	const b2dJsonItemProperties& p = props ? *props : emptyProperties();
	return new ImageProperties(imageName, p.getString("BaseTypeName", ""), p.getString("TypeName", ""),
	                           p.getString("CustomProperty", ""), p.getInt("ObjectID", 0), p.getInt("BaseObjectID", 0),
	                           p.getString("AnimationFile", ""), p.getString("AnimationName", ""),
	                           animationScaleOf(p), p.getBool("EditModeOnly", false));
}

ImageProperties* readAttachedImageProperties(const b2dJsonItemProperties* props, const WorldObjectProperties* owner,
                                             const std::string& imageName)
{
	const b2dJsonItemProperties& p = props ? *props : emptyProperties();
	// Only the type name and base id are inherited; the image's own "TypeName", "ObjectID" and
	// animation settings still come from its properties. A null owner leaves the inherited pair
	// empty and 0.
	return new ImageProperties(imageName, owner ? owner->getBaseTypeName() : std::string(),
	                           p.getString("TypeName", ""), p.getString("CustomProperty", ""), p.getInt("ObjectID", 0),
	                           owner ? owner->baseObjectId : 0, p.getString("AnimationFile", ""),
	                           p.getString("AnimationName", ""), animationScaleOf(p), p.getBool("EditModeOnly", false));
}
