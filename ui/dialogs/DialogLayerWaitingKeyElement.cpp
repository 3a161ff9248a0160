/*
 * Holds the dialog until one of the item's keys is pressed. start registers with the controllers,
 * onKeyEvent passes presses on to onKeyPressed, and a match finishes the element and ends the
 * listening.
 */
#include "level/dialogs/DialogLayerWaitingKeyElement.h"

#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "text/items/ResourceItemWaitingKey.h"

#include <algorithm>

DialogLayerWaitingKeyElement::DialogLayerWaitingKeyElement(ResourceItemWaitingKey* waiting)
	: DialogLayerElement(waiting)
	, _waiting(waiting)
{
}

DialogLayerWaitingKeyElement::~DialogLayerWaitingKeyElement()
{
	// The controllers hold a raw pointer to this element, so it must be removed before the memory
	// goes.
	stopListening();
}

void DialogLayerWaitingKeyElement::start()
{
	if (_state == State::Finished)
		return;
	// A second start while still waiting must not register twice.
	if (!_listening)
	{
		if (ControllersManager* controllers = ControllersManager::getInstance())
			controllers->addListener(this);
		_listening = true;
	}
	_state = State::Running;
}

void DialogLayerWaitingKeyElement::stop()
{
	stopListening();
}

bool DialogLayerWaitingKeyElement::onKeyEvent(ControllerKeyEvent* event)
{
	if (event && event->getKeyState() == KEY_STATE_PRESSED)
		onKeyPressed(event->getKeyCode());
	// The key is not consumed, even when it matched.
	return false;
}

void DialogLayerWaitingKeyElement::onKeyPressed(int key)
{
	if (_state != State::Running)
		return;
	const std::vector<int>& keys = _waiting->keys;
	// With an empty key list no press matches, and the element keeps waiting.
	if (std::find(keys.begin(), keys.end(), key) == keys.end())
		return;
	_state = State::Finished;
	stopListening();
}

void DialogLayerWaitingKeyElement::stopListening()
{
	if (!_listening)
		return;
	if (ControllersManager* controllers = ControllersManager::getInstance())
		controllers->removeListener(this);
	_listening = false;
}
