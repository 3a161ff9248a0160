// Level 17 ("lvl17.json"), described in metres and degrees round its planet. The hero wakes in
// the ruined church at the top, with the grave mountain behind (right), and walks left
// (anticlockwise): up two steps to a ledge, over the chasm by the phantom bridge that only his
// light makes solid, down from the far ledge, then the cart lift between its two doors with the
// cart on it, the statue, the Home, and the closed exit gate. A hero who falls into the chasm
// climbs out by the phantom lift against the far ledge's wall, whose lever stands on the chasm
// floor: it too rises only while his light mends it.
// The cart machinery runs on a rail of its own: its bodies meet one another, not the hero.
// Behind the church (right of it) the graveyard runs on to its cliff: a seesaw, a ladder the
// light mends up to an earthen shelf, part of it soft grave earth the hero sinks through,
// and a pile of grave stones that gives way under him. A crane by the cart lift winds as the
// lift travels.
#include "Level17Scene.h"
#include "ChapterThreeEffects.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <cmath>
#include <string>

namespace
{
constexpr float kRadius = 16.0f;
// The cart's rail: the cart, the lift's cabin, the doors and the blocker meet only each other;
// the event bodies watching the cart see both the cart and the ground's bit.
constexpr int16 kRailGroup = 2;
constexpr int16 kRailWatchGroup = 3;
// The cart's wheels also meet the stop that holds the cart on the lowered cabin, which the
// cabin itself passes through.
constexpr int16 kCartStopGroup = 4;
// Inside the soft grave earth the hero's fixtures take this group, which the shelf's lacks.
constexpr int16 kSoftEarthGroup = 8;
// The graveyard behind the church: the shelf's top is out of a jump's reach from the ground but
// within one from the ladder's rung.
constexpr float kGraveShelfTop = 2.9f;
constexpr float kGraveShelfPolar = 44.0f;
constexpr float kGraveShelfHalfWidth = 2.4f;
constexpr float kGraveLadderPolar = 52.5f;
constexpr float kGraveCliffPolar = 21.5f;
const char* const kActionSpot = "{\"InteractionObject\": {\"Type\": \"Action\"}}";
// The ledges either side of the chasm: higher than a jump from its floor, and the chasm wider
// than a running jump, so only the mended bridge leads on.
constexpr float kLedgeTop = 3.0f;
constexpr float kNearLedgePolar = 100.0f;
constexpr float kFarLedgePolar = 124.1f;
constexpr float kLedgeHalfWidth = 1.0f;
constexpr float kBridgePolar = 112.06f;
constexpr float kBridgeHalfWidth = 3.0f;
// The phantom lift's cabin stands against the far ledge's wall, this far from it, and its pile
// leans with the wall so the gap keeps on the way up. Raised, its floor stands a little over the
// ledge's top, so the hero steps down onto it; resting, it is too low to jump out from.
constexpr float kLiftCabinHalfWidth = 1.0f;
constexpr float kLiftCabinHalfHeight = 0.15f;
constexpr float kLiftCageHeight = 1.8f;
constexpr float kLiftWallGap = 0.1f;
constexpr float kLiftOverLedge = 0.1f;
// Fast enough that a rider is up well before the mended cabin breaks again.
constexpr float kLiftSpeed = 2.0f;
constexpr float kLiftLeverPolar = 110.5f;
// The cabin and the phantom bridge pass through each other: the bridge's end hangs over the
// shaft, and either may be mended while the other stands there.
constexpr uint16 kLiftCabinCategory = 0x0004;
// Everything past the chasm stands this much further round than it first did.
constexpr float kPastChasm = 30.0f;
// The cart lift's top station: its track starts a hand's width past the raised cabin's edge,
// with the floor of the raised cabin.
constexpr float kTrackTop = 4.55f;
constexpr float kTrackPolar = 156.85f;
constexpr float kTrackHalfWidth = 2.21f;
// The statue and what lies past it stand this much further round again: a cart that rolled out
// on its own rests short of the statue's holder, and a pushed one runs up to it.
constexpr float kPastTrackDip = 3.0f;
constexpr float kTrackTilt = -0.07f;
// What the tilt takes from the track's near end, given back: it meets the raised cabin.
constexpr float kTrackRaise = 0.15f;
constexpr float kPastStatue = 4.0f;
constexpr float kHomeAt = 136.0f + kPastChasm + kPastStatue;
// The cabin leans towards the top station (radians): a free cart rolls off it there once the
// upper door goes down, and rests against the stop at the bottom.
constexpr float kCabinTilt = 0.16f;
// Raised, the cabin's lower edge stands a little over the track, so a rolling cart clears the
// seam between them.
constexpr float kCabinRise = 4.45f;
// Where the cart rests on the cabin's floor, along it from the middle.
constexpr float kCartRest = -0.15f;
// The wheels' motors: a pushed cart runs fast enough to smash what it strikes.
constexpr float kCartWheelSpeed = -14.0f;
constexpr float kCartWheelTorque = 10.0f;

std::string level17CameraPoint(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 1.5, \"RotationTime\": 1.5, \"Scale\": 1, \"ScaleTime\": 1.5}";
}

void onRail(b2Fixture* fixture, int16 group = kRailGroup)
{
	b2Filter filter = fixture->GetFilterData();
	filter.groupIndex = group;
	fixture->SetFilterData(filter);
}

void start(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int sky = scene.object("SkyBody", "Object", level.next("Object"), b2Vec2(0.0f, 0.0f), 0.0f);
	level.image(sky, "textures/sky/chapter3.png", 90.0f, -5.0f, "Sky1");
	level.lightArrival(90.0f);
	// Gravity-applicable, the hero passes the ladder's rung from below and sinks in soft earth.
	scene.flag(scene.player(90.0f), "IsGravityApplicable");
	level.playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
	// The light the hero raises: it mends the phantoms it reaches.
	const int aura = scene.onSurface("PlayerLightAura", "PlayerLightAura", level.next("PlayerLightAura"), 90.0f, 1.0f,
	                                 std::string(), b2_kinematicBody);
	scene.box(aura, 0.5f, 0.5f, true);
	level.skeleton(aura, "PlayerLightAura/skeleton", "AuraImage", 2.0f, 2.6f, "Empty", "AuraImage", false);
	// Past the chasm, below the far ledge.
	level.checkPoint("CheckPoint", 133.0f);
}

/// The church falling round the hero: its ruin, bell, lantern, candles, the bones, and the
/// particles and camera points of the intro.
void church(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int ruin = level.thing("BrokenChurch", "BrokenChurch", 88.0f, 2.0f, 3.0f, true);
	level.skeleton(ruin, "BrokenChurch/skeleton", "BrokenChurch", 7.0f, 0.4f, "Broken");
	// The bell hangs behind the hero; it falls to the right, out of the way ahead.
	const int bell = scene.onSurface("ChurchBell", "ChurchBell", 0, 85.0f, 5.0f);
	scene.box(bell, 0.5f, 0.6f, false);
	level.image(bell, "textures/objects/bell.png", 1.2f, 1.2f, "ChurchBellImage");
	const int lamp = scene.onSurface("ChurchLanternLight", "LanternLight", level.next("LanternLight"), 88.0f, 5.5f,
	                                 "{\"State\": \"On\"}");
	scene.box(lamp, 0.2f, 0.2f, true);
	level.skeleton(lamp, "LanternLight/skeleton", "LanternLight", 0.6f, 2.5f, "On", std::string(), false);
	for (int i = 0; i < 3; ++i)
	{
		const int candle = level.thing("ChurchCandle" + std::to_string(i + 1), "Candle", 86.5f + 1.5f * i, 0.2f, 0.4f,
		                               true, "{\"State\": \"On\"}");
		level.skeleton(candle, "Candle/skeleton", "Candle", PlanetLevelBuilder::kCandleHeight, 2.0f, "Candle1", "ImageCandle");
		// Its flame's light, by the candle's id.
		level.candleLight("ChurchCandleLight" + std::to_string(i + 1), 86.5f + 1.5f * i, i);
	}
	const int bones = level.thing("Act2Bones", "Act2Bones", 90.0f, 0.6f, 0.3f, true);
	level.skeleton(bones, "Act2Bones/skeleton", "Animation", 0.6f, 1.8f, "Wait");
	level.particles(bones, "ground_dust.plist", 0.6f, 0.0f, "ShakeParticles");
	level.emitter("Act2Crash", 90.0f);
	level.emitter("BrokenChurchBreak", 88.0f);
	level.emitter("GlassBreak", 88.0f);
	level.thing("ChurchCameraPoint", "RadialCameraPoint", 88.0f, 0.2f, 0.2f, true, level17CameraPoint(1));
	level.thing("ChurchCameraPoint2", "RadialCameraPoint", 80.0f, 0.2f, 0.2f, true, level17CameraPoint(2));
}

/// The grave mountain behind the church: its graves breathe in the intro.
void graves(PlanetLevelBuilder& level)
{
	const int mountain = level.thing("GraveMountain", "Object", 76.0f, 3.0f, 2.0f, true);
	level.image(mountain, "textures/objects/scenery/hill.png", 4.0f, -1.0f, "GraveMountainImage");
	for (int i = 0; i < 3; ++i)
	{
		const int grave = level.thing("ChurchGrave", "Object", 72.0f + 3.0f * i, 0.3f, 0.5f, true);
		level.image(grave, "textures/objects/scenery/pile.png", 1.0f, -0.5f, "ChurchGraveImage");
	}
	level.emitter("GraveBreathIn", 76.0f);
	level.emitter("GraveBreathOut", 76.0f);
	const int cliff = level.thing("GraveCliff", "Object", kGraveCliffPolar, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_snow.png", 8.0f, 1.0f, "GraveCliffImage");
}

/// The seesaw among the graves: a beam on a pivot that tips towards the side the hero stands on.
void graveSeesaw(SceneWriter& scene, PlanetLevelBuilder& level)
{
	constexpr float kBeamHalfLength = 1.4f;
	const int pivot = scene.onSurface("GraveSeesaw", "BalancePile", level.next("BalancePile"), 64.0f, 0.45f);
	scene.box(pivot, 0.15f, 0.45f, true);
	level.image(pivot, "textures/objects/machines/balance_pivot.png", 0.9f, 0.9f, "GraveSeesawPivotImage");
	const int beam = scene.part(pivot, "BalanceBody", b2Vec2(0.0f, 0.5f), b2_dynamicBody);
	scene.ground(scene.box(beam, kBeamHalfLength, 0.1f, false), "WOOD");
	// The motor's speed is the fastest it tips; its limits keep the ends off the ground.
	scene.revolute(pivot, beam, scene.body(beam)->GetPosition(), "JointBalancePile", 0.8f, 5.0e3f, -15.0f, 15.0f);
	level.image(beam, "textures/objects/machines/balance_beam.png", 0.35f, 1.0f, "GraveSeesawBeamImage");
}

/// The ladder up to the shelf: its rung holds only while the light mends it, and is passed
/// through from below.
void graveLadder(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int ladder = scene.onSurface("GraveLadder", "Ladder", level.next("Ladder"), kGraveLadderPolar, 0.85f);
	// As wide as the drawn ladder.
	b2Fixture* rung = scene.box(ladder, 0.22f, 0.06f, false, "OneSidePlatformMainFixture", "Rung", b2Vec2(0.0f, 0.6f));
	scene.flag(rung, "IsOneSidePlatform");
	scene.ground(rung, "WOOD");
	level.skeleton(ladder, "Ladder/skeleton", "ImageLadder", 1.7f, 0.9f, "Broken", std::string(), false);
}

/// The earthen shelf over the graves, and the soft grave earth in it: inside that the
/// hero's fixtures take a group the shelf's lacks, and he sinks through to the ground below.
void graveShelf(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int shelf = scene.onSurface("GraveShelf", "Ground", level.next("Ground"), kGraveShelfPolar,
	                                  kGraveShelfTop - 0.15f);
	scene.ground(scene.box(shelf, kGraveShelfHalfWidth, 0.15f, false), "GROUND");
	level.imageAlong(shelf, "textures/objects/scenery/ground.png", 0.6f, 1.9f, kGraveShelfHalfWidth, 1.0f,
	                 "GraveShelfImage");
	// A metre of the shelf a metre right of its middle, from over it to a little under it but
	// above the head of a hero on the ground: once through he is let go above the ground, which he
	// meets again.
	constexpr float kSoftBottom = 2.1f;
	constexpr float kSoftTop = kGraveShelfTop + 0.4f;
	const float softAt = kGraveShelfPolar - 1.0f / (kRadius + kGraveShelfTop) * 57.29578f;
	const int soft = scene.onSurface("GraveSoftEarth", "FallBody", level.next("FallBody"), softAt,
	                                 0.5f * (kSoftBottom + kSoftTop),
	                                 "{\"GroupIndex\": " + std::to_string(kSoftEarthGroup) + "}");
	b2Fixture* zone = scene.box(soft, 0.5f, 0.5f * (kSoftTop - kSoftBottom), true, "FixtureFallBody");
	// The zone meets the hero's fixtures both before and after it has taken them.
	b2Filter filter = zone->GetFilterData();
	filter.groupIndex = static_cast<int16>(SceneWriter::kGroundGroup | kSoftEarthGroup);
	zone->SetFilterData(filter);
	level.particles(soft, "pile_dust.plist", 0.6f, kGraveShelfTop - 0.5f * (kSoftBottom + kSoftTop),
	                "GraveSoftEarthDust");
}

/// A pile of grave stones before the cliff, which crumbles under the hero and gives way, and the
/// graveyard's checkpoint past it.
void gravePile(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const int pile = scene.onSurface("GravePile", "DestructiblePile", level.next("DestructiblePile"), 31.0f, 0.88f);
	scene.ground(scene.box(pile, 0.5f, 0.12f, false), "STONE");
	level.image(pile, "textures/objects/destructible_pile.png", 0.4f, 1.0f, "Image");
	level.particles(pile, "pile_dust.plist", 0.6f, 0.0f, "Dust");
	level.particles(pile, "pile_landing_dust.plist", 0.6f, 0.1f, "LandingDust");
	level.particles(pile, "pile_destroy.plist", 0.8f, 0.0f, "Destroy");
	// Past the pile, before the cliff: a hero who went through the graveyard goes on from here.
	level.checkPoint("GraveCheckPoint", 26.5f);
}

/// The steps up to the near ledge, the chasm, and the far ledge the hero drops from (returned).
int chasm(PlanetLevelBuilder& level)
{
	level.block("ChurchStepLow", 93.0f, 0.5f, 1.0f);
	level.block("ChurchStepHigh", 96.0f, 0.5f, 2.0f);
	level.block("ChasmNearLedge", kNearLedgePolar, kLedgeHalfWidth, kLedgeTop);
	return level.block("ChasmFarLedge", kFarLedgePolar, kLedgeHalfWidth, kLedgeTop);
}

/// The ground's height in the far ledge's own frame, x metres from its middle towards the chasm:
/// the planet curves away beside the block.
float level17GroundBesideLedge(float x)
{
	return std::sqrt(kRadius * kRadius - x * x) - (kRadius + 0.5f * kLedgeTop);
}

/// The phantom lift in the chasm against the far ledge's wall: a pile and the cabin on its rail,
/// and the lever on the chasm floor that holds its motor.
void phantomLift(SceneWriter& scene, PlanetLevelBuilder& level, int farLedge)
{
	const b2Body* ledge = scene.body(farLedge);
	const float along = kLedgeHalfWidth + kLiftWallGap + kLiftCabinHalfWidth;
	// The ground is highest at the cabin's edge by the wall.
	const float restBottom = level17GroundBesideLedge(kLedgeHalfWidth + kLiftWallGap) + 0.05f;
	const float pileAt = level17GroundBesideLedge(along) + 0.2f;
	const float travel = 0.5f * kLedgeTop + kLiftOverLedge - (restBottom + 2.0f * kLiftCabinHalfHeight);
	const int pile = scene.onSurface("LiftPhantom", "LiftPhantom", level.next("LiftPhantom"), kFarLedgePolar, 0.2f);
	scene.body(pile)->SetTransform(ledge->GetWorldPoint(b2Vec2(along, pileAt)), ledge->GetAngle());
	scene.box(pile, 0.1f, 0.2f, true);
	const int cabin =
		scene.part(pile, "LiftCabinBody", b2Vec2(0.0f, restBottom + kLiftCabinHalfHeight - pileAt), b2_dynamicBody);
	b2Fixture* floor = scene.box(cabin, kLiftCabinHalfWidth, kLiftCabinHalfHeight, false);
	b2Filter filter = floor->GetFilterData();
	filter.categoryBits = kLiftCabinCategory;
	floor->SetFilterData(filter);
	scene.ground(floor, "WOOD");
	// Falling, it crushes a hero standing under it: it comes to rest on his head, so what strikes
	// reaches down from its floor to where the blows land on him.
	constexpr float kCrushReach = 0.5f;
	scene.flag(scene.box(cabin, kLiftCabinHalfWidth - 0.1f, 0.5f * kCrushReach, true, std::string(), std::string(),
	                     b2Vec2(0.0f, -kLiftCabinHalfHeight - 0.5f * kCrushReach)),
	           "DamageFixture");
	scene.prismatic(pile, cabin, b2Vec2(0.0f, 1.0f), "LiftPileJoint", 0.0f, travel, kLiftSpeed, 1.0e4f);
	level.skeleton(pile, "LiftPhantomPile/skeleton", "LiftPileAnimation", travel + 0.6f, 0.6f, "Broken");
	// The cage stands on the cabin's floor, not round it.
	level.skeleton(cabin, "LiftPhantomCabin/skeleton", "LiftCabinAnimation", kLiftCageHeight, 0.7f, "Broken",
	               std::string(), false, 0.5f * kLiftCageHeight - kLiftCabinHalfHeight);
	const int lever = scene.onSurface("LiftLever", "Lever", level.next("Lever"), kLiftLeverPolar, 0.5f);
	scene.applicable(scene.box(lever, 0.3f, 0.5f, true), kActionSpot);
	level.skeleton(lever, "Lever/skeleton", "Lever", 1.0f, 1.5f, "Off");
}

/// The phantom bridge over the chasm.
void phantomBridge(SceneWriter& scene, PlanetLevelBuilder& level)
{
	// Its ends meet the ledges' edges at their height, its middle sagging with the planet's
	// curve; it is solid only while the light mends it.
	const int bridge = scene.onSurface("BridgePhantom", "BridgePhantom", level.next("BridgePhantom"), kBridgePolar,
	                                   kLedgeTop - 0.361f);
	b2Fixture* planks = scene.box(bridge, kBridgeHalfWidth, 0.15f, false, "BridgeFixture");
	b2Filter filter = planks->GetFilterData();
	filter.maskBits = static_cast<uint16>(0xFFFF & ~kLiftCabinCategory);
	planks->SetFilterData(filter);
	level.skeleton(bridge, "BridgePhantom/skeleton", "Animation", 0.6f, 1.0f, "Broken", std::string(), false);
}

/// A door of the cart lift: a frame above the rail and its leaf on a rail of its own, 2 m of
/// travel; a raised door starts at the top of it, as the script finds it.
void arenaDoor(SceneWriter& scene, PlanetLevelBuilder& level, const std::string& name, float polar, float lift = 4.0f,
               float halfThickness = 0.2f, bool raised = false)
{
	const int frame = scene.onSurface(name, "ArenaDoor", level.next("ArenaDoor"), polar, lift);
	scene.box(frame, 0.1f, 0.1f, true);
	const float start = raised ? 0.0f : -2.0f;
	const int leaf = scene.part(frame, "Door", b2Vec2(0.0f, start), b2_dynamicBody);
	onRail(scene.box(leaf, halfThickness, 1.4f, false));
	scene.prismatic(frame, leaf, b2Vec2(0.0f, 1.0f), "Joint", -2.0f - start, -start, 1.5f, 1.0e4f);
	level.image(leaf, "textures/objects/machines/door.png", 2.8f, 1.2f, name + "Image");
	level.particles(frame, "ground_dust.plist", 1.0f, -4.0f, "Dust");
}

/// The cart lift: the lower door, the cabin on its shaft with the cart standing on it, the
/// indicator and the wall button, the upper door, the event bodies and the blocker.
void cartLift(SceneWriter& scene, PlanetLevelBuilder& level)
{
	arenaDoor(scene, level, "DoorDown", 135.0f);
	const float polar = 114.0f + kPastChasm;
	const int shaft = scene.onSurface("CartLift", "CartLift", level.next("CartLift"), polar, 0.3f);
	scene.box(shaft, 0.1f, 0.1f, true);
	const int cabin = scene.part(shaft, "CabinBody", b2Vec2(0.0f, 0.1f), b2_dynamicBody);
	b2Body* cabinBody = scene.body(cabin);
	cabinBody->SetTransform(cabinBody->GetPosition(), cabinBody->GetAngle() + kCabinTilt);
	// The sensor counts the wheels over the middle of the floor: a cart pushed half off still
	// stands on the floor with one wheel out of the count.
	// The hero rides the floor up with the cart.
	b2Fixture* floor = scene.box(cabin, 2.2f, 0.15f, false);
	onRail(floor, kRailWatchGroup);
	scene.ground(floor, "METAL");
	onRail(scene.box(cabin, 0.6f, 0.15f, true, std::string(), "WheelSensor", b2Vec2(0.0f, 0.3f)));
	// Coming down, it crushes a hero standing under it: what strikes reaches a little below its
	// floor, to where his body is.
	scene.flag(scene.box(cabin, 2.1f, 0.25f, true, std::string(), std::string(), b2Vec2(0.0f, -0.4f)), "DamageFixture");
	scene.prismatic(shaft, cabin, b2Vec2(0.0f, 1.0f), "CartLiftJoint", 0.0f, kCabinRise, 2.0f, 1.0e5f);
	level.image(cabin, "textures/objects/machines/cart_lift_cabin.png", 0.6f, 0.9f, "CartLiftImage");
	// The dust the cabin raises as it comes down on the ground.
	level.particles(shaft, "ground_dust.plist", 1.0f, -0.2f, "HitParticles");

	// The cart on the cabin: a bed (its main body), the frame the player drags and two wheels.
	const int cartId = level.next("DraggableCart");
	// The wheels stand on the cabin's floor (its top is 0.55 m up).
	const int bed = scene.onSurface("Cart", "DraggableCart", cartId, polar, 1.25f, std::string(), b2_dynamicBody);
	scene.body(bed)->SetTransform(cabinBody->GetWorldPoint(b2Vec2(kCartRest, 0.85f)), cabinBody->GetAngle());
	// Left of the resting cart's left wheel, at the wheels' height.
	const int stop = scene.onSurface("CartLiftStop", "Object", level.next("Object"), polar, 0.5f);
	scene.body(stop)->SetTransform(cabinBody->GetWorldPoint(b2Vec2(kCartRest - 0.76f, 0.4f)), cabinBody->GetAngle());
	onRail(scene.box(stop, 0.05f, 0.2f, false), kCartStopGroup);
	level.image(stop, "textures/objects/machines/door.png", 0.42f, 1.6f, "CartLiftStopImage");
	onRail(scene.box(bed, 0.1f, 0.05f, false));
	const int frame = scene.part(bed, "DraggableBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	// The hero pushes the frame and grabs it; the wheels keep to the rail.
	// A ground to the hero: his side probes find it, so he can take hold of it.
	b2Fixture* held = scene.box(frame, 0.7f, 0.2f, false, std::string(), "DraggableFixture");
	onRail(held, kRailWatchGroup);
	scene.ground(held, "METAL");
	// Its bumper, on the rail alone: it strikes what stands on the rail, never the hero.
	b2Fixture* bumper = scene.box(frame, 0.75f, 0.2f, true);
	onRail(bumper);
	scene.flag(bumper, "DamageFixture");
	scene.weld(frame, bed, "CartWeld");
	level.image(frame, "textures/objects/machines/cart.png", 0.8f, 1.1f, "CartImage");
	for (const char* side : {"Left", "Right"})
	{
		const float x = side[0] == 'L' ? -0.45f : 0.45f;
		const int wheel = scene.part(bed, std::string(side) + "WheelBody", b2Vec2(x, -0.45f), b2_dynamicBody);
		onRail(scene.circle(wheel, 0.25f, false), kRailGroup | kCartStopGroup);
		// Its axles drag a little: a cart let go comes to rest on the track.
		scene.body(wheel)->SetAngularDamping(1.0f);
		scene.revolute(frame, wheel, scene.body(wheel)->GetPosition(), std::string(side) + "Joint", kCartWheelSpeed,
		               kCartWheelTorque);
		level.image(wheel, "textures/objects/cart_wheel.png", 0.5f, 1.2f, std::string(side) + "WheelImage");
	}
	const std::string watchCart =
		"{\"BaseTypeName\": \"DraggableCart\", \"BaseObjectId\": " + std::to_string(cartId) + "}";
	const int enter = scene.onSurface("CartEnterEventBody", "CustomEventBody", level.next("CustomEventBody"), polar,
	                                  1.0f, watchCart);
	onRail(scene.box(enter, 0.3f, 1.0f, true), kRailWatchGroup);
	// The top station: a track from the raised cabin's edge past the statue's holder, level with
	// the floor at the top, that both the cart and the hero use. Once the cart is out on it the
	// blocker rises between the cabin and the cart.
	const int track =
		scene.onSurface("CartTrack", "Object", level.next("Object"), kTrackPolar, kTrackTop - 0.15f + kTrackRaise);
	// It climbs towards the statue: a cart that rolls out comes back to rest by the blocker.
	b2Body* trackBody = scene.body(track);
	trackBody->SetTransform(trackBody->GetPosition(), trackBody->GetAngle() + kTrackTilt);
	onRail(scene.box(track, kTrackHalfWidth, 0.15f, false), kRailWatchGroup);
	scene.ground(scene.body(track)->GetFixtureList(), "STONE");
	level.imageAlong(track, "textures/objects/machines/pit_bridge.png", 0.32f, 2.56f, kTrackHalfWidth, 1.0f,
	                 "CartTrackImage");
	const int exit = scene.onSurface("CartExitEventBody", "CustomEventBody", level.next("CustomEventBody"), 156.5f,
	                                 kTrackTop + 0.45f, watchCart);
	onRail(scene.box(exit, 0.3f, 1.0f, true), kRailWatchGroup);
	// The rail's end stop past the statue: the cart stays up on the track.
	const int trackStop = scene.onSurface("CartTrackStop", "Object", level.next("Object"), 159.9f + kPastTrackDip,
	                                        kTrackTop + 0.4f);
	onRail(scene.box(trackStop, 0.1f, 0.4f, false));
	level.image(trackStop, "textures/objects/machines/door.png", 0.82f, 1.6f, "CartTrackStopImage");
	const int blocker = scene.onSurface("CartBlocker", "Object", level.next("Object"), 151.1f, kTrackTop + 0.6f);
	onRail(scene.box(blocker, 0.15f, 0.6f, false));
	// The crane behind the lower station, short of the cabin's stop: its drums wind as the lift
	// travels.
	const int crane = scene.onSurface("LiftCrane", "BigCrane", level.next("BigCrane"), 138.0f, 1.4f);
	scene.box(crane, 0.3f, 1.4f, true);
	level.image(crane, "textures/objects/machines/big_crane.png", 2.8f, 0.3f, "MainImage");
	for (const char* side : {"Left", "Right"})
	{
		const float x = side[0] == 'L' ? -0.9f : 0.9f;
		const int drum = scene.part(crane, std::string(side) + "WheelBody", b2Vec2(x, -1.05f), b2_dynamicBody);
		scene.circle(drum, 0.3f, true);
		scene.revolute(crane, drum, scene.body(drum)->GetPosition(), std::string(side) + "WheelMotor", 0.0f, 1.0e3f);
		level.image(drum, "textures/objects/machines/big_crane_wheel.png", 0.6f, 0.35f,
		            std::string("LiftCrane") + side + "WheelImage");
	}
	// A spare cart left by the lower station, off the rail: the hero walks past it.
	const int spare = scene.onSurface("SpareCart", "Cart", level.next("Cart"), 131.0f, 0.6f);
	scene.box(spare, 0.7f, 0.3f, true);
	level.image(spare, "textures/objects/machines/cart.png", 0.4f, 0.5f, "SpareCartImage");
	for (const float x : {-0.45f, 0.45f})
	{
		ScenePicture wheel(spare, "textures/objects/cart_wheel.png", "", 0.5f, 0.6f,
		                   x < 0.0f ? "SpareCartLeftWheelImage" : "SpareCartRightWheelImage");
		wheel.centre = b2Vec2(x, -0.35f);
		scene.picture(wheel);
	}
	const int indicator = level.thing("CartLiftIndicator", "CartLiftIndicator", 139.0f, 0.2f, 2.5f, true);
	level.skeleton(indicator, "CartLiftIndicator/skeleton", "Animation", 0.6f, 1.5f, "Yellow", std::string(), false);
	const int button = scene.onSurface("LiftButton", "ButtonCatcher", level.next("ButtonCatcher"), 139.0f, 1.0f);
	scene.applicable(scene.box(button, 0.4f, 1.0f, true), kActionSpot);
	// The level turns the picture to face the hero by its kind.
	level.skeleton(button, "Button/skeleton", "Button", 0.8f, 1.5f, "On", "Button", false);
	// In the seam between the raised cabin and the track: raised, it holds the cart on the cabin;
	// lowered, its leaf is under the track.
	arenaDoor(scene, level, "DoorUp", 150.4f, kTrackTop + 0.35f, 0.08f, true);
}

/// The statue the cart smashes into, and the way home: the Home with its lantern and camera
/// point, then the exit gate, closed, and the cliff.
void home(SceneWriter& scene, PlanetLevelBuilder& level)
{
	const float statueAt = 127.0f + kPastChasm + kPastTrackDip;
	const float homeAt = kHomeAt;
	const int statue = level.thing("OtherStatue", "OtherStatue", statueAt, 0.5f, 1.2f, true);
	level.image(statue, "textures/objects/other_statue.png", 2.4f, 0.8f, "OtherStatueImage");
	const int holder = scene.part(statue, "LeftHolderBody", b2Vec2(-0.6f, 4.2f));
	b2Fixture* held = scene.box(holder, 0.2f, 0.4f, false, std::string(), "LeftHolderFixture");
	onRail(held);
	scene.flag(held, "Damageable");
	level.image(holder, "textures/objects/other_statue_holder.png", 0.8f, 0.9f, "OtherStatueHolderImage");
	level.emitter("OtherStatueParticles", statueAt);

	const int house = level.thing("Home", "Home", homeAt, 1.2f, 1.6f, true);
	level.skeleton(house, "setpieces/Home/skeleton", "Home", 4.0f, 0.6f, "Wait");
	level.actionSpot(house, homeAt, 1.6f, homeAt - 2.0f, 0.8f, 1.2f);
	chapterThreeHomeEffects(level, house, 1.6f);
	const int lamp = scene.onSurface("HomeLanternLight", "LanternLight", level.next("LanternLight"), homeAt - 4.0f, 1.2f);
	scene.box(lamp, 0.1f, 1.2f, true);
	level.skeleton(lamp, "LanternLight/skeleton", "LanternLight", 2.4f, 0.6f, "Off");
	level.thing("HomeCameraPoint", "RadialCameraPoint", homeAt, 0.2f, 0.2f, true, level17CameraPoint(3));

	const int gate = level.thing("GateExit", "Gate", homeAt + 6.0f, 0.3f, 1.6f, false);
	level.skeleton(gate, "GateBack/skeleton", "ImageGateBack", 3.2f, 0.5f, "Closed");
	level.skeleton(gate, "GateForward/skeleton", "ImageGateForward", 3.2f, 3.0f, "Closed");
	const int cliff = level.thing("HomeCliff", "Object", homeAt + 14.0f, 0.8f, 4.0f, false);
	level.image(cliff, "textures/menu/rock_snow.png", 8.0f, 1.0f, "HomeCliffImage");
}
} // namespace

bool writeLevel17Scene(const std::string& path)
{
	SceneWriter scene(kRadius);
	scene.drawnPlanet();
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	start(scene, level);
	church(scene, level);
	graves(level);
	graveSeesaw(scene, level);
	graveLadder(scene, level);
	graveShelf(scene, level);
	gravePile(scene, level);
	const int farLedge = chasm(level);
	phantomBridge(scene, level);
	phantomLift(scene, level, farLedge);
	cartLift(scene, level);
	home(scene, level);
	level.parallax(3);
	// At the Home's door, where the hero leaves; placed last, so the bodies
	// before it keep their order.
	level.lightDeparture(kHomeAt - 2.0f);
	return scene.write(path);
}
