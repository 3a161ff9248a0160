// The two hospital wards ("hospital1.json", "hospital2.json"): flat rooms under ordinary
// gravity, described in metres with the floor's top at y = 0. The hero wakes on the bed at the
// left, gets down off it, passes the ward's checkpoint and the locked door on his way right to the
// med cart (first ward) or the table (second), where the level ends; walls close the room at both
// ends.
#include "HospitalScenes.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr float kRoomHalfWidth = 9.0f;
constexpr float kRoomHeight = 5.0f;
const char* const kBoards = "textures/objects/wood.png";
/// The curtain picture's width over its height.
constexpr float kCurtainAspect = 256.0f / 192.0f;
/// The bed the hero wakes on, against the left wall: its mattress is solid and high enough that
/// stepping off it is a fall, and its headboard stops him at the wall's end. The picture is 112 x 56
/// pixels: the mattress runs from x 8 to 104 with its top 34 up, the headboard from x 4 to 12 with
/// its top 48 up.
constexpr float kBedTop = 1.1f;
constexpr float kBedPictureHeight = kBedTop * 56.0f / 34.0f;
constexpr float kBedPixel = kBedPictureHeight / 56.0f;

/// The wards' platformer parallax layers: the dark surroundings far off, the curtained back wall
/// nearer, both behind the room; along the floor only, the view's height never shifts them.
const char* const kWardFarLayer = "WardFar";
const char* const kWardBackLayer = "WardBack";

void wardDepth(SceneWriter& scene)
{
	scene.worldText("Layers", std::string("{\"Layers\": [{\"Name\": \"") + kWardFarLayer +
	                              "\", \"RenderOrder\": -3, \"SectionXParallaxScale\": -0.5}, {\"Name\": \"" +
	                              kWardBackLayer + "\", \"RenderOrder\": -2, \"SectionXParallaxScale\": -0.2}]}");
}

/// A spot the player works with the Action key, with its picture.
int actionSpot(SceneWriter& scene, const std::string& name, int id, float x, float halfWidth, float halfHeight,
               const std::string& picture, float pictureHeight)
{
	const int body = scene.object(name, "ActionEventBody", id, b2Vec2(x, halfHeight), 0.0f);
	scene.applicable(scene.box(body, halfWidth, halfHeight, true), "{\"InteractionObject\": {\"Type\": \"Action\"}}");
	ScenePicture image(body, picture, "", pictureHeight, 0.5f, name + "Image");
	image.centre = b2Vec2(0.0f, 0.5f * pictureHeight - halfHeight);
	scene.picture(image);
	return body;
}

/// Boards laid side by side along a body, each a picture of the given width (the picture's own
/// aspect at that height), centred on the body and reaching past both of its ends.
void boards(SceneWriter& scene, int body, const std::string& file, float height, float width, float halfLength,
            float order, const std::string& name)
{
	const int count = static_cast<int>(std::ceil(2.0f * halfLength / width));
	for (int i = 0; i < count; ++i)
	{
		ScenePicture board(body, file, "", height, order, i == count / 2 ? name : name + std::to_string(i));
		board.centre = b2Vec2((i - 0.5f * (count - 1)) * width, 0.0f);
		scene.picture(board);
	}
}

/// The ward's checkpoint flag on the floor, between the bed and the door: a ward continued from
/// it wakes the hero where he stood, past the bed.
void wardCheckPoint(SceneWriter& scene, const std::string& path)
{
	PlanetLevelBuilder level(scene);
	level.setSkeletonRootFromScene(path);
	const int body = scene.object("CheckPoint", "CheckPoint", level.next("CheckPoint"),
	                              b2Vec2(-4.0f, PlanetLevelBuilder::kCheckPointHalfHeight), 0.0f);
	level.checkPointOn(body, 0.0f);
}

/// The ward: floor, ceiling, walls, the bed, the checkpoint, the door and the player waking on
/// the bed.
void ward(SceneWriter& scene, const std::string& path)
{
	scene.flat(b2Vec2(0.0f, -15.0f));
	// Floorboards and ceiling beams run the whole length of their bodies: the hero walks on what he sees.
	const float boardsHalfLength = kRoomHalfWidth + 1.0f;
	const int floor = scene.object("Floor", "Object", 0, b2Vec2(0.0f, -0.5f), 0.0f);
	scene.ground(scene.box(floor, boardsHalfLength, 0.5f, false), "STONE");
	boards(scene, floor, kBoards, 1.0f, 4.0f, boardsHalfLength, -0.5f, "FloorImage");
	const int ceiling = scene.object("Ceiling", "Object", 1, b2Vec2(0.0f, kRoomHeight + 0.5f), 0.0f);
	scene.box(ceiling, boardsHalfLength, 0.5f, false);
	boards(scene, ceiling, kBoards, 1.0f, 4.0f, boardsHalfLength, 0.5f, "CeilingImage");
	wardDepth(scene);
	// The curtained back wall of the ward, behind everything in it, a little further off than the
	// room: it lags behind the view as the hero walks.
	const float curtainHeight = kRoomHeight + 2.0f;
	const int backWall = scene.object("WardBackWall", "Object", 5, b2Vec2(0.0f, 0.5f * kRoomHeight), 0.0f);
	scene.text(backWall, "LayerName", kWardBackLayer);
	for (int i = -1; i <= 1; ++i)
	{
		ScenePicture curtain(backWall, "textures/objects/arena_curtain.png", "", curtainHeight, -5.0f,
		                     "BackWallImage" + std::to_string(i + 1));
		curtain.centre = b2Vec2(i * curtainHeight * kCurtainAspect, 0.0f);
		scene.picture(curtain);
	}
	for (int side : {-1, 1})
	{
		const std::string name = side < 0 ? "WallLeft" : "WallRight";
		const int wall = scene.object(name, "Object", side < 0 ? 2 : 3,
		                              b2Vec2(side * (kRoomHalfWidth + 0.5f), 0.5f * kRoomHeight), 0.0f);
		const float halfHeight = 0.5f * kRoomHeight + 1.0f;
		// Ground to the hero's probes, so that walking into it he stands against it.
		scene.ground(scene.box(wall, 0.5f, halfHeight, false), "WOOD");
		// Planks one metre wide, two high, stacked up the wall; the last one laps over the one under it.
		for (int i = 0; i < 4; ++i)
		{
			ScenePicture plank(wall, "textures/objects/wood_barrier.png", "", 2.0f, 0.5f, name + "Image" + std::to_string(i));
			plank.centre = b2Vec2(0.0f, std::min(-halfHeight + 1.0f + 2.0f * i, halfHeight - 1.0f));
			scene.picture(plank);
		}
	}
	// Dark boards round the room, far past what the view can show, so it never stands in a void;
	// furthest off, they lag the most.
	const int surroundings = scene.object("WardSurround", "Object", 6, b2Vec2(0.0f, 0.5f * kRoomHeight), 0.0f);
	scene.text(surroundings, "LayerName", kWardFarLayer);
	ScenePicture surround(surroundings, "textures/menu/ward_surround.png", "", 80.0f, -6.0f, "SurroundImage");
	scene.picture(surround);
	// The bed's body stands under the mattress's middle, which is the picture's.
	const float bedX = -kRoomHalfWidth + 56.0f * kBedPixel;
	const int bed = scene.object("HospitalBed", "Object", 4, b2Vec2(bedX, 0.5f * kBedTop), 0.0f);
	scene.ground(scene.box(bed, 48.0f * kBedPixel, 0.5f * kBedTop, false, "", "Mattress"), "WOOD");
	const float headboardHalfHeight = 24.0f * kBedPixel;
	// Ground too, so that the hero's probes see it: he stands against it as against a wall.
	scene.ground(scene.box(bed, 4.0f * kBedPixel, headboardHalfHeight, false, "", "Headboard",
	                       b2Vec2(-48.0f * kBedPixel, headboardHalfHeight - 0.5f * kBedTop)),
	             "WOOD");
	ScenePicture bedImage(bed, "textures/objects/scenery/player_bed.png", "", kBedPictureHeight, 0.4f,
	                      "HospitalBedImage");
	bedImage.centre = b2Vec2(0.0f, 0.5f * kBedPictureHeight - 0.5f * kBedTop);
	scene.picture(bedImage);
	wardCheckPoint(scene, path);
	actionSpot(scene, "DoorActionEventBody", 0, -2.0f, 0.6f, 1.2f, "textures/objects/machines/house_door.png", 2.4f);
	// He wakes lying with his head on the pillow, his feet toward the mattress's foot.
	scene.playerAt(b2Vec2(-6.3f, kBedTop));
	PlanetLevelBuilder(scene).playerEffects();
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
}
} // namespace

bool writeHospital1Scene(const std::string& path)
{
	SceneWriter scene;
	ward(scene, path);
	actionSpot(scene, "MedCartActionEventBody", 1, 5.0f, 0.8f, 0.6f, "textures/objects/cart_bed.png", 1.0f);
	return scene.write(path);
}

bool writeHospital2Scene(const std::string& path)
{
	SceneWriter scene;
	ward(scene, path);
	actionSpot(scene, "TableActionEventBody", 1, 5.0f, 0.9f, 0.5f, "textures/objects/machines/cart.png", 0.3f);
	return scene.write(path);
}
