#include "levels/chapter3/ChapterThreeScriptSteps.h"

#include "engine/nodes/Node.h"
#include "level/acts/DelayAct.h"
#include "level/acts/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "app/state/StateFileStorage.h"
#include "player/Player.h"
#include "player/PlayerCommandId.h"
#include "player/states/light/PlayerLightExitStateController.h"
#include "ui/dialogs/DialogLayer.h"
#include "view/camera/PerlinShakeAction.h"
#include "view/effects/CommonShaderEffectHelper.h"
#include "world/movement/BodyMovementController.h"

namespace
{
using Chapter3Shader = CommonShaderEffectHelper::Parameter;
constexpr int kChapter3FacingRight = 2;

CommonShaderEffectHelper* chapter3ShaderOf(BaseLevelLogic& level)
{
	return level.getWorld() ? level.getWorld()->getShaderEffectHelper() : nullptr;
}

void chapter3Arrive(BaseLevelLogic& level)
{
	Player* player = level.getPlayer();
	if (player)
	{
		if (BodyMovementController* movement = player->getMovementController())
			movement->facing = kChapter3FacingRight;
		player->setState(new PlayerLightExitStateController());
	}
	// The hazy look of the light, set at once.
	if (CommonShaderEffectHelper* shader = chapter3ShaderOf(level))
	{
		shader->setValue(Chapter3Shader::Blur, 35.0f);
		shader->setValue(Chapter3Shader::Vignette, 1.5f);
		shader->setValue(Chapter3Shader::Noise, 6.0f);
		shader->setValue(Chapter3Shader::Grayscale, 0.5f);
	}
	if (DialogLayer* dialogs = level.getDialogLayer())
	{
		dialogs->keepFrames = true;
		dialogs->showFrames();
	}
	level.setPlayerControlEnabled(false);
}

void chapter3ClearLook(BaseLevelLogic& level)
{
	if (CommonShaderEffectHelper* shader = chapter3ShaderOf(level))
	{
		shader->rampTo(Chapter3Shader::Blur, level.getWorld()->defaultBlur, 1.5f);
		shader->rampTo(Chapter3Shader::Vignette, 0.05f, 1.5f);
		shader->rampTo(Chapter3Shader::Noise, 12.0f, 1.5f);
		shader->rampTo(Chapter3Shader::Grayscale, 0.0f, 1.5f);
	}
	ChapterThreeScriptSteps::sendCommand(level.getPlayer(), PlayerCommandId::EmergeFromLight);
}

void chapter3Release(BaseLevelLogic& level)
{
	level.setPlayerControlEnabled(true);
	if (DialogLayer* dialogs = level.getDialogLayer())
	{
		dialogs->keepFrames = false;
		dialogs->hideFrames();
	}
	if (StateFileStorage* storage = level.getStateStorage())
		storage->save();
}
} // namespace

void ChapterThreeScriptSteps::sendCommand(Player* player, int id, void* argument)
{
	if (player && player->getCurrentState())
		player->sendCommand(id, argument);
}

BaseAct* ChapterThreeScriptSteps::lightExitOpening(BaseLevelLogic& level, const std::string& dialogName)
{
	BaseLevelLogic* owner = &level;
	BaseAct* speech = dialogName.empty() ? static_cast<BaseAct*>(new DelayAct(0.0f))
	                                     : new DialogAct(level.getDialogLayer(), level.getDialog(dialogName));
	return new SequenceAct({
	    new SimpleAct([owner]() { chapter3Arrive(*owner); }),
	    new DelayAct(2.0f),
	    new SimpleAct([owner]() { sendCommand(owner->getPlayer(), PlayerCommandId::LightAuraBurst); }),
	    new DelayAct(0.5f),
	    new SimpleAct([owner]() { chapter3ClearLook(*owner); }),
	    new DelayAct(0.5f),
	    new SimpleAct([owner]() { sendCommand(owner->getPlayer(), PlayerCommandId::LightDustBurst); }),
	    speech,
	    new SimpleAct([owner]() { chapter3Release(*owner); }),
	});
}

void ChapterThreeScriptSteps::knifeImpact(BaseLevelLogic& level, bool heavy)
{
	if (engine::Node* camera = level.getCameraNode())
		camera->runAction(heavy ? PerlinShakeAction::create(0.2f, 13.5f, 2.2f)
		                        : PerlinShakeAction::create(0.1f, 15.5f, 1.2f));
	if (FrontLayer* front = level.getFrontLayer())
	{
		if (heavy)
			front->fadeBlackTo(0.1f, 0.1f, 0.2f, 0.2f);
		else
			front->fadeBlackTo(0.1f, 0.05f, 0.1f, 0.05f);
	}
	if (heavy)
		level.runShaderParamRise(0.2f, 0.3f, 0.2f);
	else
		level.runShaderParamRise(0.1f, 0.2f, 0.1f);
}
