// Writes the small test level "lvlTest.json": a static planet with radial gravity, a few boxes
// resting on it and the player standing on top, in the scene file format the game loads.
//   scenegen [file]            the test level (to standard output without a file)
//   scenegen --menu <folder>   the menu planet "acts.json", the credits "lvlAuthors.json", level 1 "lvl1.json"
//                              levels 3 and 4 "lvl3.json", "lvl4.json" and the hospitals
//                              "hospital1.json" and "hospital2.json"
#include "HospitalScenes.h"
#include "Level1Scene.h"
#include "Level10Scene.h"
#include "Level16Scene.h"
#include "Level2Scene.h"
#include "Level3Scene.h"
#include "Level4Scene.h"
#include "MenuScenes.h"
#include "content/b2dJson.h"
#include "world/physics/PhysicsWorld.h"

#include <box2d/box2d.h>
#include <json/writer.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

namespace
{
// The game's filter treats group indices as bit sets: fixtures meet only when theirs share a bit.
constexpr int16 kGroundGroup = 1;
constexpr int16 kBoxGroup = 1;

void setPart(b2dJson& scene, const void* item, const std::string& typeName, int objectId, const std::string& partType,
             const std::string& globalId)
{
	scene.setStringProperty(item, typeName, "BaseTypeName");
	scene.setIntProperty(item, objectId, "BaseObjectID");
	scene.setStringProperty(item, partType, "TypeName");
	if (!globalId.empty())
		scene.setStringProperty(item, globalId, "GlobalID");
}
} // namespace

int main(int argc, char** argv)
{
	if (argc > 2 && std::string(argv[1]) == "--menu")
	{
		const std::string folder = argv[2];
		return writeMenuScene(folder + "/acts.json") && writeCreditsScene(folder + "/lvlAuthors.json") &&
		               writeLevel1Scene(folder + "/lvl1.json") &&
		               writeLevel2Scene(folder + "/lvl2.json") && writeLevel3Scene(folder + "/lvl3.json") &&
		               writeLevel4Scene(folder + "/lvl4.json") && writeLevel10Scene(folder + "/lvl10.json") &&
		               writeLevel16Scene(folder + "/lvl16.json") &&
		               writeHospital1Scene(folder + "/hospital1.json") &&
		               writeHospital2Scene(folder + "/hospital2.json")
		           ? 0
		           : 1;
	}
	const float planetRadius = 12.0f;
	PhysicsWorld world(b2Vec2(0.0f, 0.0f), true, -15.0f);
	world.SetAllowSleeping(true);
	world.SetAutoClearForces(false);
	world.SetWarmStarting(true);
	world.SetContinuousPhysics(true);
	b2dJson scene;
	scene.setBoolProperty(&world, true, "IsRadialGravity");
	scene.setFloatProperty(&world, -15.0f, "RadialGravityForceValue");

	b2BodyDef planetDef;
	b2Body* planet = world.CreateBody(&planetDef);
	b2CircleShape planetShape;
	planetShape.m_radius = planetRadius;
	b2FixtureDef planetFixture;
	planetFixture.shape = &planetShape;
	planetFixture.friction = 0.8f;
	planetFixture.filter.groupIndex = kGroundGroup;
	b2Fixture* ground = planet->CreateFixture(&planetFixture);
	// The planet object finds its body and circle by these names and draws its ground round it.
	scene.storeBodyName(planet, "Planet");
	scene.storeFixtureName(ground, "fixturePlanet");
	setPart(scene, planet, "Planet", 0, "MainBody", "Planet_0");
	scene.setBoolProperty(ground, true, "IsGround");
	scene.setStringProperty(ground, "GRASS", "GroundSurfaceType");

	// Every box is a crate and the plate under it that carries the dragging friction, welded.
	auto addBox = [&](const std::string& name, int id, float angle, float half, const std::string& custom) {
		const float plateHalf = 0.05f;
		const b2Vec2 up(std::cos(angle), std::sin(angle));
		b2BodyDef crateDef;
		crateDef.type = b2_dynamicBody;
		crateDef.position = (planetRadius + half + 2.0f * plateHalf + 0.02f) * up;
		crateDef.angle = angle - 0.5f * b2_pi;
		crateDef.awake = true;
		b2Body* crate = world.CreateBody(&crateDef);
		b2PolygonShape crateShape;
		crateShape.SetAsBox(half, half);
		b2FixtureDef crateFixture;
		crateFixture.shape = &crateShape;
		crateFixture.density = 1.0f;
		crateFixture.friction = 0.6f;
		crateFixture.filter.groupIndex = kBoxGroup;
		b2Fixture* crateMain = crate->CreateFixture(&crateFixture);
		const std::string globalId = "DraggableBox_" + std::to_string(id);
		scene.storeBodyName(crate, name);
		setPart(scene, crate, "DraggableBox", id, "MainBody", globalId);
		scene.setBoolProperty(crate, true, "IsGravityApplicable");
		if (!custom.empty())
			scene.setStringProperty(crate, custom, "CustomProperty");
		scene.setBoolProperty(crateMain, true, "IsGround");

		b2Body* plate = world.CreateBody(&crateDef);
		b2PolygonShape plateShape;
		plateShape.SetAsBox(half, plateHalf, b2Vec2(0.0f, -half), 0.0f);
		b2FixtureDef plateFixture;
		plateFixture.shape = &plateShape;
		plateFixture.density = 8.0f;
		plateFixture.friction = 0.6f;
		plateFixture.filter.groupIndex = kBoxGroup;
		b2Fixture* plateMain = plate->CreateFixture(&plateFixture);
		scene.storeBodyName(plate, name + "Ground");
		setPart(scene, plate, "DraggableBox", id, "GroundBody", "");
		scene.setBoolProperty(plate, true, "IsGravityApplicable");
		setPart(scene, plateMain, "DraggableBox", id, "GroundFixture", "");

		b2WeldJointDef weldDef;
		weldDef.Initialize(crate, plate, crate->GetPosition());
		b2Joint* weld = world.CreateJoint(&weldDef);
		scene.setStringProperty(weld, "DraggableBox", "BaseTypeName");
		scene.setIntProperty(weld, id, "BaseObjectID");
	};

	const int boxes = 5;
	for (int i = 0; i < boxes; ++i)
		addBox("box" + std::to_string(i), i, b2_pi * (0.25f + 0.5f * static_cast<float>(i) / (boxes - 1)),
		       0.5f + 0.1f * static_cast<float>(i), std::string());

	// The player on the planet right of the boxes, with the free way round the bottom ahead: its
	// body, the shovel it carries (a sensor the skeleton's hand moves) and its skeleton.
	const float playerAngle = 0.1f * b2_pi;
	const float bodyHalfWidth = 0.35f;
	const float bodyHalfHeight = 0.8f;
	b2BodyDef playerDef;
	playerDef.type = b2_dynamicBody;
	const float playerDistance = planetRadius + bodyHalfHeight + 0.05f;
	playerDef.position.Set(playerDistance * std::cos(playerAngle), playerDistance * std::sin(playerAngle));
	playerDef.angle = playerAngle - 0.5f * b2_pi;
	playerDef.fixedRotation = true;
	playerDef.awake = true;
	b2Body* player = world.CreateBody(&playerDef);
	b2PolygonShape playerShape;
	playerShape.SetAsBox(bodyHalfWidth, bodyHalfHeight);
	b2FixtureDef playerFixture;
	playerFixture.shape = &playerShape;
	playerFixture.density = 1.0f;
	playerFixture.friction = 0.0f;
	playerFixture.filter.groupIndex = kBoxGroup;
	b2Fixture* playerMain = player->CreateFixture(&playerFixture);
	scene.storeBodyName(player, "Player");
	scene.storeFixtureName(playerMain, "MainBodyFixture");
	setPart(scene, player, "Player", 0, "MainBody", "Player_0");

	// A box the player can push, a little way ahead to the right.
	addBox("pushBox", boxes, playerAngle - 2.5f / planetRadius, 0.5f, "{\"DragFriction\": 0.1}");

	b2BodyDef shovelDef;
	shovelDef.type = b2_kinematicBody;
	shovelDef.position = playerDef.position;
	shovelDef.angle = playerDef.angle;
	b2Body* shovel = world.CreateBody(&shovelDef);
	b2PolygonShape shovelShape;
	shovelShape.SetAsBox(0.1f, 0.5f);
	b2FixtureDef shovelFixture;
	shovelFixture.shape = &shovelShape;
	shovelFixture.isSensor = true;
	shovelFixture.filter.groupIndex = kBoxGroup;
	shovel->CreateFixture(&shovelFixture);
	scene.storeBodyName(shovel, "PlayerShovel");
	setPart(scene, shovel, "Player", 0, "ShovelBody", "");

	Json::Value document = scene.writeWorld(&world);
	int playerIndex = -1;
	for (Json::ArrayIndex i = 0; i < document["body"].size(); ++i)
		if (document["body"][i]["name"].asString() == "Player")
			playerIndex = static_cast<int>(i);
	Json::Value image(Json::objectValue);
	image["body"] = playerIndex;
	image["name"] = "Player";
	image["file"] = "";
	image["center"] = 0;
	image["scale"] = 1;
	image["aspectScale"] = 1;
	image["opacity"] = 1;
	image["renderOrder"] = 5;
	Json::Value& properties = image["customProperties"];
	auto addString = [&properties](const char* name, const char* value) {
		Json::Value p(Json::objectValue);
		p["name"] = name;
		p["string"] = value;
		properties.append(p);
	};
	addString("BaseTypeName", "Player");
	addString("TypeName", "Player");
	addString("AnimationFile", "Player/skeleton");
	addString("AnimationName", "Stand1");
	Json::Value id(Json::objectValue);
	id["name"] = "BaseObjectID";
	id["int"] = 0;
	properties.append(id);
	Json::Value scale(Json::objectValue);
	scale["name"] = "AnimationScale";
	scale["float"] = 0.2;
	properties.append(scale);
	document["image"].append(image);

	Json::StreamWriterBuilder builder;
	builder["commentStyle"] = "All";
	builder["indentation"] = "\t";
	const std::string text = Json::writeString(builder, document) + "\n";
	if (argc < 2)
	{
		std::cout << text;
		return 0;
	}
	std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
	out << text;
	if (!out)
	{
		std::cerr << "scenegen: cannot write " << argv[1] << "\n";
		return 1;
	}
	return 0;
}
