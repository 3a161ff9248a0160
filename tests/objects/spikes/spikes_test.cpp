/*
 * Builds small scenes in code, runs them in a Level and checks how spikes rise, sink, hurt and
 * survive a save and load. A spike takes its height, 0 at the bottom and 1 at the top, from its
 * current provider, and shows it as a pose and as the playhead of its animation, which the blade
 * body follows. Providers either run by themselves on commands and update calls or are handed
 * heights from outside, as the wave controller does from the distance between its swinging bob and
 * each spike. Saved provider states are 0 sinking, 1 rising, 2 resting up and 3 resting down,
 * while poses use another numbering: 0 up, 1 down, 2 rising, 3 sinking.
 */
#include "../ObjectTestSupport.h"

#include "objects/spikes/CommandsSpikePositionValueProvider.h"
#include "objects/spikes/SimpleSpikePositionValueProvider.h"
#include "objects/spikes/Spike.h"
#include "objects/spikes/SpikeCommandsBody.h"
#include "objects/spikes/SpikeWaveController.h"
#include "world/damage/DamageInfo.h"

#include <cmath>
#include <memory>

using namespace objecttest;

namespace
{
/// A spike skeleton: the blade bone rises 2 units over the one-second "MoveUp".
std::string spikeSkeleton()
{
	SkeletonBuilder skeleton;
	skeleton.bone("root").bone("spike", "root").slot("blade", "spike", "blade").region("blade", "blade", 8, 32);
	skeleton.animation("MoveUp", 1.0f);
	// The two keys give the bone its lowest and highest place, so the playhead of this one-second
	// animation can be read directly as a height from 0 to 1.
	skeleton.translateKey("MoveUp", "spike", 0.0f, 0.0f, 0.0f).translateKey("MoveUp", "spike", 1.0f, 0.0f, 2.0f);
	// The file goes to one fixed place, so each spike with a skeleton writes it anew. The name
	// returned below is relative to the animations folder.
	skeleton.write(resourceFolder() + "/world/animations/TestSpike");
	return "TestSpike/skeleton";
}

/// One spike at x with the given custom properties; withBlade false leaves out the blade body.
void addSpike(SceneBuilder& scene, int id, float x, const std::string& properties, bool withBlade = true,
              bool withSkeleton = true)
{
	// Tests find the spike by this name, so id 7 must be looked up as "Spike7".
	const std::string name = "Spike" + std::to_string(id);
	const int main = addObjectBody(scene, 0, b2Vec2(x, 0.0f), "Spike", id, name);
	// An empty text leaves the property off the body altogether, which is how the tests get a
	// spike with no settings.
	if (!properties.empty())
		SceneBuilder::setStringProperty(scene.body(main), "CustomProperty", properties);
	if (withSkeleton)
	{
		Json::Value& image = scene.addImage(main, "", 1.0f, "Spike");
		SceneBuilder::setPart(image, "Spike", id, "Spike");
		SceneBuilder::setStringProperty(image, "AnimationFile", spikeSkeleton());
	}
	if (withBlade)
	{
		// The blade is a second body with the same type and id as the main one, which ties the two
		// to one spike.
		const int blade = addObjectBody(scene, 1, b2Vec2(x, 0.0f), "Spike", id, name + "Blade", "SpikeBody");
		Json::Value& fixture = scene.addBox(blade, 0.1f, 0.4f);
		setFixturePart(fixture, "Spike", id, "Blade");
	}
}

SceneBuilder oneSpike(const std::string& properties, bool withBlade = true, bool withSkeleton = true)
{
	SceneBuilder scene;
	addSpike(scene, 7, 0.0f, properties, withBlade, withSkeleton);
	return scene;
}

bool deadly(Spike* spike)
{
	// The caller owns the damage info, hence the unique_ptr. A null result counts as harmless, and
	// so does an info with another type or amount.
	std::unique_ptr<DamageInfo> info(spike->getDamageInfo(nullptr));
	return info && info->getType() == 17 && info->getDamage() == 1.0f;
}

float seconds(Level& level, float time)
{
	// Turns a time into whole steps of 1/60 s. Rounding matters because a product such as 0.55 *
	// 60 may land just under 33, and cutting it off would lose a step.
	level.steps(static_cast<int>(std::lround(time * 60.0f)));
	return time;
}
} // namespace

TEST(SpikeTest, StartsAsItsInitStateSays)
{
	// A row holds the property text and the height and pose it must lead to. A missing, unknown or
	// non-string InitState ends like "Off", lying down.
	struct Case
	{
		const char* properties;
		float value;
		int pose;
	};
	const Case cases[] = {
	    {"", 0.0f, 1},
	    {R"({"InitState": "Off"})", 0.0f, 1},
	    {R"({"InitState": "Sideways"})", 0.0f, 1},
	    {R"({"InitState": 3})", 0.0f, 1},
	    {R"({"InitState": "On"})", 1.0f, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.properties);
		Level level(oneSpike(c.properties));
		auto* spike = level.find<Spike>("Spike7");
		ASSERT_NE(spike, nullptr);
		EXPECT_EQ(spike->getType(), 42);
		level.steps(1);
		EXPECT_FLOAT_EQ(spike->getCurrentProvider()->getValue(), c.value);
		EXPECT_EQ(spike->getPose(), c.pose);
		// Pose 1 is the harmless one, so the "On" row with pose 0 must be deadly and the rows
		// lying down must not.
		EXPECT_EQ(deadly(spike), c.pose != 1);
		EXPECT_EQ(level.started("SPIKE_UP"), 0) << "jumping up is silent";
	}
}

TEST(SpikeTest, MovingDownIsDeadlyUntilItLiesDownAndTheBladeFollowsTheBone)
{
	Level level(oneSpike(R"({"InitState": "On"})"));
	auto* spike = level.find<Spike>("Spike7");
	level.steps(1);
	// The height at the top is kept as the reference for the two later blade checks, each of which
	// must find the blade lower than before.
	const float top = spike->getBladeBody()->GetPosition().y;
	spike->moveDown();
	EXPECT_EQ(level.started("SPIKE_DOWN"), 1);
	level.steps(30);
	EXPECT_EQ(spike->getPose(), 3);
	EXPECT_TRUE(deadly(spike));
	// Sinking takes one second, so 30 steps bring the playhead from 1 to 0.5. The tolerance of
	// 0.03 is a little under two steps of 1/60.
	EXPECT_NEAR(spike->getAnimationProgress(), 0.5f, 0.03f);
	const float middle = spike->getBladeBody()->GetPosition().y;
	EXPECT_LT(middle, top) << "the blade sinks with the bone";
	// These make 61 steps in total, one more than the full second, so the end is reached even if
	// the last step falls just short.
	level.steps(31);
	EXPECT_EQ(spike->getPose(), 1);
	EXPECT_FALSE(deadly(spike));
	EXPECT_LT(spike->getBladeBody()->GetPosition().y, middle);
}

TEST(SpikeTest, OneCommandRecordRisesStaysSinksStaysAndRepeats)
{
	// One round lasts 0.5 + 1 + 0.5 + 2 = 4 s. The checks fall at 0.25, 0.75, 1.75 and 2.25 s, one
	// inside each phase, and then at 4 and 4.5 s, on either side of the new rise.
	Level level(oneSpike(
	    R"({"InitState": "Command", "Commands": [{"Up": 0.5, "UpDelay": 1, "Down": 0.5, "DownDelay": 2}]})"));
	auto* spike = level.find<Spike>("Spike7");
	// No step has run yet, so the first command must already start while the level is being built,
	// sound included.
	EXPECT_EQ(spike->getCommandState(), 2);
	EXPECT_EQ(level.started("SPIKE_UP"), 1);
	seconds(level, 0.25f);
	EXPECT_EQ(spike->getPose(), 2) << "rising";
	seconds(level, 0.5f);
	EXPECT_EQ(spike->getPose(), 0) << "up and staying";
	seconds(level, 1.0f);
	EXPECT_EQ(spike->getPose(), 3) << "sinking";
	EXPECT_EQ(level.started("SPIKE_DOWN"), 1);
	seconds(level, 0.5f);
	EXPECT_EQ(spike->getPose(), 1) << "down and staying";
	seconds(level, 1.75f);
	EXPECT_EQ(spike->getPose(), 1);
	seconds(level, 0.5f);
	EXPECT_EQ(spike->getPose(), 2) << "the list starts again";
	EXPECT_EQ(level.started("SPIKE_UP"), 2);
}

TEST(SpikeTest, RunsWithoutTimeOrWayArriveAtOnce)
{
	// The record names no Up time, which counts as zero: the rise is over after a single step and
	// the one-second stay holds the spike there.
	Level level(oneSpike(R"({"InitState": "Command", "Commands": [{"UpDelay": 1}]})"));
	auto* spike = level.find<Spike>("Spike7");
	level.steps(1);
	EXPECT_FLOAT_EQ(spike->getCurrentProvider()->getValue(), 1.0f) << "a missing Up time rises at once";
	EXPECT_EQ(spike->getPose(), 0);

	// This provider is updated by hand and never given to the spike, whose own provider stays in
	// charge.
	SpikePositionValueProvider provider(spike);
	for (float time : {0.0f, -1.0f})
	{
		// Starting at the top gives moveUp no distance to cover, while moveDown has the full way
		// from 1 to 0. Both must finish in one update for a time of zero or less, without a
		// division by zero or a run that never ends.
		provider.setUp();
		provider.moveUp(time);
		provider.update(1.0f / 60.0f);
		EXPECT_FLOAT_EQ(provider.getValue(), 1.0f);
		EXPECT_EQ(provider.getState(), SpikePositionValueProvider::kRestUp) << "no way to go, the run still ends";
		provider.moveDown(time);
		provider.update(1.0f / 60.0f);
		EXPECT_FLOAT_EQ(provider.getValue(), 0.0f);
		EXPECT_EQ(provider.getState(), SpikePositionValueProvider::kRestDown);
	}
}

TEST(SpikeTest, EmptyCommandListLeavesTheSpikeWhereItWas)
{
	Level level(oneSpike(R"({"InitState": "Command", "Commands": []})"));
	auto* spike = level.find<Spike>("Spike7");
	// Half a second is enough to show that a list without commands neither moves the spike nor
	// gets stuck restarting itself.
	level.steps(30);
	EXPECT_FLOAT_EQ(spike->getCurrentProvider()->getValue(), 0.0f);
	EXPECT_EQ(spike->getPose(), 1);
}

TEST(SpikeTest, SimpleProviderInfersItsStateFromTheValuesItIsGiven)
{
	Level level(oneSpike(""));
	auto* spike = level.find<Spike>("Spike7");
	// This provider has no commands of its own. Each height it is given is compared with the one
	// before: higher means rising, lower sinking, equal resting up, and a low enough height counts
	// as resting down whichever way it came.
	SimpleSpikePositionValueProvider provider(spike);
	EXPECT_FLOAT_EQ(provider.getValue(), 0.0f);
	struct Case
	{
		float from, to;
		int state;
		// How many times each sound must start during this one change. A rise from 0.5 to 0.6 is
		// heard but one from 0.7 to 0.8 is not, so a sound does not go with every rise.
		int upSounds, downSounds;
	};
	// The low mark lies between the rows: 0.2 -> 0.3030303 is still state 3 although it goes up,
	// while 0.31 -> 0.31 is already state 2.
	const Case cases[] = {
	    {0.5f, 0.6f, 1, 1, 0},        {0.7f, 0.8f, 1, 0, 0},       {0.505f, 0.4f, 0, 0, 1},
	    {0.35f, 0.3f, 3, 0, 0},       {0.2f, 0.3030303f, 3, 0, 0}, {0.9f, 0.9f, 2, 0, 0},
	    {0.31f, 0.31f, 2, 0, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
		// The qualified call uses the base version and so plants the starting height without the
		// judging done by the override, which is what the second call is there to test.
		provider.SpikePositionValueProvider::setValue(c.from);
		// The level goes on counting from case to case, so the sounds of one case are measured as
		// a difference.
		const int ups = level.started("SPIKE_UP");
		const int downs = level.started("SPIKE_DOWN");
		provider.setValue(c.to);
		EXPECT_EQ(provider.getState(), c.state);
		EXPECT_FLOAT_EQ(provider.getValue(), c.to);
		EXPECT_EQ(level.started("SPIKE_UP") - ups, c.upSounds);
		EXPECT_EQ(level.started("SPIKE_DOWN") - downs, c.downSounds);
	}
	// The last row left the provider at 0.31. Attaching it must replace that with the spike's own
	// 0, or the spike would jump.
	spike->setPositionProvider(&provider);
	EXPECT_FLOAT_EQ(provider.getValue(), 0.0f) << "it takes over the height the spike showed";
	provider.setValue(0.9f);
	level.steps(1);
	EXPECT_EQ(spike->getPose(), 2);
	provider.setValue(0.3f);
	level.steps(1);
	EXPECT_FALSE(deadly(spike)) << "low enough is harmless, whichever way it moves";
	// The provider is a local declared after the level and is destroyed before it, so the spike
	// must let go of its pointer first.
	spike->setPositionProvider(nullptr);
}

TEST(SpikeTest, SaveAndLoadRestoreThePlayheadAndTheNamedEnd)
{
	Level level(oneSpike(R"({"InitState": "On"})"));
	auto* spike = level.find<Spike>("Spike7");
	spike->moveDown();
	// A quarter of the one-second way down leaves the playhead at 1 - 0.25 = 0.75.
	level.steps(15);
	const Json::Value saved = savedState(spike);
	EXPECT_EQ(saved["_comandState"].asInt(), 0);
	EXPECT_NEAR(saved["spikePosition"].asFloat(), 0.75f, 0.03f);

	Level other(oneSpike(""));
	auto* restored = other.find<Spike>("Spike7");
	loadState(restored, saved);
	// The load puts the playhead back at about 0.75. One step later the spike already lies at the
	// end its command state names, without sinking the rest of the way.
	EXPECT_NEAR(restored->getAnimationProgress(), saved["spikePosition"].asFloat(), 1e-4f);
	other.steps(1);
	EXPECT_EQ(restored->getPose(), 1) << "command state 0 ends down";
	loadState(restored, Json::Value(Json::objectValue));
	loadState(restored, member("_comandState", "up"));
	EXPECT_EQ(restored->getCommandState(), 0) << "wrong types change nothing";
}

TEST(SpikeTest, ProviderStateKeepsItsCommandIndexAndRun)
{
	Level level(oneSpike(R"({"InitState": "Command", "Commands": [{"Up": 1, "UpDelay": 1, "Down": 1, "DownDelay": 1},
	                                                                {"Up": 2, "UpDelay": 2, "Down": 2, "DownDelay": 2}]})"));
	auto* spike = level.find<Spike>("Spike7");
	CommandsSpikePositionValueProvider* commands = spike->getCommandsProvider();
	seconds(level, 1.5f);
	// The index counts single commands, not records, and moves on as each one starts. At 1.5 s the
	// first rise and the stay after it have both begun, so 2 stands for the sink that comes next.
	EXPECT_EQ(commands->getCommandIndex(), 2);
	const Json::Value saved = savedState(commands);
	EXPECT_EQ(saved["state"].asInt(), 2);
	EXPECT_EQ(saved["_currentCommandIndex"].asInt(), 2);
	// The rise took 1 s, so half of the one-second stay has passed. The tolerance covers one step
	// of 1/60.
	EXPECT_NEAR(saved["_currentDelay"].asFloat(), 0.5f, 0.02f);

	Level other(oneSpike(R"({"InitState": "Command", "Commands": [{"Up": 1, "UpDelay": 1, "Down": 1, "DownDelay": 1},
	                                                                {"Up": 2, "UpDelay": 2, "Down": 2, "DownDelay": 2}]})"));
	CommandsSpikePositionValueProvider* loaded = other.find<Spike>("Spike7")->getCommandsProvider();
	loadState(loaded, saved);
	EXPECT_EQ(loaded->getCommandIndex(), 2);
	EXPECT_FLOAT_EQ(loaded->getValue(), 1.0f);
	// 33 steps cover the 0.5 s of the stay that were left when the record was saved.
	seconds(other, 0.55f);
	EXPECT_EQ(loaded->getState(), SpikePositionValueProvider::kMovingDown) << "the stay ends and the list goes on";

	Json::Value moving = saved;
	// The state decides the direction and the speed gives just the pace: a rising provider with
	// speed -0.25 goes from 0.5 to 0.5 + 0.25 * 1 = 0.75.
	moving["state"] = 1;
	moving["currentValue"] = 0.5f;
	moving["speed"] = -0.25f;
	loadState(loaded, moving);
	loaded->update(1.0f);
	EXPECT_FLOAT_EQ(loaded->getValue(), 0.75f) << "the run goes on toward the top at the saved pace";

	// A total delay of 0 ends the stay at the next update. The list then begins again, and
	// starting its first command leaves the index at 1.
	moving["_currentCommandIndex"] = 99;
	moving["state"] = 3;
	moving["_totalDelay"] = 0.0f;
	loadState(loaded, moving);
	loaded->update(0.1f);
	EXPECT_EQ(loaded->getCommandIndex(), 1) << "an index past the list starts it again";
}

TEST(SpikeTest, ProvidersAtRestComeBackWithTheSpeedTheyLastMovedAt)
{
	Level level(oneSpike(""));
	auto* spike = level.find<Spike>("Spike7");
	// A run that has ended leaves its speed on the mover; the record keeps it and so must a load.
	struct Case
	{
		int state;
		float value, speed;
	};
	for (const Case& c : {Case{3, 0.0f, -0.5f}, Case{2, 1.0f, 2.0f}, Case{3, 0.0f, 0.0f}, Case{2, 1.0f, -1.0f}})
	{
		SCOPED_TRACE(std::to_string(c.state) + " at " + std::to_string(c.speed));
		SpikePositionValueProvider source(spike);
		// Starting from a real record keeps the members this test does not set, so the comparison
		// below covers the whole record.
		Json::Value record = savedState(&source);
		record["state"] = c.state;
		record["currentValue"] = c.value;
		record["speed"] = c.speed;
		SpikePositionValueProvider restored(spike);
		loadState(&restored, record);
		EXPECT_EQ(savedState(&restored), record);
		// A full second would carry a mover far from its end if the leftover speed still counted,
		// as with -1 at the top. The resting state must win.
		restored.update(1.0f);
		EXPECT_EQ(restored.getState(), c.state) << "it stays at rest";
		EXPECT_FLOAT_EQ(restored.getValue(), c.value);
	}

	// The wave's providers are given their heights from outside: the height and the speed come
	// back as saved in every state, a low one not forced to the bottom.
	SimpleSpikePositionValueProvider wave(spike);
	// The drop from 0.6 to 0.25 falls below the low mark, so the state is resting down although
	// the height is not 0.
	wave.SpikePositionValueProvider::setValue(0.6f);
	wave.setValue(0.25f);
	const Json::Value sinking = savedState(&wave);
	EXPECT_EQ(sinking["state"].asInt(), SpikePositionValueProvider::kRestDown);
	SimpleSpikePositionValueProvider back(spike);
	loadState(&back, sinking);
	EXPECT_EQ(savedState(&back), sinking);
	Json::Value rising = sinking;
	// State and height change while the speed saved from the drop stays, and the whole record must
	// come back unchanged.
	rising["state"] = SpikePositionValueProvider::kMovingDown;
	rising["currentValue"] = 0.7f;
	loadState(&back, rising);
	EXPECT_EQ(savedState(&back), rising) << "a sinking one keeps the sign its record holds";
	loadState(&back, member("speed", "fast"));
	EXPECT_EQ(savedState(&back), rising) << "wrong types change nothing";
}

TEST(SpikeTest, MissingSkeletonOrBladeLeavesTheSpikeInert)
{
	// Each pass leaves out one of the two: first the blade, then the skeleton. With "On" a working
	// spike would be deadly.
	for (bool blade : {false, true})
	{
		Level level(oneSpike(R"({"InitState": "On"})", blade, !blade));
		auto* spike = level.find<Spike>("Spike7");
		ASSERT_NE(spike, nullptr);
		EXPECT_TRUE(spike->isInert());
		level.steps(5);
		EXPECT_FALSE(deadly(spike));
	}
}

TEST(SpikeCommandsBodyTest, KeepsItsCommandsAndSpikeIds)
{
	SceneBuilder scene;
	const int body = addObjectBody(scene, 0, b2Vec2(0.0f, 0.0f), "SpikeCommandsBody", 3, "Commands");
	SceneBuilder::setStringProperty(
	    scene.body(body), "CustomProperty",
	    R"({"Commands": [{"Up": 1.5, "DownDelay": 2}], "InitState": "Wobbly", "SpikesIds": [4, "x", 6],
	        "SpikesRange": [2, 9]})");
	// This body has no custom property at all and shows the defaults.
	const int bare = addObjectBody(scene, 0, b2Vec2(2.0f, 0.0f), "SpikeCommandsBody", 4, "Bare");
	(void)bare;
	Level level(scene);
	auto* commands = level.find<SpikeCommandsBody>("Commands");
	ASSERT_NE(commands, nullptr);
	EXPECT_EQ(commands->getType(), 95);
	ASSERT_EQ(commands->getCommands().size(), 1u);
	// Times missing from a command record read as 0, and the "x" among the ids is skipped rather
	// than read as a number.
	EXPECT_FLOAT_EQ(commands->getCommands()[0].up, 1.5f);
	EXPECT_FLOAT_EQ(commands->getCommands()[0].down, 0.0f);
	EXPECT_FLOAT_EQ(commands->getCommands()[0].downDelay, 2.0f);
	// A word that is not known gives 0, whereas leaving InitState out, as on the bare body, gives
	// 1. The two cases must stay apart.
	EXPECT_EQ(commands->getInitState(), 0);
	EXPECT_EQ(commands->getSpikeIds(), (std::vector<int>{4, 6}));
	EXPECT_EQ(commands->getRangeFirst(), 2);
	EXPECT_EQ(commands->getRangeLast(), 9);
	EXPECT_NE(commands->getMainNode(), nullptr);
	auto* defaults = level.find<SpikeCommandsBody>("Bare");
	EXPECT_EQ(defaults->getInitState(), 1);
	EXPECT_EQ(defaults->getRangeFirst(), -1);
	// A default Json::Value is null, so this body puts nothing into a save.
	EXPECT_EQ(savedState(defaults), Json::Value());
}

namespace
{
/// A spike row along x and a swinging bob on a motor joint with limits of ±30 degrees.
SceneBuilder waveScene(const std::vector<float>& spikeXs, float bobX)
{
	SceneBuilder scene;
	// Ids count up from 20, and providersFor relies on that to find the spikes in the same order.
	for (std::size_t i = 0; i < spikeXs.size(); ++i)
		addSpike(scene, static_cast<int>(20 + i), spikeXs[i], "");
	const int anchor = addObjectBody(scene, 0, b2Vec2(bobX, 5.0f), "SpikeWaveController", 9, "Anchor", "Anchor");
	const int bob = addObjectBody(scene, 2, b2Vec2(bobX, 0.0f), "SpikeWaveController", 9, "Wave");
	// As a sensor the bob passes through other bodies without being pushed off its arc.
	scene.addBox(bob, 0.2f, 0.2f)["sensor"] = true;
	Json::Value& joint = scene.addJoint("revolute", anchor, bob);
	// In the bob's own frame this point is 5 m above it, exactly where the anchor body stands, so
	// the joint starts out closed.
	SceneBuilder::setVector(joint, "anchorB", b2Vec2(0.0f, 5.0f));
	joint["enableLimit"] = true;
	joint["enableMotor"] = true;
	SceneBuilder::setFloat(joint, "lowerLimit", -0.5235988f);
	SceneBuilder::setFloat(joint, "upperLimit", 0.5235988f);
	SceneBuilder::setFloat(joint, "motorSpeed", 2.0f);
	SceneBuilder::setFloat(joint, "maxMotorTorque", 1000.0f);
	// The joint is looked up by this part name.
	SceneBuilder::setPart(joint, "SpikeWaveController", 9, "RevoluteSpikeController");
	return scene;
}

std::vector<std::unique_ptr<SpikePositionValueProvider>> providersFor(Level& level, int count,
                                                                       std::vector<Spike*>& spikes)
{
	// The vector owns the providers and the spikes get raw pointers. Those stay valid when the
	// vector grows, since the unique_ptrs move but their objects do not. The owner must outlive
	// the spikes' use of them.
	std::vector<std::unique_ptr<SpikePositionValueProvider>> providers;
	for (int i = 0; i < count; ++i)
	{
		Spike* spike = level.find<Spike>("Spike" + std::to_string(20 + i));
		spikes.push_back(spike);
		providers.push_back(std::make_unique<SimpleSpikePositionValueProvider>(spike));
		spike->setPositionProvider(providers.back().get());
	}
	return providers;
}
} // namespace

TEST(SpikeWaveControllerTest, WaveHeightFallsOffWithTheCubeOfTheDistance)
{
	struct Case
	{
		float r, value;
	};
	// The height is 1 - 1.5 / r^3, held at 0 from below: r = 2 gives 1 - 1.5 / 8 = 0.8125, r = 1
	// would give -0.5, and 1.1447 is about where the curve leaves 0. An r of 0 must give 0 too.
	const Case cases[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.1447f, 0.0f}, {2.0f, 0.8125f}, {3.0f, 1.0f - 1.5f / 27.0f}};
	for (const Case& c : cases)
		EXPECT_NEAR(SpikeWaveController::waveValue(c.r), c.value, 1e-4f) << c.r;
}

TEST(SpikeWaveControllerTest, NearestDistanceIsMeasuredOnceAndScalesTheSpikes)
{
	// The bob hangs 5 m below its anchor at x = 0; the spikes stand 1, 2 and 8 m from it.
	Level level(waveScene({1.0f, 2.0f, 8.0f}, 0.0f));
	auto* wave = level.find<SpikeWaveController>("Wave");
	ASSERT_NE(wave, nullptr);
	EXPECT_EQ(wave->getType(), 96);
	std::vector<Spike*> spikes;
	wave->setSpikes(providersFor(level, 3, spikes));
	// Calling the update by hand runs no physics, so the bob is still at x = 0. The nearest spike
	// is 1 m away, and the second one is at r = 2 / 1.
	wave->fixedUpdate(0.0f);
	EXPECT_NEAR(wave->getNearestDistance(), 1.0f, 1e-4f);
	EXPECT_NEAR(spikes[0]->getCurrentProvider()->getValue(), 0.0f, 1e-4f);
	EXPECT_NEAR(spikes[1]->getCurrentProvider()->getValue(), 0.8125f, 1e-4f);
	// The bob is now 0.1 m from the second spike, which therefore drops to 0, while the scale of 1
	// m stays as first measured.
	wave->getMainBody()->SetTransform(b2Vec2(1.9f, 0.0f), 0.0f);
	wave->fixedUpdate(0.0f);
	EXPECT_NEAR(wave->getNearestDistance(), 1.0f, 1e-4f) << "measured only once";
	EXPECT_LT(spikes[1]->getCurrentProvider()->getValue(), 0.01f) << "the gap travels with the bob";

	Level far(waveScene({5.0f}, 0.0f));
	auto* farWave = far.find<SpikeWaveController>("Wave");
	std::vector<Spike*> farSpikes;
	// One update runs before there are spikes and one with a spike 5 m away. Neither may move the
	// nearest distance from its start value.
	farWave->fixedUpdate(0.0f);
	farWave->setSpikes(providersFor(far, 1, farSpikes));
	farWave->fixedUpdate(0.0f);
	EXPECT_FLOAT_EQ(farWave->getNearestDistance(), SpikeWaveController::kStartNearestDistance);
}

TEST(SpikeWaveControllerTest, SwingTurnsNearEachLimitAndALoadTurnsAtOnce)
{
	Level level(waveScene({}, 0.0f));
	auto* wave = level.find<SpikeWaveController>("Wave");
	auto* joint = static_cast<b2RevoluteJoint*>(wave->getJointInfo("RevoluteSpikeController").first);
	ASSERT_NE(joint, nullptr);
	// The scene switches the limit on, so the controller must have switched it off. The limit
	// angles stay readable on the joint and mark where the arm turns.
	EXPECT_FALSE(joint->IsLimitEnabled());
	EXPECT_EQ(wave->getDirection(), 1);
	// Each turn happens as the arm comes within three degrees of the limit ahead of it.
	int turns = 0;
	int direction = wave->getDirection();
	// At 2 rad/s the first turn comes after roughly 14 steps and the second some 28 later, so 120
	// steps leave ample room without risking an endless loop.
	for (int step = 0; step < 120 && turns < 2; ++step)
	{
		// The turn happens inside the step, so the angle that led to it has to be read beforehand.
		const float before = joint->GetJointAngle();
		level.steps(1);
		if (wave->getDirection() == direction)
			continue;
		++turns;
		// Here direction still holds the old way, which picks the limit the arm was heading for.
		// Three degrees are about 0.052 rad, just within the tolerance of 0.06.
		const float limit = direction == 1 ? joint->GetUpperLimit() : joint->GetLowerLimit();
		EXPECT_NEAR(before, limit, 0.06f) << "turn " << turns;
		EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), wave->getDirection() == 1 ? 2.0f : -2.0f);
		direction = wave->getDirection();
	}
	EXPECT_EQ(turns, 2);

	// No step runs after the load, so the motor must be reversed by the load itself.
	loadState(wave, member("State", 0));
	EXPECT_EQ(wave->getDirection(), 0);
	EXPECT_FLOAT_EQ(joint->GetMotorSpeed(), -2.0f);
	EXPECT_EQ(savedState(wave), member("State", 0));
	// A state that is neither 0 nor 1 leaves the direction as it was.
	loadState(wave, member("State", 5));
	EXPECT_EQ(wave->getDirection(), 0);
}
