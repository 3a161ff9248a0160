// The two hospital wards ("hospital1.json", "hospital2.json"): flat rooms under ordinary
// gravity, described in metres with the floor's top at y = 0. The hero wakes in the bed at the
// left, walks right past the locked door to the med cart (first ward) or the table (second),
// where the level ends; walls close the room at both ends.
#include "HospitalScenes.h"
#include "SceneWriter.h"

#include <string>

namespace
{
constexpr float kRoomHalfWidth = 9.0f;
constexpr float kRoomHeight = 5.0f;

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

/// The ward: floor, ceiling, walls, the bed, the door and the player waking in the bed.
void ward(SceneWriter& scene)
{
	scene.flat(b2Vec2(0.0f, -15.0f));
	const int floor = scene.object("Floor", "Object", 0, b2Vec2(0.0f, -0.5f), 0.0f);
	scene.ground(scene.box(floor, kRoomHalfWidth + 1.0f, 0.5f, false), "STONE");
	scene.picture(ScenePicture(floor, "textures/objects/scenery/ground.png", "", 1.0f, -0.5f, "FloorImage"));
	const int ceiling = scene.object("Ceiling", "Object", 1, b2Vec2(0.0f, kRoomHeight + 0.5f), 0.0f);
	scene.box(ceiling, kRoomHalfWidth + 1.0f, 0.5f, false);
	for (int side : {-1, 1})
	{
		const int wall = scene.object(side < 0 ? "WallLeft" : "WallRight", "Object", side < 0 ? 2 : 3,
		                              b2Vec2(side * (kRoomHalfWidth + 0.5f), 0.5f * kRoomHeight), 0.0f);
		scene.box(wall, 0.5f, 0.5f * kRoomHeight + 1.0f, false);
	}
	const int bed = scene.object("HospitalBed", "Object", 4, b2Vec2(-7.0f, 0.5f), 0.0f);
	scene.box(bed, 1.2f, 0.5f, true);
	scene.picture(ScenePicture(bed, "textures/objects/scenery/player_bed.png", "", 1.0f, 0.4f, "HospitalBedImage"));
	actionSpot(scene, "DoorActionEventBody", 0, -2.0f, 0.6f, 1.2f, "textures/objects/machines/house_door.png", 2.4f);
	scene.playerAt(b2Vec2(-6.5f, 0.0f));
	scene.playerCamera("{\"Order\": 0, \"Active\": true, \"Scale\": 3, \"ScaleSmooth\": 20, "
	                   "\"Displacement\": {\"X\": 0, \"Y\": 1.2}, \"DisplacementSmooth\": 8, \"RotationSmooth\": 8}");
}
} // namespace

bool writeHospital1Scene(const std::string& path)
{
	SceneWriter scene;
	ward(scene);
	actionSpot(scene, "MedCartActionEventBody", 1, 5.0f, 0.8f, 0.6f, "textures/objects/cart_bed.png", 1.0f);
	return scene.write(path);
}

bool writeHospital2Scene(const std::string& path)
{
	SceneWriter scene;
	ward(scene);
	actionSpot(scene, "TableActionEventBody", 1, 5.0f, 0.9f, 0.5f, "textures/objects/machines/cart.png", 0.3f);
	return scene.write(path);
}
