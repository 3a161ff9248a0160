#pragma once

#include "world/objects/DefaultWorldObject.h"

/// The fog layer of the last scene that plays its mask over the princess's transformation.
class PrincessFog final : public DefaultWorldObject
{
public:
	enum State
	{
		TransformationMask = 0,
		Empty = 1,
		NoState = 2
	};

	PrincessFog() = default;
	PrincessFog(const PrincessFog&) = delete;
	PrincessFog& operator=(const PrincessFog&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// Each does nothing in the state it names.
	void setEmptyState();
	void setTransformationMaskState();

	int getState() const { return _state; }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	static int stateOfName(const std::string& name);

private:
	int _state = NoState;
	SkeletonAnimationBody* _skeleton = nullptr;
};
