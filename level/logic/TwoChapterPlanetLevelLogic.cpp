/*
 * Plays the second chapter's scripted moments as sequences of timed steps: the opening among the
 * bones, the lift coming up at the church, and the ride that completes the level. setupAct2Props
 * runs the opening by itself; setupSpineLift only hangs callbacks, so the rest waits for the
 * church and the lift to call back. The first bell stroke starts the lift's three steps and an
 * endless camera shake, and the lift's grab stops that shake before completeLevel. Lift, church,
 * bones and crash emitter are found once and shared through members, and the steps skip whichever
 * is null.
 */
#include "level/logic/TwoChapterPlanetLevelLogic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/acts/DelayAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "objects/cowardly/Church.h"
#include "objects/ruins/Act2Bones.h"
#include "objects/setpieces/SpineLift.h"
#include "player/Player.h"
#include "player/states/FallingStateController.h"
#include "player/states/PlayerGrabbedStateController.h"
#include "view/camera/PerlinShakeAction.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

// Accepting null lets the steps pass a getter's result straight in without testing it first.
void restart(ParticlesBody* particles)
{
	if (particles)
		particles->resetSystem();
}

void startChapterSound(BaseSound* sound)
{
	if (sound)
		sound->start();
}
} // namespace

TwoChapterPlanetLevelLogic::TwoChapterPlanetLevelLogic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

TwoChapterPlanetLevelLogic::~TwoChapterPlanetLevelLogic() = default;

void TwoChapterPlanetLevelLogic::logSkipped(const std::string& what)
{
	Logger::getInstance()->log("Level script - " + what + ": its steps are skipped");
}

void TwoChapterPlanetLevelLogic::rampShader(int parameter, float target, float seconds)
{
	// Without shader effects the sequences play the same, only unfiltered.
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<Shader>(parameter), target, seconds);
}

// Takes effect at once, where rampShader moves over time. The parameter is an int because the
// class header does not declare the shader helper's enum; callers cast to int and it is cast back
// here.
void TwoChapterPlanetLevelLogic::setShader(int parameter, float value)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->setValue(static_cast<Shader>(parameter), value);
}

void TwoChapterPlanetLevelLogic::setControlMode(int mode)
{
	if (DefaultControllerListener* listener = getDefaultControllerListener())
		listener->mode = mode;
}

void TwoChapterPlanetLevelLogic::saveState()
{
	// A level built without a state file (tests, the developer list) has nothing to write.
	if (StateFileStorage* storage = getStateStorage())
		storage->save();
}

void TwoChapterPlanetLevelLogic::shakeCamera(float duration, float speed, float strength)
{
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::create(duration, speed, strength));
}

// This shake has no end of its own: whoever starts it must see that stopCameraActions runs later.
void TwoChapterPlanetLevelLogic::startEndlessCameraShake(float speed, float strength)
{
	if (_cameraNode)
		_cameraNode->runAction(PerlinShakeAction::createEndless(speed, strength));
}

// Stops everything running on the camera node, not just the shakes, so another action started
// there ends with them.
void TwoChapterPlanetLevelLogic::stopCameraActions()
{
	if (_cameraNode)
		_cameraNode->stopAllActions();
}

// Uses the body's angle as well as its place, so on a planet the emitter is turned the way the
// player stands.
void TwoChapterPlanetLevelLogic::placeOnPlayer(PhysicsParticles* emitter)
{
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (emitter && body)
		emitter->setPosition(body->GetPosition(), body->GetAngle());
}

// ---- the opening crash ----

void TwoChapterPlanetLevelLogic::setupAct2Props()
{
	// Both props are looked up before the act is run, because its steps read these members.
	_act2Crash = findNamedParticles("Act2Crash");
	_act2Bones = dynamic_cast<Act2Bones*>(findNamedObject("Act2Bones"));
	// Counted from the start: the grab at 0 s, the crack at 2.0 s, the break and fall at 2.7 s,
	// the controls and save at 3.5 s. The picture takes 1.5 s to clear from 2.7 s, so it is still
	// clearing for 0.7 s after the controls return.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { act2GrabPlayer(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { act2BonesCrack(); }),
	    new DelayAct(0.7f),
	    new SimpleAct([this]() {
		    // The fall replaces the grabbed state set in act2GrabPlayer. It is set here and not in
		    // act2BonesCrash, so a level that calls the steps itself must set a state of its own.
		    act2BonesCrash();
		    if (_player)
			    _player->setState(new FallingStateController(0, false));
	    }),
	    new DelayAct(0.8f),
	    new SimpleAct([this]() {
		    // The level's own hook goes first, so what it does is done before control returns and
		    // the state file is written.
		    afterAct2Props();
		    setControlMode(1);
		    saveState();
	    }),
	}));
}

void TwoChapterPlanetLevelLogic::act2GrabPlayer()
{
	// Set without a ramp so the level opens already hazed; act2BonesCrash ramps the same four
	// values away.
	setShader(static_cast<int>(Shader::Blur), 35.0f);
	setShader(static_cast<int>(Shader::Vignette), 1.5f);
	setShader(static_cast<int>(Shader::Noise), 6.0f);
	setShader(static_cast<int>(Shader::Grayscale), 0.5f);
	if (_player)
	{
		placeOnPlayer(dynamic_cast<PhysicsParticles*>(_player->appearing));
		_player->setState(new PlayerGrabbedStateController());
	}
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (_act2Bones && body)
	{
		// The offset is in the body's own axes, 1.7 m towards the feet, so the bones sit under the
		// player wherever on the planet he stands.
		const b2Vec2 place = body->GetWorldPoint(b2Vec2(0.0f, -1.7f));
		_act2Bones->setTransform(place.x, place.y, body->GetAngle());
	}
	setControlMode(0);
}

void TwoChapterPlanetLevelLogic::act2BonesCrack()
{
	if (_frontLayer)
		_frontLayer->flashWhiteTo(0.2f, 0.3f, 0.2f, 0.5f, false);
	if (_player)
		restart(_player->getAppearingPart(0));
	shakeCamera(0.1f, 17.5f, 1.2f);
	if (_act2Bones)
	{
		_act2Bones->playSound("ACT_2_BONES_CRACK", true);
		restart(_act2Bones->getShakeParticles());
	}
}

/// The break without the fall's state, which the levels choose.
void TwoChapterPlanetLevelLogic::act2BonesCrash()
{
	// The 3.0 only stands in when there is no world, and rampShader then does nothing with it.
	const float defaultBlur = _world ? _world->defaultBlur : 3.0f;
	rampShader(static_cast<int>(Shader::Blur), defaultBlur, 1.5f);
	rampShader(static_cast<int>(Shader::Vignette), 0.05f, 1.5f);
	rampShader(static_cast<int>(Shader::Noise), 12.0f, 1.5f);
	rampShader(static_cast<int>(Shader::Grayscale), 0.0f, 1.5f);
	if (_act2Bones)
	{
		_act2Bones->playSound("ACT_2_BONES_CRASH", true);
		_act2Bones->startBreaking();
	}
	if (_act2Crash)
	{
		placeOnPlayer(_act2Crash);
		_act2Crash->emit(1.0f);
	}
	if (_frontLayer)
		_frontLayer->flashWhiteTo(0.2f, 0.3f, 0.2f, 0.8f, true);
	if (_player)
		restart(_player->getAppearingPart(2));
	shakeCamera(0.1f, 17.5f, 1.2f);
}

void TwoChapterPlanetLevelLogic::endLevelEffects()
{
	setControlMode(0);
	if (_church)
		restart(_church->getAura());
	rampShader(static_cast<int>(Shader::Vignette), 1.5f, 4.0f);
	rampShader(static_cast<int>(Shader::Noise), 6.0f, 4.0f);
	rampShader(static_cast<int>(Shader::Grayscale), 0.5f, 4.0f);
}

// ---- the church and the spine lift ----

void TwoChapterPlanetLevelLogic::setupSpineLift()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	PhysicsParticles* groundHit = findNamedParticles("SpineLiftGroundHit");
	_spineLift = dynamic_cast<SpineLift*>(findNamedObject("SpineLift"));
	if (_spineLift)
	{
		// The emitter is handed to the lift and kept there only; emitLiftGroundHit reads it back
		// from the lift, so without a lift it is not used.
		_spineLift->groundHitParticles = groundHit;
		_spineLift->grabCallback = [this]() { onSpineLiftGrab(); };
	}
	_church = dynamic_cast<Church*>(findNamedObject("Church"));
	if (!_church)
		return;
	// The door is ignored while the bells ring; _church is read when the action runs.
	_church->action = [this]() {
		if (_church && !_church->isRinging())
			finishLevel();
	};
	_church->onBellStrokeCount = [this](int count) { onChurchDing(count); };
}

void TwoChapterPlanetLevelLogic::onChurchDing(int count)
{
	if (_church)
	{
		_church->playSoundOnBody(_church->getMainBody(), "CHURCH_GROUND_HIT", true);
		restart(_church->getParticlesNode());
	}
	if (_player)
		_player->shake(1.0f);
	// The count alone is not enough: should it come as 1 a second time, _liftStarted keeps a
	// second lift sequence and a second endless shake from starting.
	if (count != 1 || _liftStarted)
		return;
	// Only the first stroke raises the lift; later ones just shake the ground.
	_liftStarted = true;
	if (_church)
		_church->setWait();
	// Runs on through the lift's rise and the wait for the player, until onSpineLiftGrab stops it.
	startEndlessCameraShake(12.0f, 2.2f);
	// The lift rises at 0 s, cracks at 1.5 s and breaks out at 2.5 s, just before the 2.6 s
	// vignette ramp begun in liftRise ends.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { liftRise(); }),
	    new DelayAct(1.5f),
	    new SimpleAct([this]() { liftCrack(); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { liftBreakOut(); }),
	}));
}

void TwoChapterPlanetLevelLogic::liftRise()
{
	if (_player)
		placeOnPlayer(dynamic_cast<PhysicsParticles*>(_player->getDisappearing()));
	if (_frontLayer)
		_frontLayer->flashWhiteTo(0.2f, 0.1f, 0.1f, 0.2f, false);
	rampShader(static_cast<int>(Shader::Vignette), 2.5f, 2.6f);
	if (_church)
		restart(_church->getWeakDust());
	b2Body* body = _player ? _player->getMainBody() : nullptr;
	if (!_spineLift)
		return;
	// Puts the lift 2.45 m under the player's feet side, turned with him. Without a body it stays
	// where the level placed it, and the rumble and later steps still run.
	if (body)
		_spineLift->setPosition(body->GetWorldPoint(b2Vec2(0.0f, -2.45f)), body->GetAngle());
	startChapterSound(_spineLift->getRumbleSound());
}

void TwoChapterPlanetLevelLogic::emitLiftGroundHit(float fraction)
{
	PhysicsParticles* emitter = _spineLift ? _spineLift->groundHitParticles : nullptr;
	b2Body* liftBody = _spineLift ? _spineLift->getMainBody() : nullptr;
	if (!emitter || !liftBody)
		return;
	// Placed anew before each emission, since the lift may have moved since the last one.
	emitter->setPosition(liftBody->GetPosition(), liftBody->GetAngle());
	emitter->emit(fraction);
}

void TwoChapterPlanetLevelLogic::liftCrack()
{
	if (!_spineLift)
		return;
	startChapterSound(_spineLift->getCrackSound());
	// A fifth of what liftBreakOut asks for with 1.0, as a foretaste of the break.
	emitLiftGroundHit(0.2f);
}

void TwoChapterPlanetLevelLogic::liftBreakOut()
{
	if (!_spineLift)
		return;
	startChapterSound(_spineLift->getGroundHitSound());
	_spineLift->activate();
	emitLiftGroundHit(1.0f);
}

void TwoChapterPlanetLevelLogic::onSpineLiftGrab()
{
	// From the grab: the first two particle parts at 0 s, the third and the squash at 0.6 s, the
	// flash and the end of the shake at 1.6 s, completeLevel at 2.6 s.
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_player)
		    {
			    restart(_player->getDisappearingPart(0));
			    restart(_player->getDisappearingPart(1));
		    }
		    rampShader(static_cast<int>(Shader::Blur), 35.0f, 1.0f);
	    }),
	    new DelayAct(0.6f),
	    new SimpleAct([this]() {
		    if (!_player)
			    return;
		    restart(_player->getDisappearingPart(2));
		    // Keeps the width and squashes the height to a hundredth in 0.5 s, done at 1.1 s and
		    // so before the flash at 1.6 s.
		    if (engine::Node* node = _player->getMainNode())
			    node->runAction(engine::ScaleTo::create(0.5f, 1.0f, 0.01f));
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() {
		    if (_player)
			    if (ParticlesBody* aura = _player->getDisappearingPart(0))
				    aura->stopSystem();
		    if (_frontLayer)
			    _frontLayer->flashWhiteTo(0.5f, 2.0f, 4.0f, 1.0f, false);
		    stopCameraActions();
	    }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { completeLevel(); }),
	}));
}
