// Level 5 ("lvl5.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top, where the Other waits beside the moon catcher with the moon turning
// overhead. Everything lies left (anticlockwise) of the start, in the order it is played: the
// catcher, the chest key lying in the grass, the key chest with the catcher key and the pavilion's
// battery inside, the alcove pavilion with its lantern, the two linked spike levers with their
// spikes and the spike wave under its pendulum, then the three music mushrooms standing in
// reverse order (the tune goes back towards the start) before the event body that makes the gate
// play and the tall music gate, which nothing climbs; beyond it the saws run on their rails
// overhead under the big saw turning on its platform, the catapult waits with its lever, and the
// lighthouse ends the way. Right of the start the garden ends past the checkpoint in a pit of
// spikes before its cliff; another cliff closes the way past the lighthouse.
#include "Level5Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
constexpr float kLevel5Radius = 16.0f;
const char* const kLevel5ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
// Where the way's stations stand, going left from the start at 90 degrees.
constexpr float kLevel5ChestKeyPolar = 103.0f;
constexpr float kLevel5ChestPolar = 107.0f;
constexpr float kLevel5PavilionPolar = 113.0f;
constexpr float kLevel5LeverPolar = 118.0f;
constexpr float kLevel5MushroomPolar = 146.0f;
constexpr float kLevel5MushroomStep = 6.0f;
constexpr float kLevel5SawPolar = 174.0f;
/// The big saw's blade, as high over the way as its centre (the small saws run at 2.4 m).
constexpr float kLevel5BigSawLift = 5.2f;
constexpr float kLevel5PitPolar = 79.0f;
constexpr float kLevel5GardenCliffPolar = 73.0f;
constexpr float kLevel5Degree = 0.017453293f;
// The spike wave: its strip of 19 spikes, and the pendulum that swings over it. The wave scales
// itself by the nearest spike at the start, over the far end; its middle spikes rise far enough
// to strike only when the body at the ends of its swing stands well out to the side and low,
// so the arm is long and hung low (its body passes 0.8 m over the strip, a sensor that touches
// nothing).
constexpr float kLevel5WavePolar = 137.5f;
constexpr float kLevel5WaveSpan = 10.0f;
constexpr float kLevel5WavePivotLift = 3.0f;
constexpr float kLevel5WaveArm = 2.2f;
/// Degrees either side of hanging straight down.
constexpr float kLevel5WaveSwing = 55.0f;
/// Radians a second: the 110 degrees of one way in 2.5 s.
constexpr float kLevel5WaveSpeed = 0.768f;
/// The wave sets its spikes part-way up: a run of the blade's own length brings its tip out of
/// the ground a little over a third of the way up, about where a wave spike starts to hurt.
constexpr float kLevel5WaveSpikeSize = 0.2f;

std::string level5CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

/// The interaction set-up of a place that takes the listed items from the ring.
std::string level5TakesItems(const std::vector<std::string>& itemKeys)
{
	std::string list;
	for (const std::string& key : itemKeys)
		list += std::string(list.empty() ? "" : ", ") + "{\"GUID\": \"" + key + "\", \"Action\": \"Apply\"}";
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [" + list + "]}}";
}

void level5Cliff(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int rock = level.thing(name, "Object", polar, 0.8f, 4.0f, false);
	level.image(rock, "textures/menu/rock.png", 8.0f, 1.0f, name + "Image");
}

int level5Lever(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Lever", level.next("Lever"), polar, 0.5f);
	scene.applicable(scene.box(body, 0.3f, 0.5f, true), kLevel5ActionSpot);
	level.skeleton(body, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
	return body;
}

/// A spike under the ground line with its blade, which hurts; partId is its part's own "ObjectID".
/// The skeleton's size sets how far the blade travels: at 0.8 it clears the ground only near the
/// top of its run, which suits a spike that runs all the way up and down.
void level5Spike(SceneWriter& scene, PlanetLevelBuilder& level, int id, int partId, float polar,
                 const std::string& custom, float skeletonHeight = 0.8f)
{
	const std::string name = "Spike" + std::to_string(id);
	const int body = scene.onSurface(name, "Spike", id, polar, 0.3f, custom);
	scene.number(body, "ObjectID", partId);
	scene.box(body, 0.2f, 0.1f, true);
	const int blade = scene.part(body, "SpikeBody", b2Vec2(0.0f, 0.0f), b2_kinematicBody);
	scene.flag(scene.box(blade, 0.1f, 0.4f, true, "Blade"), "DamageFixture");
	level.skeleton(body, "Spike/skeleton", "Spike", skeletonHeight, 1.5f, "MoveUp");
}

struct Level5Ids
{
	int battery = 0;
	int catcherKey = 0;
	int pavilionBattery = 0;
	int chestKey = 0;
};

void level5Start(SceneWriter& scene, PlanetLevelBuilder& level, const Level5Ids& ids)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter1.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	// Gravity pulls the hero: the mushrooms' caps are one-sided platforms, and only a body so
	// flagged lands on those and is thrown.
	scene.flag(scene.player(90.0f), "IsGravityApplicable");
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	// The Other stands left of the light, facing the hero, and puts the battery into the catcher.
	const int other = scene.player(95.0f, "Other", 1);
	// The puff of smoke he vanishes in.
	level.particles(other, "smoke_poof.plist", 2.0f, 0.0f, "OtherPoofParticles");
	const int catcher = level.thing("Catcher", "Catcher", 99.0f, 0.5f, 0.6f, true);
	scene.applicable(scene.box(catcher, 0.6f, 0.8f, true),
	                 level5TakesItems({"SpineInventoryObject_" + std::to_string(ids.battery),
	                                   "SpriteInventoryObject_" + std::to_string(ids.catcherKey)}));
	// The blast of an overloaded catcher hurts whoever stands next to it.
	scene.flag(scene.box(catcher, 0.9f, 0.9f, true, "Boom"), "DamageFixture");
	level.skeleton(catcher, "Catcher/skeleton", "Catcher", 1.4f, 1.5f, "Off");
	// The battery sits in the Other's hands until it goes into the catcher; held still, so that
	// when the catcher hands it back it stays where it is put rather than sinking through the
	// ground.
	const int battery = scene.onSurface("Battery", "SpineInventoryObject", ids.battery, 96.0f, 0.6f,
	                                    "{\"InventoryObject\": {\"TypeName\": \"CATCHER_BATTERY\", "
	                                    "\"InventoryObjectState\": \"Hidden\"}}");
	scene.box(battery, 0.25f, 0.25f, true);
	level.skeleton(battery, "items/Battery/skeleton", "Animation", 0.5f, 2.0f, "Lie", std::string(), false);
	// The moon turns round the planet's centre, high up, and comes over the catcher some seconds
	// after the Other has switched it on (it turns 2.5 degrees a second; the Other's visit takes
	// some fourteen seconds), so it is held there before the hero brings the catcher's key.
	const int moon = scene.onSurface("Moon", "Moon", level.next("Moon"), 58.0f, 10.0f, std::string(), b2_dynamicBody);
	scene.circle(moon, 1.0f, true);
	const int pivot = scene.part(moon, "MoonPivot", b2Vec2(0.0f, 0.0f));
	scene.revolute(pivot, moon, b2Vec2(0.0f, 0.0f), "JointMoon");
	level.skeleton(moon, "Moon/skeleton", "Moon", 2.0f, 0.5f, "Fly", std::string(), false);
	level.checkPoint("CheckPoint", 87.0f);
}

void level5ChestAndPavilion(SceneWriter& scene, PlanetLevelBuilder& level, const Level5Ids& ids)
{
	// The chest's own key lies in the grass on the way to it.
	const int chestKey = scene.onSurface("ChestKey", "SpriteInventoryObject", ids.chestKey, kLevel5ChestKeyPolar, 0.3f,
	                                     "{\"InventoryObject\": {\"TypeName\": \"KEY\", "
	                                     "\"InventoryObjectState\": \"InWorld\"}}");
	scene.box(chestKey, 0.25f, 0.25f, true);
	level.image(chestKey, "textures/items/key.png", 0.25f, 2.0f, "ChestKeyImage");
	const int chest = level.thing("KeyPlace", "KeyPlace", kLevel5ChestPolar, 0.5f, 0.4f, true);
	scene.applicable(scene.box(chest, 0.5f, 0.4f, true),
	                 level5TakesItems({"SpriteInventoryObject_" + std::to_string(ids.chestKey)}));
	level.skeleton(chest, "Chest/skeleton", "Chest", 0.8f, 1.2f, "Closed");
	const char* const hidden = "\"InventoryObjectState\": \"Hidden\"}}";
	// Both wait in the chest where they come out, held still: a body of sensors alone would fall
	// through the ground.
	const int key = scene.onSurface("CatcherKey", "SpriteInventoryObject", ids.catcherKey, kLevel5ChestPolar, 0.3f,
	                                std::string("{\"InventoryObject\": {\"TypeName\": \"CATCHER_KEY\", ") + hidden);
	scene.box(key, 0.25f, 0.25f, true);
	level.image(key, "textures/items/key.png", 0.25f, 2.0f, "CatcherKeyImage");
	const int pavilionBattery =
	    scene.onSurface("PavilionBattery", "SpriteInventoryObject", ids.pavilionBattery, kLevel5ChestPolar - 0.5f, 0.3f,
	                    std::string("{\"InventoryObject\": {\"TypeName\": \"ELECTRO_BATTERY\", ") + hidden);
	scene.box(pavilionBattery, 0.25f, 0.25f, true);
	level.image(pavilionBattery, "textures/items/battery.png", 0.5f, 2.0f, "PavilionBatteryImage");
	// The alcove: its battery place takes the pavilion battery and lights its lantern.
	const int pavilion = level.thing("Pavilion", "Pavilion", kLevel5PavilionPolar, 1.0f, 1.5f, true);
	const int place = scene.part(pavilion, "BatteryPlace", b2Vec2(0.0f, 0.0f));
	scene.applicable(scene.box(place, 0.8f, 1.0f, true),
	                 level5TakesItems({"SpriteInventoryObject_" + std::to_string(ids.pavilionBattery)}));
	level.skeleton(pavilion, "setpieces/Pavilion/skeleton", "Pavilion", 3.0f, 0.8f, "Off");
	const int lantern =
	    scene.onSurface("LanternLight", "LanternLight", 140, kLevel5PavilionPolar, 3.2f, "{\"State\": \"Off\"}");
	scene.box(lantern, 0.2f, 0.2f, true);
	level.skeleton(lantern, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "Off", std::string(), false);
}

/// The linked levers, their two groups of spikes (38 to 40 and 41 to 44) and the wave's spikes
/// (part ids 10 to 28) in a strip under the swinging controller.
void level5Spikes(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level5Lever(scene, level, "LeverSpike", kLevel5LeverPolar);
	level5Lever(scene, level, "LeverSpike2", kLevel5LeverPolar + 3.0f);
	const char* const cycle = "{\"InitState\": \"Off\", \"Commands\": [{\"Up\": 0.5, \"UpDelay\": 1, \"Down\": 0.5, "
	                          "\"DownDelay\": 1}]}";
	for (int id = 38; id <= 44; ++id)
		level5Spike(scene, level, id, id, kLevel5LeverPolar + 8.5f + 0.3f * static_cast<float>(id - 38), cycle);
	// The lever spikes' cycle as the level file keeps it for their whole range.
	const int commands = scene.onSurface("SpikeCommands", "SpikeCommandsBody", level.next("SpikeCommandsBody"),
	                                     kLevel5LeverPolar + 9.4f, 0.1f,
	                                     "{\"InitState\": \"Off\", \"SpikesRange\": [38, 44], \"SpikesIds\": [38, 39, 40, "
	                                     "41, 42, 43, 44], \"Commands\": [{\"Up\": 0.5, \"UpDelay\": 1, \"Down\": 0.5, "
	                                     "\"DownDelay\": 1}]}");
	scene.box(commands, 0.1f, 0.1f, true);
	// A pendulum hung over the middle of the strip. It starts raised over the strip's far end,
	// where the wave takes its scale: the spikes under the swinging body sink, the far ones rise,
	// and as the arm passes its low point the whole strip is down.
	const float pivotRadius = kLevel5Radius + kLevel5WavePivotLift;
	const b2Vec2 pivotAt(pivotRadius * std::cos(kLevel5WavePolar * kLevel5Degree),
	                     pivotRadius * std::sin(kLevel5WavePolar * kLevel5Degree));
	const float startDirection = (kLevel5WavePolar + 180.0f - kLevel5WaveSwing) * kLevel5Degree;
	const b2Vec2 bodyAt = pivotAt + kLevel5WaveArm * b2Vec2(std::cos(startDirection), std::sin(startDirection));
	const int controller = scene.object("SpikeWaveController", "SpikeWaveController", 1, bodyAt,
	                                    kLevel5WavePolar - 90.0f, std::string(), b2_dynamicBody);
	scene.circle(controller, 0.3f, true);
	const int pivot = scene.part(controller, "SpikeWavePivot", scene.body(controller)->GetLocalPoint(pivotAt));
	// Turning within 3 degrees of a limit, it swings between the start and the mirror of it; a
	// positive speed carries it toward the start of the level first.
	scene.revolute(pivot, controller, pivotAt, "RevoluteSpikeController", kLevel5WaveSpeed, 1.0e5f, -3.0f,
	               2.0f * kLevel5WaveSwing + 3.0f);
	for (int partId = 10; partId <= 28; ++partId)
		level5Spike(scene, level, 100 + partId, partId,
		            kLevel5WavePolar - 0.5f * kLevel5WaveSpan + kLevel5WaveSpan * static_cast<float>(partId - 10) / 18.0f,
		            "{\"InitState\": \"On\"}", kLevel5WaveSpikeSize);
}

/// The mushrooms stand 3, 2, 1 going left, so the tune is bounced back towards the start; then
/// the gate's event body and the gate, as tall as a cliff.
void level5MusicGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	for (int id = 1; id <= 3; ++id)
	{
		const int body = scene.onSurface("MusicMushroom" + std::to_string(id), "JumpMushroom", id,
		                                 kLevel5MushroomPolar + kLevel5MushroomStep * static_cast<float>(3 - id), 0.4f);
		// The cap is a one-sided platform: only a landing on it tells the mushroom to throw.
		scene.flag(scene.box(body, 0.5f, 0.4f, false, "OneSidePlatformMainFixture", "Platform"), "IsOneSidePlatform");
		level.skeleton(body, "JumpMushroom/skeleton", "JumpMushroom", 1.0f, 1.5f, "Wait");
	}
	const float gatePolar = kLevel5MushroomPolar + 3.0f * kLevel5MushroomStep + 4.0f;
	// The music sinks as the hero comes to the mushrooms, so their tune is heard, and swells again
	// past the gate.
	level.thing("MusicFaderMushrooms", "MusicFader", kLevel5MushroomPolar - 4.0f, 0.3f, 1.5f, true,
	            "{\"Value\": 0.35, \"Time\": 2.5}");
	level.thing("MusicFaderPastGate", "MusicFader", gatePolar + 4.0f, 0.3f, 1.5f, true,
	            "{\"Value\": 1.0, \"Time\": 3.0}");
	level.zone("GatesEventBody", "EventBody", gatePolar - 2.0f);
	const int gate = level.thing("MusicGates", "MusicGates", gatePolar, 0.3f, 8.0f, false);
	level.skeleton(gate, "MusicGates/skeleton", "ImageMusicGates", 3.2f, 0.5f, "Closed");
	// Above the gate its frame goes on up, higher than any jump: drawn, since it stops the hero.
	level.imageUp(gate, "textures/objects/machines/slow_gates.png", 1.8f, 6.4f, 0.4f, "MusicGatesFrame",
	              b2Vec2(0.0f, 1.6f));
}

/// High over the small saws, the big one turns on its hub, which rides a short rail on a
/// platform hung from its mount: the platform is held still, the blade keeps turning.
void level5BigSaw(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const float polar = kLevel5SawPolar + 2.5f;
	const int mount = scene.onSurface("BigSawMachine", "BigSaw", level.next("BigSaw"), polar, kLevel5BigSawLift + 1.4f);
	scene.box(mount, 0.3f, 0.1f, true);
	const b2Vec2 mountAt = scene.body(mount)->GetPosition();
	const int platform = scene.part(mount, "BigSawPlatform", b2Vec2(0.0f, -0.3f), b2_dynamicBody);
	scene.box(platform, 1.6f, 0.12f, true);
	level.image(platform, "textures/objects/machines/saw_rail.png", 0.3f, 1.1f, "BigSawRailImage");
	scene.revolute(mount, platform, mountAt, "BigSawPlatformPlanetJoint", 0.0f, 0.0f, -1.0f, 1.0f);
	const int centre = scene.part(mount, "BigSawCenter", b2Vec2(0.0f, -1.4f), b2_dynamicBody);
	scene.box(centre, 0.2f, 0.2f, true);
	scene.prismatic(platform, centre, b2Vec2(1.0f, 0.0f), "BigSawPrismatic", -1.0f, 1.0f, 0.0f, 0.0f);
	const int blade = scene.part(mount, "BigSaw", b2Vec2(0.0f, -1.4f), b2_dynamicBody);
	scene.circle(blade, 1.0f, true);
	scene.box(blade, 0.95f, 0.08f, true, "SpikeFixture");
	scene.revolute(centre, blade, scene.body(centre)->GetPosition(), "BigSawMotor", -3.0f, 1.0e4f);
	level.image(blade, "textures/objects/machines/big_saw.png", 2.0f, 1.0f, "SawCenter");
}

/// The garden's end past the checkpoint: a pit of spikes before the cliff, off the way. Who walks
/// on dies on them.
void level5SpikePit(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int pit = level.thing("GardenPit", "Pit", kLevel5PitPolar, 1.0f, 0.3f, true);
	level.image(pit, "textures/objects/machines/pit_dark.png", 0.6f, 0.9f, "GardenPitImage");
	const int spikes = scene.onSurface("GardenPitSpikes", "PitSpikes", level.next("PitSpikes"), kLevel5PitPolar, 0.2f);
	scene.flag(scene.box(spikes, 0.8f, 0.2f, true, "Spikes"), "DamageFixture");
	level.image(spikes, "textures/objects/machines/pit_spikes.png", 0.5f, 1.0f, "GardenPitSpikesImage");
}

/// Beyond the gate: the saws overhead, the catapult and its lever, the lighthouse and the cliff.
void level5PastTheGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	// Two saws on their rails over the way, their blades hurting while they run.
	for (int i = 0; i < 2; ++i)
	{
		const float polar = kLevel5SawPolar + 5.0f * static_cast<float>(i);
		const int platform = scene.onSurface("SawPlatform", "SawPlatform", level.next("SawPlatform"), polar, 2.4f);
		scene.box(platform, 1.5f, 0.1f, true);
		level.image(platform, "textures/objects/machines/saw_rail.png", 0.3f, 1.2f, "SawRailImage" + std::to_string(i));
		const int hub = scene.onSurface("SawMotor", "SawMotor", level.next("SawMotor"), polar, 2.4f, std::string(),
		                                b2_dynamicBody);
		scene.box(hub, 0.2f, 0.2f, true);
		const int rail = scene.part(hub, "SawRail", b2Vec2(0.0f, 0.0f));
		scene.prismatic(rail, hub, b2Vec2(1.0f, 0.0f), "SawJoint", -1.0f, 1.0f, 0.0f, 1.0e4f);
		const int blade = scene.part(hub, "SawBlade", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
		scene.flag(scene.circle(blade, 0.4f, true), "DamageFixture");
		scene.revolute(hub, blade, scene.body(hub)->GetPosition(), "SawMotorJoint", -10.0f, 1.0e4f);
		level.image(blade, "textures/objects/machines/saw.png", 0.8f, 1.3f, "SawImage" + std::to_string(i));
	}
	level5BigSaw(scene, level);
	const float catapultPolar = kLevel5SawPolar + 12.0f;
	level5Lever(scene, level, "LeverCatapult", catapultPolar - 2.0f);
	const int catapult = level.thing("Catapult", "Catapult", catapultPolar, 0.4f, 0.3f, true);
	const int arm = scene.part(catapult, "CatapultArm", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(arm, 1.2f, 0.1f, true);
	// The joint's motor speed is the speed the lever throws the arm at (radians a second).
	scene.revolute(catapult, arm, scene.body(catapult)->GetPosition(), "JointCatapult", 3.0f, 1.0e4f, 0.0f, 60.0f);
	level.image(arm, "textures/objects/machines/catapult_arm.png", 0.4f, 1.4f, "CatapultImage");
	// Dust kicked up at its foot as the arm flings and as it slams back down.
	level.particles(catapult, "ground_dust.plist", 1.0f, -0.3f, "DustParticles");
	const float towerPolar = catapultPolar + 10.0f;
	const int tower = level.thing("Lighthouse", "Lighthouse", towerPolar, 1.0f, 3.2f, true);
	level.skeleton(tower, "setpieces/Lighthouse/skeleton", "Lighthouse", 6.4f, 2.0f, "Working");
	level.lighthouseEffects(tower, -3.0f, PlanetLevelBuilder::kLighthouseLamp);
	level.actionSpot(tower, towerPolar, 3.2f, towerPolar - 3.0f, 0.8f, 1.2f);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", towerPolar, 0.2f, 0.2f, true, level5CameraPoint(1));
	level.lightDeparture(towerPolar - 1.0f);
	level5Cliff(level, "Cliff", towerPolar + 12.0f);
	level5Cliff(level, "GardenCliff", kLevel5GardenCliffPolar);
}
} // namespace

bool writeLevel5Scene(const std::string& path)
{
	SceneWriter scene(kLevel5Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	Level5Ids ids;
	ids.battery = level.next("SpineInventoryObject");
	ids.catcherKey = level.next("SpriteInventoryObject");
	ids.pavilionBattery = level.next("SpriteInventoryObject");
	ids.chestKey = level.next("SpriteInventoryObject");
	level5Start(scene, level, ids);
	level5ChestAndPavilion(scene, level, ids);
	level5Spikes(scene, level);
	level5MusicGate(scene, level);
	level5PastTheGate(scene, level);
	level5SpikePit(scene, level);
	level.parallax(1);
	return scene.write(path);
}
