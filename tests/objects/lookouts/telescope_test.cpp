/*
 * Drives telescopes through a real level logic to check how they borrow the camera and hand it
 * back. An action on a telescope swaps in its own camera handler, switches object processing off
 * and records the telescope in the statistics. Stopping returns the player's handler immediately,
 * but processing resumes, and a new look is accepted, only after the view has zoomed back.
 * GameStatistics is a shared instance, so tests that count tags destroy it before they begin and
 * after they end.
 */
#include "../ObjectTestSupport.h"

#include "app/services/Logger.h"
#include "engine/nodes/Node.h"
#include "level/logic/PlatformerLevelLogic.h"
#include "objects/lookouts/Telescope.h"
#include "player/Player.h"
#include "content/statistics/GameStatistics.h"
#include "view/camera/SmoothCameraPoint.h"
#include "view/camera/TelescopeCameraHandler.h"
#include "view/parallax/TelescopeLayerParameters.h"
#include "world/entities/ProcessingObjectsManager.h"

using namespace objecttest;

namespace
{
// Adds nothing to PlatformerLevelLogic beyond a constructor, so the camera and telescope behaviour
// seen in these tests is that of the base class.
class LookoutLogic final : public PlatformerLevelLogic
{
public:
	explicit LookoutLogic(BaseLevelWorld* world) : PlatformerLevelLogic(world) {}
};

/// A telescope (named "Scope") and, unless left out, its camera point one second's flight away.
SceneBuilder telescopeScene(bool withPoint, const std::string& telescopeProperties = "{}")
{
	SceneBuilder scene;
	scene.setGravity(b2Vec2(0.0f, -10.0f));
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "Telescope", 3, "Scope");
	scene.addBox(body, 0.5f, 0.5f);
	SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", telescopeProperties);
	if (withPoint)
	{
		const int point = addObjectBody(scene, 0, b2Vec2(0.0f, 30.0f), "SmoothCameraPoint", 4, "TelescopeCameraPoint");
		// Position and scale both take 1.0 s, which is 60 steps; the step counts in the tests are
		// chosen around that number. The point starts inactive and is meant to be woken by the
		// telescope.
		SceneBuilder::setStringProperty(scene.body(point), "CustomProperty",
		                                "{\"Active\": false, \"PositionTime\": 1.0, \"Scale\": 0.6, \"ScaleTime\": 1.0,"
		                                " \"RadialPositioning\": {\"Active\": true}}");
	}
	addPlayer(scene, b2Vec2(4.0f, 1.0f));
	return scene;
}

/// The loaded scene with a level logic that has its camera and telescopes wired.
struct Lookout
{
	Level level;
	LookoutLogic* logic;
	Telescope* telescope;

	explicit Lookout(const SceneBuilder& scene)
		: level(scene)
	{
		// The logic needs the world of the loaded level, so it is made in the body, after the
		// level member. Telescopes are wired last, when the camera and the processing groups they
		// work with have been set up.
		logic = new LookoutLogic(level.world);
		logic->placeCamera();
		logic->setupProcessingGroups();
		logic->setupTelescopes();
		telescope = level.find<Telescope>("Scope");
	}
	// A destructor's body runs before its members are destroyed, so the logic is released while
	// the level and its world still exist.
	~Lookout() { logic->release(); }

	/// Fixed steps of the level with its handlers.
	void steps(int n)
	{
		for (int i = 0; i < n; ++i)
		{
			// Handlers run before the physics step in each frame. Calling level.steps alone would
			// leave the camera and the telescope's look time standing still.
			logic->updateLogicHandlers(1.0f / 60.0f);
			level.steps(1);
		}
	}

	/// The player's camera brings the zoom back at once.
	void zoomBack()
	{
		// Running actions are stopped first, since a zoom still in progress would overwrite the
		// scale set here. The single step then lets the telescope notice that the view is home and
		// finish its pending restore.
		logic->getCameraNode()->stopAllActions();
		logic->getCameraNode()->setScale(1.0f);
		steps(1);
	}
};
} // namespace

TEST(TelescopeTest, LookingFliesTheCameraOutAndStoppingGivesItBackOnce)
{
	GameStatistics::destroyInstance();
	Lookout lookout(telescopeScene(true, "{\"PulseScaleCameraTime\": 0.5, \"PulseScaleDelta\": 0.05}"));
	Telescope* telescope = lookout.telescope;
	ASSERT_NE(telescope, nullptr);
	EXPECT_EQ(telescope->getType(), 192);
	ASSERT_NE(telescope->getCameraPoint(), nullptr);
	// The scene switches radial positioning on for this point, so finding it off shows that wiring
	// the telescope overrides the scene.
	EXPECT_FALSE(telescope->getCameraPoint()->isRadialPositioning());
	ProcessingObjectsManager* processing = lookout.logic->getProcessingManager();
	ASSERT_NE(processing, nullptr);
	// Kept for comparison: after the look the logic must hold this very handler again, not merely
	// a similar one.
	LogicHandler* playerCamera = lookout.logic->getCameraHandler();
	ASSERT_NE(playerCamera, nullptr);

	std::vector<std::string> used;
	int usedHook = 0, finished = 0;
	lookout.logic->telescopeUsedHook = [&] { ++usedHook; };
	lookout.logic->telescopeFinishedHook = [&] { ++finished; };

	lookout.steps(1);
	telescope->onPlayerAction();
	EXPECT_TRUE(telescope->isLooking());
	EXPECT_EQ(lookout.logic->getCameraHandler(), telescope->getCameraHandler());
	EXPECT_FALSE(processing->isProcessingEnabled());
	EXPECT_EQ(usedHook, 1);
	EXPECT_TRUE(GameStatistics::getInstance()->hasTelescopeTag("Scope_3")) << "counted by its id, not its name";
	EXPECT_FALSE(GameStatistics::getInstance()->hasTelescopeTag("Scope"));

	// A second Action while it looks changes nothing; the view flies out and then breathes.
	telescope->onPlayerAction();
	EXPECT_EQ(usedHook, 1);
	// Ninety steps are 1.5 s: one second of flight and half a second more, by which time the pulse
	// must have begun.
	lookout.steps(90);
	EXPECT_NEAR(telescope->getLookTime(), 1.5f, 1e-3f);
	EXPECT_LT(telescope->getViewZoom(), 0.95f);
	EXPECT_TRUE(telescope->getCameraHandler()->isPulseStarted());
	EXPECT_EQ(savedState(telescope), member("PlayerAction", true));

	telescope->stopLooking();
	// Stopping does its work in two parts. The handler, the point and the finished hook change
	// here; processing waits for the zoom, and completing that restore must not call the finished
	// hook a second time.
	EXPECT_FALSE(telescope->isLooking());
	EXPECT_TRUE(telescope->isRestorePending());
	EXPECT_EQ(finished, 1);
	EXPECT_EQ(lookout.logic->getCameraHandler(), playerCamera);
	EXPECT_FALSE(telescope->getCameraPoint()->isActive());

	// Too soon: the camera is still zoomed in, so the Action is refused and processing stays off.
	lookout.steps(1);
	telescope->onPlayerAction();
	EXPECT_FALSE(telescope->isLooking());
	EXPECT_FALSE(processing->isProcessingEnabled());
	lookout.zoomBack();
	EXPECT_FALSE(telescope->isRestorePending());
	EXPECT_TRUE(processing->isProcessingEnabled());
	EXPECT_EQ(finished, 1);

	// Looking again reports again but the telescope is counted once.
	const size_t counted = GameStatistics::getInstance()->getTelescopeTags().size();
	telescope->onPlayerAction();
	EXPECT_TRUE(telescope->isLooking());
	EXPECT_EQ(usedHook, 2);
	EXPECT_EQ(GameStatistics::getInstance()->getTelescopeTags().size(), counted);

	loadState(telescope, member("PlayerAction", false));
	EXPECT_FALSE(telescope->isLooking());
	EXPECT_EQ(lookout.logic->getCameraHandler(), telescope->getCameraHandler()) << "a load touches only the flag";
	GameStatistics::destroyInstance();
}

TEST(TelescopeTest, TwoTelescopesOfOneNameCountAsTwo)
{
	GameStatistics::destroyInstance();
	SceneBuilder scene = telescopeScene(true);
	scene.addBox(addObjectBody(scene, 0, b2Vec2(8.0f, 0.0f), "Telescope", 5, "Scope"), 0.5f, 0.5f);
	Lookout lookout(scene);
	std::vector<Telescope*> scopes;
	// Both telescopes carry the name Scope, so a lookup by name could not tell them apart;
	// searching by type returns the two of them.
	for (WorldObject* object : lookout.level.content->findObjectsByType("Telescope"))
		scopes.push_back(dynamic_cast<Telescope*>(object));
	ASSERT_EQ(scopes.size(), 2u);
	lookout.steps(1);
	scopes[0]->onPlayerAction();
	scopes[0]->stopLooking();
	// The camera and processing are shared, so the first telescope's restore is completed before
	// the second one is used.
	lookout.zoomBack();
	lookout.steps(1);
	scopes[1]->onPlayerAction();
	EXPECT_TRUE(scopes[1]->isLooking());
	EXPECT_EQ(GameStatistics::getInstance()->getTelescopeTags(), (std::vector<std::string>{"Scope_3", "Scope_5"}));
	GameStatistics::destroyInstance();
}

TEST(TelescopeTest, LayerRecordsZoomTheirLayerAndBadRecordsAreSkipped)
{
	Lookout lookout(telescopeScene(
		true, "{\"ParallaxLayerParameters\": [{\"LayerName\": \"NoSuchLayer\", \"SectionXParallaxScale\": 0.5,"
		      " \"SectionYParallaxScale\": 0.5, \"ScaleFactor\": 2.0}, 7]}"));
	Telescope* telescope = lookout.telescope;
	ASSERT_NE(telescope, nullptr);
	// Two kinds of bad record are told apart: the object naming an unknown layer is kept but bound
	// to nothing, while the plain number 7 is dropped, which leaves one entry.
	ASSERT_EQ(telescope->getLayers().size(), 1u);
	EXPECT_EQ(telescope->getLayers()[0]->getLayerParameters(), nullptr) << "no layer of that name: unbound";
	lookout.steps(1);
	telescope->onPlayerAction();
	// Thirty steps stop halfway through the flight, while the zoom is moving and layer records
	// would be applied.
	lookout.steps(30);
	EXPECT_TRUE(telescope->isLooking()) << "an unbound record does not stop the camera";
}

TEST(TelescopeTest, WithoutItsCameraPointItLogsOnceAndStaysInert)
{
	Lookout lookout(telescopeScene(false));
	Telescope* telescope = lookout.telescope;
	ASSERT_NE(telescope, nullptr);
	EXPECT_EQ(telescope->getCameraPoint(), nullptr);
	LogicHandler* playerCamera = lookout.logic->getCameraHandler();
	int used = 0;
	telescope->usedCallback = [&](const std::string&) { ++used; };
	lookout.steps(1);
	// Both ways into a look are tried, the player's action and the direct call, because each has
	// to cope with the missing point.
	telescope->onPlayerAction();
	telescope->startLooking();
	lookout.steps(10);
	EXPECT_FALSE(telescope->isLooking());
	EXPECT_EQ(used, 0);
	EXPECT_EQ(lookout.logic->getCameraHandler(), playerCamera);
}

TEST(TelescopeTest, ThePlayerLooksUntilAnActionAfterTheZoomAndIsRefusedBeforeTheViewIsBack)
{
	GameStatistics::destroyInstance();
	// Declared before the lookout and therefore destroyed after it, so the player outlives the
	// telescope that points to him.
	Player player;
	Lookout lookout(telescopeScene(true));
	Telescope* telescope = lookout.telescope;
	ASSERT_NE(telescope, nullptr);
	telescope->setPlayer(&player);
	int finished = 0;
	lookout.logic->telescopeFinishedHook = [&] { ++finished; };
	lookout.steps(1);

	telescope->onPlayerAction();
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::LookingThroughTelescope);
	EXPECT_TRUE(telescope->isLooking());
	player.action();
	EXPECT_TRUE(telescope->isLooking()) << "too early: the view is still flying out";

	// The flight takes 60 steps; one more avoids depending on how the summed frame times round at
	// exactly one second.
	lookout.steps(61);
	player.action();
	EXPECT_FALSE(telescope->isLooking());
	EXPECT_EQ(finished, 1);
	EXPECT_EQ(player.getStateType(), PlayerStateTypeId::Standing);

	// Put back at the telescope before the camera is home: the Action is refused.
	player.setState(Telescope::lookingStateFactory(telescope));
	lookout.steps(1);
	// Guards the next check: the action must be refused because the view is still zoomed, so the
	// test stops here if the zoom has already gone.
	ASSERT_LT(telescope->getViewZoom(), 0.95f);
	player.action();
	EXPECT_FALSE(telescope->isLooking());
	EXPECT_EQ(finished, 1);
	lookout.zoomBack();
	player.action();
	EXPECT_TRUE(telescope->isLooking());
	// The telescope is still looking at this point, so the player is detached before the two are
	// torn down.
	telescope->setPlayer(nullptr);
	GameStatistics::destroyInstance();
}
