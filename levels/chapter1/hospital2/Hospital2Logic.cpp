/*
 * Wires the ward's table and door and plays the wake-up through static steps borrowed from
 * Hospital1LevelLogic. Using the table starts one sequence of freeze, dialog, fall and picture
 * effects. The end of the fall then stops the level and starts the video prepared in setupLevel.
 */
#include "levels/chapter1/hospital2/Hospital2Logic.h"

#include "app/services/PlayReport.h"
#include "level/acts/DelayAct.h"
#include "level/dialogs/DialogAct.h"
#include "level/acts/SequenceAct.h"
#include "level/acts/SimpleAct.h"
#include "level/logic/LevelScriptWords.h"
#include "levels/chapter1/hospital1/Hospital1LevelLogic.h"
#include "media/video/VideoScene.h"
#include "objects/triggers/ActionEventBody.h"

namespace
{
// The second chapter's video after the fall, and what follows it: the next level.
constexpr int kVisionVideo = 1;
constexpr int kNextLevelAfterVideo = 1;
} // namespace

Hospital2Logic::Hospital2Logic(BaseLevelWorld* world) : PlatformerLevelLogic(world) {}

void Hospital2Logic::setupLevel()
{
	PlatformerLevelLogic::setupLevel();
	// The null test makes a repeated set-up keep the scene it has. The extra retain holds it until
	// onFallFinished needs it.
	if (!_videoScene)
	{
		_videoScene = VideoScene::create(this);
		if (_videoScene)
			_videoScene->retain();
	}
	setupTable();
	restoreDefaultControls();
	runAct(new SequenceAct({
	    new SimpleAct([this]() { Hospital1LevelLogic::startWakeUp(this); }),
	    new DelayAct(1.0f),
	    new SimpleAct([this]() { Hospital1LevelLogic::fadeWakeUpEffects(this); }),
	}));
	Hospital1LevelLogic::setupDoorAndHud(this, [this]() { onDoorAction(); });
}

void Hospital2Logic::setupTable()
{
	_table = Hospital1LevelLogic::findActionBody(this, "TableActionEventBody");
	if (_table)
		_table->action = [this]() { playTableDialog(); };
}

void Hospital2Logic::onDoorAction()
{
	runDialogSequence(scriptwords::hospital2::DOOR_DIALOG, nullptr);
}

void Hospital2Logic::playTableDialog()
{
	if (_fallStarted)
		return;
	// Raised before the sequence starts, so using the table again during the dialog cannot begin a
	// second fall.
	_fallStarted = true;
	// The fall begins 0.5 s after the dialog, and the picture follows 0.3 s later.
	runAct(new SequenceAct({
	    new SimpleAct([this]() { Hospital1LevelLogic::freezePlayer(this); }),
	    new DialogAct(_dialogLayer, getDialog(scriptwords::hospital2::TABLE_ACT_DIALOG)),
	    new DelayAct(0.5f),
	    new SimpleAct([this]() { startPlayerFall(); }),
	    new DelayAct(0.3f),
	    new SimpleAct([this]() { Hospital1LevelLogic::rampFallEffects(this); }),
	}));
}

void Hospital2Logic::startPlayerFall()
{
	Hospital1LevelLogic::startFall(this, [this]() { onFallFinished(); });
}

void Hospital2Logic::onFallFinished()
{
	PlayReport::get().noteFinished();
	stopLevel();
	if (_videoScene)
		_videoScene->play(kVisionVideo, kNextLevelAfterVideo);
}
