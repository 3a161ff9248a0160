/*
 * Keeps a barrier standing until damaging lightning reaches takeDamage, which calls crash.
 * _crashed is the saved fact; showStanding turns it into a visible sprite and an enabled body,
 * both at the crash and on load. Emitters added through addPart burst along with the barrier's own
 * particles.
 */
#include "objects/breakables/WoodBarrier.h"

#include "app/services/Logger.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "objects/damagers/Lightning.h"
#include "objects/damagers/LightningDamageInfo.h"
#include "view/particles/PhysicsParticles.h"
#include "world/damage/DamageType.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SpriteBodyImage.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"

#include <box2d/b2_body.h>

bool WoodBarrier::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getBodyInfo("MainBody").first;
	if (!_mainBody)
		Logger::getInstance()->log("WoodBarrier " + getName() + " has no MainBody");
	return true;
}

bool WoodBarrier::createView()
{
	DefaultWorldObject::createView();
	_sprite = findSprite("WoodBarrier");
	if (!_sprite)
		Logger::getInstance()->log("WoodBarrier " + getName() + " has no sprite WoodBarrier");
	_crashSound = createSound(SoundId::WOOD_BARRIER_CRASH, false);
	_breakParticles1 = findParticles("BreakParticle1");
	_breakParticles2 = findParticles("BreakParticle2");
	return true;
}

int WoodBarrier::getType()
{
	return ObjectType::WoodBarrier;
}

// Nulls are dropped here because crash uses the stored emitters unchecked.
void WoodBarrier::addPart(PhysicsParticles* particles)
{
	if (particles)
		_parts.push_back(particles);
}

void WoodBarrier::takeDamage(DamageInfo* info)
{
	if (!info || info->getType() != DamageType::LightningDamageInfo)
		return;
	// Damage above 0 ends here even when the barrier has already crashed, so only a bolt without
	// damage goes on to the thunder check.
	if (info->getDamage() > 0.0f)
	{
		if (!_crashed)
			crash();
		return;
	}
	// An idle bolt that thunders strikes as it touches the barrier.
	auto* strike = dynamic_cast<LightningDamageInfo*>(info);
	Lightning* lightning = strike ? strike->lightning : nullptr;
	if (lightning && lightning->doThunder)
		lightning->setLighting();
}

// Does not check _crashed itself; takeDamage does that. The flag is set before crashCallback,
// which therefore sees isCrashed() as true.
void WoodBarrier::crash()
{
	for (PhysicsParticles* part : _parts)
		part->emit(1.0f);
	for (ParticlesBody* particles : {_breakParticles1, _breakParticles2})
		if (particles)
			particles->resetSystem();
	showStanding(false);
	_crashed = true;
	if (_crashSound)
		_crashSound->start();
	if (crashCallback)
		crashCallback();
}

void WoodBarrier::showStanding(bool standing)
{
	if (_sprite)
		_sprite->setVisible(standing);
	if (_mainBody)
		_mainBody->SetEnabled(standing);
}

ObjectState* WoodBarrier::save()
{
	Json::Value state(Json::objectValue);
	state["Crashed"] = _crashed;
	return new ObjectState(state, &getStateKey());
}

bool WoodBarrier::load(ObjectState* record)
{
	// With no record or no boolean in it, _crashed keeps its value, and the sprite and body are
	// still brought into line with it.
	const Json::Value value = record ? record->getState() : Json::Value();
	if (value.isObject() && value["Crashed"].isBool())
		_crashed = value["Crashed"].asBool();
	showStanding(!_crashed);
	return true;
}
