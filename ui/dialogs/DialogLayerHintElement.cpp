/*
 * Hands the hint its layer, then counts as finished on the first update after start.
 */
#include "level/dialogs/DialogLayerHintElement.h"

#include "text/items/ResourceItemHintAnimation.h"

DialogLayerHintElement::DialogLayerHintElement(ResourceItemHintAnimation* hint, engine::Node* layerNode)
	: DialogLayerElement(hint)
	, _hint(hint)
	, _layerNode(layerNode)
{
	// Set before getNode is first called, since the labels are placed relative to this node.
	_hint->referenceNode = _layerNode;
}

void DialogLayerHintElement::start()
{
	_state = State::Running;
}

void DialogLayerHintElement::update(float dt)
{
	(void)dt;
	if (_state == State::Running)
		_state = State::Finished;
}

engine::Node* DialogLayerHintElement::getNode()
{
	return _hint->getNode();
}
