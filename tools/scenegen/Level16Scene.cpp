// Level 16 ("lvl16.json"), described in metres and degrees round its planet. The hero starts at
// the top and walks right (clockwise) past the candles and lanterns to the event body, where the
// larva rises, crawls left to the wall marker and smashes the two column holders. The rest of the
// planet is the arena: three pairs of floodlights with their levers, the crossing rays between
// each pair, and the boss's surfacing places. The broods and OtherBro wait hidden. Left of the
// start a teleport pad crosses the start cliff to the level's post.
#include "Level16Scene.h"
#include "Level10Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <cmath>
#include <map>
#include <string>

namespace
{
// Large enough that a rage, which breaks the floodlights within 20 m of the boss's head, reaches
// only the pair it was stunned at: the other pairs stay for the next stuns.
constexpr float kLevel16Radius = 40.0f;
constexpr float kLevel16ToRadians = 3.14159265f / 180.0f;
const char* const kLevel16ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
const char* const kLevel16Larvae[] = {"HeadLeft",  "TopMaxillaLeft",  "BottomMaxillaLeft",  "Body1Left",
                                      "Body2Left", "Body3Left",       "Tail1Left",          "Tail2Left",
                                      "HeadRight", "TopMaxillaRight", "BottomMaxillaRight", "Body1Right",
                                      "Body2Right", "Body3Right",     "Tail1Right",         "Tail2Right"};
const char* const kLevel16BossParts[] = {"LarvaHead",  "TopMaxilla", "BottomMaxilla", "LarvaNeck",  "LarvaBody1",
                                         "LarvaBody2", "LarvaBody3", "LarvaBody4",    "LarvaBody5", "LarvaTail1",
                                         "LarvaTail2", "LarvaTail3", "LarvaTail4",    "LarvaHeart"};

/// The group bit of the light of the crossing rays. Fixtures meet only when their groups share
/// a bit: the larvae's fixtures carry it besides the ground group, the hero's do not.
constexpr int16 kLevel16LightGroup = 2;

/// Half the height of the crossing rays' motes across the beam, in metres: their spread (10 px)
/// and half their start size (13 px) at 20 px a metre.
constexpr float kLevel16RaysHalfHeight = 1.15f;

/// A fixture of the boss or of a small larva: the light meets it as well as the ground group does.
void level16Lit(b2Fixture* fixture)
{
	b2Filter filter = fixture->GetFilterData();
	filter.groupIndex = static_cast<int16>(SceneWriter::kGroundGroup | kLevel16LightGroup);
	fixture->SetFilterData(filter);
}

/// The larva's parts that hurt the hero by touch: its head and its two jaws.
bool level16Biting(const std::string& part)
{
	return part == "LarvaHead" || part == "TopMaxilla" || part == "BottomMaxilla";
}

/// Puts a body upright at the polar angle, lift metres above the ground.
void level16Stand(SceneWriter& scene, int body, float polar, float lift)
{
	const float r = kLevel16Radius + lift;
	const float a = polar * kLevel16ToRadians;
	scene.body(body)->SetTransform(b2Vec2(r * std::cos(a), r * std::sin(a)), a - 0.5f * 3.14159265f);
}

void start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	// Square and turning with the planet: it must reach past the view's corners at any turn.
	level.image(sky, "textures/sky/chapter2.png", 160.0f, -5.0f, "Sky1");
	level.thing("PlayerAppearing", "Object", 100.0f, 0.2f, 0.2f, true);
	scene.player(100.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	// The fight saves itself as it starts; the level's post stands out of the way behind the start
	// cliff, where touching it would only save the walk to the arena.
	level.checkPoint("CheckPoint", 116.0f);
	const int cliff = level.thing("StartCliff", "Object", 112.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_graves.png", 8.0f, 1.0f, "StartCliffImage");
	const int grave = level.thing("PrincessGrave", "FloverGrave", 92.0f, 0.5f, 0.4f, true);
	level.skeleton(grave, "FloverGrave/skeleton", "FloverGrave", 1.0f, 1.5f, "Roots");
}

/// The candles and lanterns that go dark when the boss arrives.
void lights(SceneWriter& scene, PlanetLevelBuilder& level)
{
	for (float polar : {94.0f, 86.0f, 78.0f})
	{
		const int id = level.next("Candle");
		const int candle = scene.onSurface("Candle", "Candle", id, polar, 0.4f, "{\"State\": \"On\"}");
		scene.box(candle, 0.2f, 0.4f, true);
		level.skeleton(candle, "Candle/skeleton", "Candle", PlanetLevelBuilder::kCandleHeight, 2.0f, "Candle1", "ImageCandle");
		// Its flame's light, put out with it when the boss comes.
		level.candleLight("CandleLight", polar, id);
	}
	for (float polar : {90.0f, 74.0f})
	{
		const int lamp = scene.onSurface("LanternLight", "LanternLight", level.next("LanternLight"), polar, 3.0f);
		scene.box(lamp, 0.2f, 0.2f, true);
		level.skeleton(lamp, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "On", std::string(), false);
	}
}

/// The boss with both chains under the ground, its surfacing places, its blood and the wall it
/// crawls to at its arrival.
void boss(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("EventBody", "EventBody", 82.0f);
	level.thing("LarvaWallEventBody", "Object", 61.0f, 0.6f, 1.5f, true);
	for (const char* name : {"LeftColoumnHolder", "RightColoumnHolder"})
	{
		const float polar = std::string(name) == "LeftColoumnHolder" ? 69.0f : 64.0f;
		const int holder = level.thing(name, "ColoumnHolder", polar, 0.3f, 1.5f, false);
		level.skeleton(holder, "ColoumnHolder/skeleton", "ColoumnHolder", 3.0f, 1.4f, "Wait");
	}
	const int main = scene.onSurface("Larva", "Larva", 0, 50.0f, 1.0f, std::string(), b2_dynamicBody);
	scene.body(main)->SetFixedRotation(true);
	scene.box(main, 1.0f, 1.0f, false);
	std::map<std::string, int> parts;
	for (const char* side : {"Left", "Right"})
		for (const char* part : kLevel16BossParts)
		{
			// Each part takes blows and light; only the head and the jaws bite and smash, so that a
			// hero who strikes the heart from beside the soft body is not hurt by the body itself.
			// The heart is dynamic, without gravity and never asleep, so that the hero's kinematic
			// blade meets it while the bones carry it about.
			const bool heart = std::string(part) == "LarvaHeart";
			const int body = scene.part(main, std::string(part) + side, b2Vec2(0.0f, 1.0f),
			                            heart ? b2_dynamicBody : b2_kinematicBody);
			if (heart)
			{
				scene.body(body)->SetGravityScale(0.0f);
				scene.body(body)->SetSleepingAllowed(false);
			}
			b2Fixture* fixture = scene.box(body, 0.5f, 0.5f, true);
			level16Lit(fixture);
			scene.flag(fixture, "Damageable");
			if (level16Biting(part))
				scene.flag(fixture, "DamageFixture");
			parts[std::string(part) + side] = body;
		}
	// Surfacing places round the arena, in the order the boss searches them.
	for (float polar : {50.0f, 25.0f, 0.0f, -25.0f, -50.0f, -75.0f})
	{
		const int place = scene.part(main, "Place", b2Vec2(0.0f, 0.0f));
		level16Stand(scene, place, polar, 1.0f);
	}
	level.skeleton(main, "Larva/skeleton", "Larva", 1.5f, 2.0f, "Lie", "Larva");
	level.larvaEffects(main, parts);
	level.emitter("BossLarvaBlood", 50.0f);
	level.emitter("BossLarvaHeartBlood", 50.0f);
}

/// A lever the player throws with the Action.
void lever(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Lever", level.next("Lever"), polar, 0.5f);
	scene.applicable(scene.box(body, 0.3f, 0.5f, true), kLevel16ActionSpot);
	level.skeleton(body, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
}

/// One pair: the left floodlight and its lever, the right ones, the rays between the two beams
/// and the sparks each floodlight throws when it breaks.
void floodlightPair(SceneWriter& scene, PlanetLevelBuilder& level, int pair, float leftPolar, float rightPolar)
{
	const std::string n = std::to_string(pair);
	const float polars[] = {leftPolar, rightPolar};
	const char* sides[] = {"Left", "Right"};
	for (int i = 0; i < 2; ++i)
	{
		const std::string name = std::string("Floodlight") + n + sides[i];
		const int light = level.thing(name, "Floodlight", polars[i], 0.4f, 1.0f, true);
		level.skeleton(light, "scenery/Floodlight/skeleton", "Floodlight", 2.0f, 1.5f, "Wait1");
		level.emitter("Sparks" + std::to_string((pair - 1) * 2 + i + 1), polars[i]);
		lever(scene, level, std::string("Lever") + n + sides[i], polars[i] + (i == 0 ? 4.0f : -4.0f));
	}
	const float middle = 0.5f * (leftPolar + rightPolar);
	// Dynamic, so that its sensor meets the boss's kinematic parts; without gravity, or the planet
	// pulls it down through the ground, and never asleep, so that a head moved into it is felt.
	const int rays = scene.onSurface("CrossingRays" + n, "CrossingRays", level.next("CrossingRays"), middle, 1.2f,
	                                 std::string(), b2_dynamicBody);
	scene.body(rays)->SetGravityScale(0.0f);
	scene.body(rays)->SetSleepingAllowed(false);
	const float halfLength = 0.5f * (leftPolar - rightPolar) * kLevel16ToRadians * kLevel16Radius - 1.0f;
	// As high as the motes are drawn across the beam (their spread and their own size): the beam is
	// straight and stands higher over the curved ground towards its ends, where a thinner light
	// would pass over the hatchlings crawling under the drawn motes.
	b2Fixture* light = scene.box(rays, halfLength, kLevel16RaysHalfHeight, true, "DamageFixture");
	// The light meets only the larvae: the hero crosses the lit beams to reach the stunned boss.
	b2Filter filter = light->GetFilterData();
	filter.groupIndex = kLevel16LightGroup;
	light->SetFilterData(filter);
	scene.flag(light, "DamageFixture");
	// The motes along the beam, lit while the rays burn.
	level.particles(rays, "crossing_rays.plist", 1.2f, 0.0f, "Particles");
}

void floodlights(SceneWriter& scene, PlanetLevelBuilder& level)
{
	// The first pair's rays cross where the boss's head comes up at its first place.
	floodlightPair(scene, level, 1, 72.0f, 48.0f);
	floodlightPair(scene, level, 2, 14.0f, -12.0f);
	floodlightPair(scene, level, 3, -30.0f, -56.0f);
}

/// The broods, hidden by the script until the boss brings them, with their blood and bursts.
void broods(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.emitter("SmallLarvaBlood", 40.0f);
	for (int i = 1; i <= 4; ++i)
	{
		const std::string n = std::to_string(i);
		const int main = scene.onSurface("LarvaSmall" + n, "LarvaSmall", level.next("LarvaSmall"), 40.0f + i, 0.3f,
		                                 std::string(), b2_dynamicBody);
		scene.body(main)->SetFixedRotation(true);
		scene.box(main, 0.4f, 0.2f, false);
		for (const char* part : kLevel16Larvae)
		{
			// Dynamic, weightless and never asleep, like the boss's heart: the hero's kinematic blade
			// never meets a kinematic body. Tall enough to reach up into the blade's low swing.
			const int body = scene.part(main, part, b2Vec2(0.0f, 0.0f), b2_dynamicBody);
			scene.body(body)->SetGravityScale(0.0f);
			scene.body(body)->SetSleepingAllowed(false);
			b2Fixture* fixture = scene.box(body, 0.15f, 0.35f, true);
			level16Lit(fixture);
			scene.flag(fixture, "Damageable");
			scene.flag(fixture, "DamageFixture");
		}
		level.skeleton(main, "creatures/LarvaSmall/skeleton", "LarvaSmall", 0.6f, 2.0f, "Lie", "LarvaSmall");
		level.emitter("SmallLarvaFryBlood" + n, 40.0f + i);
	}
	for (int i = 1; i <= 6; ++i)
	{
		const std::string n = std::to_string(i);
		const int fly = scene.onSurface("LarvaFly" + n, "LarvaFly", level.next("LarvaFly"), 30.0f + 2.0f * i, 4.0f,
		                                std::string(), b2_dynamicBody);
		// The fly's whole body is its sting: it dives at the hero and bites where it meets him.
		scene.flag(scene.box(fly, 0.3f, 0.3f, true), "DamageFixture");
		level.skeleton(fly, "creatures/LarvaFly/skeleton", "Animation", 0.8f, 2.2f, "Fly", std::string(), false);
		for (const char* effect : {"LarvaFlyBirthAwake", "LarvaFlyBirth", "LarvaFlyDeath"})
			level.emitter(effect + n, 30.0f + 2.0f * i);
	}
}

/// OtherBro, hidden until the boss is dead.
void otherBro(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int main = scene.onSurface("OtherBro", "OtherBro", 0, 76.0f, 0.9f, std::string(), b2_dynamicBody);
	scene.body(main)->SetFixedRotation(true);
	scene.box(main, 0.3f, 0.9f, false);
	level.otherSword(main, b2Vec2(0.5f, 0.0f));
	level.skeleton(main, "OtherBro/skeleton", "Other", 1.9f, 2.0f, "StandEmpty", "Other");
	chapter2OtherEffects(level, main);
}
/// The bones the hero breaks out of at the opening, and the burst of their break. Written last,
/// after the fight's bodies, so that the fight's bodies keep their order.
void act2Props(PlanetLevelBuilder& level)
{
	const int bones = level.thing("Act2Bones", "Act2Bones", 100.0f, 0.8f, 0.8f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 1.6f, 4.0f, "Wait");
	level.particles(bones, "bones_shake.plist", 1.0f, 0.0f, "ShakeParticles");
	level.emitter("Act2Crash", 100.0f);
}

/// The way to the level's post behind the start cliff: a pad left of the start sends the hero
/// over the cliff to one beside the post, and that one brings him back. Written after everything
/// else, so that no body of the fight changes its place in the scene.
void postTeleports(PlanetLevelBuilder& level)
{
	level.teleportPad("StartTeleport", 106.0f, 1, 1.6f);
	level.teleportPad("PostTeleport", 121.0f, 0, 1.6f);
}
} // namespace

bool writeLevel16Scene(const std::string& path)
{
	SceneWriter scene(kLevel16Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	start(scene, level);
	lights(scene, level);
	boss(scene, level);
	floodlights(scene, level);
	broods(scene, level);
	otherBro(scene, level);
	act2Props(level);
	level.parallax(2);
	level.stars();
	postTeleports(level);
	return scene.write(path);
}
