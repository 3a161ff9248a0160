/*
 * Passes the listener node's position and scale to each sound place on every update, and does
 * nothing without a listener. The constructor also gives the player to the area places, once, so a
 * different player object needs a new handler.
 */
#include "level/handlers/SoundPlacesHandler.h"

#include "engine/nodes/Node.h"
#include "media/soundplaces/AreaSoundPlace.h"
#include "media/soundplaces/SoundPlace.h"

SoundPlacesHandler::SoundPlacesHandler(std::vector<SoundPlace*> places, engine::Node* listener, WorldObject* player)
	: _places(std::move(places))
	, _listener(listener)
{
	// Area places play while the player overlaps them, so they listen through the player.
	if (player)
		for (SoundPlace* place : _places)
			if (auto* area = dynamic_cast<AreaSoundPlace*>(place))
				area->setListenerObject(player);
}

void SoundPlacesHandler::update(float)
{
	if (!_listener)
		return;
	const engine::Vec2& position = _listener->getPosition();
	const float scale = _listener->getScale();
	for (SoundPlace* place : _places)
	{
		place->setListenerPosition(position);
		place->setListenerScale(scale);
	}
}
