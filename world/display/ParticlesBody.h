#pragma once

#include "engine/math/Rect.h"
#include "engine/nodes/ParticleSystemQuad.h"
#include "world/entities/LogicEntity.h"

#include <box2d/b2_math.h>

#include <functional>

class b2Body;
struct AnimationParams;

/// A scene image shown as a particle system that follows its body; with a "CullingRect" it
/// skips drawing while that rectangle is out of view.
class ParticlesBody final : public engine::ParticleSystemQuad, public LogicEntity
{
public:
	/// Takes ownership of the params; the layer is the world layer the object draws in.
	ParticlesBody(b2Body* body, AnimationParams* params, engine::Node* layer);
	~ParticlesBody() override;

	ParticlesBody(const ParticlesBody&) = delete;
	ParticlesBody& operator=(const ParticlesBody&) = delete;

	/// Loads the particle file and applies the image's settings. False when the file cannot be loaded.
	bool init() override;

	void fixedUpdate(float) override {}
	void interpolationUpdate(float alpha) override;
	void postStepUpdate(float) override {}

	void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

	b2Body* getBody() const { return _body; }
	const AnimationParams* getParams() const { return _params; }
	engine::Node* getLayer() const { return _layer; }
	bool usesCulling() const { return _useCulling; }
	bool wasLastVisible() const { return _lastVisible; }
	const engine::Rect& getCullingRect() const { return _cullingRect; }
	float getCullingScale() const { return _cullingScale; }

	/// When set, the interpolation pass calls this instead of placing the node on the body.
	std::function<void(float)> followOverride;

private:
	void setupCulling();
	bool isInView(const engine::Mat4& transform) const;

	b2Body* _body;
	AnimationParams* _params;
	engine::Node* _layer;
	engine::Rect _cullingRect;
	bool _useCulling = false;
	bool _lastVisible = true;
	b2Vec2 _cullingLeftBottom = b2Vec2(0.0f, 0.0f);
	b2Vec2 _cullingRightTop = b2Vec2(0.0f, 0.0f);
	float _cullingScale = 1.0f;
	/// The view the last test saw; a changed view tests again.
	engine::Rect _lastView;
};
