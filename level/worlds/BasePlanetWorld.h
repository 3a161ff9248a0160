#pragma once

#include "level/world/BaseLevelWorld.h"

/// The level world of the planet levels (the credits and the main menu too): its backdrops are radial parallax layers.
class BasePlanetWorld : public BaseLevelWorld
{
public:
	/// Autoreleased and initialised; null when the initialisation fails (the content goes with it).
	static BasePlanetWorld* create(WorldContent* content);

	explicit BasePlanetWorld(WorldContent* content) : BaseLevelWorld(content) {}

	bool init() override;
	void createLayers() override;
	/// Made after the effects layer, before the HUD and before any object joins.
	virtual void createParallaxLayers();
};
