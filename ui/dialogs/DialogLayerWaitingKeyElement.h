#pragma once

#include "input/ControllerKeyEventListener.h"
#include "level/dialogs/DialogLayerElement.h"

class ResourceItemWaitingKey;

// A stop in a dialog until the player presses one of the item's keys; it listens to the input
// only while it waits and never takes the key from the game.
class DialogLayerWaitingKeyElement final : public DialogLayerElement, public ControllerKeyEventListener
{
public:
	explicit DialogLayerWaitingKeyElement(ResourceItemWaitingKey* waiting);
	~DialogLayerWaitingKeyElement() override;

	void start() override;
	void stop() override;
	void update(float dt) override { (void)dt; }
	DialogLayerElementKind getKind() const override { return DialogLayerElementKind::WaitingKey; }

	/// Always false: the game sees the same press.
	bool onKeyEvent(ControllerKeyEvent* event) override;
	void onKeyPressed(int key);

private:
	void stopListening();

	ResourceItemWaitingKey* _waiting;
	bool _listening = false;
};
