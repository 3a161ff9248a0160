/*
 * Drives a third-chapter level through timed sequences over objects looked up by name: the arrival
 * at a door, the ending at the home, and the light that repairs things or passes between player
 * and statues. setupLevel wires the statues, then the aura with its flash callback and repair
 * handler. setupHome belongs before runLevelEndSequence, because it fills in the home, camera
 * point and lantern the ending uses. The home's action only calls finishLevel, which a level
 * overrides to start its ending. Sequence steps test their objects as they run, so a missing one
 * drops its effect while the timing goes on.
 */
#include "level/logic/ThirdChapterPlanetLevelLogic.h"

#include "app/services/Logger.h"
#include "app/state/StateFileStorage.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Node.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "media/sound/BaseSound.h"
#include "objects/lights/PrincessStatue.h"
#include "objects/setpieces/Act3HomeDoor.h"
#include "objects/setpieces/Home.h"
#include "player/Player.h"
#include "player/PlayerLightAura.h"
#include "player/states/light/LightGivenStateController.h"
#include "player/states/light/LightTakenStateController.h"
#include "level/dialogs/DialogLayer.h"
#include "view/camera/BaseCameraPoint.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "view/particles/PhysicsParticles.h"
#include "world/display/ParticlesBody.h"
#include "world/objects/IAction.h"
#include "level/handlers/LightAuraHandler.h"
#include "world/objects/RepairableObject.h"
#include "world/objects/WorldObject.h"

#include <box2d/b2_body.h>

ThirdChapterPlanetLevelLogic::ThirdChapterPlanetLevelLogic(BaseLevelWorld* world) : PlanetLevelLogic(world) {}

ThirdChapterPlanetLevelLogic::~ThirdChapterPlanetLevelLogic() = default;

void ThirdChapterPlanetLevelLogic::setupLevel()
{
	PlanetLevelLogic::setupLevel();
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	// Whichever level places a statue, she takes and gives the hero's light.
	setupPrincessStatues();
	// The cast gives null both for a missing object and for one of another class, so the check
	// below covers the two cases.
	_lightAura = dynamic_cast<PlayerLightAura*>(findNamedObject("PlayerLightAura"));
	// Without the aura neither the flash nor the repair handler has anything to work on.
	if (!_lightAura)
		return;
	// The callback holds a bare this, so the player must not call it once this logic is gone.
	if (_player)
		_player->lightFlashCallback = [this]() { onLightFlash(); };
	std::vector<RepairableObject*> repairables;
	for (WorldObject* object : content->getObjects())
		if (auto* repairable = dynamic_cast<RepairableObject*>(object))
			repairables.push_back(repairable);
	// The list is gathered once, here: a repairable object added to the content later is not in
	// it.
	addLogicHandler(new LightAuraHandler(_lightAura, repairables));
}

void ThirdChapterPlanetLevelLogic::onLightFlash()
{
	// A flash that comes while the aura is busy is dropped whole, so lightFlashHook is not called
	// for it either.
	if (!_lightAura || _lightAura->getAuraState() != PlayerLightAura::Idle)
		return;
	// The light leaves from the player's hand, turned as the player stands.
	if (_player && _player->getMainBody())
		_lightAura->teleport(_player->getLightBonePosition(), _player->getMainBody()->GetAngle());
	// The move comes first so that the light starts at the hand. Without a player or a body the
	// aura still lights, from wherever it last stood.
	_lightAura->startLight();
	if (lightFlashHook)
		lightFlashHook();
}

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

CommonShaderEffectHelper* shaderOf(BaseLevelWorld* world)
{
	return world ? world->getShaderEffectHelper() : nullptr;
}

void startSound(BaseSound* sound)
{
	if (sound)
		sound->start();
}

// The resting blur, vignette, noise and grey of a chapter-three transition.
void rampToHaze(CommonShaderEffectHelper* shader)
{
	if (!shader)
		return;
	// The four ramps start together but end apart: grey after 3 s, vignette and noise after 5 s,
	// blur after 7.5 s. In an ending without a dialog, completeLevel comes 9 s after they start,
	// so the blur is complete by then.
	shader->rampTo(Shader::Grayscale, 0.5f, 3.0f);
	shader->rampTo(Shader::Vignette, 1.5f, 5.0f);
	shader->rampTo(Shader::Noise, 6.0f, 5.0f);
	shader->rampTo(Shader::Blur, 35.0f, 7.5f);
}
} // namespace

Home* ThirdChapterPlanetLevelLogic::getHome() const
{
	// _home is kept as a plain WorldObject, so an object named "Home" of another class gives null
	// here and counts as no home.
	return dynamic_cast<Home*>(_home);
}

Act3HomeDoor* ThirdChapterPlanetLevelLogic::getAct3HomeDoor() const
{
	return dynamic_cast<Act3HomeDoor*>(_act3HomeDoor);
}

void ThirdChapterPlanetLevelLogic::setControls(bool enabled)
{
	setPlayerControlEnabled(enabled);
}

void ThirdChapterPlanetLevelLogic::restart(ParticlesBody* particles)
{
	if (particles)
		particles->resetSystem();
}

void ThirdChapterPlanetLevelLogic::setupHome()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	if (!content)
		return;
	_home = findNamedObject("Home");
	_homeCameraPoint = findNamedObject("HomeCameraPoint");
	_homeLanternLight = findNamedObject("HomeLanternLight");
	// The lantern stays dark until the ending starts it again as the player goes in.
	if (auto* lantern = dynamic_cast<IAction*>(_homeLanternLight))
		lantern->stop();
	Home* home = getHome();
	if (!home)
	{
		// A level without its home cannot be left through it; say so once.
		Logger::getInstance()->log("ThirdChapterPlanetLevelLogic - no Home: the level has no way home");
		return;
	}
	// The state is read when the player acts, not now: only a home in state 1 leads to
	// finishLevel, and at other times the action does nothing.
	home->action = [this]() {
		Home* waiting = getHome();
		if (waiting && waiting->getHomeState() == 1)
			finishLevel();
	};
}

void ThirdChapterPlanetLevelLogic::runLevelEndSequence(const std::string& dialogName)
{
	Home* home = getHome();
	// One ending: once the home is lit, a second action (or a second call) does nothing.
	if (_levelEndRunning || (home && home->getHomeState() != 1))
		return;
	// Set before the act is run and not cleared in this class, so a second call returns above even
	// while the home is still in state 1 during the speech.
	_levelEndRunning = true;
	// The cast gives both branches of the conditional one type; DelayAct* and DialogAct* alone
	// have no common pointer type for it.
	BaseAct* speech = dialogName.empty() ? static_cast<BaseAct*>(new DelayAct(2.0f))
	                                     : new DialogAct(_dialogLayer, getDialog(dialogName));
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    if (_dialogLayer)
		    {
			    // Closing the ending's dialog must not take the bars away.
			    _dialogLayer->keepFrames = true;
			    _dialogLayer->showFrames();
		    }
		    setControls(false);
		    if (Home* lit = getHome())
			    restart(lit->getAura());
		    rampToHaze(shaderOf(_world));
		    if (auto* point = dynamic_cast<BaseCameraPoint*>(_homeCameraPoint))
			    point->setActive(true);
	    }),
	    speech,
	    new SimpleAct([this]() {
		    if (Home* lit = getHome())
			    lit->setLight();
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    if (Home* lit = getHome())
		    {
			    restart(lit->getDoorParticles());
			    startSound(lit->getEnterSound());
		    }
		    // The fade takes 1 s, but the white flash follows after 0.5 s, so it begins with the
		    // player still half visible.
		    if (_player && _player->getMainNode())
			    _player->getMainNode()->runAction(engine::FadeOut::create(1.0f));
		    if (auto* lantern = dynamic_cast<IAction*>(_homeLanternLight))
			    lantern->start();
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    if (_frontLayer)
			    _frontLayer->flashWhiteTo(3.0f, 6.0f, 2.0f, 1.0f, false);
	    }),
	    new DelayAct(6.0f),
	    new SimpleAct([this]() { completeLevel(); }),
	}));
}

void ThirdChapterPlanetLevelLogic::setupAct3HomeDoor(const std::string& dialogName)
{
	// Without the door the player arrives all the same.
	_act3HomeDoor = findNamedObject("Act3HomeDoor");
	BaseAct* speech = dialogName.empty() ? static_cast<BaseAct*>(new DelayAct(0.3f))
	                                     : new DialogAct(_dialogLayer, getDialog(dialogName));
	runAct(new SequenceAct({
	    new SimpleAct([this]() {
		    setControls(false);
		    b2Body* body = _player ? _player->getMainBody() : nullptr;
		    // Hidden at once, because the fade-in starts only after 3.5 + 0.5 + 0.5 = 4.5 s;
		    // without this the player would stand in view before coming out of the door.
		    if (_player && _player->getMainNode())
			    _player->getMainNode()->setOpacity(0);
		    if (body)
			    if (auto* appearing = dynamic_cast<PhysicsParticles*>(_player->appearing))
				    appearing->setPosition(body->GetPosition(), body->GetAngle());
		    if (CommonShaderEffectHelper* shader = shaderOf(_world))
		    {
			    // The same four values rampToHaze ends on, set here without a ramp, so the level
			    // opens already hazed; the step 3.5 s later ramps them away.
			    shader->setValue(Shader::Blur, 35.0f);
			    shader->setValue(Shader::Vignette, 1.5f);
			    shader->setValue(Shader::Noise, 6.0f);
			    shader->setValue(Shader::Grayscale, 0.5f);
		    }
		    // The door opens under the player's feet, 1.6 m towards the planet.
		    if (Act3HomeDoor* door = getAct3HomeDoor(); door && body)
		    {
			    // GetWorldPoint turns the offset with the body. A body at (10, 0) with angle 0
			    // puts the door at (10, -1.6); turned a quarter counter-clockwise it puts it at
			    // (11.6, 0), still under the feet.
			    const b2Vec2 at = body->GetWorldPoint(b2Vec2(0.0f, -1.6f));
			    door->setTransform(at.x, at.y, body->GetAngle());
		    }
		    if (Act3HomeDoor* door = getAct3HomeDoor())
			    startSound(door->getExitSound());
	    }),
	    new DelayAct(3.5f),
	    new SimpleAct([this]() {
		    if (Act3HomeDoor* door = getAct3HomeDoor())
			    door->lightUp();
		    // shaderOf answers null without a world, so inside this block _world can be used for
		    // defaultBlur unchecked.
		    if (CommonShaderEffectHelper* shader = shaderOf(_world))
		    {
			    shader->rampTo(Shader::Blur, _world->defaultBlur, 1.5f);
			    shader->rampTo(Shader::Vignette, 0.05f, 1.5f);
			    shader->rampTo(Shader::Noise, 12.0f, 1.5f);
			    shader->rampTo(Shader::Grayscale, 0.0f, 1.5f);
		    }
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    if (Act3HomeDoor* door = getAct3HomeDoor())
			    restart(door->getDoorParticles());
		    if (_frontLayer)
			    _frontLayer->flashWhiteTo(0.5f, 1.0f, 0.5f, 0.6f, false);
		    if (_player)
			    restart(_player->getAppearingPart(0));
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() {
		    if (_player && _player->getMainNode())
			    _player->getMainNode()->runAction(engine::FadeIn::create(1.5f));
		    if (_player)
			    restart(_player->getAppearingPart(1));
	    }),
	    new DelayAct(2.0f),
	    speech,
	    new SimpleAct([this]() {
		    // Reached 6.5 s after the start plus the speech, so 6.8 s when the dialog name is
		    // empty. Controls return before the save is written.
		    setControls(true);
		    if (StateFileStorage* storage = getStateStorage())
			    storage->save();
	    }),
	}));
}

void ThirdChapterPlanetLevelLogic::setupPrincessStatues()
{
	WorldContent* content = _world ? _world->getWorldContent() : nullptr;
	// The list is replaced on each call, and is emptied when there is no content, so a repeated
	// call does not add statues twice.
	_princessStatues = content ? content->findObjectsByType("PrincessStatue") : std::vector<WorldObject*>{};
	for (WorldObject* object : _princessStatues)
	{
		// The search goes by type name and the cast by class; an object that fails the cast stays
		// in _princessStatues but gets no callbacks, so users of that list must cast too.
		auto* statue = dynamic_cast<PrincessStatue*>(object);
		if (!statue)
			continue;
		// hasLight is tested at the moment of giving, so a player who already has the light is not
		// put through the state again. The taking below mirrors this.
		statue->onLightGiving = [this]() {
			if (_player && !_player->hasLight)
				_player->setState(new LightGivenStateController());
		};
		statue->onLightTaking = [this]() {
			if (_player && _player->hasLight)
				_player->setState(new LightTakenStateController());
		};
	}
}
