#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A string of lights over the chapter-two fair that blinks one of three number patterns.
class Garland final : public DefaultWorldObject
{
public:
	Garland() = default;
	~Garland() override = default;
	Garland(const Garland&) = delete;
	Garland& operator=(const Garland&) = delete;

	bool createView() override;
	int getType() override;

	// IStateble: {"State": pattern}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }

	/// 0, 1 or 2 shows that pattern (unless shown already); anything else changes nothing.
	void setPattern(int pattern);
	/// Every light out ("Off").
	void setOff();

	/// 0 "OneZeroSix", 1 "ThreeOneFive", 2 "TwoFourZero", 3 dark, 4 not set yet.
	int getPattern() const { return static_cast<int>(_pattern); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

private:
	enum class GarlandPattern : int
	{
		OneZeroSix = 0,
		ThreeOneFive = 1,
		TwoFourZero = 2,
		Off = 3,
		NotSet = 4,
	};

	GarlandPattern _pattern = GarlandPattern::NotSet;
	SkeletonAnimationBody* _skeleton = nullptr;
};
