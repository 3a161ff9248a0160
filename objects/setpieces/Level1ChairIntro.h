#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

/// The armchair of level 1's opening scene: empty, with the hero seated, or with him getting up.
class Level1ChairIntro final : public DefaultWorldObject
{
public:
	Level1ChairIntro() = default;
	~Level1ChairIntro() override = default;
	Level1ChairIntro(const Level1ChairIntro&) = delete;
	Level1ChairIntro& operator=(const Level1ChairIntro&) = delete;

	bool createView() override;
	int getType() override;
	bool isStateSaved() override { return false; }

	void setEmpty();
	void setSitting();
	void setStandUp();

	/// Run once the stand-up animation has ended; set by the level script.
	std::function<void()> onStoodUp;

	/// 0 empty, 1 sitting, 2 standing up.
	int getChairState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

private:
	enum class ChairState
	{
		EmptyChair = 0,
		Sit = 1,
		StandUp = 2,
	};

	void play(ChairState state, const char* animation, bool loop);

	SkeletonAnimationBody* _skeleton = nullptr;
	ChairState _state = ChairState::EmptyChair;
};
