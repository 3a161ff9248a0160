/*
 * Sorts directions from the origin into four overlapping half-turn sectors. getPointGroups tests
 * one point, getNodeGroups tests both ends of a node's lower edge, and both rely on isInSector.
 * collectGroups gathers the sector names and those of the switched objects into one set.
 */
#include "world/entities/ProcessingObjectsManager.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/nodes/Node.h"
#include "world/entities/ProcessingSwitchable.h"
#include "world/objects/LevelObjectServices.h"

#include <cmath>

namespace
{
constexpr float kSectorDegreesPerRadian = 57.29578f;
constexpr float kMinimumDistance = 17.0f;
} // namespace

ProcessingObjectsManager::ProcessingObjectsManager()
{
	// Neighbouring sectors overlap by 90 degrees, so a direction usually has two groups: 90
	// degrees lies in "1" (-45 to 135) and in "2" (45 to 225).
	_sectors["1"] = Sector{-45.0f, 135.0f};
	_sectors["2"] = Sector{45.0f, 225.0f};
	_sectors["3"] = Sector{135.0f, 315.0f};
	_sectors["4"] = Sector{225.0f, 405.0f};
	_sectorGroups = {"1", "3", "2", "4"};
}

bool ProcessingObjectsManager::isInSector(float angle, const Sector& sector)
{
	// atan2 yields -180 to 180 while sector ends run up to 405, so the test uses signed
	// differences, not plain comparisons.
	return signedAngleDifference(angle, sector.startAngle) <= 0.0f &&
	       signedAngleDifference(angle, sector.endAngle) >= 0.0f;
}

std::vector<std::string> ProcessingObjectsManager::getPointGroups(float x, float y) const
{
	std::vector<std::string> groups;
	if (std::sqrt(x * x + y * y) < kMinimumDistance)
		return groups;
	const float angle = std::atan2(y, x) * kSectorDegreesPerRadian;
	for (const std::string& group : _sectorGroups)
		if (isInSector(angle, _sectors.at(group)))
			groups.push_back(group);
	return groups;
}

std::set<std::string> ProcessingObjectsManager::getNodeGroups(engine::Node* node)
{
	std::set<std::string> groups;
	if (!node)
		return groups;
	LevelObjectServices* services = LevelObjectServices::get();
	engine::Node* layer = services && _levelWorld ? services->mainLayerOf(_levelWorld) : nullptr;
	node->update(0.0f);
	const engine::Rect box = node->getBoundingBox();

	// Without a layer both conversions pass the point through, and directions are measured in
	// world space.
	auto toLayer = [layer](const engine::Vec2& world) { return layer ? layer->convertToNodeSpace(world) : world; };
	auto fromLayer = [layer](const engine::Vec2& local) { return layer ? layer->convertToWorldSpace(local) : local; };

	// The width is laid out along the node's own x axis, then both ends go back to the layer's
	// space for measuring.
	const engine::Vec2 b = node->convertToNodeSpace(fromLayer(box.origin));
	const engine::Vec2 e = b + engine::Vec2(box.size.width, 0.0f);
	const engine::Vec2 points[2] = {toLayer(node->convertToWorldSpace(e)), toLayer(node->convertToWorldSpace(b))};
	// The groups of both ends are merged, and unlike getPointGroups there is no minimum distance.
	for (const engine::Vec2& point : points)
	{
		const float angle = std::atan2(point.y, point.x) * kSectorDegreesPerRadian;
		for (const std::string& group : _sectorGroups)
			if (isInSector(angle, _sectors.at(group)))
				groups.insert(group);
	}
	return groups;
}

void ProcessingObjectsManager::collectGroups()
{
	// Only inserts, so names from an earlier call stay in the set.
	_allGroups.insert(_sectorGroups.begin(), _sectorGroups.end());
	for (ProcessingSwitchable* object : _switchedObjects)
	{
		if (!object)
			continue;
		const std::set<std::string> groups = object->getProcessingGroups();
		_allGroups.insert(groups.begin(), groups.end());
	}
}
