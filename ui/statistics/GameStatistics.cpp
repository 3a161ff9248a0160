/*
 * Keeps one shared record of deaths, blood drops, karma and telescopes, and converts it to and
 * from JSON for its state storage. Damage types are sorted into death kinds by lists filled in the
 * constructor, and tag lists make each deed and telescope count once. Deaths, blood drops and
 * karma change only memory; addTelescope() and reset() are the places here that ask the storage to
 * write. The karma total finally selects the ending achievement.
 */
#include "content/statistics/GameStatistics.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamStatsManager.h"
#include "app/state/ObjectState.h"

#include <json/value.h>

#include <algorithm>

namespace
{
GameStatistics* s_instance = nullptr;

const int kDeathKindSpikes = 0;
const int kDeathKindExplosion = 1;
const int kDeathKindMonster = 2;
const int kDeathKindTrap = 3;
// Has no list in _deathKinds; it is the answer for damage types found in none.
const int kDeathKindUnlisted = 7;

const int kTelescopsCountStatistic = 3;
const int kFinalEmptyAchievement = 32;
const int kFinalPeaceAchievement = 33;
const int kFinalNewLightAchievement = 34;

bool contains(const std::vector<std::string>& tags, const std::string& tag)
{
	return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

Json::Value tagsToJson(const std::vector<std::string>& tags)
{
	Json::Value list(Json::arrayValue);
	for (const std::string& tag : tags)
		list.append(tag);
	return list;
}

void readCount(const Json::Value& state, const char* key, int& field)
{
	if (!state.isMember(key))
		return;
	const Json::Value& value = state[key];
	// JsonCpp converts null to 0, true to 1 and 3.7 to 3, but refuses a string such as "5" or a
	// number outside the int range. Testing first keeps asInt() from failing on those.
	if (value.isConvertibleTo(Json::intValue))
		field = value.asInt();
	else
		Logger::getInstance()->log(std::string("GameStatistics - ") + key + " is not a number, kept as it was");
}

void readTags(const Json::Value& state, const char* key, std::vector<std::string>& tags)
{
	if (!state.isMember(key))
		return;
	const Json::Value& list = state[key];
	if (!list.isArray())
	{
		Logger::getInstance()->log(std::string("GameStatistics - ") + key + " is not a list, kept as it was");
		return;
	}
	// Entries that are not strings are skipped without a log line, and duplicates are not
	// filtered.
	for (const Json::Value& tag : list)
		if (tag.isString())
			tags.push_back(tag.asString());
}

void unlockAchievement(int index)
{
	SteamAchievementsManager::getInstance()->unlock(index);
}

void addToStoreStatistic(int statistic)
{
	SteamStatsManager::getInstance()->add(statistic, 1.0f);
}
} // namespace

GameStatistics* GameStatistics::getInstance()
{
	if (!s_instance)
		s_instance = new GameStatistics();
	return s_instance;
}

void GameStatistics::destroyInstance()
{
	delete s_instance;
	s_instance = nullptr;
}

GameStatistics::GameStatistics()
	: _stateKey(makeStateKey("sta"))
{
	_storage = std::make_unique<StateFileStorage>(this);
	// No damage type stands in two lists. If one did, the lower kind would win, because
	// getDeathKind() walks the map in key order. Types 1, 7 and 13, for example, are in none.
	_deathKinds[kDeathKindSpikes] = {11, 17, 33};
	_deathKinds[kDeathKindExplosion] = {2, 4, 8, 9, 21, 36, 28, 53};
	_deathKinds[kDeathKindMonster] = {5, 10, 12, 14, 16, 20, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 35, 38, 43,
		45, 44, 47, 46, 48, 54, 56};
	_deathKinds[kDeathKindTrap] = {0, 3, 18, 19, 37, 39, 40, 6, 41, 42, 50, 51, 52};
}

GameStatistics::~GameStatistics()
{
	// Writes still queued finish while the record is alive.
	_storage.reset();
	// The constructor is public, so an instance other than the shared one may be dying; that must
	// not clear the shared pointer.
	if (s_instance == this)
		s_instance = nullptr;
}

void GameStatistics::addDeath(int damageType)
{
	switch (getDeathKind(damageType))
	{
	case kDeathKindSpikes:
		++_spikesDeathCount;
		break;
	case kDeathKindExplosion:
		++_explosionDeathCount;
		break;
	case kDeathKindTrap:
		++_trapDeathCount;
		break;
	// Takes the monster kind and also unlisted types: damage type 1 has kind 7 but still raises
	// the monster count, so the total includes every death reported.
	default:
		++_monsterDeathCount;
		break;
	}
	// Runs after the count, so the listener already reads the new number.
	if (deathAddedCallback)
		deathAddedCallback();
}

void GameStatistics::addKarma(const std::string& tag, int amount)
{
	// The tag alone decides: a repeated tag is ignored even with another amount. A negative amount
	// lowers karma and is remembered in the same way.
	if (contains(_karmaTags, tag))
		return;
	_karmaTags.push_back(tag);
	_karma += amount;
	if (karmaChangedCallback)
		karmaChangedCallback();
}

bool GameStatistics::addTelescope(const std::string& tag)
{
	if (contains(_telescopsTags, tag))
		return false;
	_telescopsTags.push_back(tag);
	// Adding pushes the store's statistics when the store is there.
	addToStoreStatistic(kTelescopsCountStatistic);
	// Written at once, because a tag lost on quitting would let the same telescope raise the store
	// statistic again.
	_storage->save();
	return true;
}

bool GameStatistics::hasTelescopeTag(const std::string& tag) const
{
	return contains(_telescopsTags, tag);
}

int GameStatistics::getCount(int counter) const
{
	switch (counter)
	{
	case SpikesDeaths:
		return _spikesDeathCount;
	case ExplosionDeaths:
		return _explosionDeathCount;
	case MonsterDeaths:
		return _monsterDeathCount;
	case TrapDeaths:
		return _trapDeathCount;
	case TotalDeaths:
		// Summed on request rather than stored, so it cannot drift from its parts: 2, 1, 4 and 3
		// give 10.
		return _spikesDeathCount + _explosionDeathCount + _monsterDeathCount + _trapDeathCount;
	case BloodDrops:
		return _bloodDropsCount;
	default:
		return -1;
	}
}

std::string GameStatistics::getCountText(int counter) const
{
	return std::to_string(getCount(counter));
}

int GameStatistics::getDeathKind(int damageType) const
{
	for (const auto& kind : _deathKinds)
		if (std::find(kind.second.begin(), kind.second.end(), damageType) != kind.second.end())
			return kind.first;
	return kDeathKindUnlisted;
}

int GameStatistics::getEndingAchievement() const
{
	// Karma 5 gives achievement 33 and karma 8 gives 34; a total outside 4 to 8, such as 3 or a
	// negative one, falls through to 32.
	if (_karma >= 4 && _karma <= 6)
		return kFinalPeaceAchievement;
	if (_karma == 7 || _karma == 8)
		return kFinalNewLightAchievement;
	return kFinalEmptyAchievement;
}

void GameStatistics::unlockEndingAchievements()
{
	unlockAchievement(getEndingAchievement());
}

void GameStatistics::reset()
{
	_spikesDeathCount = 0;
	_explosionDeathCount = 0;
	_monsterDeathCount = 0;
	_trapDeathCount = 0;
	_bloodDropsCount = 0;
	_karma = 0;
	// With the deeds remembered, a new game could never earn karma again and would always
	// end with the empty ending.
	_karmaTags.clear();
	// Removal must come before the save below, or it would delete the new file. Without telescopes
	// no save follows; with them the file is written again with zeroed counters. Neither callback
	// runs here.
	_storage->removeFile();
	// The telescopes stay counted; write them down at once so a quit right now cannot lose them.
	if (!_telescopsTags.empty())
		_storage->save();
}

ObjectState* GameStatistics::save()
{
	// The keys must match those in load(): a renamed key counts as missing there and its saved
	// value is ignored. Each call makes a new ObjectState and keeps no pointer to it.
	Json::Value state(Json::objectValue);
	state["_spikesDeathCount"] = _spikesDeathCount;
	state["_explosionDeathCount"] = _explosionDeathCount;
	state["_monsterDeathCount"] = _monsterDeathCount;
	state["_trapDeathCount"] = _trapDeathCount;
	state["_bloodDropsCount"] = _bloodDropsCount;
	state["_karma"] = _karma;
	state["_karmaTags"] = tagsToJson(_karmaTags);
	state["_telescopsTags"] = tagsToJson(_telescopsTags);
	return new ObjectState(state, &_stateKey);
}

bool GameStatistics::load(ObjectState* state)
{
	// No saved state is a normal start, not a failure, so the fields stay as they are and the
	// answer is still true.
	if (!state)
		return true;
	const Json::Value value = state->getState();
	if (!value.isObject())
	{
		Logger::getInstance()->log("GameStatistics - saved statistics are not a record, defaults kept");
		return true;
	}
	// Each key is read on its own, so one damaged value does not cost the others. Counters are
	// overwritten, while tags are added to the lists.
	readCount(value, "_spikesDeathCount", _spikesDeathCount);
	readCount(value, "_explosionDeathCount", _explosionDeathCount);
	readCount(value, "_monsterDeathCount", _monsterDeathCount);
	readCount(value, "_trapDeathCount", _trapDeathCount);
	readCount(value, "_bloodDropsCount", _bloodDropsCount);
	readCount(value, "_karma", _karma);
	readTags(value, "_karmaTags", _karmaTags);
	readTags(value, "_telescopsTags", _telescopsTags);
	return true;
}
