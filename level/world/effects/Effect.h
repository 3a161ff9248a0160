#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine
{
class GLProgramState;
}
class EffectSprite;

/// One shader program of the game with uniform values of its own, drawn by an effect sprite.
class Effect : public engine::Ref
{
public:
	Effect(const Effect&) = delete;
	Effect& operator=(const Effect&) = delete;

	/// The effect now draws that sprite: set what depends on it (its picture's size).
	virtual void setTarget(EffectSprite* sprite);
	engine::GLProgramState* getGLProgramState() const { return _glProgramState; }

protected:
	Effect() = default;
	~Effect() override;

	/// A state of its own over the cached program of the name; false (logged) when the
	/// program is not in the cache, as when its shader did not build.
	bool initProgramState(const std::string& programName);

	engine::GLProgramState* _glProgramState = nullptr;
};
