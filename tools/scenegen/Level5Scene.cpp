// Level 5 ("lvl5.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top, where the Other waits beside the moon catcher with the moon turning
// overhead. Left (anticlockwise) lie the key chest with the catcher key and the pavilion's
// battery inside, the alcove pavilion with its lantern, the catapult, the two spike levers,
// the music gate with the event body that makes it play, and the lighthouse. Right of the start
// lies the puzzle garden: the three music mushrooms, the lever spikes, the spike wave round its
// swinging controller and the saws on their rails. Cliffs close the way round at both ends.
#include "Level5Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>
#include <vector>

namespace
{
constexpr float kLevel5Radius = 16.0f;
const char* const kLevel5ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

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
void level5Spike(SceneWriter& scene, PlanetLevelBuilder& level, int id, int partId, float polar,
                 const std::string& custom)
{
	const std::string name = "Spike" + std::to_string(id);
	const int body = scene.onSurface(name, "Spike", id, polar, 0.3f, custom);
	scene.number(body, "ObjectID", partId);
	scene.box(body, 0.2f, 0.1f, true);
	const int blade = scene.part(body, "SpikeBody", b2Vec2(0.0f, 0.0f), b2_kinematicBody);
	scene.flag(scene.box(blade, 0.1f, 0.4f, true, "Blade"), "DamageFixture");
	level.skeleton(body, "Spike/skeleton", "Spike", 0.8f, 1.5f, "MoveUp");
}

struct Level5Ids
{
	int battery = 0;
	int catcherKey = 0;
	int pavilionBattery = 0;
};

void level5Start(SceneWriter& scene, PlanetLevelBuilder& level, const Level5Ids& ids)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.thing("PlayerAppearing", "Object", 90.0f, 0.2f, 0.2f, true);
	scene.player(90.0f);
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	// The Other stands left of the light, facing the hero, and puts the battery into the catcher.
	scene.player(95.0f, "Other", 1);
	const int catcher = level.thing("Catcher", "Catcher", 99.0f, 0.5f, 0.6f, true);
	scene.applicable(scene.box(catcher, 0.6f, 0.8f, true),
	                 level5TakesItems({"SpineInventoryObject_" + std::to_string(ids.battery),
	                                   "SpriteInventoryObject_" + std::to_string(ids.catcherKey)}));
	level.skeleton(catcher, "Catcher/skeleton", "Catcher", 1.4f, 1.5f, "Off");
	// The battery sits in the Other's hands until it goes into the catcher.
	const int battery = scene.onSurface("Battery", "SpineInventoryObject", ids.battery, 96.0f, 0.6f,
	                                    "{\"InventoryObject\": {\"TypeName\": \"CATCHER_BATTERY\", "
	                                    "\"InventoryObjectState\": \"Hidden\"}}",
	                                    b2_dynamicBody);
	scene.box(battery, 0.25f, 0.25f, true);
	level.skeleton(battery, "items/Battery/skeleton", "Animation", 0.5f, 2.0f, "Lie", std::string(), false);
	// The moon turns round the planet's centre, high up, and comes over the catcher some seconds
	// after the Other has switched it on.
	const int moon = scene.onSurface("Moon", "Moon", level.next("Moon"), 70.0f, 10.0f, std::string(), b2_dynamicBody);
	scene.circle(moon, 1.0f, true);
	const int pivot = scene.part(moon, "MoonPivot", b2Vec2(0.0f, 0.0f));
	scene.revolute(pivot, moon, b2Vec2(0.0f, 0.0f), "JointMoon");
	level.skeleton(moon, "Moon/skeleton", "Moon", 2.0f, 0.5f, "Fly", std::string(), false);
	const int checkPoint = level.thing("CheckPoint", "CheckPoint", 87.0f, 0.3f, 0.6f, true);
	level.skeleton(checkPoint, "CheckPoint/skeleton", "CheckPoint0", 1.4f, 1.0f, "Wait");
}

void level5ChestAndPavilion(SceneWriter& scene, PlanetLevelBuilder& level, const Level5Ids& ids)
{
	const int chest = level.thing("KeyPlace", "KeyPlace", 106.0f, 0.5f, 0.4f, true);
	scene.applicable(scene.box(chest, 0.5f, 0.4f, true),
	                 level5TakesItems({"SpineInventoryObject_" + std::to_string(ids.battery)}));
	level.skeleton(chest, "Chest/skeleton", "Chest", 0.8f, 1.2f, "Closed");
	const char* const hidden = "\"InventoryObjectState\": \"Hidden\"}}";
	const int key = scene.onSurface("CatcherKey", "SpriteInventoryObject", ids.catcherKey, 106.0f, 0.6f,
	                                std::string("{\"InventoryObject\": {\"TypeName\": \"CATCHER_KEY\", ") + hidden,
	                                b2_dynamicBody);
	scene.box(key, 0.25f, 0.25f, true);
	level.image(key, "textures/objects/scenery/note.png", 0.5f, 2.0f, "CatcherKeyImage");
	const int pavilionBattery =
	    scene.onSurface("PavilionBattery", "SpriteInventoryObject", ids.pavilionBattery, 105.5f, 0.6f,
	                    std::string("{\"InventoryObject\": {\"TypeName\": \"ELECTRO_BATTERY\", ") + hidden,
	                    b2_dynamicBody);
	scene.box(pavilionBattery, 0.25f, 0.25f, true);
	level.image(pavilionBattery, "textures/objects/scenery/lantern.png", 0.5f, 2.0f, "PavilionBatteryImage");
	// The alcove: its battery place takes the pavilion battery and lights its lantern.
	const int pavilion = level.thing("Pavilion", "Pavilion", 112.0f, 1.0f, 1.5f, true);
	const int place = scene.part(pavilion, "BatteryPlace", b2Vec2(0.0f, 0.0f));
	scene.applicable(scene.box(place, 0.8f, 1.0f, true),
	                 level5TakesItems({"SpriteInventoryObject_" + std::to_string(ids.pavilionBattery)}));
	level.skeleton(pavilion, "setpieces/Pavilion/skeleton", "Pavilion", 3.0f, 0.8f, "Off");
	const int lantern = scene.onSurface("LanternLight", "LanternLight", 140, 112.0f, 3.2f, "{\"State\": \"Off\"}");
	scene.box(lantern, 0.2f, 0.2f, true);
	level.skeleton(lantern, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "Off", std::string(), false);
}

void level5CatapultAndLevers(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int catapult = level.thing("Catapult", "Catapult", 118.0f, 0.4f, 0.3f, true);
	const int arm = scene.part(catapult, "CatapultArm", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	scene.box(arm, 1.2f, 0.1f, true);
	scene.revolute(catapult, arm, scene.body(catapult)->GetPosition(), "JointCatapult", 0.0f, 1.0e4f, 0.0f, 60.0f);
	level.image(arm, "textures/objects/machines/catapult_arm.png", 0.4f, 1.4f, "CatapultImage");
	level5Lever(scene, level, "LeverCatapult", 120.0f);
	level5Lever(scene, level, "LeverSpike", 123.0f);
	level5Lever(scene, level, "LeverSpike2", 125.0f);
}

void level5MusicGateAndLighthouse(PlanetLevelBuilder& level)
{
	level.zone("GatesEventBody", "EventBody", 128.0f);
	const int gate = level.thing("MusicGates", "MusicGates", 132.0f, 0.3f, 1.6f, true);
	level.skeleton(gate, "MusicGates/skeleton", "ImageMusicGates", 3.2f, 0.5f, "Closed");
	const int tower = level.thing("Lighthouse", "Lighthouse", 145.0f, 1.0f, 3.2f, true);
	level.skeleton(tower, "setpieces/Lighthouse/skeleton", "Lighthouse", 6.4f, 2.0f, "Working");
	level.actionSpot(tower, 145.0f, 3.2f, 142.0f, 0.8f, 1.2f);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", 145.0f, 0.2f, 0.2f, true, level5CameraPoint(1));
	level.thing("PlayerDisappearing", "Object", 144.0f, 0.2f, 0.2f, true);
	level5Cliff(level, "Cliff", 157.0f);
}

/// Right of the start: the mushrooms the tune is bounced on, the lever spikes, the wave and the saws.
void level5Garden(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const float mushroomPolar[] = {83.0f, 80.0f, 77.0f};
	for (int id = 1; id <= 3; ++id)
	{
		const int body = scene.onSurface("MusicMushroom" + std::to_string(id), "JumpMushroom", id,
		                                 mushroomPolar[id - 1], 0.4f);
		scene.box(body, 0.5f, 0.4f, false, std::string(), "Platform");
		level.skeleton(body, "JumpMushroom/skeleton", "JumpMushroom", 1.0f, 1.5f, "Wait");
	}
	// The levers' spikes: 38 to 40 cycle on their commands, 41 to 44 rise and fall.
	const char* const cycle = "{\"InitState\": \"Off\", \"Commands\": [{\"Up\": 0.5, \"UpDelay\": 1, \"Down\": 0.5, "
	                          "\"DownDelay\": 1}]}";
	for (int id = 38; id <= 44; ++id)
		level5Spike(scene, level, id, id, 74.0f - 0.8f * static_cast<float>(id - 38), id <= 40 ? cycle : "{\"InitState\": \"Off\"}");
	// The wave: spikes 10 to 28 by their part ids round the swinging controller.
	const int controller = scene.onSurface("SpikeWaveController", "SpikeWaveController", 1, 58.0f, 1.0f,
	                                       std::string(), b2_dynamicBody);
	scene.circle(controller, 0.3f, true);
	const int pivot = scene.part(controller, "SpikeWavePivot", b2Vec2(0.0f, 0.0f));
	scene.revolute(pivot, controller, b2Vec2(0.0f, 0.0f), "RevoluteSpikeController", 0.0f, 1.0e5f, -6.0f, 6.0f);
	for (int partId = 10; partId <= 28; ++partId)
		level5Spike(scene, level, 100 + partId, partId, 52.0f + 0.6f * static_cast<float>(partId - 10), "{\"InitState\": \"On\"}");
	// Two saws on their rails above the ground, their blades hurting while they run.
	for (int i = 0; i < 2; ++i)
	{
		const float polar = 44.0f - 4.0f * static_cast<float>(i);
		const int platform = level.thing("SawPlatform", "SawPlatform", polar, 1.5f, 0.1f, true);
		level.image(platform, "textures/objects/machines/saw_rail.png", 0.3f, 1.2f, "SawRailImage" + std::to_string(i));
		const int hub = scene.onSurface("SawMotor", "SawMotor", level.next("SawMotor"), polar, 0.5f, std::string(),
		                                b2_dynamicBody);
		scene.box(hub, 0.2f, 0.2f, true);
		const int rail = scene.part(hub, "SawRail", b2Vec2(0.0f, 0.0f));
		scene.prismatic(rail, hub, b2Vec2(1.0f, 0.0f), "SawJoint", -1.0f, 1.0f, 0.0f, 1.0e4f);
		const int blade = scene.part(hub, "SawBlade", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
		scene.flag(scene.circle(blade, 0.4f, true), "DamageFixture");
		scene.revolute(hub, blade, scene.body(hub)->GetPosition(), "SawMotorJoint", -10.0f, 1.0e4f);
		level.image(blade, "textures/objects/machines/saw.png", 0.8f, 1.3f, "SawImage" + std::to_string(i));
	}
	level5Cliff(level, "GardenCliff", 34.0f);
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
	level5Start(scene, level, ids);
	level5ChestAndPavilion(scene, level, ids);
	level5CatapultAndLevers(scene, level);
	level5MusicGateAndLighthouse(level);
	level5Garden(scene, level);
	return scene.write(path);
}
