#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class SkeletonAnimationBody;

/// A coin machine: with its electro battery in, a paid coin switches it on for good.
class SwitcherCoin final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	SwitcherCoin() = default;
	~SwitcherCoin() override = default;
	SwitcherCoin(const SwitcherCoin&) = delete;
	SwitcherCoin& operator=(const SwitcherCoin&) = delete;

	bool createView() override;
	int getType() override;

	void setOn();
	void setOff();

	// InteractionInventoryObject: the battery comes out only before the coin; battery, then coin.
	bool onItemUse() override;
	bool onItemTakeBack() override;

	// IStateble: {"State": state number, "CoinPaid": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	int getState() const { return static_cast<int>(_state); }
	bool isCoinPaid() const { return _coinPaid; }

	std::function<void()> onCoinPaid;

private:
	enum class State : int
	{
		On = 0,
		Off = 1,
		Wait = 2
	};

	void setState(State state, const char* animation);

	State _state = State::Off;
	SkeletonAnimationBody* _skeleton = nullptr;
	bool _coinPaid = false;
};
