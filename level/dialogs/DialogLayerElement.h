#pragma once

namespace engine
{
class Node;
}

class ResourceItem;

/// What the dialog layer treats differently: only labels get a speaker badge and wait for continue.
enum class DialogLayerElementKind
{
	Label = 0,
	Animation = 1,
	Delay = 2,
	WaitingKey = 3,
	Hint = 4,
};

// The running side of one dialog item on the dialog layer: started, stepped, faded, and asked
// whether the player may continue past it.
class DialogLayerElement
{
public:
	enum class State
	{
		New = 0,
		Running = 1,
		Finished = 2,
	};

	explicit DialogLayerElement(ResourceItem* item);
	virtual ~DialogLayerElement() = default;
	DialogLayerElement(const DialogLayerElement&) = delete;
	DialogLayerElement& operator=(const DialogLayerElement&) = delete;

	/// Called on every frame of the element's fade-in, so repeated calls are harmless.
	virtual void start() = 0;
	/// Gives back what start took.
	virtual void stop() {}
	virtual void update(float dt) = 0;
	/// The node the layer fades and places, or null.
	virtual engine::Node* getNode() { return nullptr; }
	/// The item's "keyboard_skip" flag.
	virtual bool canContinue() const;
	virtual DialogLayerElementKind getKind() const = 0;

	State getState() const { return _state; }
	bool isFinished() const { return _state == State::Finished; }
	ResourceItem* getItem() const { return _item; }

protected:
	State _state = State::New;
	/// Belongs to the dialog.
	ResourceItem* _item;
};
