#pragma once

#include "player/PlayerStateController.h"
#include "player/damage/PlayerDeathKind.h"

class WorldObject;

/// The player dying: plays the death the damage picked and tells the level once it has played
/// out. The deaths' own scenes (being eaten, thrown, burnt to ashes, ...) come later; until then
/// every kind falls over in one of the plain death animations.
class PlayerDeathStateController final : public PlayerStateController
{
public:
	/// flag: for the simple death, whether there is room to fall over; for the thrown death, its own flag.
	explicit PlayerDeathStateController(PlayerDeathKind kind, bool flag = false, WorldObject* source = nullptr);

	void enter() override;
	void exit() override;
	void update(float dt) override;
	void handleCommand(PlayerStateCommand* command) override;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Dead; }

	PlayerDeathKind getKind() const { return _kind; }
	bool getFlag() const { return _flag; }
	WorldObject* getSource() const { return _source; }

private:
	void finish();

	PlayerDeathKind _kind;
	bool _flag;
	WorldObject* _source;
	float _elapsed = 0.0f;
	bool _finished = false;
};
