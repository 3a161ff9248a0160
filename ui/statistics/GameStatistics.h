#pragma once

#include "app/state/IStateble.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class StateFileStorage;

/// Index of GameStatistics::getCount.
enum StatisticsCounter
{
	SpikesDeaths = 0,
	ExplosionDeaths = 1,
	MonsterDeaths = 2,
	TrapDeaths = 3,
	/// The four death counters together; blood drops are not deaths.
	TotalDeaths = 4,
	BloodDrops = 5,
};

// The player's history across all levels: deaths by kind, blood drops, karma from good deeds
// (each deed once) and the telescopes looked through. Saved in the state file "sta".
class GameStatistics final : public IStateble
{
public:
	/// Created on first use (main thread).
	static GameStatistics* getInstance();
	static void destroyInstance();

	GameStatistics();
	~GameStatistics() override;
	GameStatistics(const GameStatistics&) = delete;
	GameStatistics& operator=(const GameStatistics&) = delete;

	/// Counts one death of the player by the damage type that killed it.
	void addDeath(int damageType);
	/// Adds karma for a deed the first time its tag is seen; later calls with the tag do nothing.
	void addKarma(const std::string& tag, int amount);
	/// Records a telescope the first time the player looks through it: counts it in the store
	/// statistic and saves the file. Answers whether it was new.
	bool addTelescope(const std::string& tag);
	void addBloodDrop() { ++_bloodDropsCount; }

	/// A StatisticsCounter value; -1 for any other index.
	int getCount(int counter) const;
	std::string getCountText(int counter) const;
	/// The death kind (0 spikes, 1 explosion, 2 monster, 3 trap) of a damage type, 7 when unlisted.
	int getDeathKind(int damageType) const;
	/// The achievement index of the ending the karma earned.
	int getEndingAchievement() const;
	/// Unlocks the ending achievement the karma earned.
	void unlockEndingAchievements();
	/// New game: zeroes the counters and karma and forgets the rewarded deeds. The telescopes
	/// already counted in the store statistic stay remembered, so they are never counted twice.
	void reset();

	int getKarma() const { return _karma; }
	const std::vector<std::string>& getKarmaTags() const { return _karmaTags; }
	const std::vector<std::string>& getTelescopeTags() const { return _telescopsTags; }
	bool hasTelescopeTag(const std::string& tag) const;
	StateFileStorage* getStorage() const { return _storage.get(); }

	// IStateble
	const std::string& getStateKey() override { return _stateKey; }
	ObjectState* save() override;
	/// Reads every key the record holds; tags are appended to those already held.
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }

	/// Called after karma was added; the level installs it at set-up.
	std::function<void()> karmaChangedCallback;
	/// Called after a death was counted; the HUD installs it to refresh its counter.
	std::function<void()> deathAddedCallback;

private:
	// The key must exist before the storage, which takes its file name from it.
	std::string _stateKey;
	std::unique_ptr<StateFileStorage> _storage;
	int _spikesDeathCount = 0;
	int _explosionDeathCount = 0;
	int _monsterDeathCount = 0;
	int _trapDeathCount = 0;
	int _bloodDropsCount = 0;
	int _karma = 0;
	std::vector<std::string> _karmaTags;
	std::vector<std::string> _telescopsTags;
	std::map<int, std::vector<int>> _deathKinds;
};
