#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/RepairableObject.h"

#include <box2d/b2_fixture.h>

#include <string>
#include <vector>

class BaseSound;
class SkeletonAnimationBody;

/// A structure the light aura mends for as long as one "Repair" animation lasts: its fixtures
/// switch between a broken and a usable row on the animation's "Repaired" and "Breaking" events.
class RepairableStructure : public DefaultWorldObject, public RepairableObject
{
public:
	~RepairableStructure() override = default;
	RepairableStructure(const RepairableStructure&) = delete;
	RepairableStructure& operator=(const RepairableStructure&) = delete;

	bool init() override;
	bool createView() override;

	void repair() override;
	/// The main body's position; (0, 0) without one.
	b2Vec2 getRepairPosition() override;

	virtual void setBroken();
	virtual void startRepair();

	// IStateble: {"State": 0 broken or 1 repairing}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	/// 0 broken, 1 repairing, 2 before its view.
	int getRepairState() const { return _state; }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	BaseSound* getRepairSound() const { return _sound; }
	const b2Filter& getRepairedFilter() const { return _repairedFilter; }
	/// Usable only while repaired (the ladder, the house floor, the pavilion walls).
	const std::vector<b2Fixture*>& getRepairedFixtures() const { return _solidWhenRepaired; }
	/// Usable only while broken (the house walls, the pavilion floor).
	const std::vector<b2Fixture*>& getBrokenFixtures() const { return _solidWhenBroken; }

protected:
	struct Design
	{
		const char* className;
		const char* skeletonName;
		/// Fixtures usable in the repaired window; the first gives the usable filter.
		const char* repairedPart;
		/// Fixtures usable outside it (none for the ladders).
		const char* brokenPart;
		/// The usable filter comes from this part's first fixture.
		const char* filterPart;
		/// Ladders: set-broken and start-repair do nothing when already so, and blend their animations.
		bool ladder;
		/// Only the animation's events switch the fixtures (the phantom bridge); the view starts them broken.
		bool eventsOnly = false;
	};

	explicit RepairableStructure(const Design& design);

	/// The events' own follow-ups (hooks) of a class.
	virtual void onRepairedEvent() {}
	virtual void onBreakingEvent() {}
	/// What a load does to the sound before stopping it.
	virtual void beforeLoadStopsSound() {}

	void showRepaired();
	void showBroken();

	enum State : int
	{
		Broken = 0,
		Repairing = 1,
		Unset = 2
	};

	Design _design;
	int _state = Unset;
	SkeletonAnimationBody* _skeleton = nullptr;
	BaseSound* _sound = nullptr;
	b2Body* _mainBody = nullptr;
	b2Filter _brokenFilter;
	b2Filter _repairedFilter;
	std::vector<b2Fixture*> _solidWhenRepaired;
	std::vector<b2Fixture*> _solidWhenBroken;
	/// Without fixtures or skeleton nothing can be mended: the object stays as it is.
	bool _inert = false;
};
