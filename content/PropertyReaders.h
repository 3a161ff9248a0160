#pragma once

#include <string>

struct b2dJsonItemProperties;
class BodyProperties;
class FixtureProperties;
class ImageProperties;
class WorldObjectProperties;

// Turn the custom properties of scene items into the property records of world-object parts.
// Every key is read from the map of its own kind only; none of them adds anything to the record.

/// A named body whose record holds "BaseTypeName" and "BaseObjectID".
BodyProperties* readBodyProperties(const b2dJsonItemProperties* props, const std::string& bodyName);
/// A fixture (props may be null); its object comes from its body's record.
FixtureProperties* readFixtureProperties(const b2dJsonItemProperties* props, const BodyProperties* body,
                                         const std::string& fixtureName);
/// A joint found through a body's joint list (props may be null); its object comes from that body.
WorldObjectProperties* readJointProperties(const b2dJsonItemProperties* props, const BodyProperties* body,
                                           const std::string& jointName);
/// An image whose record names its object.
ImageProperties* readImageProperties(const b2dJsonItemProperties* props, const std::string& imageName);
/// An image that belongs to the object of its body; the owner's main properties name the object.
ImageProperties* readAttachedImageProperties(const b2dJsonItemProperties* props, const WorldObjectProperties* owner,
                                             const std::string& imageName);
