#pragma once

#include "view/parallax/PlatformerLayerParameters.h"
#include "view/parallax/RadialLayerParameters.h"

#include <string>
#include <vector>

class BaseLevelWorld;
class WorldContent;

/// Makes a level world's parallax layers from the records in the scene world's string property
/// "Layers" (a JSON text): planet worlds get radial layers and then platformer layers by each
/// record's "Type", platformer worlds a platformer layer for every record. A level without
/// records, or with text that is not JSON, simply gets none.
class ParallaxLayersBuilder final
{
public:
	ParallaxLayersBuilder() = delete;

	/// Records whose "Type" (default "Radial") is exactly "Radial".
	static std::vector<RadialLayerParameters> readRadialLayerParameters(WorldContent* content);
	/// Records whose "Type" (default "Radial") is exactly "Platformer".
	static std::vector<PlatformerLayerParameters> readPlatformerLayerParameters(WorldContent* content);
	/// Every record, whatever its "Type".
	static std::vector<PlatformerLayerParameters> readLayerParameters(WorldContent* content);

	/// The planet worlds' layers: radial ones first, then platformer ones, each added to
	/// "ContentParent" at its render order and registered under its name.
	static void createPlanetParallaxLayers(BaseLevelWorld* world);
	/// The platformer worlds' layers.
	static void createPlatformerParallaxLayers(BaseLevelWorld* world);

private:
	/// The items of the "Layers" list; empty when there is none or it does not parse.
	static std::vector<Json::Value> readItems(WorldContent* content);
};
