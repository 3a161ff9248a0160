#include "PlanetLevelBuilder.h"
#include "SkeletonExtent.h"

#include <box2d/b2_fixture.h>


#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

namespace
{
// The game's world pixels per metre: skeletons are drawn in pixels.
constexpr float kPixelsPerMetre = 20.0f;

/// The skeletons whose bones the game moves bodies to (blades, fists, a sword, a cannon's muzzle,
/// a moon's arms, where items are given back): sized and stood as their play was tuned, by every
/// region's reach along the bones' offsets, since a picture of another size would move what hurts.
bool keepsTunedSize(const std::string& file)
{
	static const std::set<std::string> kTuned = {
		"creatures/Headless/skeleton", "creatures/HeadlessFast/skeleton", "creatures/Unborn/skeleton",
		"OtherBro/skeleton",           "BossPrincess/skeleton",           "Spike/skeleton",
		"setpieces/Womb/skeleton",     "GasTube/skeleton",                "LongGasTube/skeleton",
		"BossMoon/skeleton",           "setpieces/Cannon/skeleton"};
	return kTuned.count(file) > 0;
}

/// The bone piles stand as they were tuned, their foot by the offsets' reach: the level scripts put
/// them under the hero, and their scattered bones lie partly in the ground.
bool keepsTunedFoot(const std::string& file)
{
	return keepsTunedSize(file) || file == "Act2Bones/skeleton";
}

/// The skeletons whose height is what they show at rest: the checkpoint's glow reaches far over its
/// lamp and shows only once it is lit.
bool sizedByWhatItShows(const std::string& file)
{
	return file == "CheckPoint/skeleton";
}

/// The point along the body's own up axis, at x across it, that lies at radius from the planet's
/// centre (the body stands over the ground, its up axis away from the centre).
float radialCrossing(const b2Body* body, float x, float radius)
{
	// From the planet's centre's level outward, where the distance only grows.
	float low = -body->GetPosition().Length();
	float high = 200.0f;
	for (int step = 0; step < 60; ++step)
	{
		const float middle = 0.5f * (low + high);
		(body->GetWorldPoint(b2Vec2(x, middle)).Length() < radius ? low : high) = middle;
	}
	return 0.5f * (low + high);
}

} // namespace

int PlanetLevelBuilder::thing(const std::string& name, const std::string& type, float polar, float halfWidth,
                              float halfHeight, bool sensor, const std::string& custom, const std::string& fixtureType)
{
	const int body = _scene.onSurface(name, type, next(type), polar, halfHeight, custom);
	_scene.box(body, halfWidth, halfHeight, sensor, fixtureType);
	return body;
}

int PlanetLevelBuilder::checkPoint(const std::string& name, float polar, float ledge, float ledgeHalfWidth,
                                   float plateHalfWidth)
{
	const int body = _scene.onSurface(name, "CheckPoint", next("CheckPoint"), polar, ledge + kCheckPointHalfHeight);
	checkPointOn(body, ledge > 0.0f ? 0.0f : _scene.planetRadius(), ledgeHalfWidth, plateHalfWidth);
	return body;
}

void PlanetLevelBuilder::checkPointOn(int body, float groundRadius, float ledgeHalfWidth, float plateHalfWidth)
{
	// Where its ends have sunk to the plate's depth.
	constexpr float kSlope = 0.3f;
	constexpr float kDepth = 0.1f;
	_scene.box(body, 0.3f, kCheckPointHalfHeight, true);
	const float foot = -kCheckPointHalfHeight;
	b2Vec2 corners[b2_maxPolygonVertices];
	int count = 0;
	if (groundRadius > 0.0f)
	{
		// The planet is a circle and the hero a polygon: the physics rests him a polygon's skin
		// closer to the circle than to a polygon, so the plate lies that much lower. Its top
		// follows the curve in as many chords as a polygon holds.
		const b2Vec2 centre(0.0f, foot - groundRadius);
		const auto along = [&](float arc, float radius) {
			const float angle = arc / groundRadius;
			return centre + radius * b2Vec2(std::sin(angle), std::cos(angle));
		};
		corners[count++] = along(-plateHalfWidth - kSlope, groundRadius - kDepth);
		corners[count++] = along(plateHalfWidth + kSlope, groundRadius - kDepth);
		constexpr int kChords = b2_maxPolygonVertices - 3;
		for (int i = kChords; i >= 0; --i)
			corners[count++] = along(plateHalfWidth * (2.0f * static_cast<float>(i) / kChords - 1.0f),
			                         groundRadius - b2_polygonRadius);
	}
	else
	{
		// On a ledge the ledge's own corners end it: a hero who runs or jumps over the top touches it.
		const float topHalf = ledgeHalfWidth > 0.0f ? ledgeHalfWidth : plateHalfWidth;
		const float bottomHalf = ledgeHalfWidth > 0.0f ? ledgeHalfWidth : plateHalfWidth + kSlope;
		corners[count++] = b2Vec2(-bottomHalf, foot - kDepth);
		corners[count++] = b2Vec2(bottomHalf, foot - kDepth);
		corners[count++] = b2Vec2(topHalf, foot);
		corners[count++] = b2Vec2(-topHalf, foot);
	}
	b2Fixture* plate = _scene.polygon(body, corners, count);
	plate->SetFriction(0.0f);
	b2Filter filter = plate->GetFilterData();
	filter.maskBits = SceneWriter::kPlayerCategory;
	plate->SetFilterData(filter);
	// Its foot on the ground, wherever that is.
	skeletonOn(body, "CheckPoint/skeleton", "CheckPoint0", kCheckPointPostHeight, 1.0f, "Wait", foot);
}

int PlanetLevelBuilder::zone(const std::string& name, const std::string& type, float polar, const std::string& custom)
{
	return thing(name, type, polar, 0.4f, 1.5f, true, custom, type == "DialogEventBody" ? "EventFixture" : "");
}

int PlanetLevelBuilder::dialogZone(const std::string& name, float polar, const std::string& dialog)
{
	return zone(name, "DialogEventBody", polar,
	            "{\"DialogID\": \"" + dialog + "\", \"DialogType\": \"Once\", \"ControllerType\": \"Free\", "
	            "\"OnEndContact\": \"WaitForEnd\"}");
}

void PlanetLevelBuilder::skeleton(int body, const std::string& file, const std::string& name, float height,
                                  float order, const std::string& start, const std::string& typeName, bool standing,
                                  float above)
{
	const float lift = _scene.body(body)->GetPosition().Length() - _scene.planetRadius();
	placeSkeleton(body, file, name, height, order, start, typeName, standing, standing ? -lift : above);
}

void PlanetLevelBuilder::skeletonOn(int body, const std::string& file, const std::string& name, float height,
                                    float order, const std::string& start, float foot)
{
	placeSkeleton(body, file, name, height, order, start, std::string(), true, foot);
}

void PlanetLevelBuilder::catcherOnPlinth(int catcher)
{
	constexpr float kCatcherCentre = 0.5f;
	constexpr float kPlinthHeight = 0.3f;
	// The plinth's stone starts 6 of its 32 rows down its picture.
	constexpr float kPlinthStone = 6.0f / 32.0f;
	constexpr float kPlinthPiece = 0.5f;
	const float foot = kPlinthHeight - kCatcherCentre;
	skeletonOn(catcher, "Catcher/skeleton", "Catcher", 1.4f, 1.5f, "Off", foot);
	supportDown(catcher, "textures/objects/supports/plinth.png", kPlinthPiece, 0.0f, foot + kPlinthPiece * kPlinthStone,
	            0.5f, "CatcherSupport");
}

void PlanetLevelBuilder::placeSkeleton(int body, const std::string& file, const std::string& name, float height,
                                       float order, const std::string& start, const std::string& typeName,
                                       bool byFoot, float at)
{
	ScenePicture picture(body, "", file, height, order, name);
	picture.startAnimation = start;
	picture.typeName = typeName;
	SkeletonExtent extent;
	float metresPerUnit = 0.0f;
	float foot = 0.0f;
	if (sizing(file, height, extent, metresPerUnit, foot))
	{
		picture.animationScale = metresPerUnit * kPixelsPerMetre;
		picture.skeletonOffset.y =
			byFoot ? at - foot * metresPerUnit : at - 0.5f * (extent.bottom + extent.top) * metresPerUnit;
	}
	else
	{
		std::cerr << "scenegen: no skeleton " << file << " under " << _skeletonRoot << ", left at its own size\n";
	}
	_scene.picture(picture);
}

bool PlanetLevelBuilder::sizing(const std::string& file, float height, SkeletonExtent& extent, float& metresPerUnit,
                                float& foot) const
{
	if (!extent.read(_skeletonRoot + "/" + file + ".json") || !(extent.top > extent.bottom))
		return false;
	// Its height is what it draws, every bone's turn followed, glows and flashes that show only
	// while it plays too (a lamp's light, a pad's column), so that a glow does not shrink it.
	const float units = keepsTunedSize(file)       ? extent.top - extent.bottom
	                    : sizedByWhatItShows(file) ? extent.shownTop - extent.shownBottom
	                                               : extent.drawnTop - extent.drawnBottom;
	if (!(units > 0.0f))
		return false;
	metresPerUnit = height / units;
	// What stands is what is drawn at rest: a glow or flash under it shows only while it plays.
	foot = keepsTunedFoot(file) ? extent.bottom : extent.shownBottom;
	return true;
}

float PlanetLevelBuilder::flameHeight(const std::string& file, float height, const std::string& animation) const
{
	SkeletonExtent extent;
	float metresPerUnit = 0.0f;
	float foot = 0.0f;
	float flame = 0.0f;
	if (!sizing(file, height, extent, metresPerUnit, foot) ||
	    !SkeletonExtent::slotMiddle(_skeletonRoot + "/" + file + ".json", "flame", animation, flame))
	{
		std::cerr << "scenegen: no flame in " << file << " under " << _skeletonRoot << ", its light left on its foot\n";
		return 0.0f;
	}
	return (flame - foot) * metresPerUnit;
}

void PlanetLevelBuilder::image(int body, const std::string& file, float height, float order, const std::string& name)
{
	_scene.picture(ScenePicture(body, file, "", height, order, name));
}

void PlanetLevelBuilder::supportDown(int body, const std::string& file, float pieceHeight, float x, float top,
                                     float order, const std::string& name)
{
	// Into the ground a little: the planet's picture, drawn over it, hides its foot.
	const float foot = radialCrossing(_scene.body(body), x, _scene.planetRadius() - kSupportSunk);
	imageUp(body, file, pieceHeight, 0.5f * (top - foot), order, name, b2Vec2(x, 0.5f * (top + foot)));
}

void PlanetLevelBuilder::supportUp(int body, const std::string& file, float pieceHeight, float x, float bottom,
                                   float order, const std::string& name, float travel)
{
	const float top = radialCrossing(_scene.body(body), x, _scene.planetRadius() + kOutOfView) + travel;
	imageUp(body, file, pieceHeight, 0.5f * (top - bottom), order, name, b2Vec2(x, 0.5f * (top + bottom)));
}

float PlanetLevelBuilder::groundUnder(int body, float x) const
{
	return radialCrossing(_scene.body(body), x, _scene.planetRadius());
}

void PlanetLevelBuilder::setSkeletonRootFromScene(const std::string& scenePath)
{
	_skeletonRoot =
		(std::filesystem::path(scenePath).parent_path().parent_path() / "world" / "animations").string();
}

void PlanetLevelBuilder::actionSpot(int body, float bodyPolar, float bodyLift, float polar, float halfWidth,
                                    float halfHeight)
{
	constexpr float kToRadians = 3.14159265f / 180.0f;
	const float bodyRadius = _scene.planetRadius() + bodyLift;
	const float spotRadius = _scene.planetRadius() + halfHeight;
	const b2Vec2 from(bodyRadius * std::cos(bodyPolar * kToRadians), bodyRadius * std::sin(bodyPolar * kToRadians));
	const b2Vec2 to(spotRadius * std::cos(polar * kToRadians), spotRadius * std::sin(polar * kToRadians));
	// Into the body's frame: it stands upright, turned by its polar angle less a quarter turn.
	const b2Rot turn((bodyPolar - 90.0f) * kToRadians);
	const b2Vec2 centre = b2MulT(turn, to - from);
	_scene.applicable(_scene.box(body, halfWidth, halfHeight, true, std::string(), std::string(), centre),
	                  "{\"InteractionObject\": {\"Type\": \"Action\"}}");
}

void PlanetLevelBuilder::particles(int body, const std::string& file, float height, float lift, const std::string& name)
{
	ScenePicture emitter(body, "", file, height, 2.5f, name);
	emitter.typeName = "Particles";
	emitter.centre = b2Vec2(0.0f, lift);
	emitter.startAnimation = "Off";
	_scene.picture(emitter);
}

void PlanetLevelBuilder::lighthouseEffects(int tower, float foot, float lamp)
{
	particles(tower, "lighthouse_rise_dust.plist", 1.0f, foot, "Dust");
	particles(tower, "lighthouse_foot_haze.plist", 1.0f, foot, "DustIdle");
	particles(tower, "lighthouse_dust_left.plist", 1.0f, foot, "DustLeft");
	particles(tower, "lighthouse_dust_right.plist", 1.0f, foot, "DustRight");
	particles(tower, "broken_lighthouse_aura.plist", 3.0f, lamp, "Aura");
	particles(tower, "broken_lighthouse_light.plist", 3.0f, lamp, "Light");
}

void PlanetLevelBuilder::larvaEffects(int main, const std::map<std::string, int>& parts)
{
	// Smoke and spit at the head, dust, bursts and the blast at the heart, the death aura round
	// the body.
	const struct
	{
		const char* name;
		const char* part;
		const char* file;
		float height;
	} effects[] = {
		{"HeadSmoke", "LarvaHead", "boss_larva_head_smoke.plist", 1.5f},
		{"Barf", "TopMaxilla", "boss_larva_barf.plist", 1.5f},
		{"HeartDust", "LarvaHeart", "boss_larva_heart_dust.plist", 1.0f},
		{"HeartBurst", "LarvaHeart", "boss_larva_heart_burst.plist", 1.5f},
		{"DeadAura", nullptr, "boss_larva_dead_aura.plist", 3.0f},
		{"HeartExplosion", "LarvaHeart", "boss_larva_heart_explosion.plist", 2.0f},
	};
	for (const auto& effect : effects)
		for (const char* side : {"Left", "Right"})
		{
			const auto part = effect.part ? parts.find(std::string(effect.part) + side) : parts.end();
			const int body = part != parts.end() ? part->second : main;
			particles(body, effect.file, effect.height, 0.0f, std::string(effect.name) + side);
		}
}

int PlanetLevelBuilder::lightMark(const std::string& name, float polar, float lift)
{
	const int body = _scene.onSurface(name, "Object", next("Object"), polar, lift);
	_scene.box(body, 0.2f, 0.2f, true);
	return body;
}

int PlanetLevelBuilder::lightArrival(float polar, float lift)
{
	const int body = lightMark("PlayerAppearing", polar, lift);
	// The aura the hero stands in, the flash he falls out of, and the dust of his landing.
	particles(body, "broken_lighthouse_aura.plist", 2.5f, 0.8f, "FadeInAura");
	particles(body, "gravity_exit.plist", 2.0f, 0.8f, "FadeIn");
	particles(body, "ground_dust.plist", 1.0f, -0.2f, "Dust");
	return body;
}

int PlanetLevelBuilder::lightDeparture(float polar, float lift)
{
	const int body = lightMark("PlayerDisappearing", polar, lift);
	// The aura round the hero going in, and the two bursts he fades out in.
	particles(body, "broken_lighthouse_aura.plist", 2.5f, 0.8f, "LightAura");
	particles(body, "gravity_enter.plist", 2.0f, 0.8f, "LightFadeOut");
	particles(body, "portal_enter.plist", 2.0f, 0.8f, "LightFadeOut2");
	return body;
}

void PlanetLevelBuilder::imageAlong(int body, const std::string& file, float height, float pictureWidth,
                                    float halfLength, float order, const std::string& name, const b2Vec2& centre)
{
	const int count = std::max(1, static_cast<int>(std::ceil(2.0f * halfLength / pictureWidth - 0.001f)));
	// Overlapping a little where they must, so the outer copies end where the body ends.
	const float step = count > 1 ? (2.0f * halfLength - pictureWidth) / static_cast<float>(count - 1) : 0.0f;
	for (int i = 0; i < count; ++i)
	{
		ScenePicture copy(body, file, "", height, order, i == count / 2 ? name : name + std::to_string(i));
		copy.centre = centre + b2Vec2((static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * step, 0.0f);
		_scene.picture(copy);
	}
}

void PlanetLevelBuilder::imageUp(int body, const std::string& file, float pictureHeight, float halfHeight,
                                 float order, const std::string& name, const b2Vec2& centre)
{
	const int count = std::max(1, static_cast<int>(std::ceil(2.0f * halfHeight / pictureHeight - 0.001f)));
	const float step = count > 1 ? (2.0f * halfHeight - pictureHeight) / static_cast<float>(count - 1) : 0.0f;
	for (int i = 0; i < count; ++i)
	{
		ScenePicture copy(body, file, "", pictureHeight, order, i == 0 ? name : name + std::to_string(i));
		copy.centre = centre + b2Vec2(0.0f, (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * step);
		_scene.picture(copy);
	}
}

int PlanetLevelBuilder::block(const std::string& name, float polar, float halfWidth, float top)
{
	const int body = thing(name, "Object", polar, halfWidth, 0.5f * top, false);
	_scene.ground(_scene.body(body)->GetFixtureList(), "STONE");
	// The block pictures are half as wide again as they are high (384 x 256 pixels) and flat on top
	// as the box is: a block wider than that takes copies side by side, one narrower takes rows of
	// them one over the other, the capped one on top, so that the rock ends where the box ends.
	const float copyHeight = std::min(top, 2.0f * halfWidth / 1.5f);
	const int rows = std::max(1, static_cast<int>(std::ceil(top / copyHeight - 0.001f)));
	const float rowStep = rows > 1 ? (top - copyHeight) / static_cast<float>(rows - 1) : 0.0f;
	for (int row = rows - 1; row >= 0; --row)
		imageAlong(body, row == 0 ? "textures/menu/rock_block.png" : "textures/menu/rock_block_course.png", copyHeight,
		           1.5f * copyHeight, halfWidth, 1.0f, row == 0 ? name + "Image" : name + "Course" + std::to_string(row),
		           b2Vec2(0.0f, 0.5f * (top - copyHeight) - static_cast<float>(row) * rowStep));
	return body;
}

int PlanetLevelBuilder::floorButton(const std::string& name, float polar, float halfWidth, const std::string& imageName)
{
	constexpr float kTravel = 0.15f;
	const int frame = _scene.onSurface(name, "PrismaticButton", next("PrismaticButton"), polar, 0.0f);
	_scene.box(frame, halfWidth + 0.1f, 0.05f, true);
	const int plate = _scene.part(frame, "ButtonBody", b2Vec2(0.0f, 0.07f), b2_dynamicBody);
	_scene.box(plate, halfWidth, 0.06f, false);
	_scene.prismatic(frame, plate, b2Vec2(0.0f, 1.0f), "ButtonJoint", 0.0f, kTravel, 0.5f, 6.0f);
	raiseButtonPlate(frame, plate, kTravel);
	// The plate picture is 128 x 24 pixels: a long plate takes several side by side.
	imageAlong(plate, "textures/objects/machines/moving_platform.png", 0.2f, 0.2f * 128.0f / 24.0f, halfWidth, 1.0f,
	           imageName);
	return plate;
}

int PlanetLevelBuilder::lightAura(float polar)
{
	const int aura = _scene.onSurface("PlayerLightAura", "PlayerLightAura", next("PlayerLightAura"), polar, 1.0f,
	                                  std::string(), b2_kinematicBody);
	_scene.box(aura, 0.5f, 0.5f, true);
	skeleton(aura, "PlayerLightAura/skeleton", "AuraImage", 2.0f, 2.6f, "Empty", "AuraImage", false);
	return aura;
}

void PlanetLevelBuilder::armorMonsterEmitters(const std::string& monster, float polar)
{
	for (const char* suffix : {"HitParticles", "AuraDamageParticles", "Parts", "GroundScratchLeft",
	                           "GroundScratchRight", "StrongGroundHit", "WeakGroundHit"})
		thing(monster + suffix, "PhysicsParticles", polar, 0.2f, 0.2f, true);
}

int PlanetLevelBuilder::otherSword(int other, const b2Vec2& offset)
{
	const int sword = _scene.part(other, "SwordBody", offset, b2_kinematicBody);
	_scene.flag(_scene.box(sword, 0.1f, 0.6f, true, "Sword"), "DamageFixture");
	return sword;
}

int PlanetLevelBuilder::sunkenButton(const std::string& name, float polar)
{
	const int frame = _scene.onSurface(name, "PrismaticButton", next("PrismaticButton"), polar, -0.13f);
	_scene.box(frame, 0.6f, 0.05f, true);
	const int plate = _scene.part(frame, "ButtonBody", b2Vec2(0.0f, 0.0f), b2_dynamicBody);
	b2Fixture* sunken = _scene.slopedPlate(plate, 0.8f, 0.5f, -0.06f, 0.06f);
	b2Filter filter = sunken->GetFilterData();
	filter.maskBits = static_cast<uint16>(0xFFFF & ~SceneWriter::kPlanetCategory);
	sunken->SetFilterData(filter);
	_scene.prismatic(frame, plate, b2Vec2(0.0f, 1.0f), "ButtonJoint", 0.0f, 0.15f, 0.5f, 6.0f);
	raiseButtonPlate(frame, plate, 0.15f);
	// Two lengths of plate, so that the sloped ends are drawn too.
	imageAlong(plate, "textures/objects/machines/moving_platform.png", 0.2f, 1.07f, 0.8f, 1.0f, name + "Image");
	return plate;
}

void PlanetLevelBuilder::raiseButtonPlate(int frame, int plate, float travel)
{
	b2Body* body = _scene.body(plate);
	body->SetTransform(body->GetPosition() + travel * _scene.body(frame)->GetWorldVector(b2Vec2(0.0f, 1.0f)),
	                   body->GetAngle());
}

b2Vec2 PlanetLevelBuilder::surfacePoint(float polar, float lift) const
{
	constexpr float kDegrees = 3.14159265f / 180.0f;
	const float r = _scene.planetRadius() + lift;
	return b2Vec2(r * std::cos(polar * kDegrees), r * std::sin(polar * kDegrees));
}

int PlanetLevelBuilder::spider(const std::string& name, float polar, float lift, const std::string& custom)
{
	const int body = _scene.onSurface(name, "Spider", next("Spider"), polar, lift, custom, b2_dynamicBody);
	_scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = _scene.box(body, 0.5f, 0.3f, false, "Main");
	main->SetFriction(0.0f);
	_scene.flag(main, "Damageable");
	const int jaws = _scene.part(body, "AttackBody", b2Vec2(0.0f, 0.5f), b2_dynamicBody);
	b2Fixture* bite = _scene.box(jaws, 0.4f, 0.2f, false, "Attack");
	bite->SetDensity(0.1f);
	_scene.weld(body, jaws, name + "JawsWeld");
	_scene.flag(bite, "DamageFixture");
	b2Filter filter = bite->GetFilterData();
	filter.groupIndex = kBiteGroup;
	bite->SetFilterData(filter);
	b2Body* placed = _scene.body(body);
	const b2Vec2 start = placed->GetPosition();
	placed->SetTransform(surfacePoint(polar, kSpiderLift), placed->GetAngle());
	skeleton(body, "creatures/Spider/skeleton", "Spider", 0.8f, 2.0f, "Wait", "Spider");
	placed->SetTransform(start, placed->GetAngle());
	return body;
}

void PlanetLevelBuilder::spiderMarker(int spider, const std::string& typeName, const std::string& name, int objectId,
                                      float polar, const std::string& custom)
{
	const b2Vec2 at = _scene.body(spider)->GetLocalPoint(surfacePoint(polar, 0.5f));
	const int marker = _scene.part(spider, typeName, at);
	_scene.rename(marker, name);
	_scene.box(marker, 0.3f, 0.5f, true, typeName);
	_scene.number(marker, "ObjectID", objectId);
	if (!custom.empty())
		_scene.text(marker, "CustomProperty", custom);
}

int PlanetLevelBuilder::fastHeadless(const std::string& name, float polar, const std::string& custom,
                                     float emitterLift)
{
	const int body = _scene.onSurface(name, "HeadlessFast", next("HeadlessFast"), polar, 0.95f, custom, b2_dynamicBody);
	_scene.body(body)->SetFixedRotation(true);
	b2Fixture* main = _scene.box(body, 0.35f, 0.9f, false, "Main");
	main->SetFriction(0.0f);
	_scene.flag(main, "Damageable");
	// The hand's blade is long: its swing reaches the hero where the headless stops to strike.
	const int weapon = _scene.part(body, "DamageBody", b2Vec2(0.0f, 0.0f), b2_kinematicBody);
	_scene.flag(_scene.box(weapon, 1.0f, 0.2f, true, "Weapon"), "DamageFixture");
	skeleton(body, "creatures/HeadlessFast/skeleton", "HeadlessFastImage", 2.0f, 2.0f, "Sit", "HeadlessFastImage");
	for (const char* suffix : {"BloodHit", "BloodDead", "Parts"})
		emitter(name + suffix, polar, emitterLift);
	return body;
}

int PlanetLevelBuilder::teleportPad(const std::string& name, float polar, int destination, float exitAlong)
{
	const int pad = _scene.onSurface(name, "Teleport", next("Teleport"), polar, 0.0f,
	                                 "{\"DestinationTeleportId\": " + std::to_string(destination) + "}");
	// Solid, not a sensor: the pad hears its traveller in the contact's pre-solve, which only
	// touching solid fixtures get. Its first fixture is also what the traveller must still stand
	// in when the light takes him. Nearly flush with the ground: the hero's walk steps over any
	// higher edge without touching it.
	_scene.ground(_scene.slopedPlate(pad, 0.9f, 0.7f, -0.1f, 0.02f), "STONE");
	skeleton(pad, "Teleport/skeleton", "TeleportImage", 2.4f, 0.9f, "Off");
	particles(pad, "portal_enter.plist", 1.2f, 0.6f, "TeleportInAura");
	particles(pad, "gravity_exit.plist", 1.2f, 0.6f, "TeleportOutAura");
	particles(pad, "gravity_enter.plist", 1.5f, 0.8f, "TeleportIn");
	particles(pad, "portal_center.plist", 1.5f, 0.8f, "TeleportOut");
	// Where an arrival's body centre is put: standing height over the ground.
	_scene.part(pad, "TeleportBodyIn", b2Vec2(exitAlong, 0.85f));
	return pad;
}

int PlanetLevelBuilder::emitter(const std::string& name, float polar, float lift)
{
	const int body = _scene.onSurface(name, "PhysicsParticles", next("PhysicsParticles"), polar, lift);
	_scene.box(body, 0.2f, 0.2f, true);
	return body;
}

void PlanetLevelBuilder::parallax(int chapter)
{
	struct Look
	{
		const char* farType;
		const char* farPicture;
		const char* nearType;
		const char* nearPicture;
	};
	static const Look kLooks[] = {
		{"Hill", "textures/parallax/far_hills.png", "MovingGarden", "textures/parallax/near_garden.png"},
		{"MovingForest", "textures/parallax/far_forest.png", "FogForest", "textures/parallax/near_ferns.png"},
		{"MovingFogForest", "textures/parallax/far_ruins.png", "MovingGarden", "textures/parallax/near_stones.png"},
	};
	const Look& look = kLooks[std::clamp(chapter, 1, 3) - 1];
	groundCover(chapter);
	// The far layer moves half as fast as the way, the near one a quarter faster; the sky stays.
	addLayer(std::string("{\"Name\": \"") + kSkyLayer + "\", \"RenderOrder\": -3}");
	addLayer(std::string("{\"Name\": \"") + kFarLayer + "\", \"RenderOrder\": -2, \"SectionParallaxScale\": -0.5}");
	addLayer(std::string("{\"Name\": \"") + kNearLayer + "\", \"RenderOrder\": 1, \"SectionParallaxScale\": 0.25}");
	const int sky = _scene.bodyNamed("SkyBody");
	if (sky >= 0)
		_scene.text(sky, "LayerName", kSkyLayer);
	const float radius = _scene.planetRadius();
	// Pictures twice as wide as tall, narrow enough for the planet's curve that their ends stay
	// down; their feet hide behind the planet.
	const float farHeight = 0.28f * radius;
	for (int i = 0; i < 12; ++i)
	{
		const int body = _scene.onSurface(std::string(look.farType) + std::to_string(i + 1), look.farType,
		                                  next(look.farType), 17.0f + 30.0f * static_cast<float>(i), 0.2f * farHeight);
		_scene.text(body, "LayerName", kFarLayer);
		image(body, look.farPicture, farHeight, 0.0f, "Far");
	}
	// Low enough that the growth's top stays under the rim the hero walks on.
	const float nearHeight = 0.09f * radius;
	for (int i = 0; i < 8; ++i)
	{
		const int body = _scene.onSurface(std::string(look.nearType) + std::to_string(i + 1), look.nearType,
		                                  next(look.nearType), 5.0f + 45.0f * static_cast<float>(i), -0.7f * nearHeight);
		_scene.text(body, "LayerName", kNearLayer);
		image(body, look.nearPicture, nearHeight, 0.0f, "Near");
	}
}

void PlanetLevelBuilder::groundCover(int chapter)
{
	if (chapter < 2)
		return;
	// Just over the planet's own picture (drawn at 3), under the hero and what stands on the way.
	_scene.coverGround(chapter == 2 ? "world/planet/cover_graves.png" : "world/planet/cover_snow.png", 3.1f);
}

void PlanetLevelBuilder::stars()
{
	const int body = _scene.object("StarsBody", "StarsShaderObject", next("StarsShaderObject"), b2Vec2(0.0f, 0.0f), 0.0f);
	_scene.text(body, "LayerName", kSkyLayer);
	// Three planet radii round it: what the camera sees of the sky round the planet.
	const float side = 6.0f * _scene.planetRadius();
	image(body, "textures/effects/stars.png", side, -4.0f, "StarsImage");
	ScenePicture mask(body, "textures/effects/stars_mask.png", "", side, -4.0f, "StarsMask");
	mask.typeName = "Texture2D";
	_scene.picture(mask);
}

std::string PlanetLevelBuilder::lensFlare()
{
	// Shown from far off (the flare's centre lies low on the screen), fading with the light's
	// offset to either side.
	return "\"LensFlare\": {\"ShowDistance\": 900, \"MaxAlpha\": 0.8, \"Lenses\": ["
	       "{\"ImagePath\": \"textures/effects/flare_glare.png\", \"IsLightSource\": true, \"Scale\": 0.8}, "
	       "{\"ImagePath\": \"textures/effects/flare_ring.png\", \"Distance\": 140, \"Scale\": 0.5}, "
	       "{\"ImagePath\": \"textures/effects/flare_disc.png\", \"Distance\": 300, \"Scale\": 0.6}, "
	       "{\"ImagePath\": \"textures/effects/flare_ring.png\", \"Distance\": 460, \"Scale\": 0.9}]}";
}

int PlanetLevelBuilder::lensFlareLight(const std::string& name, float polar, float lift, int id)
{
	return _scene.onSurface(name, "LightSource", id >= 0 ? id : next("LightSource"), polar, lift,
	                        "{" + lensFlare() + "}");
}

int PlanetLevelBuilder::checkPointLight(const std::string& name, float polar)
{
	// The lamp hangs still at rest; its swing while it waits moves the flame by a hair.
	return lensFlareLight(name, polar, flameHeight("CheckPoint/skeleton", kCheckPointPostHeight, std::string()));
}

int PlanetLevelBuilder::candleLight(const std::string& name, float polar, int id)
{
	// The candle lights as the tall one, whose animation raises the flame to its wick.
	return lensFlareLight(name, polar, flameHeight("Candle/skeleton", kCandleHeight, "Candle1"), id);
}

void PlanetLevelBuilder::playerEffects()
{
	const int player = _scene.bodyNamed("Player");
	if (player < 0)
	{
		std::cerr << "scenegen: no player for his effects\n";
		return;
	}
	groundForPieces();
	// Drops fly up and out of him and fall back; his parts fly further and lie longer. Both lie
	// where they land (hits never end them) until their time runs out.
	playerEffect(player, "PlayerBlood", "blood_drops.plist", 1.5f,
	             "{\"VelocityMinValue\": 2, \"VelocityMaxValue\": 5, \"VelocityMinAngle\": 30, "
	             "\"VelocityMaxAngle\": 150, \"MinLifeTime\": 1.5, \"MaxLifeTime\": 3.0, "
	             "\"MinLifeValue\": 0, \"MaxLifeValue\": 0}",
	             8, 0.12f, {"particles/blood_drop.png"});
	playerEffect(player, "PlayerParts", "blood_drops.plist", 2.0f,
	             "{\"VelocityMinValue\": 3, \"VelocityMaxValue\": 7, \"VelocityMinAngle\": 20, "
	             "\"VelocityMaxAngle\": 160, \"MinLifeTime\": 2.0, \"MaxLifeTime\": 4.0, "
	             "\"MinAngularVelocity\": -360, \"MaxAngularVelocity\": 360, "
	             "\"MinLifeValue\": 0, \"MaxLifeValue\": 0}",
	             5, 0.3f,
	             {"particles/player_part_hood.png", "particles/player_part_tunic.png", "particles/player_part_hand.png"});
	playerEffect(player, "PlayerScreamFall", "wave_ring.plist", 2.0f);
	// The strong blow throws up more of the ground than the weak; the blade's scratch strikes sparks.
	playerEffect(player, "PlayerKnifeGroundHit", "ground_dust.plist", 2.0f);
	playerEffect(player, "PlayerKnifeWeakGroundHit", "ground_dust.plist", 1.2f);
	playerEffect(player, "PlayerKnifeWeakGroundScratchLeft", "electric_sparks.plist", 0.8f);
	playerEffect(player, "PlayerKnifeWeakGroundScratchRight", "electric_sparks.plist", 0.8f);
}

int PlanetLevelBuilder::playerEffect(int player, const std::string& name, const std::string& file, float height,
                                     const std::string& custom, int pieces, float pieceSize,
                                     const std::vector<std::string>& pieceFiles)
{
	constexpr float kToDegrees = 57.29578f;
	const b2Body* at = _scene.body(player);
	const int emitter = _scene.object(name, "PhysicsParticles", next("PhysicsParticles"), at->GetPosition(),
	                                  at->GetAngle() * kToDegrees, custom);
	_scene.box(emitter, 0.2f, 0.2f, true);
	particles(emitter, file, height, 0.0f, name + "Effect");
	// Square, so that a piece comes to rest where it lands instead of rolling round the planet.
	for (int piece = 0; piece < pieces; ++piece)
		thrownPiece(emitter, b2Vec2(0.0f, 0.1f * static_cast<float>(piece)), 0.3f * pieceSize, 0.3f * pieceSize,
		            pieceFiles[static_cast<size_t>(piece) % pieceFiles.size()], pieceSize, 2.6f, name + "Piece");
	return emitter;
}

int PlanetLevelBuilder::thrownPiece(int emitter, const b2Vec2& offset, float halfWidth, float halfHeight,
                                    const std::string& file, float height, float order, const std::string& name)
{
	const int body = _scene.part(emitter, "PhysicsParticle", offset, b2_dynamicBody);
	groundedPiece(_scene.box(body, halfWidth, halfHeight, false));
	// A long piece come down on its edge would rock on the planet's curve for seconds: it settles
	// where it lands.
	_scene.body(body)->SetAngularDamping(2.0f);
	// Pooled: out of the world until thrown.
	_scene.body(body)->SetEnabled(false);
	image(body, file, height, order, name);
	return body;
}

void PlanetLevelBuilder::groundForPieces()
{
	// The planet, or a flat room's floor: the ground the thrown pieces land on.
	int ground = _scene.bodyNamed("Planet");
	if (ground < 0)
		ground = _scene.bodyNamed("Floor");
	if (ground < 0)
	{
		std::cerr << "scenegen: no ground for the thrown pieces\n";
		return;
	}
	b2Fixture* fixture = _scene.body(ground)->GetFixtureList();
	b2Filter filter = fixture->GetFilterData();
	// A planet in its own category is met by the pieces as it is. Otherwise the ground joins the
	// pieces' ground besides the category it shares with everything, so whatever met it still does.
	if (filter.categoryBits != SceneWriter::kPlanetCategory)
		filter.categoryBits = static_cast<uint16>(filter.categoryBits | kPieceGroundCategory);
	fixture->SetFilterData(filter);
}

void PlanetLevelBuilder::groundedPiece(b2Fixture* fixture)
{
	// Solid against the ground alone: a piece pushes no one, not even the others of its burst.
	b2Filter filter = fixture->GetFilterData();
	filter.categoryBits = kPieceCategory;
	filter.maskBits = static_cast<uint16>(kPieceGroundCategory | SceneWriter::kPlanetCategory);
	fixture->SetFilterData(filter);
}

void PlanetLevelBuilder::addLayer(const std::string& item)
{
	_layers.push_back(item);
	std::string text = "{\"Layers\": [";
	for (size_t i = 0; i < _layers.size(); ++i)
		text += (i ? ", " : "") + _layers[i];
	_scene.worldText("Layers", text + "]}");
}

void PlanetLevelBuilder::telescopeView(const std::string& telescope, float polar, float lift)
{
	// A far ringed planet over the telescope: it lags far behind the camera and keeps its size on
	// the screen while the hero walks by, and only near the telescope (the layer's section, the
	// camera clamped to it); through the telescope it comes nearer and grows, pulsing.
	const float radius = _scene.planetRadius() + lift;
	const float kDegreesToRadians = 3.14159265f / 180.0f;
	const b2Vec2 at(radius * std::cos(polar * kDegreesToRadians), radius * std::sin(polar * kDegreesToRadians));
	const auto point = [](float x, float y) {
		return "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
	};
	addLayer(std::string("{\"Type\": \"Platformer\", \"Name\": \"") + kTelescopeLayer +
	         "\", \"RenderOrder\": -2, \"SectionStart\": " + point(at.x - 14.0f, at.y - 14.0f) +
	         ", \"SectionEnd\": " + point(at.x + 14.0f, at.y + 14.0f) +
	         ", \"SectionXParallaxScale\": -0.85, \"SectionYParallaxScale\": -0.85, \"ScaleFactor\": -1}");
	const int body = _scene.onSurface("TelescopeSkyPlanet", "Object", next("Object"), polar, lift + 4.0f);
	_scene.text(body, "LayerName", kTelescopeLayer);
	image(body, "textures/parallax/far_planet.png", 3.0f, 0.0f, "TelescopeSkyPlanetImage");
	const int scope = _scene.bodyNamed(telescope);
	if (scope < 0)
	{
		std::cerr << "scenegen: no telescope " << telescope << " for its view\n";
		return;
	}
	_scene.text(scope, "CustomProperty",
	            std::string("{\"ParallaxLayerParameters\": [{\"LayerName\": \"") + kTelescopeLayer +
	                "\", \"SectionXParallaxScale\": -0.6, \"SectionYParallaxScale\": -0.6, \"ScaleFactor\": 0.4, "
	                "\"PulseX\": -0.55, \"PulseY\": -0.55, \"PulseScale\": 0.6, \"PulseTime\": 1.5}]}");
}

void PlanetLevelBuilder::mist(float polar, float lift, float height)
{
	const int body = _scene.onSurface("Mist", "DustShaderObject", next("DustShaderObject"), polar, lift,
	                                  "{\"Noise1Path\": \"textures/effects/noise/noise.png\", "
	                                  "\"Noise2Path\": \"textures/effects/noise/noise.png\", \"Cloud1SpeedX\": 0.5, "
	                                  "\"Cloud1SpeedY\": 0.05, \"Cloud2SpeedX\": -0.3, \"Cloud2SpeedY\": 0.1, "
	                                  "\"Layer1Speed\": 0.5, \"Layer2Speed\": 0.4}");
	// Behind the hero and what he uses, in front of the backdrop.
	image(body, "textures/parallax/mist.png", height, -1.0f, "Image");
}
