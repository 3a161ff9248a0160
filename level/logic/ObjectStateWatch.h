#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class WorldContent;
class WorldObject;

// Watches the level's objects for the play report while it records: every few fixed steps each
// object's saved record is read, its discrete values (texts, whole numbers, flags; not measures
// and not the physics) are its state, and a change is noted as the player's when he touched the
// object or used it shortly before, else as the object's own, with how many of its own changes
// fell in the last second. A level that does not record never builds one.
class ObjectStateWatch final
{
public:
	/// Steps between two readings.
	static constexpr int kStepsPerSample = 3;
	/// A change this long after the player used the object is still his.
	static constexpr float kUseWindow = 2.0f;
	/// A member that took more values than this is a counter or a clock, no state: its changes
	/// stop counting.
	static constexpr size_t kMostStateValues = 8;

	ObjectStateWatch() = default;
	ObjectStateWatch(const ObjectStateWatch&) = delete;
	ObjectStateWatch& operator=(const ObjectStateWatch&) = delete;

	/// One fixed step of the level; player may be null.
	void step(WorldContent* content, WorldObject* player, float dt);

private:
	struct Watched
	{
		WorldObject* object = nullptr;
		/// The last reading, counters left out.
		std::vector<std::pair<std::string, std::string>> values;
		std::map<std::string, std::set<std::string>> seen;
		bool read = false;
		int useCount = 0;
		float lastUse = -1000.0f;
		std::vector<float> selfChanges;
	};

	void sample(WorldContent* content, WorldObject* player);
	void collectTouched(WorldObject* player);

	std::vector<Watched> _watched;
	std::vector<WorldObject*> _touched;
	float _time = 0.0f;
	int _steps = 0;
};
