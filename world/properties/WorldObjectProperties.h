#pragma once

#include <string>

/// The custom properties the scene gave one part of a world object (a joint's record, and the
/// base of the body, fixture and image records).
class WorldObjectProperties
{
public:
	WorldObjectProperties(const std::string& name, const std::string& baseTypeName, const std::string& typeName,
	                      const std::string& customProperty, int objectId, int baseObjectId,
	                      const std::string& globalId);
	virtual ~WorldObjectProperties();

	std::string getName() const { return _name; }
	/// "BaseTypeName": the factory key of the part's object.
	std::string getBaseTypeName() const { return _baseTypeName; }
	/// "TypeName": the part's role inside its object ("MainBody", "MainImage", ...).
	std::string getTypeName() const { return _typeName; }
	/// "CustomProperty": JSON text with the object's own settings.
	std::string getCustomProperty() const { return _customProperty; }
	/// The debug editors replace the text in memory; the scene file is never written.
	void setCustomProperty(const std::string& text) { _customProperty = text; }
	/// "GlobalID": the part's key in saved physics state.
	std::string getGlobalId() const { return _globalId; }

	/// "ObjectID": tells repeated parts of one object apart.
	int objectId;
	/// "BaseObjectID": numbers the objects of one type name.
	int baseObjectId;

protected:
	std::string _name;
	std::string _baseTypeName;
	std::string _typeName;
	std::string _customProperty;
	std::string _globalId;
};
