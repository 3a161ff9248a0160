/*
 * Turns a dialog's resource items into layer elements, in item order, and owns those elements but
 * not the nodes they show. A switch is replaced by the items of its selected branch. Nodes enter
 * the layer invisible, fadeOutElements hides them again, and clearElements stops and deletes the
 * elements.
 */
#include "level/dialogs/DialogLayerResourceManager.h"

#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/dialogs/DialogLayer.h"
#include "level/dialogs/DialogLayerAnimationElement.h"
#include "level/dialogs/DialogLayerDelayElement.h"
#include "level/dialogs/DialogLayerHintElement.h"
#include "level/dialogs/DialogLayerLabelElement.h"
#include "level/dialogs/DialogLayerWaitingKeyElement.h"
#include "level/dialogs/DialogSwitchValues.h"
#include "text/DialogResource.h"
#include "text/ResourceItemText.h"
#include "text/items/ResourceItemDelay.h"
#include "text/items/ResourceItemHintAnimation.h"
#include "text/items/ResourceItemSwitch.h"
#include "text/items/ResourceItemSwitchBranch.h"
#include "text/items/ResourceItemWaitingKey.h"

namespace
{
const float kResourceFadeTime = 0.5f;
}

DialogLayerResourceManager::DialogLayerResourceManager(
	DialogLayer* layer, DialogResource* dialog, DialogLayerListener* listener)
	: _layer(layer)
	, _dialog(dialog)
	, _listener(listener)
{
}

DialogLayerResourceManager::~DialogLayerResourceManager()
{
	// No stop() here: it reveals text on labels that are going away, and the dialog resources
	// they show may already be gone when the layer dies last, at exit.
	for (DialogLayerElement* element : _elements)
		delete element;
	_elements.clear();
}

void DialogLayerResourceManager::buildElements()
{
	if (!_dialog)
		return;
	// Builds on top of what is there: elements from an earlier build stay unless clearElements ran
	// first.
	for (ResourceItem* item : _dialog->getItems())
		if (item)
			addElement(item);
}

void DialogLayerResourceManager::addElement(ResourceItem* item)
{
	DialogLayerElement* element = nullptr;
	// The static casts below trust getType, so an item's type value must match its real class.
	switch (item->getType())
	{
	case ResourceItemTypeText:
		element = new DialogLayerLabelElement(static_cast<ResourceItemText*>(item));
		break;
	case ResourceItemTypeSkeletonAnimation:
		element = new DialogLayerAnimationElement(item);
		break;
	case ResourceItemTypeHintAnimation:
		element = new DialogLayerHintElement(static_cast<ResourceItemHintAnimation*>(item), _layer);
		break;
	case ResourceItemTypeDelay:
		element = new DialogLayerDelayElement(static_cast<ResourceItemDelay*>(item));
		break;
	case ResourceItemTypeWaitingKey:
		element = new DialogLayerWaitingKeyElement(static_cast<ResourceItemWaitingKey*>(item));
		break;
	case ResourceItemTypeSwitch:
		// Adds no element of its own. The branch items come back through addElement, so a switch
		// inside a branch works too.
		addSwitchElements(static_cast<ResourceItemSwitch*>(item));
		return;
	default:
		// Styled texts, text columns and sprites belong to menus and credits, not to the layer.
		return;
	}
	const DialogLayerElementKind kind = element->getKind();
	// Delays and key waits have nothing to show, so they bring no node into the layer.
	if (kind == DialogLayerElementKind::Label || kind == DialogLayerElementKind::Animation ||
		kind == DialogLayerElementKind::Hint)
		adoptNode(element->getNode());
	_elements.push_back(element);
}

void DialogLayerResourceManager::addSwitchElements(ResourceItemSwitch* item)
{
	// Has to come before the branch is selected below, as the choice depends on the value. A
	// provider that is already set is left alone.
	if (!item->valueProvider && _layer && _layer->getSwitchValues())
		_layer->getSwitchValues()->resolve(item);
	// A switch without branches has nothing to show.
	if (ResourceItemSwitchBranch* branch = item->getSelectedBranch())
		for (ResourceItem* branchItem : branch->items)
			if (branchItem)
				addElement(branchItem);
}

void DialogLayerResourceManager::adoptNode(engine::Node* node)
{
	if (!node)
		return;
	// A node from an earlier showing may still have a parent. It stays there, but a leftover fade
	// has to stop, or it would go on changing the opacity set below.
	if (!node->getParent())
		_layer->addChild(node, 2);
	else
		node->stopAllActions();
	node->setOpacity(0);
}

void DialogLayerResourceManager::fadeOutElements()
{
	// The elements stay in the list while their nodes fade; removing them is left to
	// clearElements.
	for (DialogLayerElement* element : _elements)
		if (engine::Node* node = element->getNode())
			node->runAction(engine::FadeTo::create(kResourceFadeTime, 0));
}

void DialogLayerResourceManager::clearElements()
{
	for (DialogLayerElement* element : _elements)
	{
		// Stopping first puts whole texts back on the labels and removes key listeners, so the
		// items are ready for the next showing.
		element->stop();
		delete element;
	}
	_elements.clear();
}

DialogLayerElement* DialogLayerResourceManager::getElement(int index) const
{
	// The negative test comes before the cast, which would turn -1 into a huge index. With three
	// elements, 0 to 2 are valid and 3 gives null.
	if (index < 0 || static_cast<size_t>(index) >= _elements.size())
		return nullptr;
	return _elements[static_cast<size_t>(index)];
}
