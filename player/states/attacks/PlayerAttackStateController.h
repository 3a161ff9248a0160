#pragma once

#include "player/PlayerStateController.h"

#include <string>
#include <vector>

class b2Body;
class b2Fixture;

/// What the shovel and knife swings share: the swing animations, the damage window, walking off
/// once the swing allows it, and the dodge that cuts any swing short.
class PlayerAttackStateController : public PlayerStateController
{
public:
	/// The fixed facts of one attack.
	struct Profile
	{
		PlayerStateTypeId type;
		/// The swings; the second is null for an attack of one swing.
		const char* animations[2];
		const char* startSound;
		const char* hitSound;
		/// Whether the hit rumbles the pad.
		bool vibrates;
		int damageStartHook;
		int attackEndHook;
		/// The hooks' argument; negative: the swing index.
		int hookArgument;
		int attackTypes[2];
		float damage;
	};

	explicit PlayerAttackStateController(const Profile& profile) : _profile(profile) {}

	/// Listens to the swing's events, then starts the first swing.
	void enter() final;
	void exit() override;
	void update(float dt) override;
	PlayerStateTypeId getStateType() override { return _profile.type; }
	DamageInfo* getAttackDamageInfo(DamageItem* item) override;

	int getSwingIndex() const { return _swing; }
	bool isDamageWindowOpen() const { return _damageOpen; }
	bool mayMove() const { return _mayMove; }

protected:
	/// Starts the first swing; the listener is in place.
	virtual void begin() = 0;
	virtual void onSwingEvent(const std::string& name) = 0;
	/// Called by every swing start, after the damage window closed.
	virtual void onSwingStarted() {}

	void startSwing(int index);
	/// The other swing of the pair.
	void comboStep() { startSwing(_swing == 0 ? 1 : 0); }
	/// The hit: window open, its sound, the rumble when the attack has one, the hook.
	void openDamageWindow();
	void fireAttackEnd();
	void startSound(const char* id);
	void stopSound(const char* id);
	/// The dodge at any time, and walking off once may-move is set; true when it was one of them.
	bool handleDodgeOrMove(PlayerStateCommand* command);
	int hookArgument() const { return _profile.hookArgument < 0 ? _swing : _profile.hookArgument; }

	bool _damageOpen = false;
	bool _mayMove = false;

private:
	b2Body* weaponBody() const;

	const Profile& _profile;
	int _swing = 0;
	/// What the blade already rested in when the swing started: no contact begins with those.
	std::vector<b2Fixture*> _restingIn;
	/// The static fixtures this swing has struck already.
	std::vector<b2Fixture*> _struckStatic;
};
