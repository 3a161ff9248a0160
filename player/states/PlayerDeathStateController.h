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

	/// The death a damage arriving during this one turns it into; Simple when it stays.
	static PlayerDeathKind secondDeathOf(PlayerDeathKind kind, int damageType);

private:
	void finish();
	/// Blown apart or flattened: the body leaves the world and the level hears later.
	void startBodyDeath();

	PlayerDeathKind _kind;
	bool _flag;
	WorldObject* _source;
	float _elapsed = 0.0f;
	/// Seconds after which a death without an animation to wait for reports; 0 for none.
	float _finishAfter = 0.0f;
	bool _finished = false;
};
