#pragma once

#include "objects/mechanisms/PrismaticMechanism.h"

#include <functional>

class BaseSound;

/// A door that slides on its rail and screeches while it runs; level scripts chain their
/// events to the start and the end of its runs.
class Door final : public PrismaticMechanism
{
public:
	Door() = default;
	~Door() override = default;
	Door(const Door&) = delete;
	Door& operator=(const Door&) = delete;

	bool createView() override;
	int getType() override;

	void moveToUpperLimit() override;
	void moveToLowerLimit() override;
	void onUpperLimitReached() override;
	void onLowerLimitReached() override;

	bool isStateSaved() override { return true; }

	std::function<void()> onMoveToUpperLimit;
	std::function<void()> onMoveToLowerLimit;
	std::function<void()> onStoppedAtLowerLimit;
	std::function<void()> onStoppedAtUpperLimit;

private:
	void screech(float progression, bool start);

	BaseSound* _screech = nullptr;
};
