#pragma once

#include "world/objects/DefaultWorldObject.h"
#include "world/objects/ObjectType.h"

class SkeletonAnimationBody;

namespace engine
{
class Node;
}

/// The wave of light the player sends out in the third chapter; its handlers measure its
/// radius to decide what the light reaches.
class PlayerLightAura : public DefaultWorldObject
{
public:
	/// The handlers act only while the aura is Lighting.
	enum LightAuraState : int
	{
		Lighting = 0,
		Idle = 1,
		/// From construction until the view exists.
		NoView = 2,
	};

	PlayerLightAura() = default;
	~PlayerLightAura() override = default;

	PlayerLightAura(const PlayerLightAura&) = delete;
	PlayerLightAura& operator=(const PlayerLightAura&) = delete;

	bool init() override;
	bool createView() override;
	int getType() override { return ObjectType::PlayerLightAura; }
	b2Body* getMainBody() override { return _mainBody; }

	/// Plays "Light" once; nothing while it already lights.
	void startLight();
	/// The main body goes there (metres, radians) a frame later, not during the call.
	void moveTo(float x, float y, float angle);
	/// Metres from the wave's centre (bone "root") to the body; 0 without the skeleton or body.
	float getDistanceTo(b2Body* body);
	/// Metres between the skeleton's bones "root" and "wave" in the main layer; 0 without them.
	virtual float getRadius();

	LightAuraState getAuraState() const { return _auraState; }

private:
	b2Body* _mainBody = nullptr;
	LightAuraState _auraState = NoView;
	SkeletonAnimationBody* _auraNode = nullptr;
	engine::Node* _space = nullptr;
};
