#pragma once

#include "level/world/BaseLevelWorld.h"

/// The level world of the flat hospital levels: its backdrops are platformer parallax layers.
class BasePlatformerWorld : public BaseLevelWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static BasePlatformerWorld* create(WorldContent* content);

	explicit BasePlatformerWorld(WorldContent* content) : BaseLevelWorld(content) {}

	bool init() override;
	void createLayers() override;
	/// Made after the effects layer, before the HUD and before any object joins.
	virtual void createParallaxLayers();
};
