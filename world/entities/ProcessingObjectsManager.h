#pragma once

#include "world/entities/LogicHandler.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class BaseLevelWorld;
class ProcessingSwitchable;

namespace engine
{
class Node;
}

/// Tags the level's objects with the sector groups "1" to "4" by the direction in which they
/// lie from the level's origin, and keeps every group name of the level.
class ProcessingObjectsManager final : public LogicHandler
{
public:
	/// A half turn of directions, in degrees counter-clockwise from +x.
	struct Sector
	{
		float startAngle;
		float endAngle;
	};

	ProcessingObjectsManager();

	ProcessingObjectsManager(const ProcessingObjectsManager&) = delete;
	ProcessingObjectsManager& operator=(const ProcessingObjectsManager&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float) override {}

	void setLevelWorld(BaseLevelWorld* world) { _levelWorld = world; }
	void setSwitchedObjects(std::vector<ProcessingSwitchable*> objects) { _switchedObjects = std::move(objects); }

	/// The sectors that the node's lower edge falls in, measured in the "MAIN_LAYER" space.
	std::set<std::string> getNodeGroups(engine::Node* node);
	/// The sectors of a physics position; none within 17 m of the origin.
	std::vector<std::string> getPointGroups(float x, float y) const;
	/// "1" to "4" and every group of the switched objects.
	void collectGroups();

	const std::set<std::string>& getAllGroups() const { return _allGroups; }
	bool isProcessingEnabled() const { return _processingEnabled; }
	void setProcessingEnabled(bool enabled) { _processingEnabled = enabled; }

	/// Whether a direction (degrees) lies in a sector, both ends included.
	static bool isInSector(float angle, const Sector& sector);

private:
	std::vector<ProcessingSwitchable*> _switchedObjects;
	std::set<std::string> _allGroups;
	BaseLevelWorld* _levelWorld = nullptr;
	std::map<std::string, Sector> _sectors;
	std::set<std::string> _sectorGroups;
	bool _processingEnabled = true;
};
