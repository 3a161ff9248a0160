/*
 * Scripts the arrival out of a lighthouse's light and the ending at the next lighthouse as
 * sequences of acts. A level calls setupLighthouse() to connect the lighthouse's action to the
 * ending, and runs the act from lightArrivalAct() itself. Both scripts steer the player by
 * commands and states and the picture through the world's shader helper; a missing player,
 * lighthouse, camera point or helper only drops its own steps.
 */
#include "levels/chapter1/common/LighthouseLevelLogic.h"

#include "app/services/Logger.h"
#include "content/WorldContent.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "objects/setpieces/Lighthouse.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/states/light/PlayerLightEnterStateController.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "view/camera/BaseCameraPoint.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "world/display/ParticlesBody.h"
#include "world/movement/BodyMovementController.h"

#include <utility>
#include <vector>

namespace
{
using LighthouseShader = CommonShaderEffectHelper::Parameter;

// The value the movement controller's facing takes for left.
constexpr int kArrivalFacingLeft = 1;
} // namespace

LighthouseLevelLogic::LighthouseLevelLogic(BaseLevelWorld* world, std::string endingDialogId)
    : PlanetLevelLogic(world), _endingDialogId(std::move(endingDialogId))
{
}

void LighthouseLevelLogic::setupLighthouse()
{
	_lighthouseCameraPoint = dynamic_cast<BaseCameraPoint*>(findNamedObject("LighthouseLightCameraPoint"));
	_lighthouse = dynamic_cast<Lighthouse*>(findNamedObject("Lighthouse"));
	// The camera point is optional, but without the lighthouse there is nothing to start the
	// ending from.
	if (!_lighthouse)
		return;
	_lighthouse->setWorking();
	// The action captures this, so the logic has to be alive whenever the lighthouse fires it.
	_lighthouse->action = [this]() { startLighthouseEnding(); };
}

void LighthouseLevelLogic::startLighthouseEnding()
{
	if (_endingStarted || !isPlayerControlEnabled())
		return;
	// Stays set for good, so the ending cannot run twice even if the controls come back. It is set
	// before the act runs, because the first step is what takes the controls away.
	_endingStarted = true;
	runAct(new SequenceAct({
	    new SimpleAct([this]() { enterLighthouseLight(); }),
	    new DialogAct(_dialogLayer, getDialog(_endingDialogId)),
	    new SimpleAct([this]() { giveLightToLighthouse(); }),
	    new DelayAct(3.0f),
	    new SimpleAct([this]() { completeLevel(); }),
	}));
}

BaseAct* LighthouseLevelLogic::lightArrivalAct(BaseAct* then)
{
	// Read when the act is built, not when the ramp starts, so a later change of defaultBlur is
	// not seen. 3.0 stands in when there is no world.
	const float rest = _world ? _world->defaultBlur : 3.0f;
	// Counted from the start, the burst comes at 2.0 s, the clearing and emerging at 2.5 s and the
	// dust at 3.0 s. The ramps take 1.5 s and so end at 4.0 s, just when `then` begins.
	std::vector<BaseAct*> steps = {
	    new SimpleAct([this]() { startLightExit(); }),
	    new DelayAct(2.0f),
	    new SimpleAct([this]() { sendCommand(PlayerCommandId::LightAuraBurst); }),
	    new DelayAct(0.5f),
	    new SimpleAct([this, rest]() {
		    rampShader(static_cast<int>(LighthouseShader::Blur), rest, 1.5f);
		    rampShader(static_cast<int>(LighthouseShader::Vignette), 0.05f, 1.5f);
		    rampShader(static_cast<int>(LighthouseShader::Noise), 12.0f, 1.5f);
		    rampShader(static_cast<int>(LighthouseShader::Grayscale), 0.0f, 1.5f);
		    sendCommand(PlayerCommandId::EmergeFromLight);
	    }),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { sendCommand(PlayerCommandId::LightDustBurst); }),
	    new DelayAct(1.0f),
	};
	if (then)
		steps.push_back(then);
	return new SequenceAct(steps);
}

void LighthouseLevelLogic::startLightExit()
{
	if (_player)
	{
		if (BodyMovementController* movement = _player->getMovementController())
			movement->facing = kArrivalFacingLeft;
		_player->setState(new PlayerLightExitStateController());
	}
	// Set at once, with or without a player, so that the later ramps have a blurred, grey picture
	// to clear.
	setShader(static_cast<int>(LighthouseShader::Blur), 35.0f);
	setShader(static_cast<int>(LighthouseShader::Vignette), 1.5f);
	setShader(static_cast<int>(LighthouseShader::Noise), 6.0f);
	setShader(static_cast<int>(LighthouseShader::Grayscale), 0.5f);
}

void LighthouseLevelLogic::enterLighthouseLight()
{
	setPlayerControlEnabled(false);
	if (_lighthouseCameraPoint)
		_lighthouseCameraPoint->setActive(true);
	if (_player)
		_player->setState(new PlayerLightEnterStateController());
	if (_lighthouse)
		if (ParticlesBody* aura = _lighthouse->findParticles("Aura"))
			aura->resetSystem();
	// The ramps run beside the sequence, which does not wait for them: grey is reached after 3 s,
	// vignette and noise after 5 s and blur after 7.5 s, while the dialog may already be open.
	rampShader(static_cast<int>(LighthouseShader::Grayscale), 0.5f, 3.0f);
	rampShader(static_cast<int>(LighthouseShader::Vignette), 1.5f, 5.0f);
	rampShader(static_cast<int>(LighthouseShader::Noise), 6.0f, 5.0f);
	rampShader(static_cast<int>(LighthouseShader::Blur), 35.0f, 7.5f);
	if (_lighthouse)
		_lighthouse->flashAfterWorking = true;
}

void LighthouseLevelLogic::giveLightToLighthouse()
{
	sendCommand(PlayerCommandId::LightAuraBurst);
	sendCommand(PlayerCommandId::DissolveIntoLight);
	if (_frontLayer)
		_frontLayer->flashWhiteHold(3.0f, 5.0f, 4.0f);
}

void LighthouseLevelLogic::sendCommand(int id)
{
	// A command needs a state to receive it; without one it is dropped, not kept for later.
	if (_player && _player->getCurrentState())
		_player->sendCommand(id, nullptr);
}

// The parameter is a LighthouseShader value passed as an int and cast back here unchecked, so
// callers must pass nothing but values of that enum.
void LighthouseLevelLogic::rampShader(int parameter, float target, float seconds)
{
	// Without shader effects the level plays the same, only unfiltered.
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->rampTo(static_cast<LighthouseShader>(parameter), target, seconds);
}

void LighthouseLevelLogic::setShader(int parameter, float value)
{
	if (CommonShaderEffectHelper* shader = _world ? _world->getShaderEffectHelper() : nullptr)
		shader->setValue(static_cast<LighthouseShader>(parameter), value);
}
