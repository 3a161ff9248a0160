#pragma once

#include "level/dialogs/DialogLayerElement.h"

// A skeleton animation on the dialog layer; done as soon as it has been shown.
class DialogLayerAnimationElement final : public DialogLayerElement
{
public:
	using DialogLayerElement::DialogLayerElement;

	void start() override;
	void update(float dt) override;
	engine::Node* getNode() override;
	DialogLayerElementKind getKind() const override { return DialogLayerElementKind::Animation; }
};
