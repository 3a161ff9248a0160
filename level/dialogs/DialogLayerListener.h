#pragma once

class DialogLayer;

// Someone who queued a dialog and wants to know when the layer has closed it.
class DialogLayerListener
{
public:
	DialogLayerListener() = default;
	virtual ~DialogLayerListener() = default;
	DialogLayerListener(const DialogLayerListener&) = delete;
	DialogLayerListener& operator=(const DialogLayerListener&) = delete;

	/// Never called by the layer.
	virtual void onDialogStarted(DialogLayer* layer, int reserved) { (void)layer, (void)reserved; }
	/// Never called by the layer.
	virtual void onDialogChanged(DialogLayer* layer, int reserved) { (void)layer, (void)reserved; }
	/// The dialog has closed (its bars are out).
	virtual void onDialogFinished(DialogLayer* layer) = 0;
};
