#pragma once

#include "world/entities/LogicHandler.h"

#include <vector>

class SoundPlace;
class WorldObject;

namespace engine
{
class Node;
}

/// Tells every sound place of the level, each step, where the camera is and how far it zooms.
class SoundPlacesHandler final : public LogicHandler
{
public:
	/// The listener is the level's camera node; the player, when given, becomes the listener
	/// object of every area place (they stay silent without one). Nothing here is owned.
	SoundPlacesHandler(std::vector<SoundPlace*> places, engine::Node* listener, WorldObject* player = nullptr);

	SoundPlacesHandler(const SoundPlacesHandler&) = delete;
	SoundPlacesHandler& operator=(const SoundPlacesHandler&) = delete;

	bool start() override { return true; }
	bool stop() override { return true; }
	void update(float step) override;

private:
	std::vector<SoundPlace*> _places;
	engine::Node* _listener;
};
