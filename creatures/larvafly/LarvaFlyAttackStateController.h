#pragma once

#include "creatures/larvafly/LarvaFlyStateController.h"

/// A fly larva diving at the player, its aim sliding onto the player's live position; it dies
/// when it touches ground.
class LarvaFlyAttackStateController final : public LarvaFlyStateController
{
public:
	void update(float dt) override;
	void enter() override;
	void handleEvent(int event, void* argument) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	int getStateId() const override { return LarvaFlyStateId::Attack; }

	b2Vec2 start{0.0f, 0.0f};
	b2Vec2 initialTarget{0.0f, 0.0f};
	b2Vec2 liveTarget{0.0f, 0.0f};
	float time = 0.0f;

private:
	bool touchesGround() const;
	/// Flips or aims the body at P; never touches the spin.
	void orientAttack(const b2Vec2& aim);
};
