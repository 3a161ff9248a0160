#pragma once

#include "world/objects/DefaultWorldObject.h"

class SkeletonAnimationBody;

/// One of the three shape lights (triangle, square, pentagon) of the treehouse puzzle.
class Lvl4TreehouseLight final : public DefaultWorldObject
{
public:
	Lvl4TreehouseLight() = default;
	~Lvl4TreehouseLight() override = default;
	Lvl4TreehouseLight(const Lvl4TreehouseLight&) = delete;
	Lvl4TreehouseLight& operator=(const Lvl4TreehouseLight&) = delete;

	bool createView() override;
	int getType() override;

	void turnOn();
	void turnOff();

	/// 0 three corners, 1 four, 2 five; set by the level script before the first switch.
	void setVariant(int variant) { _variant = variant; }
	int getVariant() const { return _variant; }
	/// 0 lit, 1 dark.
	int getLightState() const { return _lightState; }

	// IStateble: {"State": light state}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

private:
	void show(const char* suffix);

	int _lightState = 1;
	int _variant = 0;
	SkeletonAnimationBody* _skeleton = nullptr;
};
