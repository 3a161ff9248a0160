#pragma once

#include "world/objects/DefaultWorldObject.h"

class SkeletonAnimationBody;

/// One panel of the number puzzle: shows a digit or its waiting face.
class NumberPannel final : public DefaultWorldObject
{
public:
	NumberPannel() = default;
	~NumberPannel() override = default;
	NumberPannel(const NumberPannel&) = delete;
	NumberPannel& operator=(const NumberPannel&) = delete;

	bool createView() override;
	int getType() override;

	/// 0 to 9 a digit, 10 the waiting face; anything else and the shown value change nothing.
	void setNumber(int number);
	/// Back to 0.
	void reset();
	int getNumber() const { return _number; }

	// IStateble: {"State": shown value}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	static constexpr int kWaiting = 10;

	/// The digit the level wants here; the level compares it.
	int targetNumber = 11;

private:
	/// Nothing shown before the view.
	int _number = 11;
	SkeletonAnimationBody* _skeleton = nullptr;
};
