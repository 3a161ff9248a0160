#pragma once

#include "player/PlayerStateController.h"
#include "player/damage/PlayerDeathKind.h"

#include <box2d/b2_math.h>

#include <functional>
#include <memory>
#include <vector>

class b2Body;
class PhysicsParticles;
class WorldObject;

/// What every way of the player dying shares: it is dead, reports its end to the level once per
/// life, and can spray blood and parts.
class PlayerDeathStateController : public PlayerStateController
{
public:
	~PlayerDeathStateController() override;

	/// Runs the death's own step, then its timed steps.
	void update(float dt) final;
	PlayerStateTypeId getStateType() override { return PlayerStateTypeId::Dead; }

	PlayerDeathKind getKind() const { return _kind; }
	/// Whether this death has played out (it stays current until the level acts).
	bool hasFinished() const { return _finished; }

	/// The state of the kind. flag: for the simple death whether there is room to fall over, for
	/// the lying and thrown deaths whether it is backward, for the ashes whether they fly right;
	/// speed: the thrown death's slide; body: the princess the touching death faces.
	static PlayerDeathStateController* create(PlayerDeathKind kind, bool flag = false, WorldObject* source = nullptr,
	                                          float speed = 0.0f, b2Body* body = nullptr);
	/// The death a damage arriving during this one turns it into; Simple when it stays.
	static PlayerDeathKind secondDeathOf(PlayerDeathKind kind, int damageType);
	/// The kind's name as the play report files deaths ("Simple", "Squashed", ...).
	static const char* kindName(PlayerDeathKind kind);

protected:
	explicit PlayerDeathStateController(PlayerDeathKind kind);

	virtual void step(float dt) = 0;

	/// Tells the level once per life; later ends of this or another death stay quiet.
	void finishDeath();
	/// Runs the callback after the seconds, while this death is still the player's state.
	void schedule(float seconds, std::function<void()> callback);
	/// The death reports when the animation now playing ends (after a while without a skeleton).
	void finishWithAnimation();
	/// A blast or crush arriving now replaces the death; true when it did.
	bool takeSecondDeath(PlayerStateCommand* command);

	void bloodBurst(float fraction);
	void bloodBurstAt(const b2Vec2& position, float angle, float fraction);
	void partsBurst(float fraction);
	void ashBurst(int side);
	/// Eases the main body toward the target, 20 % of what is left per step, then locks on.
	void followTarget(const b2Vec2& position, float angle, bool& rotating, bool& moving);
	/// The body keeps walking the way it faces.
	void driveForward();
	/// Flips the movement controller's facing.
	void turnAround();
	int getFacing() const;
	/// Switches off the main body's simulation.
	void deactivateBody();
	/// Shared with delayed acts so that they do nothing once the state is gone.
	std::shared_ptr<bool> aliveToken() const { return _alive; }

private:
	void burst(PhysicsParticles* emitter, const b2Vec2& position, float angle, float fraction, bool filter);

	struct Timed
	{
		float left;
		std::function<void()> callback;
	};

	PlayerDeathKind _kind;
	bool _finished = false;
	std::vector<Timed> _timed;
	std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
