#pragma once

#include "world/objects/DefaultWorldObject.h"

class BaseSound;
class SkeletonAnimationBody;

/// The green, red or yellow lamp beside a cart lift that the level script sets.
class CartLiftIndicator final : public DefaultWorldObject
{
public:
	CartLiftIndicator() = default;
	~CartLiftIndicator() override = default;
	CartLiftIndicator(const CartLiftIndicator&) = delete;
	CartLiftIndicator& operator=(const CartLiftIndicator&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void setGreen();
	void setRed();
	void setYellow();

	// IStateble: {"State": light}; a load keeps the lamp's picture until the script sets it.
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 green, 1 red, 2 yellow.
	int getLight() const { return _light; }
	/// The level script plays it when it changes the light.
	BaseSound* getChangeSound() const { return _changeSound; }

private:
	void setLight(int light, const char* animation);

	b2Body* _mainBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	int _light = 0;
	BaseSound* _changeSound = nullptr;
};
