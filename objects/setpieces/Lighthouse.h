#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/InteractionActionObject.h"

#include <array>
#include <functional>

/// The lighthouse that grows out of the ground in a cloud of dust, sounds its horn and turns its lamp.
class Lighthouse final : public DefaultWorldObject, public InteractionActionObject
{
public:
	Lighthouse() = default;
	~Lighthouse() override = default;
	Lighthouse(const Lighthouse&) = delete;
	Lighthouse& operator=(const Lighthouse&) = delete;

	bool createView() override;
	int getType() override;
	bool isStateSaved() override { return false; }

	void setBirth();
	void setTree();
	void setWorking();

	/// 0 birth, 1 flash, 2 tree, 3 working.
	int getLighthouseState() const { return static_cast<int>(_state); }
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }

	std::function<void()> onBirthFinished;
	std::function<void()> onTreeFall;
	std::function<void()> onFlashFinished;
	std::function<void()> onHorn;
	/// Set by the level: the lamp flashes once at the end of its next working loop.
	bool flashAfterWorking = false;

private:
	enum class LighthouseState
	{
		Birth = 0,
		Flash = 1,
		Tree = 2,
		Working = 3,
	};
	enum Particle
	{
		Dust,
		DustIdle,
		DustLeft,
		DustRight,
		Aura,
		Light,
		ParticleCount
	};

	void onComplete();
	void horn();
	void resetParticles(Particle which);
	void stopParticles(Particle which);

	SkeletonAnimationBody* _skeleton = nullptr;
	std::array<ParticlesBody*, ParticleCount> _particles{};
	LighthouseState _state = LighthouseState::Birth;
};
