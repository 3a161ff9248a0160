/*
 * Finishes on the first update after start, so the dialog does not wait for the animation to play
 * out.
 */
#include "level/dialogs/DialogLayerAnimationElement.h"

#include "text/ResourceItem.h"

void DialogLayerAnimationElement::start()
{
	_state = State::Running;
}

void DialogLayerAnimationElement::update(float dt)
{
	(void)dt;
	if (_state == State::Running)
		_state = State::Finished;
}

engine::Node* DialogLayerAnimationElement::getNode()
{
	return _item->getNode();
}
