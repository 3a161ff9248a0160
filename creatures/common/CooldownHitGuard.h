#pragma once

/// Lets a creature be hurt at most once per cooldown: a blow counts only when the cooldown has
/// passed since the last counted one. The clock starts at 0 with the creature, so the first blow
/// also waits for one cooldown.
class CooldownHitGuard final
{
public:
	explicit CooldownHitGuard(float cooldown) : _cooldown(cooldown) {}

	/// Advances the clock by a fixed step.
	void advance(float dt) { _sinceHit += dt; }
	/// True (and the clock restarted) when the cooldown has passed.
	bool accept();

	float cooldown() const { return _cooldown; }
	float timeSinceHit() const { return _sinceHit; }
	void setTimeSinceHit(float seconds) { _sinceHit = seconds; }

private:
	float _cooldown;
	float _sinceHit = 0.0f;
};
