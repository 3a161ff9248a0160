#pragma once

#include "creatures/larvafly/LarvaFlyStateController.h"

namespace skeleton
{
class TrackEntry;
}

/// A fly larva bursting out beside the boss along a bending path that slows as it hatches.
class LarvaFlyBirthStateController final : public LarvaFlyStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override { defaultExit(); }
	void handleEvent(int event, void* argument) override;
	int getStateId() const override { return LarvaFlyStateId::Birth; }

	/// 0 bends left, 1 straight up, 2 bends right.
	int mode = 1;
	/// 0 slow, 1 medium, 2 fast.
	int speedIndex = 1;
	b2Vec2 startDirection{0.0f, 0.0f};
	b2Vec2 endDirection{0.0f, 0.0f};
	b2Vec2 lookTarget{0.0f, 0.0f};
	float speed = 40.0f;

private:
	skeleton::TrackEntry* _trackEntry = nullptr;
};
