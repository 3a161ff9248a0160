/*
 * Tests the larger set pieces: intro chair, cannon, lighthouse, music machines, home door and
 * planet. Most scenes are built by addSetPiece around a skeleton written on the spot, whose
 * animations last 0.5 s and whose events have known times, so sounds, hooks and state changes can
 * be counted after a chosen run. Time passes through the engine's scheduler in runSetpieces. The
 * last test checks that the skeletons made by the build carry the same names as the small ones
 * used here.
 */
#include "../ObjectTestSupport.h"

#include "engine/base/Director.h"
#include "engine/base/RandomHelper.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Sprite.h"
#include "objects/setpieces/Cannon.h"
#include "objects/setpieces/Home.h"
#include "objects/setpieces/Level1ChairIntro.h"
#include "objects/setpieces/Lighthouse.h"
#include "objects/setpieces/Lvl20MusicMachine.h"
#include "objects/setpieces/MusicMachine.h"
#include "objects/setpieces/Planet.h"
#include "world/display/ParticlesBody.h"
#include "platform/skeleton/SkeletonData.h"
#include "world/display/SkeletonAnimationBody.h"

#include <cstdio>
#include <cstdlib>

using namespace objecttest;

namespace
{
using Events = std::vector<std::pair<std::string, std::pair<std::string, float>>>;

/// A skeleton with the animations (0.5 s each unless listed) and events (animation, name, time).
std::string writeEventSkeleton(const std::string& name, const std::vector<std::string>& animations,
                               const Events& events = {}, const std::vector<std::string>& bones = {})
{
	SkeletonBuilder skeleton;
	skeleton.bone("root");
	// Each extra bone hangs on the root at the same offset, (10, 20), which the rocket test uses
	// to work out where the rocket must be.
	for (const std::string& bone : bones)
		skeleton.bone(bone, "root", 10.0f, 20.0f);
	skeleton.slot("body", "root", "body").region("body", "body", 16, 16);
	for (const std::string& animation : animations)
		skeleton.animation(animation, 0.5f);
	for (const auto& event : events)
		skeleton.event(event.first, event.second.first, event.second.second);
	skeleton.write(resourceFolder() + "/world/animations/" + name);
	// The returned name leaves out the resource folder and "world/animations/", the form that the
	// scene's AnimationFile property takes here.
	return name + "/skeleton";
}

void writeParticles(const std::string& name)
{
	const std::string folder = resourceFolder() + "/particles";
	// ASSERT macros need a function that returns void, so this helper cannot return a path while
	// it uses them. With -p, mkdir also succeeds when the folder is there already.
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	FILE* file = std::fopen((folder + "/" + name).c_str(), "w");
	ASSERT_NE(file, nullptr);
	// Emission lasts 0.5 s and a particle lives 1 s, so a burst is over after about 1.5 s.
	std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
	           "<key>maxParticles</key><real>10</real><key>particleLifespan</key><real>1</real>"
	           "<key>duration</key><real>0.5</real><key>emitterType</key><real>0</real></dict></plist>",
	           file);
	std::fclose(file);
}

/// An object body of the key with a skeleton image (named imageName) and particle images.
int addSetPiece(SceneBuilder& scene, const std::string& key, int id, const b2Vec2& at, const std::string& imageName,
                const std::string& skeletonFile, const std::vector<std::pair<std::string, std::string>>& particles = {},
                const std::string& imageTypeName = "Image")
{
	const int body = addObjectBody(scene, 0, at, key, id, key);
	scene.addBox(body, 0.5f, 0.5f)["filter-groupIndex"] = 1;
	// An empty file name leaves the object without its skeleton image, which is how the inert
	// chair is made.
	if (!skeletonFile.empty())
	{
		Json::Value& image = scene.addImage(body, "", 3.0f, imageName);
		SceneBuilder::setPart(image, key, id, imageTypeName);
		SceneBuilder::setStringProperty(image, "AnimationFile", skeletonFile);
	}
	for (const auto& particle : particles)
	{
		// The bursts share one file, written again for each image; what differs is the image name
		// and the part name it is bound to.
		writeParticles("burst.plist");
		Json::Value& image = scene.addImage(body, "", 4.0f, particle.first);
		SceneBuilder::setPart(image, key, id, particle.second);
		SceneBuilder::setStringProperty(image, "AnimationFile", "burst.plist");
	}
	return body;
}

/// Lets the node's animations, schedules and actions run for the given time.
void runSetpieces(engine::Node* node, float seconds)
{
	// The node's own schedules and actions are held back while it is paused, so it is resumed
	// before time is advanced.
	node->resume();
	engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
	// The small margin keeps rounding from adding a frame: for 1/60 s the loop runs once, since
	// the next t is no longer below the limit. The scheduler is shared, so other running nodes
	// advance too.
	for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f)
		scheduler->update(1.0f / 60.0f);
}
} // namespace

// ---- Intro chair ----

SceneBuilder chairScene(bool withSkeleton = true)
{
	SceneBuilder scene;
	// "Sit" holds both "creak" at 0.2 s and "Creak" at 0.3 s, so matching without regard to case
	// would double the count.
	addSetPiece(scene, "Level1ChairIntro", 10, b2Vec2(0.0f, 0.0f), "imageChair",
	            withSkeleton ? writeEventSkeleton("Chair", {"EmptyChair", "Sit", "StandUp"},
	                                              {{"StandUp", {"creak", 0.1f}}, {"Sit", {"creak", 0.2f}},
	                                               {"Sit", {"Creak", 0.3f}}})
	                         : std::string());
	return scene;
}

TEST(SetPiecesTest, ChairCallsItsHookOnceWhenTheHeroHasStoodUp)
{
	Level level(chairScene());
	auto* chair = level.find<Level1ChairIntro>("Level1ChairIntro");
	ASSERT_NE(chair, nullptr);
	EXPECT_EQ(chair->getType(), 85);
	EXPECT_FALSE(chair->isStateSaved());
	ASSERT_NE(chair->getSkeleton(), nullptr);
	EXPECT_EQ(chair->getChairState(), 0);

	int stoodUp = 0;
	chair->onStoodUp = [&] { ++stoodUp; };
	chair->setSitting();
	// The run covers two full loops of "Sit", with creaks at 0.2 s and 0.7 s.
	runSetpieces(chair->getSkeleton(), 1.2f);
	EXPECT_EQ(stoodUp, 0) << "sitting loops call nothing";
	EXPECT_EQ(level.started("CHAIR_CREAK"), 2) << "one creak per loop, the capitalised event is not one";

	chair->setStandUp();
	// Three animation lengths pass but the hook is called once and one creak is added, so standing
	// up does not loop.
	runSetpieces(chair->getSkeleton(), 1.5f);
	EXPECT_EQ(stoodUp, 1);
	EXPECT_EQ(chair->getChairState(), 2);
	EXPECT_EQ(level.started("CHAIR_CREAK"), 3);

	// Emptying the chair before a frame has run cancels the stand-up, whose end must not reach the
	// hook later.
	chair->setStandUp();
	chair->setEmpty();
	runSetpieces(chair->getSkeleton(), 1.5f);
	EXPECT_EQ(stoodUp, 1) << "an empty chair's loops do not call the hook";
	EXPECT_EQ(chair->getChairState(), 0);

	// The hook is optional: with none set, the animation still ends and the state stays 2.
	chair->onStoodUp = nullptr;
	chair->setStandUp();
	runSetpieces(chair->getSkeleton(), 1.0f);
	EXPECT_EQ(chair->getChairState(), 2);
}

TEST(SetPiecesTest, ChairWithoutItsSkeletonIsInert)
{
	Level level(chairScene(false));
	auto* chair = level.find<Level1ChairIntro>("Level1ChairIntro");
	ASSERT_NE(chair, nullptr);
	EXPECT_EQ(chair->getSkeleton(), nullptr);
	// The state is kept apart from the animation and changes even when there is nothing to play.
	chair->setStandUp();
	EXPECT_EQ(chair->getChairState(), 2);
}

// ---- Cannon ----

SceneBuilder cannonScene(int fireworks)
{
	SceneBuilder scene;
	std::vector<std::pair<std::string, std::string>> bursts;
	for (int i = 0; i < fireworks; ++i)
		bursts.emplace_back("Firework" + std::to_string(i), "CannonFireworkPartickesImage");
	addSetPiece(scene, "Cannon", 20, b2Vec2(0.0f, 0.0f), "Cannon",
	            writeEventSkeleton("Cannon", {"Wait", "Shooting"},
	                               {{"Shooting", {"RocketLaunche", 0.1f}}, {"Shooting", {"FireworksBang", 0.3f}}},
	                               {"firework"}),
	            bursts);
	// The rocket shares the cannon's key and number and so becomes a second body of the same
	// object. In Box2D a shared negative group index means that fixtures do not collide with each
	// other.
	const int rocket = addObjectBody(scene, 2, b2Vec2(3.0f, 3.0f), "Cannon", 20, "Rocket", "RocketBody");
	scene.addBox(rocket, 0.1f, 0.3f)["filter-groupIndex"] = -1;
	SceneBuilder::setBoolProperty(scene.body(rocket), "IsGravityApplicable", false);
	return scene;
}

TEST(SetPiecesTest, CannonShowFiresOneToFiveMoreBurstsAndItsHookOneSecondAfterTheLast)
{
	for (unsigned seed : {1u, 7u, 42u, 1234u, 99u})
	{
		// Seeding before the scene is built makes the random number of bursts repeatable, and five
		// seeds try several draws.
		engine::RandomHelper::seed(seed);
		Level level(cannonScene(6));
		auto* cannon = level.find<Cannon>("Cannon");
		ASSERT_NE(cannon, nullptr);
		EXPECT_EQ(cannon->getType(), 77);
		ASSERT_EQ(cannon->getFireworks().size(), 6u);
		ASSERT_NE(cannon->getRocketBody(), nullptr);

		int launched = 0;
		int finished = 0;
		// Starting at -1 shows a hook that never ran, as a real count cannot be negative.
		int bangsAtFinish = -1;
		float lastBang = 0.0f;
		float finishedAt = -1.0f;
		float now = 0.0f;
		cannon->onRocketLaunched = [&] { ++launched; };
		cannon->onFireworksFinished = [&] {
			++finished;
			finishedAt = now;
			bangsAtFinish = level.started("FIREWORKS_BANG_1");
		};
		cannon->setWait();
		cannon->shoot();
		cannon->shoot();
		int bangs = 0;
		// Eight seconds must hold the shot, up to six bangs and the last second of waiting. Going
		// frame by frame lets the time of each bang be noted.
		for (int frame = 0; frame < 60 * 8; ++frame)
		{
			runSetpieces(cannon->getSkeleton(), 1.0f / 60.0f);
			now += 1.0f / 60.0f;
			if (level.started("FIREWORKS_BANG_1") != bangs)
			{
				bangs = level.started("FIREWORKS_BANG_1");
				lastBang = now;
			}
		}
		EXPECT_EQ(launched, 1) << "a shot during a shot does not restart it";
		EXPECT_FALSE(cannon->isShooting()) << "the cannon waits again after its shot";
		EXPECT_EQ(finished, 1);
		// The first bang plus one to five more gives 2 to 6, which is why the scene has six
		// firework nodes.
		EXPECT_GE(bangsAtFinish, 2);
		EXPECT_LE(bangsAtFinish, 6);
		EXPECT_EQ(cannon->getFireworkCounter(), bangsAtFinish);
		// The hook reads now before the frame is added and lastBang after, so a wait of 60 frames
		// measures as 59/60 s; the tolerance of 0.05 s, three frames, covers that.
		EXPECT_NEAR(finishedAt - lastBang, 1.0f, 0.05f);
	}
}

TEST(SetPiecesTest, CannonWithTooFewOrNoFireworksStillEndsItsShow)
{
	for (int nodes : {0, 1})
	{
		Level level(cannonScene(nodes));
		auto* cannon = level.find<Cannon>("Cannon");
		ASSERT_NE(cannon, nullptr);
		int finished = 0;
		cannon->onFireworksFinished = [&] { ++finished; };
		cannon->setWait();
		// Starting the fireworks directly skips the shot, so the single bang counted below belongs
		// to the show itself.
		cannon->startFireworks();
		runSetpieces(cannon->getSkeleton(), 6.0f);
		EXPECT_EQ(finished, 1) << nodes;
		EXPECT_EQ(level.started("FIREWORKS_BANG_1"), 1) << "only the first bang without more nodes";
	}
}

TEST(SetPiecesTest, RocketFollowsTheBarrelBoneAlsoWhileTheCannonWaits)
{
	Level level(cannonScene(1));
	auto* cannon = level.find<Cannon>("Cannon");
	ASSERT_NE(cannon, nullptr);
	cannon->setWait();
	b2Body* rocket = cannon->getRocketBody();
	// The rocket is put far from the barrel so that a cannon that leaves it alone fails the check.
	rocket->SetTransform(b2Vec2(5.0f, 5.0f), 0.0f);
	runSetpieces(cannon->getSkeleton(), 2.0f / 60.0f);
	// The bone sits 10 x 20 points from the skeleton's root, which stands on the cannon at the origin.
	EXPECT_NEAR(rocket->GetPosition().x, 0.5f, 0.05f);
	EXPECT_NEAR(rocket->GetPosition().y, 1.0f, 0.05f);
}

// ---- Lighthouse ----

SceneBuilder lighthouseSceneSetpieces(bool withLight)
{
	SceneBuilder scene;
	std::vector<std::pair<std::string, std::string>> particles;
	for (const char* name : {"Dust", "DustIdle", "DustLeft", "DustRight", "Aura"})
		particles.emplace_back(name, name);
	// The light is left out on request; the other five particle images are in both scenes.
	if (withLight)
		particles.emplace_back("Light", "Light");
	addSetPiece(scene, "Lighthouse", 30, b2Vec2(0.0f, 0.0f), "Lighthouse",
	            writeEventSkeleton("Lighthouse", {"Birth", "Flash", "Tree", "Working"},
	                               {{"Birth", {"horn", 0.25f}},
	                                {"Tree", {"onTreeFall", 0.2f}},
	                                {"Flash", {"onFinished", 0.4f}}}),
	            particles);
	return scene;
}

TEST(SetPiecesTest, LighthouseRisesFromTheTreeAndThenWorksAndFlashes)
{
	Level level(lighthouseSceneSetpieces(true));
	auto* lighthouse = level.find<Lighthouse>("Lighthouse");
	ASSERT_NE(lighthouse, nullptr);
	EXPECT_EQ(lighthouse->getType(), 7);
	EXPECT_FALSE(lighthouse->isStateSaved());
	int horns = 0, born = 0, treeFalls = 0, flashed = 0;
	lighthouse->onHorn = [&] { ++horns; };
	lighthouse->onBirthFinished = [&] { ++born; };
	lighthouse->onTreeFall = [&] { ++treeFalls; };
	lighthouse->onFlashFinished = [&] { ++flashed; };

	lighthouse->setTree();
	lighthouse->flashAfterWorking = true;
	// The tree falls at 0.2 s and 0.7 s; the next fall, at 1.2 s, lies beyond the run.
	runSetpieces(lighthouse->getSkeleton(), 1.1f);
	EXPECT_EQ(treeFalls, 2);
	EXPECT_EQ(lighthouse->getLighthouseState(), 2) << "the flag does nothing while it is a tree";
	// The flag would otherwise still be set when the birth ends, and the lighthouse could leave
	// its working state before that is checked.
	lighthouse->flashAfterWorking = false;

	lighthouse->setBirth();
	// setBirth sounds the horn within the call, before a frame has run; the event at 0.25 s gives
	// the second.
	EXPECT_EQ(horns, 1);
	EXPECT_EQ(level.started("LIGHTHOUSE_HORN"), 1);
	EXPECT_EQ(level.started("LIGHTHOUSE_APPEAR"), 1);
	// The run passes the end of the 0.5 s birth, which calls the hook and moves the lighthouse on
	// to state 3 by itself.
	runSetpieces(lighthouse->getSkeleton(), 0.55f);
	EXPECT_EQ(horns, 2) << "the horn of the birth animation sounds again";
	EXPECT_EQ(level.started("LIGHTHOUSE_HORN"), 2);
	EXPECT_EQ(born, 1);
	EXPECT_EQ(lighthouse->getLighthouseState(), 3);

	// Without the flag, two working loops change nothing, so the flash below is due to the flag.
	runSetpieces(lighthouse->getSkeleton(), 1.0f);
	EXPECT_EQ(lighthouse->getLighthouseState(), 3);
	lighthouse->flashAfterWorking = true;
	// The time has to hold both the move to state 1 and the event 0.4 s into the flash that calls
	// the hook.
	runSetpieces(lighthouse->getSkeleton(), 1.2f);
	EXPECT_EQ(lighthouse->getLighthouseState(), 1);
	EXPECT_EQ(flashed, 1);
}

TEST(SetPiecesTest, LighthouseWithoutLightParticlesIgnoresItsFinish)
{
	Level level(lighthouseSceneSetpieces(false));
	auto* lighthouse = level.find<Lighthouse>("Lighthouse");
	ASSERT_NE(lighthouse, nullptr);
	lighthouse->setWorking();
	lighthouse->flashAfterWorking = true;
	runSetpieces(lighthouse->getSkeleton(), 1.5f);
	// State 1 is reached even though there is no light emitter to act on.
	EXPECT_EQ(lighthouse->getLighthouseState(), 1);
}

// ---- Music machines ----

SceneBuilder musicScene(const std::string& key, const std::string& properties)
{
	SceneBuilder scene;
	const int body = addSetPiece(scene, key, 40, b2Vec2(0.0f, 0.0f), "MusicMachine",
	                             writeEventSkeleton("MusicMachine", {"On", "Off"},
	                                                {{"On", {"Creak", 0.2f}}, {"On", {"creak", 0.3f}}}));
	// The text goes on the main body, and an empty one leaves the property out altogether.
	if (!properties.empty())
		SceneBuilder::setStringProperty(scene.body(body), "CustomProperty", properties);
	// This sensor body has the machine's key and number, so it joins the same object under the
	// part name "SoundBody".
	const int sound = addObjectBody(scene, 0, b2Vec2(1.0f, 0.0f), key, 40, "Sound", "SoundBody");
	scene.addCircle(sound, 0.1f)["isSensor"] = true;
	return scene;
}

TEST(SetPiecesTest, MusicMachineStartsOffAndCreaksOnlyWhilePlaying)
{
	Level level(musicScene("MusicMachine", ""));
	auto* machine = level.find<MusicMachine>("MusicMachine");
	ASSERT_NE(machine, nullptr);
	EXPECT_EQ(machine->getType(), 150);
	EXPECT_FALSE(machine->isStateSaved());
	ASSERT_NE(machine->getMusic(), nullptr);
	EXPECT_EQ(level.started("LEVEL_20_MUSIC"), 0);
	// The log is emptied so that the counts below begin with turnOn.
	level.sounds->clearLog();
	machine->turnOn();
	EXPECT_EQ(level.started("LEVEL_20_MUSIC"), 1);
	// The run goes just past the "Creak" at 0.2 s, so one creak has started when the machine is
	// switched off.
	runSetpieces(machine->getSkeleton(), 0.25f);
	EXPECT_EQ(level.started("MUSIC_MACHINE_SOUND"), 1) << "only the exact \"Creak\" event creaks";
	machine->turnOff();
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Stopped, "MUSIC_MACHINE_SOUND"), 1);
	EXPECT_EQ(level.sounds->count(RecordingSoundEngine::Call::Stopped, "LEVEL_20_MUSIC"), 1);
	// Two lengths of "Off" pass without another creak, as the count stays at 1.
	runSetpieces(machine->getSkeleton(), 1.0f);
	EXPECT_EQ(level.started("MUSIC_MACHINE_SOUND"), 1);
}

TEST(SetPiecesTest, Level20MachinePlaysAtOnceWithTheScenesNumbers)
{
	Level level(musicScene("Lvl20MusicMachine", R"({"Speed": 0.5, "Pitch": 2, "Mood": "sad", "Empty": null})"));
	auto* machine = level.find<Lvl20MusicMachine>("Lvl20MusicMachine");
	ASSERT_NE(machine, nullptr);
	EXPECT_EQ(machine->getType(), 235);
	EXPECT_TRUE(machine->isStateSaved());
	EXPECT_TRUE(machine->hasPhysicsState());
	EXPECT_EQ(level.started("LEVEL_20_MUSIC"), 1);
	// Numbers are kept as floats and null becomes 0, while the string "sad" leaves no entry.
	const std::map<std::string, float> expected = {{"Empty", 0.0f}, {"Pitch", 2.0f}, {"Speed", 0.5f}};
	EXPECT_EQ(machine->soundParameters, expected) << "the word is skipped";
	RecordingSound* music = nullptr;
	for (RecordingSound* sound : level.sounds->getSounds())
		if (sound->getId() == "LEVEL_20_MUSIC")
			music = sound;
	// The map alone does not show that the values arrived, so they are read back from the recorded
	// music sound too.
	ASSERT_NE(music, nullptr);
	EXPECT_FLOAT_EQ(music->lastParameter("Speed"), 0.5f);
	EXPECT_FLOAT_EQ(music->lastParameter("Pitch"), 2.0f);
}

// ---- Home ----

TEST(SetPiecesTest, HomeDoorWaitsAndOpensWhenLit)
{
	SceneBuilder scene;
	addSetPiece(scene, "Home", 50, b2Vec2(0.0f, 0.0f), "Home", writeEventSkeleton("Home", {"Light", "Wait"}),
	            {{"DoorParticles", "DoorParticles"}, {"Aura", "Aura"}});
	Level level(scene);
	auto* home = level.find<Home>("Home");
	ASSERT_NE(home, nullptr);
	EXPECT_EQ(home->getType(), 160);
	EXPECT_EQ(home->getHomeState(), 1);
	EXPECT_NE(home->getDoorParticles(), nullptr);
	EXPECT_NE(home->getAura(), nullptr);
	home->setLight();
	// The second call opens the door sound again although the state is 0 already; repeated calls
	// are not filtered.
	home->setLight();
	EXPECT_EQ(home->getHomeState(), 0);
	EXPECT_EQ(level.started("HOME_DOOR_OPEN"), 2);
	EXPECT_EQ(level.started("HOME_DOOR_ENTER"), 0);
	EXPECT_TRUE(savedState(home).isNull());
	// State 1 is the waiting look the door began with, so a load that used the member would show
	// here.
	loadState(home, member("State", 1));
	EXPECT_EQ(home->getHomeState(), 0) << "nothing of the door's look is saved";
}

// ---- Planet ----

TEST(SetPiecesTest, PlanetBakesItsPictureToItsSize)
{
	const std::string folder = resourceFolder() + "/world/planet";
	ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
	// The picture is written and moved to the planet's own path before the Level is built, because
	// the scene itself names no image for the planet.
	const std::string picture = writePicture("planet1", 1000, 1000);
	ASSERT_EQ(std::rename(picture.c_str(), (folder + "/planet1.png").c_str()), 0);

	SceneBuilder scene;
	const int body = scene.addBody(0, b2Vec2(2.0f, -3.0f), "Planet");
	SceneBuilder::setPart(scene.body(body), "Planet", 60, "MainBody");
	// The fixture is given its name by hand; its radius sets the size of the baked picture.
	scene.addCircle(body, 10.0f)["name"] = "fixturePlanet";
	Level level(scene);
	auto* planet = level.find<Planet>("Planet");
	ASSERT_NE(planet, nullptr);
	EXPECT_EQ(planet->getType(), 10);
	EXPECT_TRUE(planet->isStateSaved());
	EXPECT_FALSE(planet->hasPhysicsState());
	EXPECT_NE(planet->getPlanetFixture(), nullptr);
	// A radius of 10 m is 20 m across, and at 20 points to the metre that makes 400.
	EXPECT_FLOAT_EQ(planet->getDiameter(), 400.0f);
	auto* texture = dynamic_cast<engine::RenderTexture*>(planet->getMainNode());
	ASSERT_NE(texture, nullptr);
	EXPECT_EQ(texture->getSprite()->getContentSize(), engine::Size(400.0f, 400.0f));
	// The 1000-pixel picture is shrunk to 400 points, so its scale is 400 / 1000 = 0.4.
	EXPECT_FLOAT_EQ(planet->getPlanetSprite()->getScale(), 0.4f);
	// The body's place, (2, -3) m, becomes (40, -60) points.
	EXPECT_FLOAT_EQ(texture->getPosition().x, 40.0f);
	EXPECT_FLOAT_EQ(texture->getPosition().y, -60.0f);
	EXPECT_NE(texture->getParent(), nullptr);
	EXPECT_TRUE(savedState(planet).isNull());
}

// ---- Generated content ----

TEST(SetPiecesTest, GeneratedSkeletonsCarryTheNamesTheSetPiecesUse)
{
	struct Expect
	{
		const char* folder;
		std::vector<std::string> animations;
		std::vector<std::string> events;
		std::vector<std::string> bones;
	};
	// Names are compared letter for letter, so "RocketLaunche" has to keep this spelling in the
	// generated data and in the cannon scene above.
	const Expect expected[] = {
		{"Level1ChairIntro", {"EmptyChair", "Sit", "StandUp"}, {"creak"}, {}},
		{"Cannon", {"Wait", "Shooting"}, {"RocketLaunche", "FireworksBang"}, {"firework"}},
		{"Lighthouse", {"Birth", "Flash", "Tree", "Working"}, {"horn", "onTreeFall", "onFinished"}, {}},
		{"MusicMachine", {"On", "Off"}, {"Creak"}, {}},
		{"Home", {"Light", "Wait"}, {}, {}},
		{"Crow", {"Fly", "All", "Sit", "TakeOff", "Fly2"}, {}, {"body"}},
	};
	for (const Expect& e : expected)
	{
		const std::string base = std::string("world/animations/setpieces/") + e.folder + "/skeleton";
		skeleton::SkeletonAnimation* node =
			skeleton::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 1.0f);
		// A missing skeleton ends the test here, before its data is read through the pointer.
		ASSERT_NE(node, nullptr) << e.folder << " is generated by the build";
		const skeleton::SkeletonData& data = *node->getSkeletonData();
		for (const std::string& name : e.animations)
			EXPECT_NE(data.findAnimation(name), nullptr) << e.folder << " " << name;
		for (const std::string& name : e.events)
			EXPECT_NE(data.findEvent(name), nullptr) << e.folder << " " << name;
		for (const std::string& name : e.bones)
			EXPECT_NE(data.findBone(name), nullptr) << e.folder << " " << name;
	}
	EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist("world/planet/planet1.png"));
}
