#pragma once

#include "player/states/deaths/PlayerDeathStateController.h"

class WorldObject;

/// The player caught in the larva boss's jaws and carried until it bites.
class PlayerLarvaAttackDiveBiteDeathStateController final : public PlayerDeathStateController
{
public:
	explicit PlayerLarvaAttackDiveBiteDeathStateController(WorldObject* larva);

	void enter() override;
	void exit() override;
	void handleCommand(PlayerStateCommand* command) override;

protected:
	void step(float dt) override;

private:
	b2Body* headBody() const;
	void onBite();

	WorldObject* _larva;
	b2Vec2 _offset{0.0f, 0.0f};
};
