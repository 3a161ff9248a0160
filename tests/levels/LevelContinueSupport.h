#pragma once

#include "support/ScriptedLevelFixture.h"

#include "app/state/ObjectState.h"
#include "app/state/StateFileStorage.h"
#include "level/logic/BaseLevelLogic.h"
#include "objects/triggers/CheckPoint.h"

#include <json/writer.h>

#include <map>
#include <string>
#include <vector>

namespace levelcontinue
{
/// Every record the level's checkpoint file would hold now, by key, without the bodies' part.
inline std::map<std::string, Json::Value> levelRecords(BaseLevelLogic* logic)
{
	std::map<std::string, Json::Value> records;
	StateFileStorage* storage = logic ? logic->getStateStorage() : nullptr;
	if (!storage)
		return records;
	for (ObjectState* record : storage->collectStates())
	{
		Json::Value state = record->getState();
		if (state.isObject())
			state.removeMember("Box2dJson");
		records[record->getKey() ? *record->getKey() : std::string()] = state;
		delete record;
	}
	return records;
}

inline std::string recordText(const Json::Value& value)
{
	Json::StreamWriterBuilder writer;
	writer["indentation"] = "";
	return Json::writeString(writer, value);
}

/// A level saved at a checkpoint, left, and built again from its checkpoint file as the menu's
/// Continue builds it.
template <typename Logic>
class LevelContinueFixture : public scriptedlevel::ScriptedLevelFixture<Logic>
{
protected:
	using scriptedlevel::ScriptedLevelFixture<Logic>::ScriptedLevelFixture;

	/// What a reached checkpoint does: the level's storage written, here waited for. The
	/// records as they stand then.
	std::map<std::string, Json::Value> saveAtCheckpoint(Logic* logic)
	{
		std::vector<WorldObject*> checkpoints = this->_world->getWorldContent()->findObjectsByType("CheckPoint");
		auto* checkpoint = checkpoints.empty() ? nullptr : dynamic_cast<CheckPoint*>(checkpoints.front());
		EXPECT_NE(checkpoint, nullptr) << "the level has a checkpoint";
		if (checkpoint && checkpoint->reachedHook)
			checkpoint->reachedHook(checkpoint);
		logic->getStateStorage()->waitForWrites();
		EXPECT_TRUE(this->_row->getLevelInfo()->hasSaveFile());
		return levelRecords(logic);
	}

	/// The level left and built again; its checkpoint file stays.
	Logic* continueLevel()
	{
		this->_frames.runScene();
		this->_frames.step(2);
		this->_scene->release();
		this->_scene = nullptr;
		EntityManager::destroyInstance();
		return this->build();
	}

	/// Every saved record whose key starts with one of the prefixes comes back as it was saved;
	/// each prefix names at least one record.
	static void expectSameRecords(const std::map<std::string, Json::Value>& saved,
	                              const std::map<std::string, Json::Value>& restored,
	                              const std::vector<std::string>& prefixes)
	{
		for (const std::string& prefix : prefixes)
		{
			auto first = saved.lower_bound(prefix);
			EXPECT_TRUE(first != saved.end() && first->first.compare(0, prefix.size(), prefix) == 0)
			    << "no saved record of " << prefix;
		}
		for (const auto& entry : saved)
		{
			bool named = false;
			for (const std::string& prefix : prefixes)
				named = named || entry.first.compare(0, prefix.size(), prefix) == 0;
			if (!named)
				continue;
			auto found = restored.find(entry.first);
			if (found == restored.end())
			{
				ADD_FAILURE() << entry.first << " is not saved after the continue";
				continue;
			}
			EXPECT_EQ(recordText(found->second), recordText(entry.second)) << entry.first;
		}
	}
};
} // namespace levelcontinue
