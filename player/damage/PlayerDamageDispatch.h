#pragma once

class DamageInfo;
class Player;

/// Picks the player's death by the type of the hit that reached it.
class PlayerDamageDispatch final
{
public:
	PlayerDamageDispatch() = delete;

	/// Ignored hits and hits of no damage change nothing; any other runs the deadly-damage hook,
	/// sets the death the type calls for and counts the death.
	static void apply(Player& player, DamageInfo* info);
	/// The play report hears who hurt the player: the registered type of the object whose
	/// fixture dealt the hit, or the info's class when no object did.
	static void reportHit(const DamageInfo* info);

private:
	static void spikeHit(Player& player, DamageInfo* info);
	static void lyingRule(Player& player);
};
