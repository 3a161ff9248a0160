// The menu planet ("acts.json") and the credits planet ("lvlAuthors.json"), described here in
// metres and degrees and written in the scene file format the game loads.
#include "MenuScenes.h"

#include "content/b2dJson.h"
#include "world/physics/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <json/value.h>
#include <json/writer.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{
constexpr float kPlanetRadius = 12.0f;
constexpr float kDegrees = b2_pi / 180.0f;
constexpr int16 kGroundGroup = 1;

/// A picture or skeleton on a body: height in metres, width from the picture's own aspect.
struct Picture
{
	int body;
	std::string file;
	std::string animation;
	float height;
	float renderOrder;
	std::string name;
	b2Vec2 centre{0.0f, 0.0f};
};

class SceneWriter final
{
public:
	SceneWriter()
		: _world(b2Vec2(0.0f, 0.0f), true, -15.0f)
	{
		_world.SetAllowSleeping(true);
		_world.SetAutoClearForces(false);
		_world.SetWarmStarting(true);
		_world.SetContinuousPhysics(true);
		_scene.setBoolProperty(&_world, true, "IsRadialGravity");
		_scene.setFloatProperty(&_world, -15.0f, "RadialGravityForceValue");
	}

	/// A static body of one object: its name is the object's name in the level.
	int object(const std::string& name, const std::string& type, int id, const b2Vec2& position, float angleDegrees,
	           const std::string& custom = std::string())
	{
		b2BodyDef def;
		def.position = position;
		def.angle = angleDegrees * kDegrees;
		b2Body* body = _world.CreateBody(&def);
		_scene.storeBodyName(body, name);
		_scene.setStringProperty(body, type, "BaseTypeName");
		_scene.setIntProperty(body, id, "BaseObjectID");
		_scene.setStringProperty(body, "MainBody", "TypeName");
		_scene.setStringProperty(body, type + "_" + std::to_string(id), "GlobalID");
		if (!custom.empty())
			_scene.setStringProperty(body, custom, "CustomProperty");
		_bodies.push_back(body);
		return static_cast<int>(_bodies.size()) - 1;
	}

	/// Standing on the planet's surface at a polar angle, upright to the planet.
	int onSurface(const std::string& name, const std::string& type, int id, float polarDegrees, float lift,
	              const std::string& custom = std::string())
	{
		const float r = kPlanetRadius + lift;
		return object(name, type, id, b2Vec2(r * std::cos(polarDegrees * kDegrees), r * std::sin(polarDegrees * kDegrees)),
		              polarDegrees - 90.0f, custom);
	}

	void planet()
	{
		const int index = object("planet", "Planet", 0, b2Vec2(0.0f, 0.0f), 0.0f);
		b2CircleShape shape;
		shape.m_radius = kPlanetRadius;
		b2FixtureDef def;
		def.shape = &shape;
		def.friction = 0.8f;
		def.filter.groupIndex = kGroundGroup;
		b2Fixture* ground = _bodies[index]->CreateFixture(&def);
		_scene.setBoolProperty(ground, true, "IsGround");
		_scene.setStringProperty(ground, "GRASS", "GroundSurfaceType");
		picture({index, "textures/menu/planet.png", "", kPlanetRadius * 2.0f, -1.0f, "PlanetImage"});
	}

	void picture(const Picture& p) { _pictures.push_back(p); }

	bool write(const std::string& path)
	{
		Json::Value root = _scene.writeWorld(&_world);
		for (const Picture& p : _pictures)
		{
			Json::Value image(Json::objectValue);
			image["body"] = p.body;
			image["name"] = p.name;
			image["file"] = p.file;
			Json::Value centre(Json::objectValue);
			centre["x"] = p.centre.x;
			centre["y"] = p.centre.y;
			image["center"] = centre;
			image["scale"] = p.height;
			image["aspectScale"] = 1;
			image["opacity"] = 1;
			image["renderOrder"] = p.renderOrder;
			Json::Value properties(Json::arrayValue);
			auto add = [&properties](const std::string& name, const std::string& value) {
				Json::Value entry(Json::objectValue);
				entry["name"] = name;
				entry["string"] = value;
				properties.append(entry);
			};
			add("TypeName", p.animation.empty() ? "Image" : "Animation");
			if (!p.animation.empty())
			{
				add("AnimationFile", p.animation);
				add("AnimationName", "Working");
			}
			image["customProperties"] = properties;
			root["image"].append(image);
		}
		Json::StreamWriterBuilder builder;
		builder["commentStyle"] = "All";
		builder["indentation"] = "\t";
		std::ofstream out(path, std::ios::binary | std::ios::trunc);
		out << Json::writeString(builder, root) << "\n";
		if (!out)
		{
			std::cerr << "scenegen: cannot write " << path << "\n";
			return false;
		}
		return true;
	}

private:
	PhysicsWorld _world;
	b2dJson _scene;
	std::vector<b2Body*> _bodies;
	std::vector<Picture> _pictures;
};

/// A camera point that flies the view round the planet to its own place and turn.
std::string chapterPointProperties(int order)
{
	return "{\"Order\": " + std::to_string(order) +
	       ", \"Active\": false, \"PositionTime\": 2.5, \"RotationTime\": 2.5, \"Scale\": 1, \"ScaleTime\": 2.5}";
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
		scene.picture({body, prop.file, "", prop.height, 1.0f, name + "Image"});
		++id;
	}
}
} // namespace

bool writeMenuScene(const std::string& path)
{
	SceneWriter scene;
	scene.planet();
	const int lighthouse = scene.onSurface("Lighthouse", "Lighthouse", 0, 95.0f, 0.0f);
	scene.picture({lighthouse, "", "MenuLighthouse/skeleton", 6.4f, 2.0f, "LighthouseSkeleton"});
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
	scene.planet();
	// The sky the painter tints sits behind everything, around the planet.
	const int sky = scene.object("SkyBody", "Object", 100, b2Vec2(0.0f, 0.0f), 0.0f);
	scene.picture({sky, "textures/menu/sky.png", "", 80.0f, -5.0f, "Sky1"});
	scene.onSurface("Player", "Player", 0, 90.0f, 0.9f);
	const int painter = scene.onSurface("Painter", "Painter", 0, 70.0f, 1.0f);
	scene.picture({painter, "textures/menu/house.png", "", 2.0f, 1.0f, "PainterImage"});
	scene.onSurface("Tardis", "Tardis", 0, 115.0f, 1.2f);
	const int telescope = scene.onSurface("Telecope13", "Telescope", 13, 90.0f, 1.2f,
	                                      "{\"PulseScaleCameraTime\": 4.0, \"PulseScaleDelta\": 0.02}");
	scene.picture({telescope, "textures/objects/telescope.png", "", 2.4f, 1.5f, "TelescopeImage"});
	// Where the view flies to while the credits look through the telescope: out over the planet.
	scene.onSurface("TelescopeCameraPoint", "SmoothCameraPoint", 14, 90.0f, 10.0f,
	                "{\"Active\": false, \"PositionTime\": 3.0, \"RotationTime\": 3.0, \"Scale\": 0.6, "
	                "\"ScaleTime\": 3.0}");
	const int lighthouse = scene.onSurface("Lighthouse", "Lighthouse", 0, 130.0f, 0.0f);
	scene.picture({lighthouse, "", "MenuLighthouse/skeleton", 6.4f, 2.0f, "LighthouseSkeleton"});
	int id = 20;
	props(scene, id);
	return scene.write(path);
}
