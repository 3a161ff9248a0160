/*
 * Checks the level's script against the real scene: the timed opening, saving and restoring, the
 * ending, a death, and what the power switch and telescope drive. Most tests build the level
 * through the fixture, then move it on by stepping frames or by calling the hooks and actions of
 * its objects directly, and read the outcome from the script, the objects or the files. Times
 * count from the end of set-up, so a test that needs the hero on screen must first run through the
 * opening and close its dialog.
 */
#include "Level1TestSupport.h"

#include "app/state/StateFileStorage.h"
#include "engine/files/FileUtils.h"
#include "objects/triggers/DialogEventBody.h"
#include "engine/nodes/LayerColor.h"
#include "level/controls/DefaultControllerListener.h"
#include "level/world/FrontLayer.h"
#include "objects/cowardly/Crow.h"
#include "objects/lookouts/Telescope.h"
#include "objects/lights/LanternLight.h"
#include "objects/scenery/SimpleWire.h"
#include "objects/switches/PowerSwitcher.h"
#include "objects/receivers/Candle.h"
#include "objects/setpieces/Level1ChairIntro.h"
#include "objects/triggers/EventBody.h"
#include "player/Player.h"
#include "player/states/CustomStateController.h"
#include "world/display/SkeletonAnimationBody.h"
#include "support/SceneBuilder.h"
#include "level/dialogs/DialogLayer.h"
#include "text/DialogResource.h"
#include "content/statistics/GameStatistics.h"
#include "world/damage/DamageInfo.h"
#include "world/damage/DamageType.h"
#include "app/state/ObjectState.h"

#include "view/parallax/PlatformerLayerParameters.h"
#include "view/parallax/TelescopeLayerParameters.h"
#include <box2d/b2_body.h>
#include <json/reader.h>
#include <json/value.h>

#include <cstdlib>

#include <memory>
#include <set>
#include <tinyxml2.h>

using namespace level1test;

namespace
{
using Level1Script = Level1Fixture;

// Gives an empty string both when no dialog is open and when there is no dialog layer, so callers
// can compare names without checking for null.
std::string currentDialog(Level1Logic* logic)
{
	DialogResource* dialog = logic->getDialogLayer() ? logic->getDialogLayer()->getCurrentDialog() : nullptr;
	return dialog ? dialog->getName() : std::string();
}

// Gives -1 when the front or black layer is missing, a value that matches neither the clear 0 nor
// the full 255 the tests expect.
int blackOpacity(Level1Logic* logic)
{
	return logic->getFrontLayer() && logic->getFrontLayer()->getBlackLayer()
	           ? logic->getFrontLayer()->getBlackLayer()->getOpacity()
	           : -1;
}

// A missing player or node counts as not shown.
bool playerShown(Level1Logic* logic)
{
	return logic->getPlayer() && logic->getPlayer()->getMainNode() && logic->getPlayer()->getMainNode()->isVisible();
}

// Steps until the level has run the given seconds since its set-up ended.
void runUntil(FrameStepper& frames, float seconds)
{
	// Rounds to the nearest frame, and the loop then runs one frame past it: 0.15 seconds gives 9,
	// so stepping ends at a count of 10. The count runs on between calls, so each call names a
	// moment on one timeline, and a moment already past steps nothing.
	const int target = static_cast<int>(seconds * 60.0f + 0.5f);
	while (frames.getFrames() < target + 1)
		frames.step();
}
} // namespace

TEST_F(Level1Script, OpeningRunsBlackHornDialogThenTheHeroStandsUp)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* chair = find<Level1ChairIntro>("Chair");
	ASSERT_NE(chair, nullptr);
	// The chair's state goes from 1 at rest to 2 while the hero gets up and 0 once he has left it;
	// the checks below follow that order.
	EXPECT_EQ(chair->getChairState(), 1);
	EXPECT_FALSE(playerShown(logic));
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 0);

	runUntil(_frames, 0.15f);
	EXPECT_EQ(blackOpacity(logic), 255) << "black within 0.1 s";
	runUntil(_frames, 5.9f);
	// The checks on either side bracket the cue: no horn at frame 355 and one at frame 367, so it
	// starts at about six seconds.
	EXPECT_EQ(started("LEVEL1_HORN_START"), 0);
	runUntil(_frames, 6.1f);
	EXPECT_EQ(started("LEVEL1_HORN_START"), 1);
	runUntil(_frames, 9.5f);
	EXPECT_EQ(blackOpacity(logic), 255) << "still black until 9.6 s";
	runUntil(_frames, 10.9f);
	EXPECT_EQ(currentDialog(logic), "");
	runUntil(_frames, 11.2f);
	EXPECT_EQ(currentDialog(logic), "INTRO_DIALOG");
	EXPECT_EQ(blackOpacity(logic), 0) << "clear by 11.1 s";
	EXPECT_FALSE(playerShown(logic));

	// The script waits for the dialog to close before the hero moves, so without this call the
	// chair would stay at rest.
	logic->closeDialog();
	_frames.stepSeconds(0.5f);
	EXPECT_EQ(chair->getChairState(), 2) << "the hero gets up once the dialog is over";
	EXPECT_FALSE(playerShown(logic)) << "and appears only when the stand-up has ended";
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(chair->getChairState(), 0);
	EXPECT_TRUE(playerShown(logic));
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	EXPECT_EQ(currentDialog(logic), "RUN_CONTROLL_DIALOG");
}

TEST_F(Level1Script, CheckpointSavesOnceAndAReloadRestoresTheFlagsWithoutReplaying)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	StateFileStorage* storage = logic->getStateStorage();
	ASSERT_NE(storage, nullptr);
	EXPECT_TRUE(storage->fileExists()) << "set-up leaves a state to come back to";
	EXPECT_FALSE(logic->isCheckPointReached());
	EXPECT_TRUE(logic->isKeyAreaActive());

	auto* crow = find<Crow>("Crow");
	auto* candle = find<Candle>("CrowCandle");
	ASSERT_NE(crow, nullptr);
	ASSERT_NE(candle, nullptr);
	// The crow and telescope flags are raised before the save, so that the file holds values other
	// than those of a new level.
	crow->onFrightened();
	EXPECT_TRUE(logic->hasCrowFlown());
	EXPECT_NE(candle->getState(), 1) << "the crow's flight puts the candle out";
	logic->telescopeUsedHook();
	EXPECT_TRUE(logic->isTelescopeDialogShown());

	auto* checkPoint = find<EventBody>("CheckPointEventBody");
	ASSERT_NE(checkPoint, nullptr);
	// Set-up has already written a file. Removing it first means that a file found after the touch
	// can only come from the touch.
	storage->removeFile();
	checkPoint->enterHook();
	EXPECT_TRUE(logic->isCheckPointReached());
	ASSERT_TRUE(storage->fileExists());
	storage->removeFile();
	checkPoint->enterHook();
	EXPECT_FALSE(storage->fileExists()) << "the second touch saves nothing";
	checkPoint->enterHook(); // put the save back for the rebuild
	storage->removeFile();
	// Touching the checkpoint again writes nothing, so the state is saved directly here; the
	// rebuilt level reads its flags from this file.
	logic->getStateStorage()->save();

	// The level again, as after continue: the flags come back before the reactions are set.
	_frames.runScene();
	// The old scene has to be gone before the entity registry is destroyed and the level built
	// again. Objects found in the first build are not used after this; the test looks them up
	// anew.
	_frames.step(2);
	EntityManager::destroyInstance();
	Level1Logic* again = build();
	ASSERT_NE(again, nullptr);
	EXPECT_TRUE(again->isCheckPointReached());
	EXPECT_TRUE(again->hasCrowFlown());
	EXPECT_TRUE(again->isTelescopeDialogShown());
	EXPECT_TRUE(again->isKeyAreaActive());
	// A dialog that came again would add a running handler, so an unchanged count shows that the
	// restored flag stopped the hook.
	const size_t handlers = again->getRunningHandlers().size();
	again->telescopeUsedHook();
	EXPECT_EQ(again->getRunningHandlers().size(), handlers) << "the telescope dialog does not come again";
	auto* candleAgain = find<Candle>("CrowCandle");
	// Lit by hand, as a candle already out would not show whether the crow had put it out again.
	candleAgain->setOn();
	const int lit = candleAgain->getState();
	find<Crow>("Crow")->onFrightened();
	EXPECT_EQ(candleAgain->getState(), lit) << "the candle is not put out a second time";
}

TEST(Level1State, LoadReadsTheFourFlagsAndTakesFalseForMissingOnes)
{
	struct Case
	{
		const char* json;
		bool checkPoint, keyArea, crow, telescope;
	};
	// Only a JSON true sets a flag: the string "yes" and the number 1 both read as false, and so
	// does the whole of a document that is an array. A built level starts with the key area
	// active, yet a state without that entry loads it as false.
	const Case cases[] = {
	    {R"({"_checkPoint": true, "_keyAreaActive": false, "_crowFly": true, "_telescopeDialog": false})", true,
	     false, true, false},
	    {R"({"_keyAreaActive": true})", false, true, false, false},
	    {R"({})", false, false, false, false},
	    {R"([1, 2])", false, false, false, false},
	    {R"({"_checkPoint": "yes", "_crowFly": 1})", false, false, false, false},
	};
	for (const Case& c : cases)
	{
		Json::Value value;
		Json::Reader().parse(c.json, value);
		std::string key = "level1_0";
		ObjectState state(value, &key);
		auto* logic = new Level1Logic(nullptr);
		// Loading reports success even for the empty object and the array; bad content shows only
		// in the flags.
		EXPECT_TRUE(logic->load(&state));
		EXPECT_EQ(logic->isCheckPointReached(), c.checkPoint) << c.json;
		EXPECT_EQ(logic->isKeyAreaActive(), c.keyArea) << c.json;
		EXPECT_EQ(logic->hasCrowFlown(), c.crow) << c.json;
		EXPECT_EQ(logic->isTelescopeDialogShown(), c.telescope) << c.json;
		logic->release();
	}
}

TEST_F(Level1Script, PlanetWithoutTheScriptsObjectsSkipsTheirStepsAndStillOpens)
{
	// A bare planet and the player: every named object is missing.
	SceneBuilder scene;
	scene.setRadialGravity(b2Vec2(0.0f, 0.0f), -15.0f);
	const int planet = scene.addBody(0, b2Vec2(0.0f, 0.0f), "planet");
	SceneBuilder::setPart(scene.body(planet), "Planet", 0, "MainBody");
	scene.addCircle(planet, 10.0f)["filter-groupIndex"] = 1;
	const std::string path = std::string(std::getenv("QUILLMOOR_HOME") ? std::getenv("QUILLMOOR_HOME") : "/tmp") +
	                         "/bare_level1.json";
	ASSERT_TRUE(scene.writeFile(path));
	Level1Logic* logic = build(path);
	ASSERT_NE(logic, nullptr);
	// The fixture marks the log's length just before the scene is built, so this text includes
	// what set-up logged about the objects it could not find.
	const std::string log = logSinceBuild();
	EXPECT_NE(log.find("Level1Logic object Chair"), std::string::npos);
	EXPECT_NE(log.find("Level1Logic object Lighthouse"), std::string::npos);

	// The opening plays through without its chair, and the ending's steps have nothing to crash on.
	_frames.stepSeconds(11.5f);
	EXPECT_EQ(currentDialog(logic), "INTRO_DIALOG");
	logic->closeDialog();
	_frames.stepSeconds(1.0f);
	EXPECT_EQ(logic->getDefaultControllerListener()->mode, 1);
	// Nothing is checked after this call: the test passes if it returns with the ending's objects
	// absent.
	logic->finishLevel();
}

TEST_F(Level1Script, CompletionWaitsWhileThePlayerIsDying)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = logic->getPlayer();
	ASSERT_NE(player, nullptr);
	auto* dying = new CustomStateController();
	// Type 3 is what the script takes for dying: while the player's state reports it, finishing
	// the level leaves it uncompleted.
	dying->onGetStateType = []() { return 3; };
	player->setState(dying);
	logic->finishLevel();
	EXPECT_FALSE(_row->getLevelInfo()->isCompleted());

	player->stand();
	// The refused call leaves nothing behind that blocks a later one, so the same call completes
	// the level once the player stands.
	logic->finishLevel();
	EXPECT_TRUE(_row->getLevelInfo()->isCompleted());
	LevelSceneInfo* second = LevelsInfo::getInstance()->getNextLevel(_row);
	ASSERT_NE(second, nullptr);
	EXPECT_TRUE(second->getLevelInfo()->isOpened());
}

TEST_F(Level1Script, EveryDialogTheLevelNamesIsInEveryLanguage)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	std::set<std::string> ids = {"INTRO_DIALOG",          "RUN_CONTROLL_DIALOG",   "ENTER_PARK_DIALOG",
	                             "DRY_ROSE_DIALOG",       "DRY_ROSE_GROWING_DIALOG", "TELESCOPE_DIALOG",
	                             "DRY_TREE_FIRST_DIALOG", "DRY_TREE_SECOND_DIALOG", "LIGHTHOUSE_DIALOG"};
	for (WorldObject* object : _world->getWorldContent()->getObjects())
		if (auto* body = dynamic_cast<DialogEventBody*>(object))
			ids.insert(body->getDialogId());
	// Nine names are listed above and the set drops repeats, so a tenth proves that the scene's
	// bodies added at least one of their own.
	EXPECT_GT(ids.size(), 9u) << "the scene's dialog bodies name their dialogs";
	for (const char* language : {"en", "ru", "ch", "fr", "ge", "kg", "sp"})
	{
		const std::string text =
		    engine::FileUtils::getInstance()->getStringFromFile(std::string("dialogs/") + language + "/level1.xml");
		tinyxml2::XMLDocument document;
		ASSERT_EQ(document.Parse(text.c_str()), tinyxml2::XML_SUCCESS) << language;
		std::set<std::string> names;
		// A file without the root element leaves the names empty, so each id is then reported as
		// lacking for that language.
		const tinyxml2::XMLElement* root = document.FirstChildElement("dialogs");
		for (const tinyxml2::XMLElement* dialog = root ? root->FirstChildElement("dialog") : nullptr; dialog;
		     dialog = dialog->NextSiblingElement("dialog"))
			if (const tinyxml2::XMLElement* name = dialog->FirstChildElement("name"))
				names.insert(name->GetText() ? name->GetText() : "");
		for (const std::string& id : ids)
			EXPECT_EQ(names.count(id), 1u) << language << " lacks " << id;
	}
}

namespace
{
// The type makes the player's death count as a trap death, and a single hit of this damage is
// enough to kill him.
class TrapHit final : public DamageInfo
{
public:
	TrapHit() { damage = 1.0f; }
	int getType() const override { return DamageType::TrapDamageInfo; }
};
} // namespace

TEST_F(Level1Script, ACrushedPlayerIsCountedAndComesBackAtTheCheckpointBehindTheBlackScreen)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	Player* player = logic->getPlayer();
	ASSERT_NE(player, nullptr);
	runUntil(_frames, 11.2f);
	logic->closeDialog();
	// Covers the stand-up, which the opening test sees finished 2.5 seconds after the dialog
	// closes; before that the hero is hidden.
	_frames.stepSeconds(2.5f);
	ASSERT_TRUE(playerShown(logic));
	// Nothing can hurt the hero before the checkpoint in this level: it dies after passing it.
	auto* checkPoint = find<EventBody>("CheckPointEventBody");
	ASSERT_NE(checkPoint, nullptr);
	checkPoint->enterHook();
	ASSERT_TRUE(logic->isCheckPointReached());
	ASSERT_TRUE(logic->getStateStorage()->fileExists());
	GameStatistics* statistics = GameStatistics::getInstance();
	// The fixture does not reset the statistics between tests, so the death is measured as a rise
	// from this count.
	const int trapDeaths = statistics->getCount(TrapDeaths);

	ASSERT_NE(player->getSkeleton(), nullptr);
	// Read before the hit, because the crush flattens the skeleton and the new life must restore
	// this very scale.
	const float scaleY = player->getSkeleton()->getScaleY();
	TrapHit hit;
	player->takeDamage(&hit);
	ASSERT_TRUE(player->isDead());
	EXPECT_EQ(statistics->getCount(TrapDeaths), trapDeaths + 1);
	player->takeDamage(&hit);
	EXPECT_EQ(statistics->getCount(TrapDeaths), trapDeaths + 1) << "one death, one count";

	int frames = 0;
	int blackWhenBack = -1;
	// Ends on the frame the player revives, with the number of frames stepped, or after 360
	// frames. The opacity is read on that same frame, as the screen clears soon after; if he never
	// revives it stays -1 and fails the check below.
	for (; frames < 6 * 60 && player->isDead(); ++frames)
	{
		_frames.step();
		if (!player->isDead())
			blackWhenBack = blackOpacity(logic);
	}
	EXPECT_FALSE(player->isDead()) << "the checkpoint gives the player a new life";
	EXPECT_GE(frames, 2 * 60) << "only once the crush has played out";
	EXPECT_GE(blackWhenBack, 250) << "while the screen is black";
	EXPECT_EQ(logic->getDeathCount(), 1);
	EXPECT_TRUE(player->getMainBody()->IsEnabled()) << "the flattened body is back in the world";
	EXPECT_FLOAT_EQ(player->getSkeleton()->getScaleY(), scaleY) << "and no longer flat";
	_frames.stepSeconds(3.0f);
	EXPECT_EQ(blackOpacity(logic), 0) << "and the screen clears again";
	EXPECT_TRUE(player->getSkeleton()->isVisible()) << "on the hero";
}

TEST_F(Level1Script, ThePowerSwitchLightsTheHouseLanternsAndWiresAndSwitchingOffDarkensThem)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* powerSwitch = find<PowerSwitcher>("PowerSwitcher");
	auto* wire = find<SimpleWire>("Wire");
	auto* wire2 = find<SimpleWire>("Wire2");
	ASSERT_NE(powerSwitch, nullptr);
	ASSERT_NE(wire, nullptr);
	ASSERT_NE(wire2, nullptr);
	EXPECT_EQ(logic->getPlayer()->getDisappearing(), find<WorldObject>("PlayerDisappearing"));
	const std::vector<LanternLight*>& house = logic->getHouseLanterns().getLanterns();
	const std::vector<LanternLight*>& way = logic->getWayLanterns().getLanterns();
	ASSERT_EQ(house.size(), 4u);
	ASSERT_EQ(way.size(), 8u);
	// Gathers the distinct states, so equality with a one-element set means that all the lanterns
	// agree: three at 3 and one at 1 would give {1, 3} and fail.
	auto statesOf = [](const std::vector<LanternLight*>& lanterns) {
		std::set<int> states;
		for (LanternLight* lantern : lanterns)
			states.insert(lantern->getState());
		return states;
	};
	// These are lantern states; the power switch counts differently, with 0 for on and 1 for off.
	constexpr int kOn = 1;
	constexpr int kOff = 3;
	_frames.stepSeconds(2.0f);
	EXPECT_EQ(statesOf(way), std::set<int>{kOn}) << "the lanterns along the way are lit from the start";
	EXPECT_EQ(statesOf(house), std::set<int>{kOff});
	EXPECT_EQ(wire->getMode(), 3) << "black";

	powerSwitch->onPlayerAction();
	_frames.stepSeconds(3.0f);
	EXPECT_EQ(powerSwitch->getState(), 0);
	EXPECT_EQ(statesOf(house), std::set<int>{kOn});
	EXPECT_EQ(statesOf(way), std::set<int>{kOn});
	for (SimpleWire* lit : {wire, wire2})
	{
		// The wire may still be fading after three seconds, so both the passing and the final mode
		// are accepted, and the red channel shows which way it has gone.
		EXPECT_TRUE(lit->getMode() == 0 || lit->getMode() == 2) << "lighting up or white";
		EXPECT_GT(lit->getColor().r, 0.5f);
	}

	powerSwitch->onPlayerAction();
	_frames.stepSeconds(3.0f);
	EXPECT_EQ(powerSwitch->getState(), 1);
	EXPECT_EQ(statesOf(house), std::set<int>{kOff});
	EXPECT_EQ(statesOf(way), std::set<int>{kOn}) << "the switch does not reach them";
	for (SimpleWire* dark : {wire, wire2})
	{
		EXPECT_TRUE(dark->getMode() == 1 || dark->getMode() == 3) << "dimming or black";
		EXPECT_LT(dark->getColor().r, 0.5f);
	}
}

// The telescope drives the far planet's layer: through it the planet comes nearer and grows, and
// it goes back to lagging far behind once the hero stops looking.
TEST_F(Level1Script, TheTelescopeBringsTheFarPlanetNearer)
{
	Level1Logic* logic = build();
	ASSERT_NE(logic, nullptr);
	auto* telescope = find<Telescope>("Telescope");
	ASSERT_NE(telescope, nullptr);
	// Exactly one layer is required before the first is taken, since an empty list would make the
	// index below invalid.
	ASSERT_EQ(telescope->getLayers().size(), 1u);
	PlatformerLayerParameters* layer = telescope->getLayers()[0]->getLayerParameters();
	ASSERT_NE(layer, nullptr) << "bound to the scene's platformer layer";
	EXPECT_FLOAT_EQ(layer->xParallaxScale, -0.85f);
	EXPECT_FLOAT_EQ(layer->scaleFactor, -1.0f);
	telescope->startLooking();
	// Runs a little past the zoom's own length, so the layer is read at the end of its travel: the
	// parallax has gone from -0.85 to about -0.6.
	_frames.stepSeconds(telescope->getZoomTime() + 0.1f);
	EXPECT_NEAR(layer->xParallaxScale, -0.6f, 0.03f) << "nearer through the telescope";
	EXPECT_GT(layer->scaleFactor, 0.3f) << "and larger";
	telescope->stopLooking();
	// The view is back at once here (no camera flies headless): the layer still glides back.
	_frames.stepSeconds(0.6f);
	// The glide back is checked within a tolerance, unlike the exact starting values above, as it
	// may not have landed on them to the last digit.
	EXPECT_NEAR(layer->xParallaxScale, -0.85f, 0.03f);
	EXPECT_NEAR(layer->scaleFactor, -1.0f, 0.05f);
}
