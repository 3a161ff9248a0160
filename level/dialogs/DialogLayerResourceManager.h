#pragma once

#include <vector>

namespace engine
{
class Node;
}

class DialogLayer;
class DialogLayerElement;
class DialogLayerListener;
class DialogResource;
class DialogSwitchValues;
class ResourceItem;
class ResourceItemSwitch;

// One dialog queued on the dialog layer: its elements, built when it is queued, and where it is.
class DialogLayerResourceManager final
{
public:
	DialogLayerResourceManager(DialogLayer* layer, DialogResource* dialog, DialogLayerListener* listener);
	/// Stops and deletes the elements; the item nodes stay with their items.
	~DialogLayerResourceManager();
	DialogLayerResourceManager(const DialogLayerResourceManager&) = delete;
	DialogLayerResourceManager& operator=(const DialogLayerResourceManager&) = delete;

	/// One element per item (a switch gives its chosen branch's), each node on the layer at z 2
	/// and fully transparent.
	void buildElements();
	/// Every node fades to nothing over 0.5 s.
	void fadeOutElements();
	void clearElements();

	DialogLayer* getLayer() const { return _layer; }
	DialogResource* getDialog() const { return _dialog; }
	DialogLayerListener* getListener() const { return _listener; }
	void setListener(DialogLayerListener* listener) { _listener = listener; }
	const std::vector<DialogLayerElement*>& getElements() const { return _elements; }
	/// Null past the end.
	DialogLayerElement* getElement(int index) const;
	int getCurrentIndex() const { return _current; }
	void setCurrentIndex(int index) { _current = index; }

private:
	void addElement(ResourceItem* item);
	void addSwitchElements(ResourceItemSwitch* item);
	void adoptNode(engine::Node* node);

	DialogLayer* _layer;
	DialogResource* _dialog;
	DialogLayerListener* _listener;
	std::vector<DialogLayerElement*> _elements;
	int _current = 0;
};
