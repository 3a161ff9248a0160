/*
 * Gives an effect its own uniform state over a shared cached program, and releases that state with
 * the effect.
 */
#include "level/world/effects/Effect.h"

#include "app/services/Logger.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"

Effect::~Effect()
{
	if (_glProgramState)
		_glProgramState->release();
}

void Effect::setTarget(EffectSprite*)
{
}

bool Effect::initProgramState(const std::string& programName)
{
	engine::GLProgram* program = engine::GLProgramCache::getInstance()->getGLProgram(programName);
	if (!program)
	{
		Logger::getInstance()->log("Effect - no shader program " + programName);
		return false;
	}
	_glProgramState = engine::GLProgramState::create(program);
	// Balanced by the release in the destructor, which skips it when initialisation failed before
	// this point.
	_glProgramState->retain();
	return true;
}
