/*
 * Scripts the first hospital ward: the hero wakes while the picture clears, the door offers a
 * dialog, and the medicine cart starts a dialog that ends in the hero's fall and the chapter
 * video. setupLevel() connects the cart and the door and starts the waking sequence. The steps
 * below the divider take the level as a parameter and touch none of this class's own fields, so
 * another hospital's logic can run them on itself.
 */
#include "levels/chapter1/hospital1/Hospital1LevelLogic.h"

#include "app/services/Logger.h"
#include "app/services/PlayReport.h"
#include "content/WorldContent.h"
#include "engine/actions/ActionInterval.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelScriptWords.h"
#include "level/world/BaseLevelWorld.h"
#include "level/world/FrontLayer.h"
#include "level/world/HardcoreHeartsView.h"
#include "media/video/VideoScene.h"
#include "objects/triggers/ActionEventBody.h"
#include "player/Player.h"
#include "player/states/scripted/PlayerHospitalFallStateController.h"
#include "player/states/scripted/PlayerHospitalWakeUpStateController.h"
#include "level/dialogs/DialogLayer.h"
#include "level/world/effects/CommonShaderEffectHelper.h"
#include "world/movement/BodyMovementController.h"

namespace
{
using Shader = CommonShaderEffectHelper::Parameter;

// The value the movement controller's facing takes for right.
constexpr int kFacingRight = 2;
// The chapter's video after the fall, and what follows it: the next level.
constexpr int kVisionVideo = 0;
constexpr int kNextLevelAfterVideo = 1;

// Null when the level, its world or the helper is missing; both shader functions below then do
// nothing.
CommonShaderEffectHelper* shaderOf(PlatformerLevelLogic* level)
{
	BaseLevelWorld* world = level ? level->getWorld() : nullptr;
	return world ? world->getShaderEffectHelper() : nullptr;
}
} // namespace

Hospital1LevelLogic::Hospital1LevelLogic(BaseLevelWorld* world) : PlatformerLevelLogic(world) {}

void Hospital1LevelLogic::setupLevel()
{
	PlatformerLevelLogic::setupLevel();
	// A second setup keeps the video scene it already has. The extra reference holds it until the
	// fall, long after the autorelease pool has let go.
	if (!_videoScene)
	{
		_videoScene = VideoScene::create(this);
		if (_videoScene)
			_videoScene->retain();
	}
	setupMedCart();
	restoreDefaultControls();
	// The waking state and the blurred picture come first, and the clearing begins 1.0 s later.
	// Its ramps last 6.5 s, so the picture is at rest about 7.5 s after the start.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { startWakeUp(this); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { fadeWakeUpEffects(this); }),
	}));
	setupDoorAndHud(this, [this]() { onDoorAction(); });
}

void Hospital1LevelLogic::setupMedCart()
{
	// Null when the level has no such spot or it is of another type; the cart dialog then has
	// nothing to start it.
	_medCart = findActionBody(this, "MedCartActionEventBody");
	if (_medCart)
		_medCart->action = [this]() { playMedCartDialog(); };
}

void Hospital1LevelLogic::onDoorAction()
{
	runDialogSequence(scriptwords::hospital1::DOOR_DIALOG, nullptr);
}

void Hospital1LevelLogic::playMedCartDialog()
{
	// The flag goes up before the dialog, so using the cart again during the dialog or the fall
	// does not start a second sequence.
	if (_fallStarted)
		return;
	_fallStarted = true;
	// Counted from the end of the dialog, the grey ramp starts with the fall and ends at 1.0 s.
	// The others start at 0.3 s, so noise and blur end at 1.3 s and the vignette at 2.3 s.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { freezePlayer(this); }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::hospital1::CARD_ACT_DIALOG)),
	    new SimpleAct([this]() { startPlayerFall(); }),
	    new DelayAct(0.3f),
	    new SimpleAct([this]() { rampFallEffects(this); }),
	}));
}

void Hospital1LevelLogic::startPlayerFall()
{
	// The fall's end is reported through a player hook, not timed by the sequence, so the level
	// stops when the fall is over however long it takes.
	startFall(this, [this]() { onFallFinished(); });
}

void Hospital1LevelLogic::onFallFinished()
{
	// The ward ends in its fall; the video after it leads on to the next level.
	PlayReport::get().noteFinished();
	stopLevel();
	if (_videoScene)
		_videoScene->play(kVisionVideo, kNextLevelAfterVideo);
}

// ---- the steps both hospitals share ----

ActionEventBody* Hospital1LevelLogic::findActionBody(PlatformerLevelLogic* level, const std::string& name)
{
	// A missing object gives null silently, while one of the wrong type is logged as well, which
	// tells a level without the spot from one that has it set up differently.
	WorldObject* object = level ? level->findNamedObject(name) : nullptr;
	auto* found = dynamic_cast<ActionEventBody*>(object);
	if (object && !found)
		Logger::getInstance()->log("HospitalLevel - " + name + " is not an action spot: its steps are skipped");
	return found;
}

void Hospital1LevelLogic::rampShader(PlatformerLevelLogic* level, int parameter, float target, float seconds)
{
	// Without shader effects the hospital plays the same, only unfiltered.
	if (CommonShaderEffectHelper* shader = shaderOf(level))
		shader->rampTo(static_cast<Shader>(parameter), target, seconds);
}

void Hospital1LevelLogic::setShader(PlatformerLevelLogic* level, int parameter, float value)
{
	if (CommonShaderEffectHelper* shader = shaderOf(level))
		shader->setValue(static_cast<Shader>(parameter), value);
}

// The level must not be null here or in the steps that follow; only its player, front layer and
// world may be missing.
void Hospital1LevelLogic::startWakeUp(PlatformerLevelLogic* level)
{
	if (Player* player = level->getPlayer())
	{
		if (BodyMovementController* movement = player->getMovementController())
			movement->facing = kFacingRight;
		player->setState(new PlayerHospitalWakeUpStateController());
	}
	if (FrontLayer* front = level->getFrontLayer())
		front->fadeBlackTo(0.1f, 2.0f, 2.0f, 1.0f);
	// These take effect at once and are the starting values for fadeWakeUpEffects(): blur goes
	// from 35 to the world's rest value, vignette from 2.5 to 0.05, grey from 0.5 to 0, while
	// noise rises from 6 to 12.
	setShader(level, static_cast<int>(Shader::Blur), 35.0f);
	setShader(level, static_cast<int>(Shader::Vignette), 2.5f);
	setShader(level, static_cast<int>(Shader::Noise), 6.0f);
	setShader(level, static_cast<int>(Shader::Grayscale), 0.5f);
}

void Hospital1LevelLogic::fadeWakeUpEffects(PlatformerLevelLogic* level)
{
	// The world's own blur is the resting value; 3.0 is used when there is no world.
	const float rest = level->getWorld() ? level->getWorld()->defaultBlur : 3.0f;
	rampShader(level, static_cast<int>(Shader::Blur), rest, 6.5f);
	rampShader(level, static_cast<int>(Shader::Vignette), 0.05f, 6.5f);
	rampShader(level, static_cast<int>(Shader::Noise), 12.0f, 6.5f);
	rampShader(level, static_cast<int>(Shader::Grayscale), 0.0f, 6.5f);
}

void Hospital1LevelLogic::freezePlayer(PlatformerLevelLogic* level)
{
	// Nothing gives the input back: the level ends in the fall.
	level->setPlayerControlEnabled(false);
	// Switching the input off is followed by an explicit stop, so that movement already under way
	// does not carry on into the dialog.
	if (Player* player = level->getPlayer())
		player->stopMovement();
	if (DialogLayer* dialogs = level->getDialogLayer())
		dialogs->showFrames();
}

void Hospital1LevelLogic::startFall(PlatformerLevelLogic* level, std::function<void()> onFinished)
{
	if (Player* player = level->getPlayer())
	{
		player->setState(new PlayerHospitalFallStateController());
		// The callback hangs on the player, so without a player it is dropped and never runs. The
		// hook slot holds one function, and setting it replaces an earlier one.
		player->hooks[Player::onHospitalFallFinished] = std::move(onFinished);
	}
	// Only the grey begins with the fall; the rest is left to rampFallEffects(), which the caller
	// runs after its own delay.
	rampShader(level, static_cast<int>(Shader::Grayscale), 0.5f, 1.0f);
}

void Hospital1LevelLogic::rampFallEffects(PlatformerLevelLogic* level)
{
	rampShader(level, static_cast<int>(Shader::Vignette), 3.5f, 2.0f);
	rampShader(level, static_cast<int>(Shader::Noise), 6.0f, 1.0f);
	rampShader(level, static_cast<int>(Shader::Blur), 20.0f, 1.0f);
}

void Hospital1LevelLogic::setupDoorAndHud(PlatformerLevelLogic* level, std::function<void()> onDoorAction)
{
	// With no door spot the callback is simply discarded, and the display changes below still
	// happen.
	if (ActionEventBody* door = findActionBody(level, "DoorActionEventBody"))
		door->action = std::move(onDoorAction);
	if (FrontLayer* front = level->getFrontLayer())
	{
		// The hospital shows no death count: counting display is switched off and the skull and
		// number are hidden one by one, as either may be missing.
		front->setDeathCounterEnabled(false);
		if (engine::Sprite* skull = front->getSkullSprite())
			skull->setVisible(false);
		if (engine::Label* count = front->getDeathCountLabel())
			count->setVisible(false);
	}
	HardcoreHeartsView* hearts = level->getHardcoreHearts();
	// The hearts view may be absent, or present without a node; both cases leave nothing to hide.
	if (engine::Node* node = hearts ? hearts->getHeartsNode() : nullptr)
	{
		node->setVisible(false);
		node->runAction(engine::FadeOut::create(0.5f));
	}
}
