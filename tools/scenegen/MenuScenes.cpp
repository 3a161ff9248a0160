// The menu planet ("acts.json") and the credits planet ("lvlAuthors.json"), described here in
// metres and degrees and written in the scene file format the game loads.
#include "MenuScenes.h"
#include "PlanetLevelBuilder.h"
#include "SceneWriter.h"

#include <string>

namespace
{
/// A camera point that flies the view round the planet to its own place and turn.
std::string chapterPointProperties(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 2.5, \"RotationTime\": 2.5, \"Scale\": 1, \"ScaleTime\": 2.5}";
}

/// The lighthouse standing on the ground at polar, drawn at its skeleton's own size, with the
/// emitters every lighthouse has: its lamp stands 5.7 m up.
void menuLighthouse(SceneWriter& scene, float polar)
{
	const int lighthouse = scene.onSurface("Lighthouse", "Lighthouse", 0, polar, 0.0f);
	scene.picture(ScenePicture(lighthouse, "", "MenuLighthouse/skeleton", 6.4f, 2.0f, "Lighthouse"));
	PlanetLevelBuilder(scene).lighthouseEffects(lighthouse, 0.2f, 5.7f);
}

void props(SceneWriter& scene, int& id)
{
	struct Prop
	{
		const char* file;
		float polar;
		float height;
	};
	const Prop props[] = {{"textures/menu/tree.png", 60.0f, 3.2f},   {"textures/menu/tree.png", 70.0f, 2.6f},
	                      {"textures/menu/house.png", 20.0f, 2.6f},  {"textures/menu/rock.png", -10.0f, 1.0f},
	                      {"textures/menu/tree.png", -40.0f, 3.0f},  {"textures/menu/rock.png", -95.0f, 1.2f},
	                      {"textures/menu/house.png", -130.0f, 2.4f}, {"textures/menu/tree.png", 160.0f, 3.4f},
	                      {"textures/menu/tree.png", 172.0f, 2.4f},  {"textures/menu/rock.png", 130.0f, 0.9f}};
	for (const Prop& prop : props)
	{
		const std::string name = "Prop" + std::to_string(id);
		const int body = scene.onSurface(name, "Object", id, prop.polar, prop.height * 0.5f - 0.1f);
		scene.picture(ScenePicture(body, prop.file, "", prop.height, 1.0f, name + "Image"));
		++id;
	}
}
} // namespace

bool writeMenuScene(const std::string& path)
{
	SceneWriter scene;
	scene.drawnPlanet();
	menuLighthouse(scene, 95.0f);
	// One point per chapter round the planet, each looking at its own side of it.
	const float polar[] = {100.0f, 25.0f, -60.0f, -150.0f};
	for (int chapter = 0; chapter < 4; ++chapter)
	{
		scene.onSurface("Chapter" + std::to_string(chapter + 1) + "CameraPoint", "RadialCameraPoint", chapter,
		                polar[chapter], 4.5f, chapterPointProperties(chapter));
	}
	int id = 0;
	props(scene, id);
	return scene.write(path);
}

bool writeCreditsScene(const std::string& path)
{
	SceneWriter scene;
	scene.drawnPlanet();
	// The sky the painter tints sits behind everything, around the planet.
	const int sky = scene.object("SkyBody", "Object", 100, b2Vec2(0.0f, 0.0f), 0.0f);
	scene.picture(ScenePicture(sky, "textures/menu/sky.png", "", 200.0f, -5.0f, "Sky1"));
	// The hero is part of every level; the credits hide it.
	scene.player(90.0f);
	PlanetLevelBuilder(scene).playerEffects();
	const int painter = scene.onSurface("Painter", "Painter", 0, 70.0f, 1.0f);
	ScenePicture painterLook(painter, "", "setpieces/Painter/skeleton", 2.0f, 1.0f, "Painter");
	painterLook.startAnimation = "White";
	scene.picture(painterLook);
	const int tardis = scene.onSurface("Tardis", "Tardis", 0, 115.0f, 1.2f);
	ScenePicture box(tardis, "", "setpieces/Tardis/skeleton", 2.4f, 1.0f, "Tardis");
	box.startAnimation = "Gone";
	scene.picture(box);
	const int telescope = scene.onSurface("Telecope13", "Telescope", 13, 90.0f, 1.2f,
	                                      "{\"PulseScaleCameraTime\": 4.0, \"PulseScaleDelta\": 0.02}");
	scene.picture({telescope, "textures/objects/telescope.png", "", 2.4f, 1.5f, "TelescopeImage"});
	// Where the view flies to while the credits look through the telescope: out over the planet.
	scene.onSurface("TelescopeCameraPoint", "SmoothCameraPoint", 14, 90.0f, 10.0f,
	                "{\"Active\": false, \"PositionTime\": 3.0, \"RotationTime\": 3.0, \"Scale\": 0.6, "
	                "\"ScaleTime\": 3.0}");
	menuLighthouse(scene, 130.0f);
	int id = 20;
	props(scene, id);
	return scene.write(path);
}
