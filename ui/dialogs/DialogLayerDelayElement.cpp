/*
 * Adds up frame time until the item's seconds are reached.
 */
#include "level/dialogs/DialogLayerDelayElement.h"

#include "text/items/ResourceItemDelay.h"

DialogLayerDelayElement::DialogLayerDelayElement(ResourceItemDelay* delay)
	: DialogLayerElement(delay)
	, _delay(delay)
{
}

void DialogLayerDelayElement::start()
{
	_timer = 0.0f;
	_state = State::Running;
}

void DialogLayerDelayElement::update(float dt)
{
	// Without the zero test, 0 >= 0 would end an open-ended pause on its first update.
	if (_state != State::Running || _delay->seconds == 0.0f)
		return;
	_timer += dt;
	if (_timer >= _delay->seconds)
		_state = State::Finished;
}
