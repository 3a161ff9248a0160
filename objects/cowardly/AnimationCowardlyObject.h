#pragma once

#include "objects/cowardly/CowardlyObject.h"
#include "world/objects/DefaultWorldObject.h"

#include <string>

class SkeletonAnimationBody;

/// A background creature that stays calm until frightened, then cowers for good.
class AnimationCowardlyObject final : public DefaultWorldObject, public CowardlyObject
{
public:
	AnimationCowardlyObject() = default;
	~AnimationCowardlyObject() override = default;
	AnimationCowardlyObject(const AnimationCowardlyObject&) = delete;
	AnimationCowardlyObject& operator=(const AnimationCowardlyObject&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// IStateble: {"state": state number}; a fright in progress restores as cowering.
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return true; }
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	/// The fright animation once, unless it already plays; the hook is not run.
	void frighten() override;
	engine::Vec2 getCowardPosition() override;
	bool canBeFrightened() override { return _state != State::Coward; }

	/// 0 cowering, 1 calm, 2 taking fright, 3 none yet.
	int getCowardState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Coward = 0,
		Calmness = 1,
		OnCoward = 2,
		None = 3
	};

	void show(State state, const std::string& animation);

	SkeletonAnimationBody* _skeleton = nullptr;
	State _state = State::None;
	std::string _cowardName;
	std::string _calmName;
	std::string _frightName;
};
