#pragma once

#include "creatures/common/CreatureParts.h"
#include "creatures/common/PreallocatedStateMachine.h"
#include "engine/math/Vec2.h"
#include "world/damage/DamageEntity.h"
#include "world/damage/DamageableEntity.h"
#include "world/entities/LogicEntity.h"
#include "world/objects/DefaultWorldObject.h"

#include <functional>
#include <memory>

class BaseSound;
class BodyMovementController;
class ParticlesBody;
class PhysicsParticles;
class PrincessStateController;

/// The princess who follows the player through the last level: she appears out of an aura,
/// cries, walks after him, vanishes and reappears near him, and at last transforms.
class Princess final : public DefaultWorldObject, public LogicEntity, public DamageEntity, public DamageableEntity
{
public:
	enum Sound
	{
		MusicBoxSound,
		LightEnterSound,
		LightExitSound,
		SighSound,
		ImpactSound,
		CrackSound,
		SoundCount
	};

	Princess();
	~Princess() override;
	Princess(const Princess&) = delete;
	Princess& operator=(const Princess&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	void fixedUpdate(float dt) override;
	DamageInfo* getDamageInfo(DamageItem* item) override;
	/// Event 2 to the current state.
	void takeDamage(DamageInfo* info) override;
	ObjectState* save() override;
	bool load(ObjectState* state) override;
	bool isStateSaved() override { return true; }

	void setNoneState();
	void setAppearingState();
	void setCryState();
	void setWalkState();
	void setTakeDamageState();
	void setTransformationState();

	/// Moves her at once (no blending from the old place), her pictures with her.
	void setTransform(const b2Vec2& position, float angle);
	void sendEvent(int event, void* argument = nullptr);
	/// In or out of the world: fixed update, main body, skeleton.
	void setInPlay(bool inPlay);
	void startSound(Sound sound);
	void stopSound(Sound sound);
	/// The level script starts or stops the music box through this; it is saved.
	void setPlayMusicBox(bool play);
	void restartAppearingEffects();
	void restartDisappearing();

	bool isInert() const { return _inert; }
	int getStateId() const;
	SkeletonAnimationBody* getSkeleton() const { return _skeleton; }
	BodyMovementController* getMovement() const { return _movement.get(); }
	ParticlesBody* getAppearingAura() const { return _appearingAura; }
	ParticlesBody* getToPrincessAura() const { return _toPrincessAura; }
	ParticlesBody* getDisappearingParticles() const { return _disappearingParticles; }
	bool getPlayMusicBox() const { return _playMusicBox; }

	std::function<void()> damagedCallback;
	std::function<void()> crackCallback;
	PhysicsParticles* teleportParticles = nullptr;
	engine::Vec2 appearingAuraVariance;
	float walkSpeed = 1.0f;

private:
	CreatureParts<Princess> parts();
	void switchTo(PrincessStateController* state);

	b2Body* _mainBody = nullptr;
	SkeletonAnimationBody* _skeleton = nullptr;
	ParticlesBody* _appearingAura = nullptr;
	ParticlesBody* _appearingParticles = nullptr;
	ParticlesBody* _toPrincessAura = nullptr;
	ParticlesBody* _aura = nullptr;
	ParticlesBody* _disappearingParticles = nullptr;
	std::unique_ptr<BodyMovementController> _movement;
	BaseSound* _sounds[SoundCount] = {};
	bool _playMusicBox = false;
	PreallocatedStateMachine<PrincessStateController, Princess> _states;
	PrincessStateController* _noneState = nullptr;
	PrincessStateController* _appearingState = nullptr;
	PrincessStateController* _cryState = nullptr;
	PrincessStateController* _walkState = nullptr;
	PrincessStateController* _standingState = nullptr;
	PrincessStateController* _takeDamageState = nullptr;
	PrincessStateController* _transformationState = nullptr;
	bool _inert = false;
};
