#pragma once

#include "engine/Layer.h"

#include <map>
#include <string>

class WorldContent;
class WorldSoundHelper;
class VibrationHelper;

/// The level's world layer: where world objects live and draw, by named layers.
class BaseLevelWorld : public engine::Layer
{
public:
	BaseLevelWorld() = default;
	~BaseLevelWorld() override = default;

	BaseLevelWorld(const BaseLevelWorld&) = delete;
	BaseLevelWorld& operator=(const BaseLevelWorld&) = delete;

	/// The layer registered under the name, or null.
	virtual engine::Node* getLayer(const std::string& name);
	void registerLayer(const std::string& name, engine::Node* layer);

	virtual WorldContent* getWorldContent() { return _worldContent; }
	WorldSoundHelper* getWorldSoundHelper() const { return _worldSoundHelper; }
	VibrationHelper* getVibrationHelper() const { return _vibrationHelper; }

protected:
	std::map<std::string, engine::Node*> _layers;
	WorldContent* _worldContent = nullptr;
	WorldSoundHelper* _worldSoundHelper = nullptr;
	VibrationHelper* _vibrationHelper = nullptr;
};
