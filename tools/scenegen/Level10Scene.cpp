// Level 10 ("lvl10.json"), described in metres and degrees round its planet. The hero wakes by
// the broken lighthouse at the top and walks right (clockwise): the first bell opens the exit
// gate, the corpse levers open the door and sink the chest pile over the chest with the bell
// item, three more bells open their gates, the chain barrier hanging across the choir's way
// is broken with the shovel, and the church at the end rings up the spine lift. Left of the start,
// behind the lighthouse, the cave saw turns before the cliff, off the way; a grinder in the ground
// guards the exit gate until the first bell opens it.
#include "Level10Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <string>

namespace
{
constexpr float kRadius = 16.0f;
const char* const kActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

std::string cameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

/// A particle emitter the script places and fires.
void emitter(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	level.thing(name, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

/// A big saw standing in the ground behind the lighthouse: its blade turns on an arm hinged to
/// its stand, and whatever touches the blade dies.
void caveSaw(SceneWriter& scene, PlanetLevelBuilder& level)
{
	constexpr float kPolar = 107.0f;
	const int stand = scene.onSurface("CaveBigSaw", "CaveBigSaw", level.next("CaveBigSaw"), kPolar, 0.4f);
	scene.box(stand, 0.3f, 0.4f, true);
	const b2Vec2 standAt = scene.body(stand)->GetPosition();
	const int arm = scene.part(stand, "CaveBigSawArm", b2Vec2(0.0f, 0.3f), b2_dynamicBody);
	scene.box(arm, 0.15f, 0.3f, true);
	scene.revolute(stand, arm, standAt, "Joint", 0.0f, 0.0f, -1.0f, 1.0f);
	const int blade = scene.part(stand, "CaveBigSawBlade", b2Vec2(0.0f, 0.5f), b2_dynamicBody);
	scene.flag(scene.circle(blade, 1.0f, true), "DamageFixture");
	scene.revolute(arm, blade, scene.body(blade)->GetPosition(), "MainJoint", -6.0f, 1.0e4f);
	level.image(blade, "textures/objects/machines/big_saw.png", 2.0f, 1.4f, "CaveBigSawImage");
}

/// Blades set in the ground before the exit gate: deadly until the first bell opens the gate,
/// when the level stills them.
void gateGrinder(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int grinder = scene.onSurface("GateGrinder", "CommonDamager", level.next("CommonDamager"), 80.0f, 0.15f);
	scene.flag(scene.box(grinder, 0.3f, 0.15f, true, "Blades"), "DamageFixture");
	level.image(grinder, "textures/objects/machines/pit_spikes.png", 0.35f, 1.3f, "GateGrinderImage");
}

void start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter2.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.checkPoint("CheckPoint", 84.0f);
	const int tower = level.thing("BrokenLighthouse", "BrokenLighthouse", 97.0f, 1.0f, 3.2f, true);
	level.skeleton(tower, "BrokenLighthouse/skeleton", "BrokenLighthouse", 6.4f, 0.5f, "Wait");
	emitter(level, "BrokenLighthouseBreak", 97.0f);
	// The lamp's glow and beam, at the lamp, until the tower breaks.
	level.particles(tower, "broken_lighthouse_aura.plist", 3.0f, 2.8f, "Aura");
	level.particles(tower, "broken_lighthouse_light.plist", 3.0f, 2.8f, "Light");
	// Lit until the hero comes out of the light: the arrival switches it off.
	const int lamp =
	    scene.onSurface("LighthouseLanternLight", "LanternLight", 20, 97.0f, 6.0f, "{\"State\": \"On\"}");
	scene.box(lamp, 0.2f, 0.2f, true);
	level.skeleton(lamp, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "On", std::string(), false);
	level.thing("LighthouseLightCameraPoint", "RadialCameraPoint", 97.0f, 0.2f, 0.2f, true, cameraPoint(1));
	caveSaw(scene, level);
	const int cliff = level.thing("StartCliff", "Object", 114.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_graves.png", 8.0f, 1.0f, "StartCliffImage");
}

/// A bell the player strikes, with a row of eye locks above the gate it opens.
int bell(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	// Dynamic, so that the swinging blade (a kinematic body) meets it, and welded to a fixed anchor.
	const int body = scene.onSurface(name, "Bell", level.next("Bell"), polar, 0.7f, std::string(), b2_dynamicBody);
	scene.box(body, 0.5f, 0.7f, true);
	const int anchor = scene.part(body, "BellAnchor", b2Vec2(0.0f, 0.0f));
	scene.box(anchor, 0.1f, 0.1f, true);
	scene.weld(anchor, body, name + "Anchor");
	scene.flag(scene.box(body, 0.5f, 0.7f, true, "DamageFixture"), "Damageable");
	level.skeleton(body, "Bell/skeleton", "ImageBell", 1.4f, 1.5f, "Wait");
	return body;
}

void eyeLocks(PlanetLevelBuilder& level, const std::string& name, float polar, int count, float lift)
{
	for (int i = 0; i < count; ++i)
	{
		const int eye = level.thing(name, "EyeLock", polar - 0.8f * i, 0.2f, 0.2f + lift, true);
		level.skeleton(eye, "EyeLock/skeleton", "ImageEyeLock", 0.6f, 1.2f, "Closed", std::string(), false);
	}
}

void gate(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = level.thing(name, "Gate", polar, 0.3f, 1.6f, false);
	level.skeleton(body, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(body, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
}

void firstGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	bell(scene, level, "Bell", 82.0f);
	eyeLocks(level, "FirstEyeLock", 80.0f, 2, 3.0f);
	gateGrinder(scene, level);
	gate(level, "GateExit", 78.0f);
	level.zone("ChoirMusicEvent", "EventBody", 75.0f);
}

/// Returns the bell item's object id.
int corpseLevers(SceneWriter& scene, PlanetLevelBuilder& level)
{
	// The chest's key lies before the corpses.
	const int keyId = level.next("SpineInventoryObject");
	const int key = scene.onSurface("ChestKey", "SpineInventoryObject", keyId, 74.0f, 0.3f,
	                                "{\"InventoryObject\": {\"TypeName\": \"KEY\", \"InventoryObjectState\": \"InWorld\"}}");
	scene.box(key, 0.3f, 0.3f, true);
	level.skeleton(key, "items/Key/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	for (int i = 0; i < 4; ++i)
	{
		const std::string number = std::to_string(i + 1);
		const float polar = 72.0f - 3.0f * i;
		const int corpse = level.thing("Corpse" + number, "Corpse", polar, 0.3f, 0.9f, true);
		level.skeleton(corpse, "setpieces/Corpse/skeleton", "Corpse", 1.8f, 0.8f, "Wait");
		const int lever = scene.onSurface("CorpseLever" + number, "Lever", level.next("Lever"), polar - 1.2f, 0.5f);
		scene.applicable(scene.box(lever, 0.3f, 0.5f, true), kActionSpot);
		level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
	}
	// Doors hinged on their frame, closed across the way until the levers come in order.
	const int frame = scene.onSurface("Door", "Doors", level.next("Doors"), 59.0f, 3.0f);
	scene.box(frame, 0.1f, 0.1f, true);
	const int leaf = scene.part(frame, "DoorBody", b2Vec2(0.0f, -1.5f), b2_dynamicBody);
	scene.box(leaf, 0.15f, 1.4f, false);
	scene.revolute(frame, leaf, scene.body(frame)->GetPosition(), "JointDoors", 1.0f, 1.0e4f, -100.0f, 0.0f);
	level.image(leaf, "textures/objects/machines/door.png", 2.8f, 1.2f, "DoorImage");
	// The chest pile sinks on its track to let the chest behind it open.
	const int pile = scene.onSurface("ChestPile", "ChestPile", level.next("ChestPile"), 56.0f, 1.0f);
	scene.box(pile, 0.1f, 0.1f, true);
	const int chests = scene.part(pile, "PileBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	b2Fixture* pileBox = scene.box(chests, 0.8f, 1.0f, false);
	b2Filter pileFilter = pileBox->GetFilterData();
	pileFilter.maskBits = static_cast<uint16>(0xFFFF & ~SceneWriter::kPlanetCategory);
	pileBox->SetFilterData(pileFilter);
	scene.prismatic(pile, chests, b2Vec2(0.0f, 1.0f), "ChestPileJoint", -2.0f, 0.0f, 1.0f, 1.0e4f);
	level.image(chests, "textures/objects/machines/chest_pile.png", 2.0f, 1.3f, "ChestPileImage");
	const int chest = level.thing("KeyPlace", "KeyPlace", 54.0f, 0.5f, 0.4f, true);
	scene.applicable(scene.box(chest, 0.8f, 0.8f, true),
	                 "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": "
	                 "\"SpineInventoryObject_" + std::to_string(keyId) + "\", \"Action\": \"Apply\"}]}}");
	level.skeleton(chest, "Chest/skeleton", "Chest", 0.8f, 1.2f, "Closed");
	// Lies where the chest opens (a sensor alone would fall through the planet).
	const int itemId = level.next("SpineInventoryObject");
	const int item = scene.onSurface("BellItem", "SpineInventoryObject", itemId, 54.5f, 0.3f,
	                                 "{\"InventoryObject\": {\"TypeName\": \"BELL\", \"InventoryObjectState\": \"Hidden\"}}");
	scene.box(item, 0.25f, 0.25f, true);
	level.skeleton(item, "Bell/skeleton", "Animation", 0.5f, 2.0f, "Wait", std::string(), false);
	return itemId;
}

/// itemId >= 0: the bell starts broken and takes that item from the ring.
void pairGate(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& prefix, float polar, int itemId = -1)
{
	const int bellBody = bell(scene, level, prefix + "Bell", polar);
	if (itemId >= 0)
		scene.applicable(scene.box(bellBody, 1.0f, 1.0f, true),
		                 "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": "
		                 "\"SpineInventoryObject_" + std::to_string(itemId) + "\", \"Action\": \"Apply\"}]}}");
	eyeLocks(level, prefix + "EyeLock", polar - 2.0f, 1, 3.0f);
	eyeLocks(level, prefix + "EyeLockStrong", polar - 2.0f, 1, 3.8f);
	gate(level, prefix + "Gate", polar - 4.0f);
}

void chain(SceneWriter& scene, PlanetLevelBuilder& level)
{
	// The chain hangs down to the ground across the way to the church: a blow of the shovel
	// breaks it, and a broken chain drops onto the ground only, not onto the hero.
	const int barrier = scene.onSurface("BarrierChain", "BreakableBarrier", level.next("BreakableBarrier"), 28.0f, 1.7f,
	                                    "{\"BrokenFilterData\": {\"CategoryBits\": 1, \"MaskBits\": 2, \"GroupIndex\": 1}}");
	scene.flag(scene.box(barrier, 0.2f, 1.7f, false), "Damageable");
	level.image(barrier, "textures/objects/machines/door.png", 3.4f, 1.4f, "BarrierChainImage");
	chapter2BarrierBreak(scene, barrier);
	level.thing("ChainHangSoundPlace", "AreaSoundPlace", 28.0f, 3.0f, 2.0f, true,
	            "{\"Sound\": \"CHAIN_HANG\", \"Active\": false}");
	level.zone("ChoirMusicExitEvent", "EventBody", 25.0f);
}

void church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level.thing("Church", "Church", 15.0f, 2.0f, 4.0f, true);
	// The door at the church's foot, where the hero stands.
	scene.applicable(scene.box(body, 1.0f, 1.5f, true, std::string(), std::string(), b2Vec2(0.0f, -2.5f)), kActionSpot);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	chapter2ChurchEffects(level, body);
	level.thing("ChurchCameraPoint", "RadialCameraPoint", 15.0f, 0.2f, 0.2f, true, cameraPoint(2));
	for (float polar : {11.0f, 18.5f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", 12.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	emitter(level, "SpineLiftGroundHit", 12.0f);
	level.lightDeparture(15.0f);
	const int cliff = level.thing("EndCliff", "Object", 5.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_graves.png", 8.0f, 1.0f, "EndCliffImage");
}
} // namespace

void chapter2ChurchEffects(PlanetLevelBuilder& level, int church)
{
	// The church's body stands 8 m tall round its middle: the glow wraps it, the strokes' dust
	// rolls out at its foot, and the grit falls from its upper walls.
	level.particles(church, "broken_lighthouse_aura.plist", 6.0f, 0.0f, "Aura");
	level.particles(church, "ground_dust.plist", 3.0f, -3.8f, "Particles");
	level.particles(church, "church_dust_weak.plist", 4.0f, 1.0f, "WeakDust");
	level.particles(church, "church_dust_strong.plist", 4.0f, 1.0f, "StrongDust");
}

void chapter2BarrierBreak(SceneWriter& scene, int barrier)
{
	ScenePicture cloud(barrier, "", "pile_destroy.plist", 2.0f, 2.5f, "BreakableBarrierImage");
	// The barrier finds it by its part type; it stays still until the barrier breaks.
	cloud.typeName = "BreakableBarrierImage";
	cloud.startAnimation = "Off";
	scene.picture(cloud);
}

void chapter2OtherEffects(PlanetLevelBuilder& level, int other)
{
	level.particles(other, "boss_larva_dead_aura.plist", 2.0f, 0.0f, "DeadAura");
	level.particles(other, "portal_enter.plist", 2.0f, 0.0f, "DarkWaveAura");
	level.particles(other, "gravity_exit.plist", 2.0f, 0.0f, "RecoverParticles");
	level.particles(other, "boss_larva_heart_explosion.plist", 2.0f, 0.0f, "RecoverExplosionParticles");
	level.particles(other, "portal.plist", 2.0f, 0.0f, "FinalAura");
}

bool writeLevel10Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	scene.planetOwnCategory();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	start(scene, level);
	firstGate(scene, level);
	const int bellItemId = corpseLevers(scene, level);
	pairGate(scene, level, "Second", 50.0f);
	pairGate(scene, level, "Third", 43.0f);
	pairGate(scene, level, "Fourth", 36.0f, bellItemId);
	chain(scene, level);
	church(scene, level);
	level.parallax(2);
	return scene.write(path);
}
