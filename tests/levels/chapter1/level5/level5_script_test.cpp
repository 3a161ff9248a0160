#include "support/ScriptedLevelFixture.h"

#include "app/state/StateFileStorage.h"
#include "app/store/SteamAchievementsManager.h"
#include "app/store/SteamManager.h"
#include "level/controls/DefaultControllerListener.h"
#include "levels/chapter1/level5/Level5Logic.h"
#include "levels/chapter1/level5/MusicMushroomSequenceHandler.h"
#include "media/sound/BaseSound.h"
#include "objects/doors/MusicGate.h"
#include "objects/machines/Catapult.h"
#include "objects/moons/Catcher.h"
#include "objects/moons/Moon.h"
#include "objects/mushrooms/JumpMushroom.h"
#include "objects/receivers/KeyPlace.h"
#include "objects/receivers/Pavilion.h"
#include "objects/saws/SawMotors.h"
#include "objects/saws/SawPlatform.h"
#include "objects/spikes/SimpleSpikePositionValueProvider.h"
#include "objects/spikes/Spike.h"
#include "objects/spikes/SpikeWaveController.h"
#include "objects/switches/Lever.h"
#include "platform/steam/SteamInputLocal.h"
#include "player/InventoryObject.h"
#include "player/Player.h"
#include "support/FakeStoreClient.h"
#include "content/statistics/GameStatistics.h"
#include "level/handlers/CatcherMoonsProcessHandler.h"
#include "world/movement/BodyMovementController.h"
#include "world/objects/behaviours/InteractionActionState.h"
#include "app/state/ObjectState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <json/value.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace scriptedlevel;

namespace level5test
{
constexpr int kCatcherHold = 7;
constexpr int kCatcherOff = 2;
constexpr int kGateClosed = 0;
constexpr int kGateOpening = 1;
constexpr int kGateOpened = 2;
constexpr int kGatePlaying = 3;
constexpr int kLeverOn = 1;
constexpr int kLeverOff = 3;

class Level5Script : public ScriptedLevelFixture<Level5Logic>
{
protected:
	Level5Script() : ScriptedLevelFixture(4, "level5.xml", "lvl5.json") {}

	JumpMushroom* mushroom(int id)
	{
		return dynamic_cast<JumpMushroom*>(_world->getWorldContent()->findObjectByTypeAndId(id, "JumpMushroom"));
	}

	Spike* spike(int id)
	{
		return dynamic_cast<Spike*>(_world->getWorldContent()->findObjectByTypeAndId(id, "Spike"));
	}

	InventoryObject* item(const std::string& name) { return find<InventoryObject>(name); }

	/// Moves the shown dialog on to its end.
	void finishDialog(Level5Logic* logic)
	{
		for (int i = 0; i < 60 * 20 && !currentDialog(logic).empty(); ++i)
		{
			logic->getDialogLayer()->onContinue();
			_frames.step();
		}
	}

	/// Through the intro and the Other's visit: the hero has the input again.
	void playIntro(Level5Logic* logic)
	{
		for (int i = 0; i < 60 * 20 && logic->getDefaultControllerListener()->mode == 0; ++i)
		{
			if (!currentDialog(logic).empty())
				logic->getDialogLayer()->onContinue();
			_frames.step();
		}
	}
};
} // namespace level5test

using namespace level5test;

TEST_F(Level5Script, TheOtherSwitchesTheCatcherOnAndGoesAndTheHeroGetsTheInputAndTheMusic)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	EXPECT_EQ(badLines(), std::vector<std::string>());
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);
	auto* catcher = find<Catcher>("Catcher");
	ASSERT_NE(catcher, nullptr);
	EXPECT_EQ(catcher->getState(), kCatcherOff);
	auto* other = find<Player>("Other");
	ASSERT_NE(other, nullptr);
	ASSERT_NE(other->getMovementController(), nullptr);
	EXPECT_EQ(other->getMovementController()->facing, 2) << "the Other faces right";
	_frames.stepSeconds(4.4f);
	EXPECT_EQ(currentDialog(logic), "OTHER_DIALOG");
	EXPECT_TRUE(logic->isOtherDialogDone());
	// The dialog moves on by itself: no continue input is given here.
	for (int i = 0; i < 60 * 30 && logic->getDefaultControllerListener()->mode == 0; ++i)
		_frames.step();
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	EXPECT_TRUE(logic->hasOtherGone());
	EXPECT_FALSE(other->enabled);
	EXPECT_TRUE(catcher->isItemUsed(item("Battery"))) << "the Other put the battery in";
	EXPECT_NE(catcher->getState(), kCatcherOff);
	EXPECT_EQ(started("LVL5"), 1);
	EXPECT_FALSE(logic->getDialogLayer()->autoContinue);
}

// The fault mended: a state saved after the Other's visit no longer leaves the hero without input
// or music, with the Other standing there.
TEST_F(Level5Script, AContinueAfterTheOthersVisitGivesTheInputAndMusicBackWithoutTheOther)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	ASSERT_TRUE(logic->isOtherDialogDone());
	logic->getStateStorage()->waitForWrites();

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level5Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(again->isOtherDialogDone());
	_frames.stepSeconds(4.5f);
	EXPECT_EQ(currentDialog(again), "") << "the Other's scene does not play again";
	EXPECT_EQ(again->getDefaultControllerListener()->mode, 1);
	ASSERT_NE(again->getMusic(), nullptr);
	EXPECT_TRUE(again->getMusic()->isPlaying());
	EXPECT_TRUE(again->hasOtherGone());
	auto* other = find<Player>("Other");
	ASSERT_NE(other, nullptr);
	EXPECT_FALSE(other->enabled);
	EXPECT_FALSE(other->getMainBody()->IsEnabled());
	std::unique_ptr<ObjectState> saved(again->save());
	for (const char* key : {"GateStatus", "IsBatteryDialog", "CatcherDialog", "CatcherReleasedDialog", "KeyPlaceOpened",
	                        "KeyPlaceDialog", "SecondM", "FirstM", "OtherDialog", "_onCheckpointEvent"})
		EXPECT_TRUE(saved->getState().isMember(key)) << key;
	for (const char* key : {"CatcherDialog", "CatcherReleasedDialog", "SecondM", "FirstM", "_onCheckpointEvent"})
		EXPECT_FALSE(saved->getState()[key].asBool()) << key;
}

TEST_F(Level5Script, TheMushroomTuneOpensTheGateOnceAtTheFourthPushAndALandingEmptiesIt)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	MusicMushroomSequenceHandler* music = logic->getMusicHandler();
	ASSERT_NE(music, nullptr);
	auto* gate = find<MusicGate>("MusicGates");
	ASSERT_NE(gate, nullptr);
	EXPECT_EQ(gate->getState(), kGateClosed);
	logic->onGatesEventBody();
	EXPECT_EQ(gate->getState(), kGatePlaying) << "the event body makes the gate play the tune";
	for (int i = 0; i < 60 * 10 && gate->getState() == kGatePlaying; ++i)
		_frames.step();
	ASSERT_EQ(gate->getState(), kGateClosed) << "the tune ends closed";

	BodyMovementController* movement = logic->getPlayer()->getMovementController();
	ASSERT_NE(movement, nullptr);
	// A landing between the pushes empties the window: 1, 2, land, 3 opens nothing.
	music->onMushroomPushed(mushroom(1));
	music->onMushroomPushed(mushroom(2));
	movement->hitBelow = true;
	music->update(1.0f / 60.0f);
	EXPECT_TRUE(music->getRecentPushes().empty());
	music->onMushroomPushed(mushroom(3));
	EXPECT_FALSE(logic->isGateOpened());
	// In one flight: 1, 1, 2 do not open it, the fourth push (3) does.
	movement->hitBelow = false;
	for (int id : {1, 1, 2})
	{
		music->onMushroomPushed(mushroom(id));
		EXPECT_FALSE(logic->isGateOpened());
	}
	music->onMushroomPushed(mushroom(3));
	EXPECT_TRUE(logic->isGateOpened());
	const int opened = gate->getState();
	EXPECT_NE(opened, kGateClosed);
	for (int id : {1, 2, 3})
		music->onMushroomPushed(mushroom(id));
	EXPECT_EQ(gate->getState(), opened) << "a second match changes nothing";
	logic->onGatesEventBody();
	EXPECT_NE(gate->getState(), kGatePlaying) << "an open gate does not play the tune again";
}

// The fault mended: the tune answered while the gate still plays it used to be refused, and the
// gate stayed shut for good. It now opens when its tune ends, and a save in between keeps that.
TEST_F(Level5Script, TheTuneAnsweredWhileTheGatePlaysItOpensTheGateWhenItEnds)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	MusicMushroomSequenceHandler* music = logic->getMusicHandler();
	ASSERT_NE(music, nullptr);
	auto* gate = find<MusicGate>("MusicGates");
	ASSERT_NE(gate, nullptr);
	logic->onGatesEventBody();
	ASSERT_EQ(gate->getState(), kGatePlaying);
	logic->getPlayer()->getMovementController()->hitBelow = false;
	for (int id : {1, 2, 3})
		music->onMushroomPushed(mushroom(id));
	EXPECT_TRUE(logic->isGateOpened());
	EXPECT_EQ(gate->getState(), kGatePlaying) << "the tune plays on to its end";
	std::unique_ptr<ObjectState> saved(gate->save());
	EXPECT_EQ(saved->getState()["State"].asInt(), kGateOpening) << "saved as opening, so a reload opens it";
	for (int i = 0; i < 60 * 10 && gate->getState() == kGatePlaying; ++i)
		_frames.step();
	EXPECT_EQ(gate->getState(), kGateOpening) << "the gate opens as soon as the tune has ended";
	for (int i = 0; i < 60 * 10 && gate->getState() == kGateOpening; ++i)
		_frames.step();
	EXPECT_EQ(gate->getState(), kGateOpened);
	logic->onGatesEventBody();
	EXPECT_EQ(gate->getState(), kGateOpened) << "an open gate does not play the tune again";
}

TEST_F(Level5Script, TheCatcherKeyFreesTheMoonReturnsTheBatteryAndWorksOnce)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	auto* catcher = find<Catcher>("Catcher");
	InventoryObject* battery = item("Battery");
	InventoryObject* key = item("CatcherKey");
	ASSERT_TRUE(catcher && battery && key);
	ASSERT_TRUE(catcher->isItemUsed(battery));
	// The turning moon comes over the waiting catcher and is held.
	for (int i = 0; i < 60 * 20 && !logic->getCatcherHandler()->isHolding(); ++i)
		_frames.step();
	ASSERT_TRUE(logic->getCatcherHandler()->isHolding());
	EXPECT_EQ(catcher->getState(), kCatcherHold);

	// Before the key, the Action only tells about the battery, once.
	std::unique_ptr<InteractionActionState> first(logic->beforeCatcherAction());
	EXPECT_EQ(currentDialog(logic), "CATCHER_BATTERY_DIALOG");
	EXPECT_TRUE(logic->isBatteryDialogShown());
	finishDialog(logic);
	std::unique_ptr<InteractionActionState> second(logic->beforeCatcherAction());
	_frames.step(2);
	EXPECT_EQ(currentDialog(logic), "");

	// The key, offered through the catcher's own item use: the hook applies it itself.
	catcher->useItem(key);
	EXPECT_TRUE(catcher->isItemUsed(key));
	EXPECT_FALSE(catcher->isItemUsed(battery)) << "the battery came back";
	EXPECT_EQ(battery->getState(), InWorld);
	EXPECT_EQ(catcher->getState(), kCatcherOff);
	EXPECT_FALSE(logic->getCatcherHandler()->isHolding());
	EXPECT_TRUE(find<Moon>("Moon")->isTurning()) << "the freed moon turns again";
	// The battery again switches the switched-off catcher on; while it is on, a second use fails.
	EXPECT_TRUE(catcher->useItem(battery));
	EXPECT_NE(catcher->getState(), kCatcherOff);
	// Once the key is in, the Action lets the catcher's own action run; a second key does nothing.
	std::unique_ptr<InteractionActionState> action(logic->beforeCatcherAction());
	EXPECT_EQ(action->state, InteractionActionState::kGoOn);
	std::unique_ptr<InteractionActionState> again(logic->beforeCatcherItem(key));
	EXPECT_EQ(again->state, InteractionActionState::kStop);
	std::unique_ptr<InteractionActionState> other(logic->beforeCatcherItem(item("PavilionBattery")));
	EXPECT_EQ(other->state, InteractionActionState::kStop);
}

TEST_F(Level5Script, TheChestHandsOutTheKeyAndThePavilionBatteryAndThePavilionRewardsOnce)
{
	FakeStoreClient store;
	SteamManager::getInstance()->init();
	SteamManager::getInstance()->update(0.0f);
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	auto* chest = find<KeyPlace>("KeyPlace");
	ASSERT_NE(chest, nullptr);
	EXPECT_FALSE(chest->giveCondition());
	EXPECT_EQ(currentDialog(logic), "KEY_PLACE_DIALOG_GET");
	finishDialog(logic);
	EXPECT_FALSE(chest->giveCondition());
	_frames.step(2);
	EXPECT_EQ(currentDialog(logic), "") << "the chest's dialog shows once";
	EXPECT_TRUE(chest->acceptCondition());
	EXPECT_TRUE(logic->isKeyPlaceOpened());
	logic->onKeyPlaceOpened();
	EXPECT_EQ(item("CatcherKey")->getState(), InWorld);
	EXPECT_EQ(item("PavilionBattery")->getState(), InWorld);

	const int karma = GameStatistics::getInstance()->getKarma();
	logic->onPavilionSwitchedOn();
	logic->onPavilionSwitchedOn();
	EXPECT_EQ(GameStatistics::getInstance()->getKarma(), karma + 1);
	const auto& calls = store.setAchievementCalls;
	EXPECT_NE(std::find(calls.begin(), calls.end(), "LVL5_ALCOVE_LIGHT"), calls.end());
	_frames.runScene();
	_frames.step(2);
	SteamManager::destroyInstance();
	SteamAchievementsManager::destroyInstance();
	steam::SteamInput::setCurrent(steam::SteamInputLocal::getInstance());
}

TEST_F(Level5Script, TheSpikeLeversMoveTheirGroupsAndTakeEachOtherAlong)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	auto* lever = find<Lever>("LeverSpike");
	auto* lever2 = find<Lever>("LeverSpike2");
	ASSERT_TRUE(lever && lever2);
	lever->turnOn();
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(lever->getState(), kLeverOn);
	EXPECT_EQ(lever2->getState(), kLeverOn) << "the second lever follows the first";
	EXPECT_EQ(spike(38)->getCommandState(), 2) << "spikes 38 to 40 cycle";
	EXPECT_EQ(spike(41)->getPose(), 0) << "spikes 41 to 44 rose";
	lever2->turnOff();
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(lever->getState(), kLeverOff) << "turning the second off takes the first along";
	EXPECT_EQ(lever2->getState(), kLeverOff);
	lever2->turnOn();
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(lever->getState(), kLeverOff) << "the second lever turned on leaves the first off";
}

TEST_F(Level5Script, TheCatapultLeverThrowsAndPullsBack)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* lever = find<Lever>("LeverCatapult");
	auto* catapult = find<Catapult>("Catapult");
	ASSERT_TRUE(lever && catapult);
	EXPECT_EQ(lever->getState(), kLeverOff);
	const int ready = catapult->getState();
	lever->turnOn();
	for (int i = 0; i < 60 * 3 && catapult->getState() == ready; ++i)
		_frames.step();
	EXPECT_EQ(catapult->getState(), 0) << "thrown when the lever has turned on";
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(catapult->getState(), 1) << "the arm never reached its upper stop";
	lever->turnOff();
	for (int i = 0; i < 60 * 3 && lever->getState() != kLeverOff; ++i)
		_frames.step();
	const int back = catapult->getState();
	EXPECT_TRUE(back == 2 || back == 3) << "pulled back when the lever has turned off, state " << back;
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(catapult->getState(), 3) << "the arm never came back down to its lower stop";
}

TEST_F(Level5Script, TheWaveTakesItsSpikesByPartIdAndTheSawsRunFast)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	for (int id = 110; id <= 128; ++id)
	{
		ASSERT_NE(spike(id), nullptr) << id;
		EXPECT_FALSE(spike(id)->isStateSaved()) << "a wave spike's height belongs to the wave";
	}
	EXPECT_TRUE(spike(41)->isStateSaved());
	ASSERT_EQ(logic->getSawPlatforms().size(), 2u);
	for (size_t i = 0; i < logic->getSawPlatforms().size(); ++i)
	{
		SawMotors* motor = logic->getSawPlatforms()[i]->getMotors();
		ASSERT_EQ(motor, logic->getSawMotors()[i]);
		EXPECT_FLOAT_EQ(motor->getSlideSpeed(), 4.0f);
		EXPECT_FLOAT_EQ(motor->getSlideJoint()->GetMotorSpeed(), -4.0f);
	}
}

// The pendulum carries the wave's gap from one end of the strip to the other and back: each end
// spike stands up out of the ground while the body is over the far end, and sinks as it comes
// over. A wave that never swings leaves every spike where it started.
TEST_F(Level5Script, ThePendulumCarriesTheWavesGapFromEndToEndAndBack)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	struct EndSpike
	{
		int id;
		bool up = false;
		bool sankAfter = false;
	};
	std::vector<EndSpike> ends = {{110}, {128}};
	const float harmless = SimpleSpikePositionValueProvider::kHarmlessHeight;
	// Two full swings, 5 s each.
	for (int frame = 0; frame < 60 * 10; ++frame)
	{
		_frames.step();
		for (EndSpike& end : ends)
		{
			ASSERT_NE(spike(end.id), nullptr) << end.id;
			const float height = spike(end.id)->getAnimationProgress();
			if (height > harmless + 0.2f)
				end.up = true;
			else if (end.up && height <= harmless)
				end.sankAfter = true;
		}
	}
	for (const EndSpike& end : ends)
	{
		EXPECT_TRUE(end.up) << "spike " << end.id << " never rose";
		EXPECT_TRUE(end.sankAfter) << "spike " << end.id << " rose and never sank again";
	}
	auto* wave = find<SpikeWaveController>("SpikeWaveController");
	ASSERT_NE(wave, nullptr);
	EXPECT_FALSE(wave->isHeld()) << "a new game's wave swings from the start";
}

// The fault mended: with fewer saw motors than saw platforms only the pairs both lists hold are
// made, and the lone platform keeps no motor.
TEST_F(Level5Script, FewerSawMotorsThanPlatformsPairOnlyWhatBothHold)
{
	Level5Logic* logic = build(sceneRenaming("\"SawMotor\"", "\"SpareMotor\""));
	ASSERT_NE(logic, nullptr);
	EXPECT_TRUE(logic->getSawMotors().empty());
	ASSERT_EQ(logic->getSawPlatforms().size(), 2u);
	for (SawPlatform* platform : logic->getSawPlatforms())
		EXPECT_EQ(platform->getMotors(), nullptr);
	EXPECT_NE(logSinceBuild().find("fewer saw motors than saw platforms"), std::string::npos);
}

// A level without its named objects still loads: each missing one is logged and its step skipped.
TEST_F(Level5Script, MissingObjectsSkipTheirStepsWithALogLine)
{
	std::string path = sceneRenaming("\"Catcher\"", "\"Gone\"");
	Level5Logic* logic = build(path);
	ASSERT_NE(logic, nullptr);
	EXPECT_NE(logSinceBuild().find("Level5Logic object Catcher"), std::string::npos);
	playIntro(logic);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1) << "the Other's visit ends without a catcher";
	std::unique_ptr<InteractionActionState> action(logic->beforeCatcherAction());
	EXPECT_EQ(action->state, InteractionActionState::kStop);
}

// The fault mended: a continue keeps the chest's and the catcher's dialog flags, so an open chest
// does not ask for its key again and the catcher's dialog is not shown twice.
TEST_F(Level5Script, AContinueKeepsTheChestOpenAndTheDialogsRead)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	auto* chest = find<KeyPlace>("KeyPlace");
	ASSERT_NE(chest, nullptr);
	EXPECT_FALSE(chest->giveCondition());
	finishDialog(logic);
	std::unique_ptr<InteractionActionState> action(logic->beforeCatcherAction());
	finishDialog(logic);
	EXPECT_TRUE(chest->acceptCondition());
	chest->open();
	_frames.stepSeconds(3.0f);
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level5Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(again->isKeyPlaceOpened());
	EXPECT_TRUE(again->isKeyPlaceDialogShown());
	EXPECT_TRUE(again->isBatteryDialogShown());
	playIntro(again);
	EXPECT_TRUE(find<KeyPlace>("KeyPlace")->giveCondition()) << "the open chest gives without its dialog";
	std::unique_ptr<InteractionActionState> second(again->beforeCatcherAction());
	_frames.step(2);
	EXPECT_EQ(currentDialog(again), "");
}

// Lighting the alcove saves the level, and a reload after a death lights it again: that second
// lighting must not write a checkpoint of records only half restored.
TEST_F(Level5Script, AReloadRelightsTheAlcoveAndKeepsItsCheckpointAsItWas)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	auto* pavilion = find<Pavilion>("Pavilion");
	auto* lever = find<Lever>("LeverCatapult");
	ASSERT_TRUE(pavilion && lever);
	StateFileStorage* storage = logic->getStateStorage();
	pavilion->turnOn();
	storage->waitForWrites();
	// Every record of the state file, by key, as JSON text; the bodies' places are left out.
	auto records = [storage]() {
		std::map<std::string, std::string> texts;
		for (auto& entry : storage->readStates(storage->getFilePath()))
		{
			Json::Value state = entry.second->getState();
			if (state.isObject())
				state.removeMember("Box2dJson");
			texts[entry.first] = state.toStyledString();
			delete entry.second;
		}
		return texts;
	};
	const std::map<std::string, std::string> checkpoint = records();
	ASSERT_FALSE(checkpoint.empty());
	_frames.stepSeconds(2.0f);

	// After the checkpoint the catapult is thrown; the death's reload puts it back.
	lever->turnOn();
	_frames.stepSeconds(2.0f);
	ASSERT_EQ(lever->getState(), kLeverOn);
	ASSERT_TRUE(storage->load());
	_frames.step(2);
	storage->waitForWrites();
	EXPECT_EQ(lever->getState(), kLeverOff);
	EXPECT_EQ(pavilion->getPavilionState(), 0) << "the alcove is lit again";
	_frames.stepSeconds(1.0f);
	storage->waitForWrites();
	const std::map<std::string, std::string> after = records();
	for (const auto& entry : checkpoint)
		EXPECT_EQ(after.count(entry.first) ? after.at(entry.first) : std::string(), entry.second)
		    << entry.first << ": the checkpoint holds what it held before the death";

	// Lit again in play, the alcove saves as ever.
	lever->turnOn();
	_frames.stepSeconds(2.0f);
	pavilion->turnOff();
	pavilion->turnOn();
	storage->waitForWrites();
	const std::string leverKey = lever->getStateKey();
	EXPECT_NE(records()[leverKey], checkpoint.at(leverKey)) << "the thrown catapult is in the new checkpoint";
}

// The set-up puts the levers off on a new start; a continue finds them as the checkpoint kept them.
TEST_F(Level5Script, AContinueKeepsTheLeversAsTheyWereSaved)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	find<Lever>("LeverSpike")->turnOn();
	find<Lever>("LeverCatapult")->turnOn();
	_frames.stepSeconds(2.0f);
	find<Lever>("LeverSpike")->turnOff();
	_frames.stepSeconds(2.0f);
	find<Lever>("LeverSpike2")->turnOn();
	_frames.stepSeconds(2.0f);
	ASSERT_EQ(find<Lever>("LeverSpike")->getState(), kLeverOff);
	ASSERT_EQ(find<Lever>("LeverSpike2")->getState(), kLeverOn);
	logic->getStateStorage()->save();
	logic->getStateStorage()->waitForWrites();

	_frames.runScene();
	_frames.step(2);
	EntityManager::destroyInstance();
	Level5Logic* again = build();
	ASSERT_NE(again, nullptr);
	playIntro(again);
	EXPECT_EQ(find<Lever>("LeverSpike")->getState(), kLeverOff);
	EXPECT_EQ(find<Lever>("LeverSpike2")->getState(), kLeverOn);
	EXPECT_EQ(find<Lever>("LeverCatapult")->getState(), kLeverOn);
	// Still linked: the first lever turned on takes nothing back, turned off it takes the second.
	find<Lever>("LeverSpike2")->turnOff();
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(find<Lever>("LeverSpike2")->getState(), kLeverOff);
}

// Coming down on a mushroom of the tune keeps the flight going; any other ground ends it.
TEST_F(Level5Script, LandingOnATuneMushroomKeepsTheFlight)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	MusicMushroomSequenceHandler* music = logic->getMusicHandler();
	ASSERT_NE(music, nullptr);
	BodyMovementController* movement = logic->getPlayer()->getMovementController();
	ASSERT_NE(movement, nullptr);
	b2Fixture* cap = mushroom(2)->getFixtureByName("Platform");
	ASSERT_NE(cap, nullptr);
	music->onMushroomPushed(mushroom(1));
	movement->hitBelow = true;
	movement->groundFixture = cap;
	music->update(1.0f / 60.0f);
	EXPECT_EQ(music->getRecentPushes().size(), 1u) << "standing on the next mushroom is part of the flight";
	music->onMushroomPushed(mushroom(2));
	music->onMushroomPushed(mushroom(3));
	EXPECT_TRUE(logic->isGateOpened());
	movement->groundFixture = nullptr;
	music->update(1.0f / 60.0f);
	EXPECT_TRUE(music->getRecentPushes().empty()) << "other ground ends the flight";
}

// A hero coming down on a mushroom of the tune is thrown high along its up axis, and the tune
// hears the push.
TEST_F(Level5Script, TheHeroLandingOnAMushroomIsThrownHigh)
{
	Level5Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	playIntro(logic);
	Player* hero = logic->getPlayer();
	JumpMushroom* second = mushroom(2);
	ASSERT_TRUE(hero && second && second->getMainBody());
	const b2Body* stem = second->getMainBody();
	const b2Vec2 up = stem->GetWorldVector(b2Vec2(0.0f, 1.0f));
	hero->teleport(stem->GetPosition() + 2.5f * up, stem->GetAngle());
	float highest = 0.0f;
	bool pushed = false;
	for (int frame = 0; frame < 90; ++frame)
	{
		_frames.step();
		pushed = pushed || second->getState() == 1;
		highest = std::max(highest, b2Dot(hero->getMainBody()->GetPosition() - stem->GetPosition(), up));
	}
	EXPECT_TRUE(pushed);
	EXPECT_GT(highest, 6.0f) << "a fall alone never rises above where it began";
	EXPECT_EQ(logic->getMusicHandler()->getRecentPushes().size(), 1u);
	EXPECT_EQ(reported("used", "name"), std::vector<std::string>{"MusicMushroom2"});
}
