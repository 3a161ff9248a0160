#pragma once

#include "levels/tools/EyeLockGateOpener.h"

#include <functional>
#include <string>

class BaseLevelLogic;
class DamageInfo;
class Gate;

/// Builds a level's eye-lock openers and the hooks that feed them. Keys count from 0 per level
/// and per kind, so a level played again in one run saves and restores under the same keys.
class EyeLockGates final
{
public:
	explicit EyeLockGates(BaseLevelLogic* logic) : _logic(logic) {}
	EyeLockGates(const EyeLockGates&) = delete;
	EyeLockGates& operator=(const EyeLockGates&) = delete;

	/// An opener over the eyes of that name, running in the level and saved with it (when the
	/// level has a storage). A row with no eyes logs one line and never opens.
	AttackEyeLockGateOpener* createAttackOpener(const std::string& eyeLockName);
	SpiderEyeLockGateOpener* createSpiderOpener(const std::string& eyeLockName);

	/// A bell hook for one opener: weak shovel and knife blows count, everything else is ignored.
	static std::function<void(DamageInfo*)> singleHook(AttackEyeLockGateOpener* opener);
	/// Weak blows to the weak opener, every other player blow to the strong one.
	static std::function<void(DamageInfo*)> pairHook(AttackEyeLockGateOpener* weak, AttackEyeLockGateOpener* strong);
	/// Spider hits (type 16) count by their damage value; then the level's own step, if any.
	static std::function<void(DamageInfo*)> spiderHook(SpiderEyeLockGateOpener* opener,
	                                                   std::function<void(DamageInfo*)> after = nullptr);
	/// The gate opens only while both rows are open at once; a row that completes alone waits
	/// for the other and falls shut with its own clock.
	template <typename Key>
	static void wireGatePair(EyeLockGateOpener<Key>* first, EyeLockGateOpener<Key>* second, Gate* gate);

	static bool isWeakAttack(int attackType);

private:
	template <typename Key>
	EyeLockGateOpener<Key>* createOpener(const std::string& eyeLockName, int& counter);

	BaseLevelLogic* _logic;
	int _attackOpeners = 0;
	int _spiderOpeners = 0;
};

extern template void EyeLockGates::wireGatePair<int>(AttackEyeLockGateOpener*, AttackEyeLockGateOpener*, Gate*);
extern template void EyeLockGates::wireGatePair<float>(SpiderEyeLockGateOpener*, SpiderEyeLockGateOpener*, Gate*);
