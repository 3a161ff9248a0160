#pragma once

#include "world/objects/DefaultWorldObject.h"

/// A hanging corpse of the corpse-lever puzzle: pulled down, it hangs on until let swing back.
class Corpse final : public DefaultWorldObject
{
public:
	Corpse() = default;
	~Corpse() override = default;
	Corpse(const Corpse&) = delete;
	Corpse& operator=(const Corpse&) = delete;

	bool createView() override;
	int getType() override;
	bool isStateSaved() override { return false; }

	void setWait();
	void hang();
	void setHanging();
	void moveBack();
	/// Shows skin "Skin_<n>" (0 to 4); an unknown skin leaves the current one.
	void setSkin(int n);

	/// The number the level script chose along with the skin.
	int skinNumber = 0;

	/// 0 waiting, 1 hanging on, 2 being pulled down, 3 swinging back.
	int getCorpseState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

private:
	enum class CorpseState : int
	{
		Wait = 0,
		Hang = 1,
		Hanging = 2,
		MovingBack = 3,
	};

	void play(CorpseState state, const char* animation, bool loop);

	SkeletonAnimationBody* _skeleton = nullptr;
	CorpseState _state = CorpseState::Wait;
};
