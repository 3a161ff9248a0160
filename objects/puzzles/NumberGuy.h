#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class BaseSound;
class SkeletonAnimationBody;

/// The broken little figure of the number puzzle: the player repairs it, and it cheers or groans
/// when the level checks the panels.
class NumberGuy final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	NumberGuy() = default;
	~NumberGuy() override = default;
	NumberGuy(const NumberGuy&) = delete;
	NumberGuy& operator=(const NumberGuy&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setRepaired();
	/// The level's sounds of a right and a wrong code.
	BaseSound* getWinSound() const { return _winSound; }
	BaseSound* getFailSound() const { return _failSound; }

	// InteractionInventoryObject: the spare part repairs a standing guy.
	bool onItemUse() override;

	// IStateble: {"state": state number}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }

	std::function<void()> onRepaired;

private:
	enum class State : int
	{
		Repairing = 0,
		Repaired = 1,
		Stand = 2,
		None = 3
	};

	void setState(State state, const char* animation, bool loop);

	State _state = State::None;
	SkeletonAnimationBody* _skeleton = nullptr;
	b2Body* _mainBody = nullptr;
	BaseSound* _winSound = nullptr;
	BaseSound* _failSound = nullptr;
};
