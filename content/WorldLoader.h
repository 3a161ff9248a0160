#pragma once

#include "content/ResourceLoadManager.h"

#include <memory>
#include <string>

class WorldContent;
class WorldJsonContent;
class WorldJsonContentParser;

/// Loads a level in one step: parses its scene file, builds the physics world, makes and
/// initialises the world objects and reads the level's dialogs into a new `WorldContent`.
class WorldLoader final : public ResourceLoadManager
{
public:
	WorldLoader(const std::string& dialogFileName, const std::string& sceneFileName);
	/// Leaves the content alone: it belongs to whoever took the result.
	~WorldLoader() override;

	int stepCount() override { return 1; }
	/// Step 0 loads the level. False when the scene file did not parse (the content is still
	/// made, without objects, and the log says why); other steps do nothing and answer true.
	bool load(int step) override;
	/// What step 0 does, from the scene's text already in memory instead of the scene file.
	bool loadText(const std::string& sceneText);
	ResourceContent* getResult() override;

	WorldContent* getContent() const { return _content; }

	void loadWorld();
	void loadWorldText(const std::string& sceneText);
	void loadPhysicsWorld();
	void loadObjects();

private:
	std::string _dialogFileName;
	std::string _sceneFileName;
	std::unique_ptr<WorldJsonContentParser> _parser;
	WorldContent* _content = nullptr;
	WorldJsonContent* _scene = nullptr;
};
