#pragma once

#include "content/ResourceContent.h"
#include "text/DialogResourcesManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class DialogResource;
class GravityPointApplicableObject;
class PhysicsWorld;
class WorldObject;
class b2dJson;
struct b2dJsonItemProperties;

/// File extension of a level's checkpoint state file.
inline const std::string levelStateFileExtension = ".lv_cp";

/// One loaded level: its world objects, its physics world, the scene reader they came from, the
/// world's custom properties and the dialogs of its dialog file.
class WorldContent final : public ResourceContent, public DialogResourcesManager
{
public:
	WorldContent();
	/// Objects first, then the physics world, the dialogs and last the scene reader (objects point into it).
	~WorldContent() override;

	/// Makes the display resources of every dialog item; main thread only.
	void loadResources() override;

	const std::vector<WorldObject*>& getObjects() const { return _objects; }
	/// Takes ownership and appends.
	void addObject(WorldObject* object) { _objects.push_back(object); }
	PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }
	void setPhysicsWorld(PhysicsWorld* world) { _physicsWorld = world; }
	/// The world's custom properties, or null when the scene gave none. They belong to the reader.
	b2dJsonItemProperties* getWorldProperties() const { return _worldProperties; }
	void setWorldProperties(b2dJsonItemProperties* properties) { _worldProperties = properties; }
	b2dJson* getSceneReader() const { return _sceneReader.get(); }
	void setSceneReader(b2dJson* reader);

	const std::string& getSceneFileName() const { return _sceneFileName; }
	void setSceneFileName(const std::string& name) { _sceneFileName = name; }
	const std::string& getDialogFileName() const { return getFileName(); }
	void setDialogFileName(const std::string& name) { setFileName(name); }
	/// Whether the scene file parsed; false means the level has no objects.
	bool isSceneParsed() const { return _sceneParsed; }
	void setSceneParsed(bool parsed) { _sceneParsed = parsed; }

	// The level's dialogs: DialogResourcesManager's table of the level's dialog file.

	/// The first object, in list order, whose state key is exactly the GUID; null when none is.
	WorldObject* findObjectByGuid(const std::string& guid) const;
	std::vector<WorldObject*> getObjectsByTypeName(const std::string& typeName) const;

	// Lookups of the level scripts: one pass in load order, names and types compared exactly.
	/// A copy of the whole object list.
	std::vector<WorldObject*> getObjectsCopy() const { return _objects; }
	/// The first object of the name, or null; a missing one reports a content miss in the
	/// owner's name (the asking class), even when the asker can do without it.
	WorldObject* findObjectByName(const std::string& name, const std::string& owner) const;
	/// The silent probe of tests and tools; game code names its owner.
	WorldObject* findObjectByName(const std::string& name) const;
	std::vector<WorldObject*> findObjectsByName(std::string name) const;
	/// Objects whose "BaseTypeName" is the type name.
	std::vector<WorldObject*> findObjectsByType(std::string typeName) const;
	/// The first object of the type whose "BaseObjectID" is the id, or null.
	WorldObject* findObjectByTypeAndId(int objectId, std::string typeName) const;
	/// Objects of the type whose id lies in [lowestId, highestId].
	std::vector<WorldObject*> findObjectsByTypeInIdRange(int lowestId, int highestId, std::string typeName) const;
	/// Objects of the type whose main part's own "ObjectID" lies in [lowestId, highestId].
	std::vector<WorldObject*> findObjectsByTypeInPartIdRange(int lowestId, int highestId, std::string typeName) const;
	/// Objects whose class can be pulled by gravity points (whatever their bodies say).
	std::vector<GravityPointApplicableObject*> findGravityPointApplicableObjects() const;
	/// Objects flagged for interaction.
	std::vector<WorldObject*> findInteractionObjects() const;
	/// Objects whose inventory flag is set, each viewed as T (the inventory item class), in load
	/// order; an object whose class is no T stands as null in its place.
	template <typename T>
	std::vector<T*> findInventoryObjectsAs() const
	{
		std::vector<T*> found;
		for (WorldObject* object : _objects)
			if (hasInventoryFlag(object))
				found.push_back(dynamic_cast<T*>(object));
		return found;
	}
	/// Whether one of the object's bodies is marked "IsInventoryObject".
	static bool hasInventoryFlag(const WorldObject* object);

private:
	std::vector<WorldObject*> _objects;
	PhysicsWorld* _physicsWorld = nullptr;
	b2dJsonItemProperties* _worldProperties = nullptr;
	std::unique_ptr<b2dJson> _sceneReader;
	std::string _sceneFileName;
	bool _sceneParsed = false;
};
