#pragma once

#include "creatures/larvafly/LarvaFlyStateController.h"

namespace skeleton
{
class TrackEntry;
}

/// A fly larva recoiling from its target before the dive.
class LarvaFlyStartAttackStateController final : public LarvaFlyStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void exit() override { defaultExit(); }
	int getStateId() const override { return LarvaFlyStateId::StartAttack; }

	b2Vec2 target{0.0f, 0.0f};

private:
	skeleton::TrackEntry* _trackEntry = nullptr;
};
