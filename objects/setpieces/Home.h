#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"

class BaseSound;
class b2Body;

/// The door of the hero's home; the player acting on it while it waits ends a chapter-three level.
class Home final : public DefaultWorldObject, public InteractionActionObject
{
public:
	Home() = default;
	~Home() override = default;
	Home(const Home&) = delete;
	Home& operator=(const Home&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;
	// Only its bodies and joints are saved.
	bool isStateSaved() override { return true; }
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }

	void setWait();
	void setLight();

	/// 0 lit, 1 waiting; the level starts its ending only on an action while waiting.
	int getHomeState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	ParticlesBody* getDoorParticles() const { return _doorParticles; }
	ParticlesBody* getAura() const { return _aura; }
	BaseSound* getOpenSound() const { return _openSound; }
	BaseSound* getEnterSound() const { return _enterSound; }

private:
	enum class HomeState
	{
		Light = 0,
		Wait = 1,
	};

	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _doorParticles = nullptr;
	ParticlesBody* _aura = nullptr;
	HomeState _state = HomeState::Light;
	b2Body* _mainBody = nullptr;
	BaseSound* _openSound = nullptr;
	BaseSound* _enterSound = nullptr;
};
