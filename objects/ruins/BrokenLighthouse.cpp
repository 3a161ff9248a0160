/*
 * Switches a lamp's two particle systems on and off and adds the crash when it breaks. The
 * particles and the sound are found or created in createView(), and each is optional: a missing
 * one is skipped while the others still play.
 */
#include "objects/ruins/BrokenLighthouse.h"

#include "engine/actions/ActionInterval.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/objects/ObjectType.h"

bool BrokenLighthouse::createView()
{
	DefaultWorldObject::createView();
	_aura = findParticles("Aura");
	_light = findParticles("Light");
	if (b2Body* body = getMainBody())
		_breakSound = createSoundOnBody(body, SoundId::BROKEN_LIGHTHOUSE_BREAK, false);
	return true;
}

int BrokenLighthouse::getType()
{
	return ObjectType::BrokenLighthouse;
}

void BrokenLighthouse::light()
{
	if (_aura)
		_aura->resetSystem();
	if (_light)
		_light->resetSystem();
}

void BrokenLighthouse::breakLight()
{
	if (_aura)
		_aura->stopSystem();
	if (_light)
	{
		_light->stopSystem();
		// The lamp goes to scale 1.2 in 0.2 seconds, then to 0 in another 0.2, so it is gone after
		// 0.4 seconds.
		_light->runAction(engine::Sequence::createWithTwoActions(engine::ScaleTo::create(0.2f, 1.2f),
		                                                         engine::ScaleTo::create(0.2f, 0.0f)));
	}
	if (_breakSound)
		_breakSound->start();
	if (emitter)
		emitter->emit(1.0f);
}
