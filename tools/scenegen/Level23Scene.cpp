// Level 23 ("lvl23.json"), in metres and degrees round its planet, played with the knife. The hero
// comes out of the light at the top (90°) and walks right (clockwise): the painter before the
// light wall that only its red lets through (its button lies a few steps behind the start, before
// the cliff that closes the way behind), the dog pile across the way that the hero pushes over and
// that cuts the three ropes as it falls, then the creatures on the way in their packs (three
// headless, two more, the two fast headless, three dogs and three more), the priest behind a low
// rock, the place where the Other notices the hero, the portal that ends the level and a cliff
// beyond the Other. Past the painter's button, before the cliff behind the start, the corpse
// wall waits for a hero who goes too far back; the priest's death brings it down.
#include "Level23Scene.h"
#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kLevel23Radius = 20.0f;
constexpr float kLevel23Degrees = 3.14159265f / 180.0f;
// How far the dog pile leans toward the way, in degrees.
constexpr float kLevel23PileLean = 3.0f;
// The priest past the dogs: it hunts the hero from anywhere, and a rock lower than a jump but
// higher than it can step holds it until the hero comes over. The corpse wall stands between the
// painter's button and the cliff behind the start, its reach clear of where the hero presses it.
constexpr float kLevel23PenNear = -54.0f;
constexpr float kLevel23PenTop = 1.0f;
constexpr float kLevel23PriestPolar = -62.0f;
constexpr float kLevel23CorpseWallPolar = 107.5f;
// The Other's place, the portal before him and the cliff beyond.
constexpr float kLevel23OtherEventPolar = -92.0f;
constexpr float kLevel23PortalPolar = -104.0f;
constexpr float kLevel23OtherPolar = -109.0f;
const char* const kLevel23ActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";

void level23Start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/menu/sky.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	// The knife: its strong blow on the ground sends the shock wave through the creatures near.
	scene.playerKnife = true;
	scene.player(90.0f);
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.lightAura(90.0f);
	// On the way to the painter's button: a continue starts with the painter white, as the hero
	// found it when he passed here.
	level.checkPoint("CheckPoint", 95.0f);
}

/// The painter and the light wall across the way, and the painter's button behind the start: a
/// hero who walks on toward the wall never passes it, so one who keeps pressing the action as he
/// walks cannot turn the painter red by chance; he must turn back for it.
void level23Painter(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int painter = scene.onSurface("Painter", "Painter", level.next("Painter"), 81.0f, 1.0f);
	// As tall as the other people of the way, standing on the ground at his easel.
	constexpr float kPainterHeight = 1.9f;
	level.skeleton(painter, "setpieces/Painter/skeleton", "Painter", kPainterHeight, 1.0f, "White");
	const int button = scene.onSurface("ButtonPainter", "ButtonCatcher", level.next("ButtonCatcher"), 102.0f, 0.4f);
	scene.applicable(scene.box(button, 0.35f, 0.5f, true), kLevel23ActionSpot);
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "On");
	const int wall = scene.onSurface("RightLightWall", "LightWall", level.next("LightWall"), 74.0f, 2.0f);
	scene.box(wall, 0.2f, 2.0f, false, std::string(), "WallFixture");
	level.image(wall, "textures/objects/tree_light.png", 4.0f, 1.2f, "RightLightWallImage");
}

/// The pile of dogs stands across the way past the light wall, taller than a jump, on a hinge at
/// its foot: pushed over to the right it lies down low enough to step over, and its fall cuts the
/// three ropes beyond it, each holding a weight that drops to the ground.
void level23DogPile(SceneWriter& scene, PlanetLevelBuilder& level)
{
	constexpr float kPileHalfHeight = 2.0f;
	// Its hinge stands a little off the ground, so that no corner of it scrapes the ground on the
	// way down and it comes to lie at the hinge's lower limit.
	const int pile = scene.onSurface("DogPile", "DogPile", level.next("DogPile"), 66.0f, kPileHalfHeight + 0.35f,
	                                 std::string(), b2_dynamicBody);
	scene.ground(scene.box(pile, 0.3f, kPileHalfHeight, false), "WOOD");
	scene.flag(pile, "IsGravityApplicable");
	level.image(pile, "textures/objects/dog_pile.png", 2.0f * kPileHalfHeight, 1.2f, "DogPileImage");
	const int foot = scene.part(pile, "PileFoot", b2Vec2(0.0f, -kPileHalfHeight));
	scene.box(foot, 0.2f, 0.2f, true);
	// Its hinge sits on a heap of earth (made before the lean: the heap stands upright).
	level.supportDown(foot, "textures/objects/supports/mound.png", 0.6f, 0.0f, 0.05f, 0.5f, "DogPileSupport");
	// It leans a little toward the way on its foot: once a push lets go of the hinge it keeps going.
	b2Body* leaning = scene.body(pile);
	const float lean = leaning->GetAngle() - kLevel23PileLean * kLevel23Degrees;
	leaning->SetTransform(scene.body(foot)->GetPosition() + b2Mul(b2Rot(lean), b2Vec2(0.0f, kPileHalfHeight)), lean);
	// Upright at the upper limit, lying at the lower one.
	scene.revolute(foot, pile, scene.body(foot)->GetPosition(), "DogPileJoint", 0.0f, 1.0e4f, -90.0f, 0.0f);
	for (int i = 1; i <= 3; ++i)
	{
		const float polar = 62.0f - 1.5f * static_cast<float>(i);
		const int rope = scene.onSurface("RopeToCut" + std::to_string(i), "RopeDeadDog", level.next("RopeDeadDog"), polar,
		                                 5.5f);
		scene.box(rope, 0.05f, 0.05f, true);
		const int weight = scene.part(rope, "Weight", b2Vec2(0.0f, -1.0f), b2_dynamicBody);
		// Cut loose it falls through the hero and the pile to the ground, and lies there.
		PlanetLevelBuilder::groundedPiece(scene.box(weight, 0.3f, 0.3f, false));
		level.image(weight, "textures/objects/machines/crane_block.png", 0.62f, 1.2f,
		            "RopeToCut" + std::to_string(i) + "WeightImage");
		scene.flag(weight, "IsGravityApplicable");
		scene.revolute(rope, weight, scene.body(rope)->GetPosition(), "DogRopeJointToCut");
		// The rope itself, from the weight's top up out of sight: cut, it stays hanging.
		level.supportUp(rope, "textures/objects/ropes/rope.png", 1.0f, 0.0f, -0.75f, 0.5f,
		                "RopeToCut" + std::to_string(i) + "Support");
	}
}

int level23Creature(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, const std::string& type,
                    float polar, float halfWidth, float halfHeight, const std::string& custom)
{
	const int body = scene.onSurface(name, type, level.next(type), polar, halfHeight + 0.02f, custom, b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, halfWidth, halfHeight, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	return body;
}

void level23Weapon(SceneWriter& scene, int owner, const std::string& typeName, b2BodyType type = b2_kinematicBody)
{
	const int weapon = scene.part(owner, typeName, b2Vec2(0.0f, 0.0f), type);
	b2Fixture* blade = scene.box(weapon, 0.2f, 0.2f, false, typeName);
	blade->SetDensity(0.1f);
	scene.flag(blade, "DamageFixture");
	if (type == b2_dynamicBody)
		scene.body(weapon)->SetGravityScale(0.0f);
}

void level23Headless(SceneWriter& scene, PlanetLevelBuilder& level, int k, float polar)
{
	const std::string name = "Headless" + std::to_string(k);
	// Its reach: pressed against the hero it stands about 1.35 m from him, centre to centre.
	const int body = level23Creature(scene, level, name, "Headless", polar, 0.35f, 0.9f,
	                                 "{\"InitialState\": \"SIT\", \"Direction\": \"LEFT\", \"Life\": 2, "
	                                 "\"MinDistanceToStand\": 5.0, \"MinDistanceToFollowPlayer\": 6.0, "
	                                 "\"MinDistanceToAttack\": 1.6}");
	level23Weapon(scene, body, "LeftDamageBody");
	level23Weapon(scene, body, "RightDamageBody");
	level.skeleton(body, "creatures/Headless/skeleton", "HeadlessImage", 2.0f, 2.0f, "Sit", "HeadlessImage");
	for (const char* suffix : {"BloodHit", "BloodDead", "Parts"})
		level.emitter(name + suffix, polar);
	level.emitter("HeadlessResurrectParticles" + std::to_string(k), polar);
}

void level23HeadlessFast(SceneWriter& scene, PlanetLevelBuilder& level, int k, float polar)
{
	const std::string name = "HeadlessFast" + std::to_string(k);
	const int body = level23Creature(scene, level, name, "HeadlessFast", polar, 0.35f, 0.9f,
	                                 "{\"InitialState\": \"SIT\", \"Direction\": \"LEFT\", \"Life\": 2, "
	                                 "\"MinDistanceToStand\": 3.0, \"MinDistanceToFollowPlayer\": 6.0, "
	                                 "\"MinDistanceToAttack\": 1.3}");
	level23Weapon(scene, body, "DamageBody");
	level.skeleton(body, "creatures/HeadlessFast/skeleton", "HeadlessFastImage", 2.0f, 2.0f, "Sit",
	               "HeadlessFastImage");
	ScenePicture dust(body, "", "pile_dust.plist", 2.0f, 2.0f, "DashDust");
	dust.typeName = "Particles";
	scene.picture(dust);
	for (const char* suffix : {"BloodHit", "BloodDead", "Parts"})
		level.emitter(name + suffix, polar);
}

void level23Dog(SceneWriter& scene, PlanetLevelBuilder& level, int k, float polar)
{
	const std::string name = "Dog" + std::to_string(k);
	const int body = level23Creature(scene, level, name, "Dog", polar, 0.6f, 0.4f,
	                                 "{\"InitialState\": \"STAND\", \"Direction\": \"LEFT\", \"Life\": 2, "
	                                 "\"MinDistanceToStand\": 3.0, \"MinDistanceToBark\": 3.0, "
	                                 "\"MinDistanceToRunAway\": 2.0, \"MinDistanceToStartGrowl\": 2.0, "
	                                 "\"MinDistanceToBite\": 1.5, \"WalkSpeed\": 2.0, \"RunSpeed\": 4.0, "
	                                 "\"DashSpeed\": 6.0, \"MinGrowlNumber\": 1, \"MaxGrowlNumber\": 2}");
	level23Weapon(scene, body, "LeftMaxilla", b2_dynamicBody);
	level23Weapon(scene, body, "RightMaxilla", b2_dynamicBody);
	level.skeleton(body, "creatures/Dog/skeleton", "Dog", 1.1f, 2.0f, "Stay", "Dog");
	level.particles(body, "blood_drops.plist", 1.0f, 0.0f, "DogBlood");
	for (const char* suffix : {"BloodHit", "Parts"})
		level.emitter(name + suffix, polar);
}

/// The priest on the way past the dogs, and its effect objects. It hunts the hero from anywhere on
/// the planet; the low rock before it holds it, so it waits there, leaning on the rock toward the
/// hero, whatever he does on the way to it; he jumps the rock and passes through it. Behind the
/// start the corpse wall, whose corpses grab whoever walks into it until the priest's death
/// brings it down.
void level23Priest(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int body = level23Creature(scene, level, "Priest", "Priest", kLevel23PriestPolar, 0.45f, 1.1f,
	                                 "{\"Life\": 2, \"MinDistanceToFollowPlayer\": 5.0, \"MinDistanceToAttack\": 2.0}");
	level23Weapon(scene, body, "CrookBody");
	level23Weapon(scene, body, "ArmBody");
	level.skeleton(body, "creatures/Priest/skeleton", "Priest", 2.6f, 2.0f, "Stay", "Priest");
	for (const char* name : {"PriestHitGroundParticles", "PriestBloodHit", "PriestBloodDead"})
		level.emitter(name, kLevel23PriestPolar);
	level.block("PriestPenNear", kLevel23PenNear, 0.8f, kLevel23PenTop);
	const int wall = scene.onSurface("CorpseWall", "CorpseWall", level.next("CorpseWall"), kLevel23CorpseWallPolar, 1.6f);
	// Nothing solid: the first touch of its reach wakes it, and a hero who walks on into its
	// middle while it lives is grabbed; once it has died with the priest he walks through.
	scene.flag(scene.box(wall, 0.75f, 1.6f, true), "DamageFixture");
	scene.flag(scene.box(wall, 0.3f, 1.6f, true), "DamageFixture");
	level.skeleton(wall, "CorpseWall/skeleton", "CorpseWall", 3.2f, 1.5f, "WaitPassive", "CorpseWall");
}

/// The Other standing behind the portal, the place where he notices the hero, and the portal.
void level23Portal(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("OtherEvent", "EventBody", kLevel23OtherEventPolar);
	const int other = scene.onSurface("Other", "OtherBro", level.next("OtherBro"), kLevel23OtherPolar, 0.85f, std::string(),
	                                  b2_dynamicBody);
	scene.body(other)->SetFixedRotation(true);
	scene.box(other, 0.35f, 0.8f, false, "Main");
	level.otherSword(other, b2Vec2(0.5f, 0.2f));
	level.skeleton(other, "OtherBro/skeleton", "Other", 2.0f, 2.0f, "StandEmptyNormal", "Other");
	chapterThreeOtherEffects(level, other);

	const int portal = scene.onSurface("Portal", "Portal", level.next("Portal"), kLevel23PortalPolar, 1.6f);
	scene.box(portal, 0.8f, 1.4f, true);
	const std::pair<const char*, const char*> emitters[] = {{"PortalCenter", "portal_center.plist"},
	                                                        {"Portal", "portal.plist"},
	                                                        {"PortalBounds", "portal_bounds.plist"},
	                                                        {"PortalEnter", "portal_enter.plist"}};
	for (const auto& emitter : emitters)
	{
		ScenePicture particles(portal, "", emitter.second, 2.0f, 1.6f, emitter.first);
		particles.typeName = "Particles";
		scene.picture(particles);
	}
	level.image(portal, "textures/objects/portal/portal_swirl.png", 3.0f, 1.4f, "Image1");
	level.image(portal, "textures/objects/portal/portal_core.png", 2.0f, 1.5f, "Image2");
	level.block("FarCliff", kLevel23OtherPolar - 12.0f, 0.8f, 12.0f);
}
} // namespace

bool writeLevel23Scene(const std::string& path)
{
	SceneWriter scene(kLevel23Radius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	level23Start(scene, level);
	level23Painter(scene, level);
	level23DogPile(scene, level);
	level23Portal(scene, level);
	// Behind the painter's button the way is closed.
	level.block("StartCliff", 112.0f, 0.8f, 12.0f);
	// The creatures on the way, in packs far enough apart that each wakes only when the one before
	// is done: the headless sit, the fast ones and the dogs stand facing the hero who comes.
	const float headless[] = {44.0f, 42.5f, 41.0f, 24.0f, 22.5f};
	for (int k = 1; k <= 5; ++k)
		level23Headless(scene, level, k, headless[k - 1]);
	const float fast[] = {4.0f, -10.0f};
	for (int k = 1; k <= 2; ++k)
		level23HeadlessFast(scene, level, k, fast[k - 1]);
	const float dogs[] = {-26.0f, -27.5f, -29.0f, -42.0f, -43.5f, -45.0f};
	for (int k = 1; k <= 6; ++k)
		level23Dog(scene, level, k, dogs[k - 1]);
	level23Priest(scene, level);
	level.parallax(3);
	// At the portal, where the hero leaves; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(kLevel23PortalPolar);
	return scene.write(path);
}
