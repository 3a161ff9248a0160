#pragma once

#include "objects/mechanisms/PrismaticMechanism.h"

class BaseSound;

/// A cage door that slides on its rail and screeches while it runs; restored at its own pace.
class KageDoor final : public PrismaticMechanism
{
public:
	KageDoor() = default;
	~KageDoor() override = default;
	KageDoor(const KageDoor&) = delete;
	KageDoor& operator=(const KageDoor&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void moveToUpperLimit() override;
	void moveToLowerLimit() override;
	void onUpperLimitReached() override;
	void onLowerLimitReached() override;

	bool isStateSaved() override { return true; }

private:
	void screech(float progression, bool start);

	BaseSound* _screech = nullptr;
};
