#pragma once

#include "world/objects/DefaultWorldObject.h"

class b2Body;
class b2Fixture;

namespace engine
{
class RenderTexture;
class Sprite;
}

/// The round ground of a planet level, its picture baked once to the planet's size.
class Planet final : public DefaultWorldObject
{
public:
	Planet() = default;
	~Planet() override;
	Planet(const Planet&) = delete;
	Planet& operator=(const Planet&) = delete;

	bool init() override;
	bool createView() override;
	void addViewToLayer() override;
	void removeFromWorld() override;
	engine::Node* getMainNode() override;
	int getType() override;

	// An empty state; the planet's body is not saved.
	bool isStateSaved() override { return true; }
	bool hasPhysicsState() override { return false; }
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }

	float getDiameter() const { return _diameter; }
	engine::Sprite* getPlanetSprite() const { return _planetSprite; }
	b2Body* getPlanetBody() const { return _planetBody; }
	b2Fixture* getPlanetFixture() const { return _planetFixture; }

private:
	void releaseTexture();

	engine::RenderTexture* _planetTexture = nullptr;
	engine::Sprite* _planetSprite = nullptr;
	b2Body* _planetBody = nullptr;
	b2Fixture* _planetFixture = nullptr;
	float _diameter = 0.0f;
};
