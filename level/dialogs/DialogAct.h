#pragma once

#include "level/acts/BaseAct.h"
#include "level/dialogs/DialogLayerListener.h"

class ControllerKeyEvent;
class DialogLayer;
class DialogResource;

/// Shows one dialog on the level's dialog layer and finishes when the layer has closed it; while
/// it runs, Space, pad X, pad A and the left mouse button move the dialog on.
class DialogAct final : public BaseAct, public DialogLayerListener
{
public:
	DialogAct(DialogLayer* layer, DialogResource* dialog);
	/// Takes its input callbacks back; a dialog still queued no longer reports to it.
	~DialogAct() override;

	/// Registers the mouse and the key callback.
	bool start() override;
	/// Takes both callbacks back.
	bool stop() override;
	/// Queues the dialog; without a layer or a dialog the act finishes at once.
	void begin() override;

	void onDialogFinished(DialogLayer* layer) override;

	/// Always false: other callbacks see the same key.
	bool onKeyEvent(ControllerKeyEvent* event);
	bool onMouseEvent(ControllerKeyEvent* event);

	int getKeyCallbackId() const { return _keyCallbackId; }
	int getMouseCallbackId() const { return _mouseCallbackId; }
	DialogResource* getDialog() const { return _dialog; }

private:
	void removeCallbacks();
	void finishOnce();

	int _keyCallbackId = -1;
	int _mouseCallbackId = -1;
	DialogLayer* _layer;
	DialogResource* _dialog;
};
