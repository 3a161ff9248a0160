#pragma once

#include <map>
#include <string>
#include <vector>

class WorldObject;
class WorldObjectProperties;
class b2Body;
class b2dJson;

/// Groups the parts of a loaded scene (named bodies with their fixtures and joints, then images)
/// into world objects by their "BaseTypeName" and "BaseObjectID", making each object once.
class SceneObjectBuilder final
{
public:
	explicit SceneObjectBuilder(b2dJson* reader);
	SceneObjectBuilder(const SceneObjectBuilder&) = delete;
	SceneObjectBuilder& operator=(const SceneObjectBuilder&) = delete;

	void collectBodyParts();
	void collectImageParts();
	/// The first object of the type whose main properties have the object id, or null.
	WorldObject* findObject(const std::string& typeName, int objectId) const;
	/// Makes the object of a first part; the record becomes its main properties.
	WorldObject* createObject(WorldObjectProperties* properties);

	/// Every object in creation order (not owned).
	const std::vector<WorldObject*>& getObjects() const { return _objects; }

private:
	std::vector<WorldObject*> _objects;
	std::map<std::string, std::vector<WorldObject*>> _objectsByType;
	std::map<b2Body*, WorldObject*> _objectOfBody;
	b2dJson* _reader;
};
