/*
 * Copies one listener node's position and scale to the sound places on each update. Without a
 * listener the places keep the values they had.
 */
#include "world/SoundPlacesHandler.h"

#include "engine/Node.h"
#include "media/SoundPlace.h"

SoundPlacesHandler::SoundPlacesHandler(std::vector<SoundPlace*> places, engine::Node* listener)
	: _places(std::move(places))
	, _listener(listener)
{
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
