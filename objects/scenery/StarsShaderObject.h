#pragma once

#include "world/objects/DefaultWorldObject.h"

class EffectStarsBack;

namespace engine
{
class Sprite;
class Texture2D;
}

/// A patch of starry sky drawn through the star shader, shown only inside its mask picture.
class StarsShaderObject final : public DefaultWorldObject
{
public:
	StarsShaderObject() = default;
	~StarsShaderObject() override;
	StarsShaderObject(const StarsShaderObject&) = delete;
	StarsShaderObject& operator=(const StarsShaderObject&) = delete;

	bool createView() override;
	int getType() override;

	// IStateble: an empty record.
	bool isStateSaved() override { return false; }
	ObjectState* save() override;
	bool load(ObjectState*) override { return true; }

	engine::Sprite* getStarsSprite() const { return _starsSprite; }
	EffectStarsBack* getEffect() const { return _effect; }

private:
	engine::Sprite* _starsSprite = nullptr;
	engine::Texture2D* _starsMask = nullptr;
	EffectStarsBack* _effect = nullptr;
};
