#pragma once

#include "content/ResourceContent.h"

#include <memory>
#include <string>
#include <vector>

class PhysicsWorld;
class WorldObject;
class b2dJson;
struct b2dJsonItemProperties;

/// One loaded level: its world objects, its physics world, the scene reader they came from, the
/// world's custom properties and the name of its dialog file.
class WorldContent final : public ResourceContent
{
public:
	WorldContent();
	/// Objects first, then the physics world, then the scene reader (objects point into it).
	~WorldContent() override;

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
	const std::string& getDialogFileName() const { return _dialogFileName; }
	void setDialogFileName(const std::string& name) { _dialogFileName = name; }
	/// Whether the scene file parsed; false means the level has no objects.
	bool isSceneParsed() const { return _sceneParsed; }
	void setSceneParsed(bool parsed) { _sceneParsed = parsed; }

	/// Reads the level's dialogs (logs the start and the finish).
	void loadDialogResources();

	WorldObject* getObjectByName(const std::string& name) const;
	std::vector<WorldObject*> getObjectsByTypeName(const std::string& typeName) const;

private:
	std::vector<WorldObject*> _objects;
	PhysicsWorld* _physicsWorld = nullptr;
	b2dJsonItemProperties* _worldProperties = nullptr;
	std::unique_ptr<b2dJson> _sceneReader;
	std::string _sceneFileName;
	std::string _dialogFileName;
	bool _sceneParsed = false;
};
