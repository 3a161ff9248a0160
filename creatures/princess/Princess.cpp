/*
 * Holds the princess's body, skeleton, auras and sounds, and passes her updates, events and damage
 * queries to whichever state is current. init finds the main body; createView then looks up the
 * rest, builds the movement, sounds and states in that order, and enters the None state. If a
 * required part is missing she turns inert: state switches and setInPlay then do nothing. The
 * states reach back through their owner pointer to switch state, play sounds and restart
 * particles, while save and load carry the state number and the music box flag.
 */
#include "creatures/princess/Princess.h"

#include "creatures/common/CreatureLog.h"
#include "creatures/common/CreatureStateKeys.h"
#include "creatures/princess/PrincessAppearingStateController.h"
#include "creatures/princess/PrincessCryStateController.h"
#include "creatures/princess/PrincessNoneStateController.h"
#include "creatures/princess/PrincessStandingStateController.h"
#include "creatures/princess/PrincessTakeDamageStateController.h"
#include "creatures/princess/PrincessTransformationStateController.h"
#include "creatures/princess/PrincessWalkStateController.h"
#include "media/sound/BaseSound.h"
#include "media/sound/SoundIds.h"
#include "world/damage/AttackFixtureCheck.h"
#include "world/display/ParticlesBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/entities/EntityManager.h"
#include "world/movement/BodyMovementController.h"
#include "app/state/ObjectState.h"
#include "world/objects/ObjectType.h"
#include "world/properties/BodyUserData.h"

#include <box2d/b2_body.h>

namespace
{
const char* const kName = "Princess";
const char* const kLoops[] = {"Cry", "Wait", "Walk1", "Walk2", "Walk3"};
} // namespace

Princess::Princess() = default;

Princess::~Princess()
{
	if (_skeleton)
	{
		// Running actions and listeners may hold callbacks into her or her states, so they go
		// before those are destroyed.
		_skeleton->stopAllActions();
		_skeleton->setCompleteListener(nullptr);
		_skeleton->setEventListener(nullptr);
	}
	// Without a manager there is nothing to remove her from, hence the peek and its null check.
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
}

bool Princess::init()
{
	if (!DefaultWorldObject::init())
		return false;
	_mainBody = getMainBody();
	// A missing body does not fail init; createView meets the null again and makes her inert.
	if (!_mainBody)
		CreatureLog::missingPart(kName, getName(), "MainBody");
	AttackFixtureCheck::check(*this);
	return true;
}

bool Princess::createView()
{
	DefaultWorldObject::createView();
	_skeleton = findSkeletonAnimation("Animation");
	_appearingAura = findParticles("AppearingAura");
	_appearingParticles = findParticles("Appearing");
	_toPrincessAura = findParticles("ToPrincessAura");
	_aura = findParticles("Aura");
	_disappearingParticles = findParticles("Disappearing");
	// Without any of these she cannot appear or be seen: she stays out of the scene.
	const std::pair<const void*, const char*> required[] = {{_mainBody, "MainBody"},
	                                                        {_skeleton, "skeleton Animation"},
	                                                        {_appearingAura, "particles AppearingAura"},
	                                                        {_appearingParticles, "particles Appearing"},
	                                                        {_aura, "particles Aura"},
	                                                        {_disappearingParticles, "particles Disappearing"}};
	// The loop runs on after a miss, so the log names all the missing parts. ToPrincessAura is not
	// in the list, which is why its uses check it for null.
	for (const auto& part : required)
		if (!part.first)
		{
			CreatureLog::missingPart(kName, getName(), part.second);
			_inert = true;
		}
	if (_inert)
	{
		if (_mainBody)
			_mainBody->SetEnabled(false);
		if (_skeleton)
			_skeleton->setVisible(false);
		// Still reported as a success. Her movement, sounds and states stay null from here on.
		return true;
	}
	// The pointers come from one array, so comparing them skips just the same entry: the five
	// loops get 20 blends among themselves, and each gets one more into TakeDamage and one into
	// Transformation2.
	for (const char* from : kLoops)
	{
		for (const char* to : kLoops)
			if (from != to)
				_skeleton->setMix(from, to, 0.2f);
		_skeleton->setMix(from, "TakeDamage", 0.2f);
		_skeleton->setMix(from, "Transformation2", 0.2f);
	}
	// Kept as the full spread: the appearing state shrinks the aura's own value to nothing and
	// needs this one to start again.
	appearingAuraVariance = _appearingAura->getPosVar();
	// Must exist before setNoneState below, as parts() hands its raw pointer to the state.
	_movement = std::make_unique<BodyMovementController>(_mainBody);
	_sounds[MusicBoxSound] = createSoundOnBody(_mainBody, SoundId::PRINCESS_MUSIC_BOX, false);
	_sounds[LightEnterSound] = createSoundOnBody(_mainBody, SoundId::LIGHT_ENTER, false);
	_sounds[LightExitSound] = createSoundOnBody(_mainBody, SoundId::LIGHT_EXIT, false);
	_sounds[SighSound] = createSoundOnBody(_mainBody, SoundId::PRINCESS_SIGH, false);
	_sounds[ImpactSound] = createSound(SoundId::PRINCESS_IMPACT, false);
	_sounds[CrackSound] = createSound(SoundId::PRINCESS_CRACK, false);
	_noneState = _states.add(new PrincessNoneStateController());
	_appearingState = _states.add(new PrincessAppearingStateController());
	_cryState = _states.add(new PrincessCryStateController());
	_walkState = _states.add(new PrincessWalkStateController());
	_standingState = _states.add(new PrincessStandingStateController());
	_takeDamageState = _states.add(new PrincessTakeDamageStateController());
	_transformationState = _states.add(new PrincessTransformationStateController());
	setNoneState();
	return true;
}

int Princess::getType()
{
	return ObjectType::Princess;
}

CreatureParts<Princess> Princess::parts()
{
	return CreatureParts<Princess>{this, _movement.get(), getMainBody(), _skeleton};
}

void Princess::switchTo(PrincessStateController* state)
{
	// One check covers all the state setters: an inert princess has null state pointers, which
	// must not reach the state machine.
	if (!_inert)
		_states.switchTo(state, parts());
}

void Princess::setNoneState()
{
	switchTo(_noneState);
}

void Princess::setAppearingState()
{
	switchTo(_appearingState);
}

void Princess::setCryState()
{
	switchTo(_cryState);
}

void Princess::setWalkState()
{
	switchTo(_walkState);
}

void Princess::setTakeDamageState()
{
	switchTo(_takeDamageState);
}

void Princess::setTransformationState()
{
	switchTo(_transformationState);
}

int Princess::getStateId() const
{
	return _states.currentStateId(PrincessStateId::None);
}

void Princess::fixedUpdate(float dt)
{
	_states.update(dt);
}

DamageInfo* Princess::getDamageInfo(DamageItem* item)
{
	return _states.getDamageInfo(item);
}

void Princess::takeDamage(DamageInfo* info)
{
	sendEvent(PrincessEvent::Damage, info);
}

void Princess::sendEvent(int event, void* argument)
{
	_states.handleEvent(event, argument);
}

void Princess::setInPlay(bool inPlay)
{
	if (_inert)
		return;
	_mainBody->SetEnabled(inPlay);
	_skeleton->setVisible(inPlay);
	if (inPlay)
	{
		// Keeps a second setInPlay(true) from adding her twice.
		if (!EntityManager::getInstance()->contains(this))
			EntityManager::getInstance()->add(this);
		return;
	}
	if (EntityManager* manager = EntityManager::peekInstance())
		manager->remove(this);
	// The auras stop on leaving but are not started again on entering; restartAppearingEffects
	// does that.
	if (_toPrincessAura)
		_toPrincessAura->stopSystem();
	_aura->stopSystem();
}

void Princess::setTransform(const b2Vec2& position, float angle)
{
	if (!_mainBody)
		return;
	_mainBody->SetTransform(position, angle);
	if (BodyUserData* data = BodyUserData::of(_mainBody))
	{
		// Previous and rendered places are both overwritten, or drawing would blend across the
		// jump: from x 10 to x 40, a halfway frame would show her near 25.
		data->previousX = data->renderedX = position.x;
		data->previousY = data->renderedY = position.y;
		data->previousAngle = data->renderedAngle = angle;
	}
	if (_skeleton)
		_skeleton->updateRootMotion();
	// A full step of 1 puts the aura at the new place, not partway to it.
	if (_aura)
		_aura->interpolationUpdate(1.0f);
}

void Princess::startSound(Sound sound)
{
	// The array starts out null and is filled in createView, so a call before that, or on an inert
	// princess, is silent. SoundCount itself, 6, is out of range.
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->start();
}

void Princess::stopSound(Sound sound)
{
	if (sound >= 0 && sound < SoundCount && _sounds[sound])
		_sounds[sound]->stop();
}

void Princess::setPlayMusicBox(bool play)
{
	// The flag is stored even if the sound is missing, so save still writes what was asked for.
	_playMusicBox = play;
	if (play)
		startSound(MusicBoxSound);
	else
		stopSound(MusicBoxSound);
}

void Princess::restartAppearingEffects()
{
	if (_appearingParticles)
		_appearingParticles->resetSystem();
	if (_toPrincessAura)
	{
		// Size zero comes before the reset so that new particles start unseen; PrincessHandler
		// grows them while she transforms.
		_toPrincessAura->setStartSize(0.0f);
		_toPrincessAura->resetSystem();
	}
	if (_aura)
		_aura->resetSystem();
}

void Princess::restartDisappearing()
{
	if (_disappearingParticles)
		_disappearingParticles->resetSystem();
}

ObjectState* Princess::save()
{
	Json::Value state(Json::objectValue);
	state["State"] = getStateId();
	state["PlayMusicBox"] = _playMusicBox;
	return new ObjectState(state, &getStateKey());
}

bool Princess::load(ObjectState* record)
{
	const Json::Value state = CreatureStateKeys::stateOf(record);
	// None is the one state entered again from a save; any other number leaves her current state
	// as it is.
	if (CreatureStateKeys::readInt(state, "State") == PrincessStateId::None)
		setNoneState();
	// Runs whatever the saved state was, so the music box starts or stops to match the save.
	setPlayMusicBox(CreatureStateKeys::readBool(state, "PlayMusicBox"));
	return true;
}
