// Level 12 ("lvl12.json"), described in metres and degrees round its planet. The hero breaks out
// of the bones on a ledge at the top and walks right onto a plank bridge, where the Other comes
// out of his teleport behind and breaks the bridge with his dark wave; the hero lands in the
// grass below. From there the left way (higher angles) runs past the dogs and the headless, the
// right way (lower angles) under a ceiling trap that falls onto the exit gate's button behind a
// hero who walks on (and onto one who stops under it), to a brick wall that only a blow breaks,
// whose loose bricks come down at its foot, and past the saws. Both ways meet at the church at
// the bottom of the planet.
#include "Level12Scene.h"
#include "Level10Scene.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <cmath>
#include <string>

namespace
{
constexpr float kRadius = 20.0f;
constexpr float kLedgeLift = 4.0f;
constexpr float kLedgeTop = 4.25f;
constexpr float kLevel12Degrees = 57.2957795f;
// The ceiling trap, over the way past the landing: its lower face higher than the hero's jump.
constexpr float kLevel12TrapPolar = 64.0f;
constexpr float kLevel12TrapLift = 4.0f;
// The brick wall between the exit gate and the saws, and its bricks over the ledge at its near side.
constexpr float kLevel12WallPolar = 46.0f;
constexpr float kLevel12WallTop = 2.8f;
// The wall's own collision category: the only thing but the planet its bricks lie on.
constexpr uint16 kLevel12WallCategory = 0x0004;
constexpr float kLevel12BrickPolar = kLevel12WallPolar + 0.4f / (kRadius + kLevel12WallTop) * kLevel12Degrees;
// How far each saw's hub climbs from its low end.
constexpr float kLevel12SawTravel = 1.8f;

/// A checkpoint on the start ledge's flat top, at the polar angle: it stands as the ledge does. Its
/// plate is as narrow as the post, so that it ends on the ledge and the hero, who starts beside it,
/// reaches it only once he sets out.
void ledgeCheckPoint(SceneWriter& scene, PlanetLevelBuilder& level, float polar)
{
	const float top = kRadius + kLedgeTop;
	const float along = top * std::cos(polar / kLevel12Degrees) / std::sin(polar / kLevel12Degrees);
	const int body = scene.object("CheckPoint", "CheckPoint", level.next("CheckPoint"),
	                              b2Vec2(along, top + PlanetLevelBuilder::kCheckPointHalfHeight), 0.0f);
	level.checkPointOn(body, 0.0f, 0.0f, 0.3f);
}

/// A zone the player walks through, standing on something lift metres above the ground.
void raisedZone(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar, float lift)
{
	const int body = scene.onSurface(name, "EventBody", level.next("EventBody"), polar, lift + 1.5f);
	scene.box(body, 0.4f, 1.5f, true);
}

void start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter2.png", 110.0f, -5.0f, "Sky1");
	// The ledge the hero starts on; the way below it stays open.
	const int ledge = scene.onSurface("StartLedge", "Object", level.next("Object"), 90.0f, kLedgeLift);
	scene.ground(scene.box(ledge, 2.4f, 0.25f, false), "STONE");
	level.image(ledge, "textures/menu/rock_graves.png", 0.8f, 1.0f, "StartLedgeImage");
	// A pillar of earth from the grass up under it, two wide (its picture is half as wide as high),
	// that the bones lie heaped against.
	const float pillarFoot = level.groundUnder(ledge, 0.0f) - PlanetLevelBuilder::kSupportSunk;
	const float pillarHeight = -0.2f - pillarFoot;
	level.imageAlong(ledge, "textures/objects/supports/earth_pillar.png", pillarHeight, 0.5f * pillarHeight, 1.6f, 0.5f,
	                 "StartLedgeSupport", b2Vec2(0.0f, pillarFoot + 0.5f * pillarHeight));
	const int cliff = scene.onSurface("StartCliff", "Object", level.next("Object"), 95.5f, kLedgeTop + 2.5f);
	scene.box(cliff, 0.4f, 2.5f, false);
	level.image(cliff, "textures/menu/rock_graves.png", 5.0f, 1.0f, "StartCliffImage");

	scene.playerAt(b2Vec2(0.0f, kRadius + kLedgeTop));
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	level.lightArrival(90.0f, kLedgeTop + 0.8f);
	level.emitter("Act2Crash", 90.0f, kLedgeTop + 0.8f);
	// The opening moves the bones under the hero.
	const int bones = scene.onSurface("Act2Bones", "Act2Bones", level.next("Act2Bones"), 90.0f, kLedgeTop + 1.0f);
	scene.box(bones, 0.6f, 1.0f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 2.4f, 1.5f, "Wait", std::string(), false);
	level.particles(bones, "bones_shake.plist", 1.0f, 0.0f, "ShakeParticles");
	ledgeCheckPoint(scene, level, 92.5f);
	raisedZone(scene, level, "EnterCaveEvent1", 88.0f, kLedgeTop);
}

/// The Other waits hidden on the ledge; the bridge's planks stand free over the grass.
void bridge(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int other = scene.onSurface("Other", "OtherBro", level.next("OtherBro"), 86.5f, kLedgeTop + 0.85f,
	                                  std::string(), b2_dynamicBody);
	scene.body(other)->SetFixedRotation(true);
	scene.box(other, 0.35f, 0.8f, false, "Main");
	// His sword's edge: he only casts his wave here, but the blade still cuts.
	level.otherSword(other, b2Vec2(0.5f, 0.2f));
	level.skeleton(other, "OtherBro/skeleton", "Other", 1.8f, 2.0f, "StandEmptyNormal", "Other", false);
	chapter2OtherEffects(level, other);

	const int main = scene.onSurface("BreakBridge", "Level12BreakBridge", level.next("Level12BreakBridge"), 81.0f,
	                                 kLedgeLift);
	scene.box(main, 0.2f, 0.1f, true);
	for (int i = 0; i < 4; ++i)
	{
		const int plank = scene.part(main, "BridgeBody", b2Vec2(0.0f, 0.0f));
		// Each plank follows the curve of the planet, level with the ledge: no lip to trip on.
		const float polar = 81.0f + (1.8f - 1.2f * i) / (kRadius + kLedgeLift) * kLevel12Degrees;
		const float r = kRadius + kLedgeLift - 0.02f;
		const float radians = polar / kLevel12Degrees;
		scene.body(plank)->SetTransform(b2Vec2(r * std::cos(radians), r * std::sin(radians)), radians - 1.5707963f);
		scene.ground(scene.box(plank, 0.6f, 0.25f, false), "WOOD");
		level.image(plank, "textures/objects/cart_bed.png", 0.5f, 1.1f, "BridgePlank" + std::to_string(i));
	}
	// A post from the grass under each plank, on the bridge's own standing body: the planks the
	// wave throws off leave their posts standing.
	for (int i = 0; i < 4; ++i)
		level.supportDown(main, "textures/objects/supports/post.png", 1.2f, 1.2f * static_cast<float>(i) - 1.8f, -0.2f, 0.5f,
		                  "BridgeSupport" + std::to_string(i));
	level.emitter("BridgeParticles", 81.0f, kLedgeLift);
	raisedZone(scene, level, "OtherEventBody", 81.0f, kLedgeTop);
	level.emitter("PlayerFallGrassParticles", 81.0f, 0.2f);
	// The candles in the grass that the hero's landing puts out (their ids are what the script asks).
	const float candles[] = {84.0f, 80.0f, 77.0f};
	for (int i = 0; i < 3; ++i)
	{
		const int candle = scene.onSurface("Candle", "Candle", 9 + i, candles[i], 0.4f, "{\"State\": \"On\"}");
		scene.box(candle, 0.2f, 0.4f, true);
		level.skeleton(candle, "Candle/skeleton", "Candle", 0.8f, 2.0f, "Candle1", "ImageCandle");
	}
	const int lastCandle = scene.onSurface("Candle", "Candle", 3, 98.0f, 0.4f, "{\"State\": \"On\"}");
	scene.box(lastCandle, 0.2f, 0.4f, true);
	level.skeleton(lastCandle, "Candle/skeleton", "Candle", 0.8f, 2.0f, "Candle1", "ImageCandle");
}

void headless(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	const int body = scene.onSurface(name, "Headless", level.next("Headless"), polar, 0.95f, std::string(),
	                                 b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, 0.35f, 0.9f, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	for (const char* arm : {"LeftDamageBody", "RightDamageBody"})
	{
		const int weapon = scene.part(body, arm, b2Vec2(0.0f, 0.0f), b2_kinematicBody);
		scene.flag(scene.box(weapon, 0.2f, 0.2f, true, "Weapon"), "DamageFixture");
	}
	level.skeleton(body, "creatures/Headless/skeleton", "HeadlessImage", 2.0f, 2.0f, "Sit", "HeadlessImage");
	level.emitter(name + "BloodHit", polar, 1.0f);
	level.emitter(name + "BloodDead", polar, 1.0f);
	level.emitter(name + "Parts", polar, 1.0f);
}

void dog(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar)
{
	// It faces the hero coming from the landing, stands up when he is near, barks and bites from
	// close by; it does not back away from him, and one blow fells it.
	const int body = scene.onSurface(name, "Dog", level.next("Dog"), polar, 0.45f,
	                                 "{\"InitialState\": \"SIT\", \"Direction\": \"RIGHT\", \"Life\": 0.5, "
	                                 "\"MinDistanceToStand\": 7.0, \"MinDistanceToBark\": 6.0, "
	                                 "\"MinDistanceToRunAway\": 0.0, \"MinDistanceToStartGrowl\": 2.5, "
	                                 "\"MinDistanceToBite\": 1.5, \"WalkSpeed\": 2.0, \"RunSpeed\": 4.0, "
	                                 "\"DashSpeed\": 6.0, \"MinGrowlNumber\": 1, \"MaxGrowlNumber\": 2}",
	                                 b2_dynamicBody);
	scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = scene.box(body, 0.6f, 0.4f, false, "Main");
	main->SetFriction(0.0f);
	scene.flag(main, "Damageable");
	for (const char* jaw : {"LeftMaxilla", "RightMaxilla"})
	{
		// Dynamic and weightless: the dog places its jaws every step.
		const int part = scene.part(body, jaw, b2Vec2(0.0f, 0.2f), b2_dynamicBody);
		scene.body(part)->SetGravityScale(0.0f);
		scene.flag(scene.box(part, 0.3f, 0.15f, true, jaw), "DamageFixture");
	}
	level.skeleton(body, "creatures/Dog/skeleton", "Dog", 1.0f, 2.0f, "Stay", "Dog");
	level.particles(body, "blood_drops.plist", 1.0f, 0.0f, "DogBlood");
	level.emitter(name + "BloodHit", polar, 0.6f);
	level.emitter(name + "Parts", polar, 0.6f);
}

/// The left way: the first dog and headless near its mouth, then the rest of the pack.
void monstersWay(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("EnterMonstersZoneEvent", "EventBody", 102.0f);
	dog(scene, level, "FirstDog", 130.0f);
	headless(scene, level, "Headless1", 140.0f);
	dog(scene, level, "Dog1", 152.0f);
	headless(scene, level, "Headless2", 164.0f);
	level.zone("EnterCaveEvent2", "EventBody", 172.0f);
	dog(scene, level, "Dog2", 184.0f);
	headless(scene, level, "Headless3", 196.0f);
	// It faces the hero coming from the landing and wakes when he is near; its swing reaches
	// further than the 1.9 m inside which it dashes past him, so it strikes before it dashes. One
	// blow fells it.
	const int fast = level.fastHeadless("HeadlessFast1", 222.0f,
	                   "{\"InitialState\": \"SIT\", \"Direction\": \"RIGHT\", \"Life\": 0.5, "
	                   "\"MinDistanceToStand\": 6.0, \"MinDistanceToFollowPlayer\": 8.0, "
	                   "\"MinDistanceToDash\": 4.0, \"MinDistanceToAttack\": 2.2}",
	                   1.0f);
	// The dust its dash kicks up at its feet, for as long as the dash runs.
	level.particles(fast, "pile_dust.plist", 1.0f, -0.9f, "DashDust");
	level.zone("MonstersAchiEventBody", "EventBody", 240.0f);
}

/// The ceiling trap hangs over the way, above the exit gate's floor button; its tripwire lies under
/// it. A hero who walks on is clear when it comes down behind him onto the button, whose weight
/// holds the gate open; one who stops under it is crushed.
void ceilingTrapAndGate(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.zone("TrapEventBody", "EventBody", kLevel12TrapPolar);
	const int plate = level.sunkenButton("GateButton", kLevel12TrapPolar);
	// The trap lands on it: its landing needs ground under it.
	scene.ground(scene.body(plate)->GetFixtureList(), "METAL");

	const int trap = scene.onSurface("Trap", "Trap", level.next("Trap"), kLevel12TrapPolar, kLevel12TrapLift,
	                                 std::string(), b2_dynamicBody);
	b2Fixture* stone = scene.box(trap, 0.7f, 0.4f, false, std::string(), "MainFixture");
	scene.flag(stone, "DamageFixture");
	// Heavy enough to hold the button down against its spring.
	stone->SetDensity(5.0f);
	scene.body(trap)->ResetMassData();
	chapter2FallingEdge(scene, trap, 0.6f, 0.4f, 0.8f);
	level.image(trap, "textures/menu/rock_graves.png", 0.8f, 1.3f, "TrapImage");
	const float sides[] = {-0.5f, 0.5f};
	for (int i = 0; i < 2; ++i)
	{
		const int anchor = scene.part(trap, "TrapAnchor" + std::to_string(i + 1), b2Vec2(sides[i], 1.5f));
		scene.box(anchor, 0.05f, 0.05f, true);
		scene.revolute(anchor, trap, scene.body(anchor)->GetPosition(), "jointChainTrap" + std::to_string(i + 1));
		// Its chains, from its back up out of sight, on their anchors: let go, they stay hanging.
		level.supportUp(anchor, "textures/objects/supports/chain.png", 1.2f, -0.46f * sides[i], -1.25f, 0.5f,
		                "TrapSupport" + std::to_string(i + 1));
	}
	const int rope = scene.onSurface("TrapRope", "TrapRope", level.next("TrapRope"), kLevel12TrapPolar,
	                                 kLevel12TrapLift + 1.1f);
	scene.box(rope, 0.2f, 0.6f, true);
	level.skeleton(rope, "TrapRope/skeleton", "TrapRope", 2.0f, 1.2f, "Wait", "TrapRope", false);
	level.emitter("TrapParticles", kLevel12TrapPolar, 0.2f);

	const int gate = level.thing("GateExit", "Gate", 55.0f, 0.3f, 1.6f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
}

/// A brick wall across the way, too high to jump, with a ledge over its near side where two loose
/// bricks lie one on the other. A blow breaks the wall; its pieces fall through everything but the
/// planet, and the bricks come down on whoever stands at its foot. A blow from as far as the blade
/// reaches leaves the hero clear of them.
void brickTraps(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const float wallHalf = 0.5f * kLevel12WallTop;
	const int barrier =
		scene.onSurface("BrickBreakableBarrier", "BreakableBarrier", level.next("BreakableBarrier"), kLevel12WallPolar,
	                    wallHalf, "{\"BrokenFilterData\": {\"CategoryBits\": 1, \"MaskBits\": 2, \"GroupIndex\": 1}}");
	b2Fixture* wall = scene.box(barrier, 0.3f, wallHalf, false);
	scene.flag(wall, "Damageable");
	// The ledge, on the side the hero comes from (local x runs down the planet's angle).
	b2Fixture* ledge = scene.box(barrier, 0.4f, 0.1f, false, std::string(), std::string(), b2Vec2(-0.7f, wallHalf - 0.1f));
	for (b2Fixture* stone : {wall, ledge})
	{
		b2Filter filter = stone->GetFilterData();
		filter.categoryBits = kLevel12WallCategory;
		stone->SetFilterData(filter);
	}
	level.imageUp(barrier, "textures/menu/rock_graves.png", 0.6f, wallHalf, 1.0f, "BrickBarrierImage");
	level.image(barrier, "textures/menu/rock_graves.png", 0.2f, 1.1f, "BrickLedgeImage");
	chapter2BarrierBreak(scene, barrier);
	for (int i = 0; i < 2; ++i)
	{
		const std::string name = "BrickTrap" + std::to_string(i + 1);
		const int brick = scene.onSurface(name, "BrickTrap", level.next("BrickTrap"), kLevel12BrickPolar,
		                                  kLevel12WallTop + 0.2f + 0.4f * i, std::string(), b2_dynamicBody);
		b2Fixture* stone = scene.box(brick, 0.2f, 0.2f, false, std::string(), "MainFixture");
		scene.flag(stone, "DamageFixture");
		// The upper one lands on the lower: a brick is ground to the other.
		scene.ground(stone, "STONE");
		// Of the wall's stone, solid only to it, each other and the planet: they fall through the
		// hero (their edge below strikes him) and lie where they land without being shoved along
		// the way; the broken wall's pieces leave its category, so the bricks drop through them.
		b2Filter filter = stone->GetFilterData();
		filter.categoryBits = kLevel12WallCategory;
		filter.maskBits = static_cast<uint16>(SceneWriter::kPlanetCategory | kLevel12WallCategory);
		stone->SetFilterData(filter);
		chapter2FallingEdge(scene, brick, 0.05f, 0.2f, 0.8f);
		level.image(brick, "textures/menu/rock_graves.png", 0.4f, 1.2f, name + "Image");
		level.emitter("TrapBrick" + std::to_string(i + 1) + "Particles", kLevel12BrickPolar, 0.2f);
	}
}

/// A saw on a rail that runs up and down over the hero's head (only a jump meets it); its
/// platform swings it from one end of the rail to the other. Every saw has its platform, so a
/// continue finds each one running as it was saved.
void saws(SceneWriter& scene, PlanetLevelBuilder& level)
{
	for (float polar : {34.0f, 26.0f, 18.0f})
	{
		const int hub = scene.onSurface("SawMotor", "SawMotor", level.next("SawMotor"), polar, 2.7f, std::string(),
		                                b2_dynamicBody);
		scene.box(hub, 0.2f, 0.2f, true);
		const int rail = scene.part(hub, "SawRail", b2Vec2(0.0f, 0.0f));
		scene.box(rail, 0.05f, 0.05f, true);
		// From its start to 1.8 m higher: at the script's speed each way takes close to half a
		// second, so the blade is seen to run its rail rather than shake on it. Its low end stays
		// where only a jump meets it.
		scene.prismatic(hub, rail, b2Vec2(0.0f, 1.0f), "SawJoint", -kLevel12SawTravel, 0.0f, 0.0f, 100.0f);
		const int blade = scene.part(hub, "SawBlade", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
		scene.flag(scene.circle(blade, 0.4f, true), "DamageFixture");
		level.image(blade, "textures/menu/rock_graves.png", 0.8f, 1.4f, "SawBladeImage");
		scene.revolute(hub, blade, scene.body(hub)->GetPosition(), "SawMotorJoint", -10.0f, 100.0f);
		const int platform = scene.onSurface("SawPlatform", "SawPlatform", level.next("SawPlatform"), polar, 3.2f);
		scene.box(platform, 0.1f, 0.1f, true);
		level.image(platform, "textures/objects/machines/door.png", 1.2f, 0.9f, "SawPlatformImage");
	}
}

void trapsWay(SceneWriter& scene, PlanetLevelBuilder& level)
{
	// Past the landing, where both ways begin.
	level.checkPoint("CheckPoint", 75.0f);
	level.zone("EnterTrapZoneEvent", "EventBody", 72.0f);
	ceilingTrapAndGate(scene, level);
	brickTraps(scene, level);
	saws(scene, level);
	level.zone("TrapsAchiEventBody", "EventBody", 8.0f);
	const int tardis = scene.onSurface("Tardis", "Tardis", level.next("Tardis"), 330.0f, 1.2f);
	scene.box(tardis, 0.6f, 1.2f, true);
	level.skeleton(tardis, "setpieces/Tardis/skeleton", "Tardis", 2.4f, 1.0f, "Gone");
}

void church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	level.thing("ExitCaveEvent1", "EventBody", 270.0f, 4.0f, 1.5f, true);
	const int body = level.thing("Church", "Church", 270.0f, 2.0f, 4.0f, true);
	// The door, at the hero's height, not at the middle of the tall church.
	level.actionSpot(body, 270.0f, 4.0f, 270.0f, 1.0f, 1.5f);
	level.skeleton(body, "scenery/Church/skeleton", "Church", 8.0f, 0.5f, "Wait");
	chapter2ChurchEffects(level, body);
	for (float polar : {262.0f, 278.0f})
	{
		const int crow = level.thing("Crow", "Crow", polar, 0.3f, 0.3f, true, "{\"CowardlyObject\": {\"Radius\": 3}}");
		level.skeleton(crow, "setpieces/Crow/skeleton", "ImageCrow", 0.8f, 2.5f, "Sit", "ImageCrow");
	}
	const int lift = level.thing("SpineLift", "SpineLift", 267.0f, 0.6f, 2.0f, true);
	level.skeleton(lift, "SpineLift/skeleton", "Animation", 4.0f, 2.2f, "Down");
	const int hit = scene.onSurface("SpineLiftGroundHit", "PhysicsParticles", level.next("PhysicsParticles"), 267.0f,
	                                0.2f);
	scene.box(hit, 0.2f, 0.2f, true);
	level.lightDeparture(270.0f);
}

/// The left way's checkpoints, short of where the first dog and the fast headless wake: a hero
/// the pack kills starts again there. Placed last, so that the other objects keep their ids.
void monstersWayCheckPoints(PlanetLevelBuilder& level)
{
	level.checkPoint("CheckPoint", 108.0f);
	level.checkPoint("CheckPoint", 203.0f);
}
} // namespace

void chapter2FallingEdge(SceneWriter& scene, int body, float halfWidth, float halfHeight, float reach)
{
	scene.flag(scene.box(body, halfWidth, 0.5f * reach, true, std::string(), std::string(),
	                     b2Vec2(0.0f, -halfHeight - 0.5f * reach)),
	           "DamageFixture");
}

bool writeLevel12Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	// Its own category lets the bricks fall onto it alone.
	scene.planetOwnCategory();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	start(scene, level);
	bridge(scene, level);
	monstersWay(scene, level);
	trapsWay(scene, level);
	church(scene, level);
	monstersWayCheckPoints(level);
	level.parallax(2);
	return scene.write(path);
}
