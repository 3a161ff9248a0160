#pragma once

#include "level/dialogs/DialogLayerElement.h"

class ResourceItemHintAnimation;

// A control hint on the dialog layer: its key labels are placed in the layer's space.
class DialogLayerHintElement final : public DialogLayerElement
{
public:
	DialogLayerHintElement(ResourceItemHintAnimation* hint, engine::Node* layerNode);

	void start() override;
	void update(float dt) override;
	engine::Node* getNode() override;
	DialogLayerElementKind getKind() const override { return DialogLayerElementKind::Hint; }

private:
	ResourceItemHintAnimation* _hint;
	engine::Node* _layerNode;
};
