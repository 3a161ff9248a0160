#pragma once

#include "world/objects/DefaultWorldObject.h"

class SpriteBodyImage;

/// A piece of scenery wood that can be asked to vanish from the level.
class Wood final : public DefaultWorldObject
{
public:
	/// How long the wood lingers before it leaves the world.
	static constexpr float kVanishDelay = 0.1f;

	Wood() = default;
	~Wood() override = default;
	Wood(const Wood&) = delete;
	Wood& operator=(const Wood&) = delete;

	bool createView() override;
	int getType() override;

	/// Leaves the world a moment later: display and bodies go. A second request does nothing.
	virtual void vanish();

	bool isStateSaved() override { return false; }

	/// 0 standing, 1 vanishing, 2 gone.
	int getState() const { return static_cast<int>(_state); }

private:
	enum class State : int
	{
		Standing = 0,
		Vanishing = 1,
		Gone = 2
	};

	State _state = State::Standing;
	SpriteBodyImage* _sprite = nullptr;
};
