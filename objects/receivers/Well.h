#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

class b2Body;

/// A village well: asked for its bucket, it winds it up and sets it down beside itself.
class Well final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	Well() = default;
	~Well() override = default;
	Well(const Well&) = delete;
	Well& operator=(const Well&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	b2Body* getMainBody() override { return _mainBody; }

	// IStateble: {"State": 0 ready, 1 empty, 2 working}
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	// InteractionInventoryObject: the bucket comes out only of a ready well.
	bool onItemTakeBack() override;

	void setReady();
	void setEmpty();
	void startWork();
	/// Puts the bucket into the world at the spawn body, or at the skeleton's "bucket" bone.
	void releaseBucket();

	int getWellState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

private:
	enum class WellState : int
	{
		Ready = 0,
		Empty = 1,
		Work = 2,
	};

	void play(WellState state, const char* animation);

	SkeletonAnimationBody* _skeleton = nullptr;
	WellState _state = WellState::Ready;
	b2Body* _mainBody = nullptr;
	b2Body* _spawnBody = nullptr;
};
