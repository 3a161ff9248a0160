#include "level/dialogs/DialogAct.h"

#include "app/state/GameSettings.h"
#include "input/ControllerKeyEvent.h"
#include "input/ControllersManager.h"
#include "level/dialogs/DialogLayer.h"

DialogAct::DialogAct(DialogLayer* layer, DialogResource* dialog)
	: _layer(layer)
	, _dialog(dialog)
{
	// The layer must outlive the act, so that a queued dialog can be told to forget it.
	if (_layer)
		_layer->retain();
}

DialogAct::~DialogAct()
{
	removeCallbacks();
	if (_layer)
	{
		_layer->forgetListener(this);
		_layer->release();
	}
}

bool DialogAct::start()
{
	ControllersManager* controllers = ControllersManager::getInstance();
	// A re-run act starts again: never leave a second pair of callbacks behind.
	removeCallbacks();
	if (controllers)
	{
		_mouseCallbackId = controllers->addMouseCallback([this](ControllerKeyEvent* event) { return onMouseEvent(event); });
		_keyCallbackId = controllers->addKeyCallback([this](ControllerKeyEvent* event) { return onKeyEvent(event); });
	}
	return true;
}

bool DialogAct::stop()
{
	removeCallbacks();
	return true;
}

void DialogAct::begin()
{
	_state = ActState::Running;
	// A dialog id the level lacks: nothing to wait for, so give the input back at once.
	if (!_layer || !_dialog)
	{
		removeCallbacks();
		finishOnce();
		return;
	}
	_layer->showDialog(_dialog, this);
}

void DialogAct::onDialogFinished(DialogLayer* layer)
{
	(void)layer;
	removeCallbacks();
	finishOnce();
}

void DialogAct::finishOnce()
{
	const bool alreadyFinished = _state == ActState::Finished;
	_state = ActState::Finished;
	if (!alreadyFinished)
		finish();
}

bool DialogAct::onKeyEvent(ControllerKeyEvent* event)
{
	if (!event || event->getKeyState() != KEY_STATE_PRESSED)
		return false;
	const int key = event->getKeyCode();
	if ((key == GK_SPACE || key == GK_PAD_X || key == GK_PAD_A) && _layer)
		_layer->onContinue();
	if (GameSettings::getInstance()->isDebugMode() && (key == GK_ENTER || key == GK_PAD_B) && _layer)
		_layer->closeDialog();
	return false;
}

bool DialogAct::onMouseEvent(ControllerKeyEvent* event)
{
	if (event && event->getKeyState() == KEY_STATE_PRESSED && event->getKeyCode() == GK_MOUSE_LEFT && _layer)
		_layer->onContinue();
	return false;
}

void DialogAct::removeCallbacks()
{
	ControllersManager* controllers = ControllersManager::getInstance();
	if (controllers && _keyCallbackId != -1)
		controllers->removeKeyCallback(_keyCallbackId);
	if (controllers && _mouseCallbackId != -1)
		controllers->removeMouseCallback(_mouseCallbackId);
	_keyCallbackId = -1;
	_mouseCallbackId = -1;
}
