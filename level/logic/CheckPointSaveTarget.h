#pragma once

#include <functional>

/// What a checkpoint marker of a level takes from the level logic: the save it runs when the
/// player reaches it.
class CheckPointSaveTarget
{
public:
	virtual ~CheckPointSaveTarget() = default;
	/// Replaces the call made when the player reaches the checkpoint.
	virtual void setReachedSave(std::function<void()> save) = 0;
};
