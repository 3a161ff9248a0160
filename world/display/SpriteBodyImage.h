#pragma once

#include "engine/nodes/Sprite.h"
#include "world/entities/LogicEntity.h"

#include <functional>

class b2Body;
struct SpriteParams;

/// A scene image drawn as a sprite that follows its body's blended pose.
class SpriteBodyImage final : public engine::Sprite, public LogicEntity
{
public:
	/// Takes ownership of the params.
	SpriteBodyImage(b2Body* body, SpriteParams* params);
	~SpriteBodyImage() override;

	SpriteBodyImage(const SpriteBodyImage&) = delete;
	SpriteBodyImage& operator=(const SpriteBodyImage&) = delete;

	/// Loads the picture, sizes it to the image's height in metres and registers with the
	/// level's entities. False when the picture cannot be loaded.
	bool init() override;

	void fixedUpdate(float) override {}
	void interpolationUpdate(float alpha) override;
	void postStepUpdate(float) override {}

	b2Body* getBody() const { return _body; }
	const SpriteParams* getParams() const { return _params; }

	/// When set, the interpolation pass calls this instead of placing the node on the body.
	std::function<void(float)> followOverride;

private:
	b2Body* _body;
	SpriteParams* _params;
};
