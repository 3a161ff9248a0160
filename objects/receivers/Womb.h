#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "player/inventory/InteractionInventoryObject.h"

#include <functional>

class BaseSound;
class b2Body;

namespace skeleton
{
class Event;
}

/// A pulsing womb of the last chapter that gives birth when the level makes it.
class Womb final : public DefaultWorldObject, public InteractionInventoryObject
{
public:
	Womb() = default;
	~Womb() override = default;
	Womb(const Womb&) = delete;
	Womb& operator=(const Womb&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }

	/// Plays one birth; its events sound, tell the level and give back what was used on it.
	void giveBirth();

	/// 0 waiting, 1 giving birth, 2 not placed yet.
	int getWombState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

	/// Told the birth place's position (metres) and angle (radians) at the "birth" event.
	std::function<void(const b2Vec2&, float)> onBirth;

private:
	enum class WombState : int
	{
		Wait = 0,
		GiveBirth = 1,
		None = 2,
	};

	void setWait();
	void onAnimationEvent(const skeleton::Event* event);
	void releaseAtGut();

	b2Body* _mainBody = nullptr;
	b2Body* _birthPlace = nullptr;
	WombState _state = WombState::None;
	SkeletonAnimationBody* _skeleton = nullptr;
	BaseSound* _dropSound = nullptr;
	BaseSound* _birthSound = nullptr;
};
