#pragma once

#include "objects/receivers/CandleLightTarget.h"
#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>
#include <string>

class IAction;
class SkeletonAnimationBody;

/// A candle that burns, goes out with smoke or stays dark, keeping its light in step.
class Candle final : public DefaultWorldObject, public InteractionInventoryObject, public CandleLightTarget
{
public:
	Candle() = default;
	~Candle() override = default;
	Candle(const Candle&) = delete;
	Candle& operator=(const Candle&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setOn();
	void setOff();
	/// Smokes once, then stays off; the light is left to the script.
	void extinguish();

	/// The level's light that follows the candle.
	void setLight(IAction* light) { _light = light; }

	// InteractionInventoryObject: a dynamite brick held to it tells the level; nothing is ever applied.
	bool onItemUse() override;

	// IStateble: {"State": state number, "_doDamage": flag}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	int getState() const { return static_cast<int>(_state); }

	// CandleLightTarget: the level hands over the light of the candle's id at set-up.
	int getCandleState() const override { return getState(); }
	void setCandleLight(LightSource* light) override;

	std::function<void(Candle*)> onDynamiteBrickUsed;

private:
	enum class State : int
	{
		None = 0,
		On = 1,
		Off = 2,
		GoingOut = 3
	};

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::None;
	std::string _baseAnimation;
	IAction* _light = nullptr;
	bool _doDamage = false;
};
