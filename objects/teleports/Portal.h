#pragma once

#include "world/objects/DefaultWorldObject.h"

#include <functional>

class BaseSound;
class ParticlesBody;

/// The swirling portal of the last chapter: the level scripts let the player in, collapse it
/// and blow it up.
class Portal final : public DefaultWorldObject
{
public:
	Portal() = default;
	~Portal() override = default;
	Portal(const Portal&) = delete;
	Portal& operator=(const Portal&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override;

	// IStateble: nothing of its own; its bodies are saved.
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }
	bool isStateSaved() override { return true; }

	/// The player's body touched it: the script's callback while the portal is idle.
	void onPlayerEnter();
	/// The portal's centre in metres.
	b2Vec2 getCenterPosition() const;
	void startEntering();
	/// Turns the entry swirl toward a point (metres) and fires it.
	void playEnterEffect(float x, float y);
	void collapse();
	void explode();

	/// 0 idle, 1 entering, 2 collapsed, 3 exploded.
	int getState() const { return _state; }
	ParticlesBody* getEnterParticles() const { return _enterParticles; }
	SpriteBodyImage* getImage1() const { return _image1; }
	SpriteBodyImage* getImage2() const { return _image2; }
	bool isInert() const { return _inert; }

	std::function<void()> enterCallback;

private:
	b2Body* _mainBody = nullptr;
	int _state = 0;
	BaseSound* _idleSound = nullptr;
	BaseSound* _inSound = nullptr;
	BaseSound* _destroySound = nullptr;
	ParticlesBody* _centerParticles = nullptr;
	ParticlesBody* _portalParticles = nullptr;
	ParticlesBody* _boundsParticles = nullptr;
	ParticlesBody* _enterParticles = nullptr;
	SpriteBodyImage* _image1 = nullptr;
	SpriteBodyImage* _image2 = nullptr;
	/// A portal short of one of its six images does nothing at all.
	bool _inert = false;
};
