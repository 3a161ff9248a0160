// Level 25 ("lvl25.json"), described in metres and degrees round its planet. The hero steps out of
// the light at the top beside the Other; the dark core lies behind the start. Walking right (down
// the right side) the way passes the column held by two holders, then the princess waiting in her
// fog. The lower half is the battle ground: two piles with the meat, two wombs and two unborns
// between them (the meat's middle, where she calls the wombs, at the left pile's outer foot), the
// boss hidden at the bottom, the princess of the human phase beside her, the spikes
// under the ground and eleven comets far out in the sky.
#include "Level25Scene.h"
#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

namespace
{
constexpr float kLevel25Radius = 40.0f;
const char* const kLevel25Glow = "broken_lighthouse_aura.plist";

b2Vec2 level25Polar(float degrees, float radius)
{
	const float radians = degrees * b2_pi / 180.0f;
	return b2Vec2(radius * std::cos(radians), radius * std::sin(radians));
}

void level25Marker(PlanetLevelBuilder& level, const std::string& name, float polar)
{
	level.thing(name, "Object", polar, 0.2f, 0.2f, true);
}

/// A particle node on the body, looked up by the object under the name.
void level25Particles(SceneWriter& scene, int body, const std::string& name, const char* file = kLevel25Glow)
{
	ScenePicture particles(body, "", file, 2.0f, 2.0f, name);
	particles.typeName = "Particles";
	scene.picture(particles);
}

std::string level25Socket(const std::string& itemKey)
{
	return "{\"InteractionObject\": {\"Type\": \"Inventory\", \"InteractionInventoryObjects\": [{\"GUID\": \"" +
	       itemKey + "\", \"Action\": \"All\", \"IsUsed\": false}]}}";
}

std::string level25Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter4.png", 200.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.checkPoint("CheckPoint", 93.0f);
	for (const char* name : {"PlayerAshesLeft", "PlayerAshesRight"})
		level.emitter(name, 90.0f);

	// The hero's light: it stuns the princess boss, the only time the knife can hurt her.
	const int aura = scene.onSurface("PlayerLightAura", "PlayerLightAura", 0, 90.0f, 1.0f, std::string(),
	                                 b2_kinematicBody);
	scene.box(aura, 0.5f, 0.5f, true);
	level.skeleton(aura, "PlayerLightAura/skeleton", "AuraImage", 2.0f, 2.6f, "Empty", "AuraImage", false);

	// The dark core lies behind the start; the Other takes it.
	const int coreId = level.next("SpineInventoryObject");
	const std::string coreKey = "SpineInventoryObject_" + std::to_string(coreId);
	const int core = scene.onSurface("DarkCore", "SpineInventoryObject", coreId, 97.0f, 0.4f,
	                                 "{\"InventoryObject\": {\"TypeName\": \"DARK_CORE\", \"InventoryObjectState\": "
	                                 "\"InWorld\"}}");
	scene.box(core, 0.2f, 0.3f, true);
	level.skeleton(core, "items/DarkCore/skeleton", "Animation", 0.6f, 2.0f, "Lie", std::string(), false);
	return coreKey;
}

void level25Other(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& coreKey)
{
	const int other = scene.onSurface("Other", "OtherBro", 0, 86.0f, 0.85f, std::string(), b2_dynamicBody);
	scene.applicable(scene.box(other, 0.35f, 0.8f, false, "Main"), level25Socket(coreKey));
	level.skeleton(other, "OtherBro/skeleton", "Other", 1.8f, 1.6f, "StandEmptyNormal", "Other");
	level.otherSword(other, b2Vec2(0.0f, 0.0f));
	chapterThreeOtherEffects(level, other);

	level.thing("OtherDarkWaveEventBody", "Object", 78.0f, 0.4f, 1.0f, true);
	const int column = level.thing("MainColoumn", "Object", 72.0f, 0.6f, 3.0f, true);
	level.skeleton(column, "Coloumn/skeleton", "Coloumn", 6.0f, 1.0f, "Wait");
	for (const auto& holder : {std::make_pair("LeftColoumnHolder", 70.5f), std::make_pair("RightColoumnHolder", 73.5f)})
	{
		// Solid until the dark wave breaks them: the way on is shut before.
		const int body = level.thing(holder.first, "Object", holder.second, 0.4f, 1.5f, false);
		level.skeleton(body, "ColoumnHolder/skeleton", "ColoumnHolder", 3.0f, 1.2f, "Wait");
	}
}

void level25PrincessHuman(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.thing("PrincessEventBody", "EventBody", 50.0f, 0.5f, 1.5f, true);
	const int human = scene.onSurface("PrincessHuman", "PrincessHuman", 0, 45.0f, 0.1f);
	level.skeleton(human, "creatures/PrincessHuman/skeleton", "Princess", 1.6f, 1.4f, "Wait");
	// The dust of her landing at her feet, and the dark swell as she turns into the monster.
	level.particles(human, "ground_dust.plist", 1.0f, 0.0f, "Dust");
	level.particles(human, "princess_transformation.plist", 2.0f, 0.8f, "Transformation");
	const int fog = scene.onSurface("PrincessFog", "PrincessFog", 0, 45.0f, 0.1f);
	level.skeleton(fog, "creatures/PrincessFog/skeleton", "Fog", 4.0f, 1.5f, "Empty");
	level.thing("BossPrincessCameraPoint", "RadialCameraPoint", 45.0f, 0.2f, 0.2f, true,
	            "{\"Order\": 1, \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1.6, "
	            "\"ScaleTime\": 1.5}");
}

void level25Arena(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level25Marker(level, "PlayerPosition1", 150.0f);
	level25Marker(level, "PlayerPosition2", 30.0f);
	level25Marker(level, "PrincessPosition", 0.0f);
	for (const auto& pile : {std::make_pair("PileLeft", 200.0f), std::make_pair("PileRight", 340.0f)})
	{
		const int body = scene.onSurface(pile.first, "Object", level.next("Object"), pile.second, 1.0f);
		// A low heap, wide enough to stand on, that a jump clears: the wombs lie between the two.
		scene.ground(scene.box(body, 6.0f, 0.5f, false, std::string(), "PileGround", b2Vec2(0.0f, -0.5f)), "STONE");
		level.imageAlong(body, "textures/menu/rock_snow.png", 1.0f, 1.5f, 6.0f, 1.0f, std::string(pile.first) + "Image",
		                 b2Vec2(0.0f, -0.5f));
	}
	// "MeatCenter" is where she calls the wombs to give birth, within 6 m of it: at the left heap's
	// outer foot, on the ground she roams, where she comes back after each princess phase; not
	// between the heaps, which she cannot climb.
	const struct
	{
		const char* name;
		float polar;
	} meats[] = {{"MeatLeft", 225.0f}, {"MeatCenter", 190.0f}, {"MeatRight", 315.0f}};
	for (const auto& meat : meats)
		level.thing(meat.name, "Object", meat.polar, 1.5f, 0.6f, true);
	for (const auto& womb : {std::make_pair("Womb1", 232.0f), std::make_pair("Womb2", 308.0f)})
	{
		const int body = scene.onSurface(womb.first, "Womb", level.next("Womb"), womb.second, 1.0f);
		scene.box(body, 0.8f, 1.0f, true);
		scene.box(scene.part(body, "BirthPlace", b2Vec2(0.0f, 1.5f)), 0.2f, 0.2f, true);
		level.skeleton(body, "setpieces/Womb/skeleton", "Womb", 2.5f, 1.3f, "Wait");
	}
	for (int i = 1; i <= 2; ++i)
	{
		const std::string name = "Unborn" + std::to_string(i);
		const int unborn = scene.onSurface(name, "Unborn", i, i == 1 ? 240.0f : 300.0f, 0.55f, std::string(),
		                                   b2_dynamicBody);
		scene.flag(scene.box(unborn, 0.25f, 0.5f, false), "Damageable");
		level.skeleton(unborn, "creatures/Unborn/skeleton", "Unborn", 1.2f, 1.6f, "Wait", "Unborn");
		// A red burst as it is born out of the meat, a poof as it goes.
		level.particles(unborn, "boss_larva_heart_dust.plist", 1.2f, 0.0f, "Appearing");
		level.particles(unborn, "smoke_poof.plist", 1.2f, 0.0f, "Disappearing");
		for (const char* fist : {"Fist1Left", "Fist2Left", "Fist1Right", "Fist2Right"})
			scene.flag(scene.box(scene.part(unborn, fist, b2Vec2(0.0f, 0.0f), b2_kinematicBody), 0.1f, 0.1f, true),
			           "DamageFixture");
		for (const char* effect : {"HitParticles", "HardDeathParticles", "Impact"})
			level.emitter(name + effect, i == 1 ? 240.0f : 300.0f);
	}
}

/// The boss hidden at the bottom, with her twelve part bodies and her effects.
void level25Boss(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int boss = scene.onSurface("BossPrincess", "BossPrincess", 0, 270.0f, 2.5f, std::string(), b2_dynamicBody);
	b2Fixture* main = scene.box(boss, 1.5f, 2.5f, false);
	scene.flag(main, "Damageable");
	// Her tail blows and spike stamps hurt with the whole body; her bites with the mouths, her
	// grabs with the arms.
	scene.flag(main, "DamageFixture");
	for (const char* part : {"HeadBodyLeft", "HeadBodyRight", "Mouth1", "Mouth2", "Mouth3", "Mouth4",
	                         "MaxillaBodyLeft", "MaxillaBodyRight", "Arm1BodyLeft", "Arm2BodyLeft", "Arm1BodyRight",
	                         "Arm2BodyRight"})
	{
		b2Fixture* fixture = scene.box(scene.part(boss, part, b2Vec2(0.0f, 1.0f), b2_kinematicBody), 0.5f, 0.5f, true);
		const std::string name = part;
		if (name.rfind("Mouth", 0) == 0 || name.rfind("Arm", 0) == 0)
			scene.flag(fixture, "DamageFixture");
	}
	level.skeleton(boss, "BossPrincess/skeleton", "Monster", 8.0f, 3.0f, "Transformation", "Monster");
	// The glow she comes out of, shrinking as her summoning scream fades.
	level25Particles(scene, boss, "AppearingAura");
	for (const char* effect : {"BossPrincessHitParticles", "PrincessTailGroundHitParticles",
	                           "BossPrincessScreamParticles", "BossPrincessSpikesGroundHit",
	                           "BossPrincessTransformationLeft", "BossPrincessTransformationHead",
	                           "BossPrincessTransformationRight", "BossPrincessAppearingLeft",
	                           "BossPrincessAppearingHead", "BossPrincessAppearingRight"})
		level.emitter(effect, 270.0f);

	const int princess = scene.onSurface("Princess", "Princess", 0, 265.0f, 0.8f, std::string(), b2_dynamicBody);
	scene.flag(scene.box(princess, 0.3f, 0.75f, false), "DamageFixture");
	level.skeleton(princess, "creatures/Princess/skeleton", "Animation", 1.6f, 1.5f, "Cry");
	for (const char* particles : {"AppearingAura", "Appearing", "ToPrincessAura", "Aura", "Disappearing"})
		level25Particles(scene, princess, particles);
	level.emitter("PrincessTeleportingOut", 265.0f);

	const int spikes = scene.object("BossPrincessSpikes", "BossPrincessSpikes", 0,
	                                level25Polar(270.0f, kLevel25Radius - 5.0f), 0.0f);
	scene.box(spikes, 1.0f, 1.0f, true);
	level.skeleton(spikes, "BossPrincessSpikes/skeleton", "Animation", 4.0f, 2.5f, "Empty", std::string(), false);
	level25Particles(scene, spikes, "WeakDust", "boss_princess_spikes_dust.plist");
	// Five spikes, each on its numbered bone. A spike's body stands at its root and turns with
	// its bone a quarter round, so the blade runs up its body's negative x.
	for (int i = 0; i < 5; ++i)
	{
		const int spike = scene.part(spikes, "Spike", b2Vec2(0.0f, 0.0f), b2_kinematicBody);
		scene.number(spike, "ObjectID", i);
		scene.flag(scene.box(spike, 1.8f, 0.15f, true, std::string(), std::string(), b2Vec2(-1.9f, 0.0f)),
		           "DamageFixture");
	}
	level.emitter("SpikesGroundHit", 270.0f);

	// The comets wait far out in the sky until a wave launches them.
	for (int i = 1; i <= 11; ++i)
	{
		const std::string name = "BossPrincessComet" + std::to_string(i);
		const int comet = scene.object(name, "BossPrincessComet", i, level25Polar(20.0f * i, 400.0f), 0.0f,
		                               std::string(), b2_dynamicBody);
		// Its main fixture finds the ground, its damage fixture hurts on the way down and its
		// blast fixture round it as it bursts.
		scene.box(comet, 0.5f, 0.5f, true, std::string(), "MainFixture");
		scene.flag(scene.box(comet, 0.5f, 0.5f, true, std::string(), "DamageFixture"), "DamageFixture");
		scene.flag(scene.box(comet, 1.5f, 1.5f, true, std::string(), "BoomFixture"), "DamageFixture");
		level.image(comet, "textures/objects/boss_princess_comet.png", 1.5f, 3.5f, "Image");
		level25Particles(scene, comet, "Particles", "boss_princess_comet_trail.plist");
		level.emitter(name + "BoomParticles", 270.0f);
		level.emitter(name + "TargetParticles", 270.0f);
	}
}
} // namespace

bool writeLevel25Scene(const std::string& path)
{
	SceneWriter scene(kLevel25Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	const std::string coreKey = level25Start(scene, level);
	level25Other(scene, level, coreKey);
	level25PrincessHuman(scene, level);
	level25Arena(scene, level);
	level25Boss(scene, level);
	level.parallax(3);
	// On the battle ground, where the ending finds the hero; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(270.0f);
	return scene.write(path);
}
