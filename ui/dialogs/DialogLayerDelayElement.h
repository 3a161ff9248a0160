#pragma once

#include "level/dialogs/DialogLayerElement.h"

class ResourceItemDelay;

// A pause in a dialog; a pause of 0 s lasts until the player continues or the dialog closes.
class DialogLayerDelayElement final : public DialogLayerElement
{
public:
	explicit DialogLayerDelayElement(ResourceItemDelay* delay);

	void start() override;
	void update(float dt) override;
	DialogLayerElementKind getKind() const override { return DialogLayerElementKind::Delay; }

private:
	ResourceItemDelay* _delay;
	float _timer = 0.0f;
};
