#pragma once

#include "world/entities/LogicHandler.h"
#include "app/state/IStateble.h"

#include <functional>
#include <json/value.h>
#include <set>
#include <string>
#include <vector>

class EyeLock;

/// The lock behind an eye-lock gate: every new kind of hit opens the next closed eye, and when
/// as many different hits as there are eyes have landed, each within two seconds of the one
/// before, it fires onOpened. Two seconds without a new hit close the opened eyes again.
/// Key is the player's attack type (int) for bells struck by the player, or the damage value
/// (float) for hits by spiders.
template <typename Key>
class EyeLockGateOpener final : public LogicHandler, public IStateble
{
public:
	/// index numbers the openers of one kind within a level ("HandlerEyeLockGateOpener<index>").
	EyeLockGateOpener(std::vector<EyeLock*> eyeLocks, int index);
	~EyeLockGateOpener() override = default;
	EyeLockGateOpener(const EyeLockGateOpener&) = delete;
	EyeLockGateOpener& operator=(const EyeLockGateOpener&) = delete;

	bool start() override;
	bool stop() override { return true; }
	void update(float dt) override;

	/// An accepted hit; repeated keys neither open an eye nor restart the clock.
	void hit(Key key);
	/// The name the chapter-3 scripts call it by.
	void registerHit(Key key) { hit(key); }

	// IStateble: {"Opened": bool, "CurrentTime": seconds}; the eyes restore themselves.
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	Json::Value savePhysicsState() override { return Json::Value(); }
	void loadPhysicsState(Json::Value) override {}
	bool hasPhysicsState() override { return true; }

	/// Whether every eye is open (true for none).
	bool allEyeLocksOpened() const;

	bool isOpened() const { return _opened; }
	void setOpened(bool opened) { _opened = opened; }
	float getCurrentTime() const { return _currentTime; }
	std::size_t getHitCount() const { return _hitKeys.size(); }
	const std::vector<EyeLock*>& getEyeLocks() const { return _eyeLocks; }

	/// Fired once the last missing key lands; the opener is already marked opened.
	std::function<void()> onOpened;

	/// How long the eyes wait for the next different hit.
	static constexpr float kHitWindow = 2.0f;

private:
	std::string _stateKey;
	std::vector<EyeLock*> _eyeLocks;
	std::set<Key> _hitKeys;
	float _currentTime = 0.0f;
	bool _opened = false;
};

/// Bells struck by the player: keys are the attack types.
using AttackEyeLockGateOpener = EyeLockGateOpener<int>;
/// Locks hit by spiders: keys are the damage values.
using SpiderEyeLockGateOpener = EyeLockGateOpener<float>;

extern template class EyeLockGateOpener<int>;
extern template class EyeLockGateOpener<float>;
