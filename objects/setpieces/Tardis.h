#pragma once

#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

/// A blue box that now and then shows up for a while and vanishes again.
class Tardis final : public DefaultWorldObject, public LogicEntity
{
public:
	Tardis() = default;
	~Tardis() override = default;
	Tardis(const Tardis&) = delete;
	Tardis& operator=(const Tardis&) = delete;

	bool createView() override;
	int getType() override;
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }

	/// One try in six shows the box; it then waits its time and vanishes.
	void tryAppear();
	void fixedUpdate(float step) override;

	/// 0 gone, 1 vanishing, 2 shown and waiting, 3 not placed yet.
	int getTardisState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	float getWaitTime() const { return _waitTime; }

private:
	enum class TardisState : int
	{
		Gone = 0,
		Disappear = 1,
		Wait = 2,
		None = 3,
	};

	void play(TardisState state, const char* animation, bool loop);

	TardisState _state = TardisState::None;
	SkeletonAnimationBody* _skeleton = nullptr;
	float _waitTime = 6.0f;
	float _waited = 0.0f;
};
