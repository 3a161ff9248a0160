/*
 * Builds a level as a live Box2D world and saves it as JSON. Bodies are known by the index they
 * get in _bodies, and _bodyTypes holds each one's id and type at the same index, so parts,
 * fixtures and joints can be tagged with the object they belong to. Those tags go to _scene as
 * named properties, while pictures wait in _pictures until write() adds them to the JSON. The
 * planet has to be the first body if it is to get its own category, and the player must stand
 * before his camera point is made.
 */
#include "SceneWriter.h"

#include <json/value.h>
#include <json/writer.h>

#include <cmath>
#include <fstream>
#include <iostream>

namespace
{
// Callers give angles in degrees while Box2D takes radians: 90 * kDegrees is about 1.571.
constexpr float kDegrees = b2_pi / 180.0f;
}

// The uniform gravity is zero and the pull comes from the radial setting. Its strength stands
// twice, in the live world and in the property saved with the scene, so a change to one needs the
// same change to the other.
SceneWriter::SceneWriter(float planetRadius)
	: _planetRadius(planetRadius), _world(b2Vec2(0.0f, 0.0f), true, -15.0f)
{
	_world.SetAllowSleeping(true);
	_world.SetAutoClearForces(false);
	_world.SetWarmStarting(true);
	_world.SetContinuousPhysics(true);
	_scene.setBoolProperty(&_world, true, "IsRadialGravity");
	_scene.setFloatProperty(&_world, -15.0f, "RadialGravityForceValue");
}

// Returns the body's index, which the other methods take as their handle. Nothing checks for a
// name or id used before, so the caller must keep ids apart within a type.
int SceneWriter::object(const std::string& name, const std::string& type, int id, const b2Vec2& position,
                        float angleDegrees, const std::string& custom, b2BodyType bodyType)
{
	b2BodyDef def;
	def.type = bodyType;
	def.position = position;
	def.angle = angleDegrees * kDegrees;
	b2Body* body = _world.CreateBody(&def);
	_scene.storeBodyName(body, name);
	_scene.setStringProperty(body, type, "BaseTypeName");
	_scene.setIntProperty(body, id, "BaseObjectID");
	_scene.setStringProperty(body, "MainBody", "TypeName");
	// Type and id together make the GlobalID: the planet, type "Planet" with id 0, becomes
	// "Planet_0".
	_scene.setStringProperty(body, type + "_" + std::to_string(id), "GlobalID");
	if (!custom.empty())
		_scene.setStringProperty(body, custom, "CustomProperty");
	// The two lists grow together; a body pushed to one alone would shift the owner of every later
	// one.
	_bodies.push_back(body);
	_bodyTypes.emplace_back(id, type);
	return static_cast<int>(_bodies.size()) - 1;
}

// Polar angles run counter-clockwise from the x axis about the origin, the planet's centre.
// Turning the body by polar - 90 points its own up axis away from the planet: at polar 90 it
// stands upright at (0, r), and at polar 0 it lies at (r, 0), turned by -90 degrees.
int SceneWriter::onSurface(const std::string& name, const std::string& type, int id, float polarDegrees, float lift,
                           const std::string& custom, b2BodyType bodyType)
{
	const float r = _planetRadius + lift;
	return object(name, type, id,
	              b2Vec2(r * std::cos(polarDegrees * kDegrees), r * std::sin(polarDegrees * kDegrees)),
	              polarDegrees - 90.0f, custom, bodyType);
}

// Makes a further body of the owner's object: it takes over the owner's type and id, and only its
// TypeName tells it apart. The offset is in the owner's frame, so on an owner placed by
// onSurface() a positive y leads away from the planet. A part of a part still carries the first
// owner's type and id.
int SceneWriter::part(int owner, const std::string& typeName, const b2Vec2& offset, b2BodyType bodyType)
{
	b2Body* ownerBody = _bodies[static_cast<size_t>(owner)];
	const auto& ownerType = _bodyTypes[static_cast<size_t>(owner)];
	b2BodyDef def;
	def.type = bodyType;
	def.position = ownerBody->GetWorldPoint(offset);
	def.angle = ownerBody->GetAngle();
	b2Body* body = _world.CreateBody(&def);
	_scene.storeBodyName(body, typeName);
	_scene.setStringProperty(body, ownerType.second, "BaseTypeName");
	_scene.setIntProperty(body, ownerType.first, "BaseObjectID");
	_scene.setStringProperty(body, typeName, "TypeName");
	_bodies.push_back(body);
	_bodyTypes.push_back(ownerType);
	return static_cast<int>(_bodies.size()) - 1;
}

// The part is first made on its owner and then moved to its own place on the surface, so the
// owner's position has no effect on where it ends up. Its body name changes to name, while its
// TypeName property stays typeName.
int SceneWriter::namedPart(int owner, const std::string& typeName, const std::string& name, float polarDegrees,
                           float lift, const std::string& custom)
{
	const float r = _planetRadius + lift;
	const int body = part(owner, typeName, b2Vec2(0.0f, 0.0f));
	b2Body* placed = _bodies[static_cast<size_t>(body)];
	placed->SetTransform(b2Vec2(r * std::cos(polarDegrees * kDegrees), r * std::sin(polarDegrees * kDegrees)),
	                     (polarDegrees - 90.0f) * kDegrees);
	_scene.storeBodyName(placed, name);
	if (!custom.empty())
		_scene.setStringProperty(placed, custom, "CustomProperty");
	return body;
}

// Sizes are half extents and centre is in the body's frame. The owner's type and id are put on the
// fixture only when fixtureType is given; without it the fixture has no properties of its own.
b2Fixture* SceneWriter::box(int body, float halfWidth, float halfHeight, bool sensor, const std::string& fixtureType,
                            const std::string& fixtureName, const b2Vec2& centre)
{
	b2PolygonShape shape;
	shape.SetAsBox(halfWidth, halfHeight, centre, 0.0f);
	b2FixtureDef def;
	def.shape = &shape;
	def.isSensor = sensor;
	def.density = 1.0f;
	def.friction = 0.6f;
	def.filter.groupIndex = kGroundGroup;
	b2Fixture* fixture = _bodies[static_cast<size_t>(body)]->CreateFixture(&def);
	if (!fixtureType.empty())
	{
		const auto& owner = _bodyTypes[static_cast<size_t>(body)];
		_scene.setStringProperty(fixture, owner.second, "BaseTypeName");
		_scene.setIntProperty(fixture, owner.first, "BaseObjectID");
		_scene.setStringProperty(fixture, fixtureType, "TypeName");
	}
	if (!fixtureName.empty())
		_scene.storeFixtureName(fixture, fixtureName);
	return fixture;
}

// The corners run counter-clockwise as long as top lies above bottom. With halfBottom 0.85 and
// halfTop 0.55, each end slopes over 0.3 m.
b2Fixture* SceneWriter::slopedPlate(int body, float halfBottom, float halfTop, float bottom, float top)
{
	const b2Vec2 corners[] = {{-halfBottom, bottom}, {halfBottom, bottom}, {halfTop, top}, {-halfTop, top}};
	return polygon(body, corners, 4);
}

// The corners must form a convex outline in the body's frame, with at least three of them and no
// more than b2_maxPolygonVertices. Box2D clones the shape, so the local one may go out of scope.
b2Fixture* SceneWriter::polygon(int body, const b2Vec2* corners, int count)
{
	b2PolygonShape shape;
	shape.Set(corners, count);
	b2FixtureDef def;
	def.shape = &shape;
	def.density = 1.0f;
	def.friction = 0.6f;
	def.filter.groupIndex = kGroundGroup;
	return _bodies[static_cast<size_t>(body)]->CreateFixture(&def);
}

void SceneWriter::applicable(b2Fixture* fixture, const std::string& custom)
{
	_scene.setBoolProperty(fixture, true, "IsApplicable");
	_scene.setStringProperty(fixture, custom, "CustomProperty");
}

// Friction is not set here, so a circle keeps Box2D's default of 0.2 where box() and polygon() use
// 0.6.
b2Fixture* SceneWriter::circle(int body, float radius, bool sensor, const b2Vec2& centre)
{
	b2CircleShape shape;
	shape.m_radius = radius;
	shape.m_p = centre;
	b2FixtureDef def;
	def.shape = &shape;
	def.isSensor = sensor;
	def.density = 1.0f;
	def.filter.groupIndex = kGroundGroup;
	return _bodies[static_cast<size_t>(body)]->CreateFixture(&def);
}

// The joint takes its owner's type and id, but its GlobalID starts with the joint's name, not the
// type: the camera's weld becomes "PlayerCameraWeld_0".
void SceneWriter::nameJoint(b2Joint* joint, int owner, const std::string& name)
{
	const auto& type = _bodyTypes[static_cast<size_t>(owner)];
	_scene.storeJointName(joint, name);
	// Objects find their joints by part type name, as they find their bodies.
	_scene.setStringProperty(joint, name, "TypeName");
	_scene.setStringProperty(joint, type.second, "BaseTypeName");
	_scene.setIntProperty(joint, type.first, "BaseObjectID");
	_scene.setStringProperty(joint, name + "_" + std::to_string(type.first), "GlobalID");
}

// The anchor is in world coordinates, and the limits count from the angle between the bodies at
// this moment, so both must be in place first. Equal limits leave the joint free to turn, and a
// maxTorque of zero leaves it without a motor. motorSpeed is passed on unconverted, in radians per
// second.
b2RevoluteJoint* SceneWriter::revolute(int a, int b, const b2Vec2& anchor, const std::string& name, float motorSpeed,
                                       float maxTorque, float lowerDegrees, float upperDegrees)
{
	b2RevoluteJointDef def;
	def.Initialize(body(a), body(b), anchor);
	def.enableLimit = lowerDegrees < upperDegrees;
	def.lowerAngle = lowerDegrees * kDegrees;
	def.upperAngle = upperDegrees * kDegrees;
	def.enableMotor = maxTorque > 0.0f;
	def.motorSpeed = motorSpeed;
	def.maxMotorTorque = maxTorque;
	auto* joint = static_cast<b2RevoluteJoint*>(_world.CreateJoint(&def));
	nameJoint(joint, a, name);
	return joint;
}

// The axis is given in a's frame. Translation is zero where b stands when the joint is made, so
// lower and upper are measured from there, and moving b beforehand shifts its whole range.
b2PrismaticJoint* SceneWriter::prismatic(int a, int b, const b2Vec2& localAxis, const std::string& name, float lower,
                                         float upper, float motorSpeed, float maxForce)
{
	b2PrismaticJointDef def;
	def.Initialize(body(a), body(b), body(b)->GetPosition(), body(a)->GetWorldVector(localAxis));
	def.enableLimit = true;
	def.lowerTranslation = lower;
	def.upperTranslation = upper;
	def.enableMotor = true;
	def.motorSpeed = motorSpeed;
	def.maxMotorForce = maxForce;
	auto* joint = static_cast<b2PrismaticJoint*>(_world.CreateJoint(&def));
	nameJoint(joint, a, name);
	return joint;
}

// Holds the two bodies in the pose they have now, so b must be in its final place before the call.
void SceneWriter::weld(int a, int b, const std::string& name)
{
	b2WeldJointDef def;
	def.Initialize(body(a), body(b), body(b)->GetPosition());
	nameJoint(_world.CreateJoint(&def), a, name);
}

void SceneWriter::flag(int body, const std::string& property)
{
	// The parameter hides the method of the same name, hence this->.
	_scene.setBoolProperty(this->body(body), true, property);
}

void SceneWriter::number(int body, const std::string& property, int value)
{
	_scene.setIntProperty(this->body(body), value, property);
}

void SceneWriter::text(int body, const std::string& property, const std::string& value)
{
	_scene.setStringProperty(this->body(body), value, property);
}

void SceneWriter::rename(int body, const std::string& name)
{
	_scene.storeBodyName(this->body(body), name);
}

// Looks through the bodies in the order they were made, by their current names, so the first of
// several alike wins. The -1 for no match must be checked before it is used as an index.
int SceneWriter::bodyNamed(const std::string& name) const
{
	for (size_t i = 0; i < _bodies.size(); ++i)
		if (_scene.findBodyName(_bodies[i]) == name)
			return static_cast<int>(i);
	return -1;
}

void SceneWriter::worldText(const std::string& property, const std::string& value)
{
	_scene.setStringProperty(&_world, value, property);
}

void SceneWriter::flag(b2Fixture* fixture, const std::string& property)
{
	_scene.setBoolProperty(fixture, true, property);
}

// Centred on the origin, as onSurface() counts on. planetOwnCategory() looks for the planet at
// index 0, so for its sake this has to come before any other body.
void SceneWriter::drawnPlanet()
{
	const int index = object("Planet", "Planet", 0, b2Vec2(0.0f, 0.0f), 0.0f);
	b2CircleShape shape;
	shape.m_radius = _planetRadius;
	b2FixtureDef def;
	def.shape = &shape;
	def.friction = 0.8f;
	def.filter.groupIndex = kGroundGroup;
	b2Fixture* ground = _bodies[static_cast<size_t>(index)]->CreateFixture(&def);
	_scene.storeFixtureName(ground, "fixturePlanet");
	_scene.setBoolProperty(ground, true, "IsGround");
	_scene.setStringProperty(ground, "GRASS", "GroundSurfaceType");
}

namespace
{
// Half of the player's 1.6 m, which is also how far his body's centre stands over his feet.
constexpr float kPlayerHalfHeight = 0.8f;
}

// Turns off the radial pull in both the world and the saved properties. onSurface() still places
// things round the origin afterwards, so a flat room's objects need plain positions.
void SceneWriter::flat(const b2Vec2& gravity)
{
	_world.setGravity(gravity);
	_world.setRadialGravity(false);
	_scene.setBoolProperty(&_world, false, "IsRadialGravity");
	_scene.setFloatProperty(&_world, 0.0f, "RadialGravityForceValue");
}

void SceneWriter::ground(b2Fixture* fixture, const std::string& surface)
{
	_scene.setBoolProperty(fixture, true, "IsGround");
	_scene.setStringProperty(fixture, surface, "GroundSurfaceType");
}

int SceneWriter::player(float polarDegrees, const std::string& name, int id)
{
	const int body = onSurface(name, "Player", id, polarDegrees, kPlayerHalfHeight + 0.05f, std::string(), b2_dynamicBody);
	playerParts(body, name, id);
	return body;
}

// The height is added along the world's y axis and the body is not turned, which suits flat
// ground: feet at (3, 1) put the centre at (3, 1.85), 0.05 m clear of the floor.
void SceneWriter::playerAt(const b2Vec2& feet)
{
	playerParts(object("Player", "Player", 0, feet + b2Vec2(0.0f, kPlayerHalfHeight + 0.05f), 0.0f, std::string(),
	                   b2_dynamicBody));
}

// Fits out a body that already exists. Called right after that body is made, it leaves the blade
// at index + 1 and the two hit bodies at index + 2 and index + 3.
void SceneWriter::playerParts(int index, const std::string& name, int id)
{
	const float halfHeight = kPlayerHalfHeight;
	// The camera follows the player, never a second character.
	if (id == 0)
		_player = index;
	b2Body* body = _bodies[static_cast<size_t>(index)];
	body->SetFixedRotation(true);
	b2Fixture* main = box(index, 0.35f, halfHeight, false);
	// Box2D mixes friction as the root of the product, so zero here makes his contacts
	// frictionless even on the planet's 0.8.
	main->SetFriction(0.0f);
	b2Filter own = main->GetFilterData();
	// The bit is added to the ones already set, so whatever met the default category still meets
	// him.
	own.categoryBits = static_cast<uint16>(own.categoryBits | kPlayerCategory);
	main->SetFilterData(own);
	_scene.storeFixtureName(main, "MainBodyFixture");

	b2BodyDef shovelDef;
	shovelDef.type = b2_kinematicBody;
	shovelDef.position = body->GetPosition();
	shovelDef.angle = body->GetAngle();
	b2Body* shovel = _world.CreateBody(&shovelDef);
	b2PolygonShape shovelShape;
	shovelShape.SetAsBox(0.1f, 0.5f);
	b2FixtureDef shovelFixture;
	shovelFixture.shape = &shovelShape;
	shovelFixture.isSensor = true;
	shovelFixture.filter.groupIndex = kGroundGroup;
	// The swing's blade: it deals the blows while an attack's damage window is open.
	_scene.setBoolProperty(shovel->CreateFixture(&shovelFixture), true, "DamageFixture");
	// playerKnife is read here and for the TypeName below, so it must be set before the player is
	// placed. The body name starts with the character's own name, the TypeName does not.
	_scene.storeBodyName(shovel, name + (playerKnife ? "Knife" : "Shovel"));
	_scene.setStringProperty(shovel, "Player", "BaseTypeName");
	_scene.setIntProperty(shovel, id, "BaseObjectID");
	_scene.setStringProperty(shovel, playerKnife ? "KnifeBody" : "ShovelBody", "TypeName");
	// This body is not made through part(), so both lists are filled by hand to keep the indices
	// in step.
	_bodies.push_back(shovel);
	_bodyTypes.emplace_back(id, "Player");

	// Where creatures' blows land: the trunk and the legs, pinned every step to bones that both start at the
	// hip. The bones run along each box's long side and point up or down with the facing, so each box is
	// centred on the hip and stays inside the hero's outline. Dynamic, weightless and never asleep: the
	// creatures' weapons are kinematic, and a contact is only updated while one of its bodies is awake.
	const struct
	{
		const char* typeName;
		float halfAlong;
		float halfAcross;
	} hitBodies[] = {{"DamageableUpBody", 0.6f, 0.3f}, {"DamageableDownBody", 0.45f, 0.25f}};
	for (const auto& hit : hitBodies)
	{
		// The new variable hides the method within its own declaration, so this-> is needed to
		// reach part().
		const int part = this->part(index, hit.typeName, b2Vec2(0.0f, 0.0f), b2_dynamicBody);
		this->body(part)->SetGravityScale(0.0f);
		this->body(part)->SetFixedRotation(true);
		this->body(part)->SetSleepingAllowed(false);
		flag(box(part, hit.halfAlong, hit.halfAcross, true, hit.typeName), "Damageable");
	}

	ScenePicture skeleton(index, "", "Player/skeleton", 1.0f, 5.0f, "Player");
	// write() knows the player's picture by this type name and then adds his id and a fixed
	// animation scale.
	skeleton.typeName = "Player";
	skeleton.objectId = id;
	skeleton.startAnimation = "Stand1";
	picture(skeleton);
	// The ring his strong knife blow sends out, over him; still until the blow restarts it.
	ScenePicture wave(index, "", "wave_ring.plist", 2.5f, 5.5f, "WaveAura");
	wave.typeName = "Particles";
	wave.startAnimation = "Off";
	picture(wave);
}

// Does nothing unless a player with id 0 has been placed. The point is welded to him at his
// centre, and its angle is turned back into degrees because object() expects them.
void SceneWriter::playerCamera(const std::string& custom)
{
	if (_player < 0)
		return;
	b2Body* player = body(_player);
	const int index = object("PlayerCameraPoint", "PlayerCameraPoint", 0, player->GetPosition(),
	                         player->GetAngle() / kDegrees, custom, b2_dynamicBody);
	// A tiny mass, not none: a dynamic body without mass weighs a kilogram in the physics.
	b2CircleShape shape;
	shape.m_radius = 0.05f;
	b2FixtureDef def;
	def.shape = &shape;
	def.isSensor = true;
	def.density = 0.001f;
	body(index)->CreateFixture(&def);
	b2WeldJointDef weld;
	weld.Initialize(player, body(index), player->GetPosition());
	// The camera point is the owner, so the weld carries its type and id, not the player's.
	nameJoint(_world.CreateJoint(&weld), index, "PlayerCameraWeld");
}

// Only remembers the picture; its body is made in write(). A second call before that replaces the
// first.
void SceneWriter::coverGround(const std::string& file, float order)
{
	_groundCover = file;
	_groundCoverOrder = order;
}

// Saves the world first and then appends the pictures to its JSON. Returns false, with a message
// on stderr, when the file cannot be written.
bool SceneWriter::write(const std::string& path)
{
	if (!_groundCover.empty())
	{
		// An id no other plain object of a level takes.
		const int cover = object("GroundCover", "Object", 900, b2Vec2(0.0f, 0.0f), 0.0f);
		// The picture is as high as the planet's diameter: a radius of 20 gives 40 m.
		picture(ScenePicture(cover, _groundCover, "", 2.0f * _planetRadius, _groundCoverOrder, "GroundCoverImage"));
		// The body and picture just made stay in the lists, so without this a second write() would
		// add the cover again.
		_groundCover.clear();
	}
	Json::Value root = _scene.writeWorld(&_world);
	for (const ScenePicture& p : _pictures)
	{
		const bool player = p.typeName == "Player";
		Json::Value image(Json::objectValue);
		// The body is named by its index in _bodies, which holds only while the bodies in root
		// come in that same order.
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
		// A type name set by the caller wins, as with the "Particles" of the player's ring.
		// Otherwise the picture is an "Image" without an animation file and an "Animation" with
		// one.
		const std::string typeName = !p.typeName.empty() ? p.typeName : p.animation.empty() ? "Image" : "Animation";
		if (player)
			add("BaseTypeName", "Player");
		add("TypeName", typeName);
		if (!p.animation.empty())
		{
			add("AnimationFile", p.animation);
			add("AnimationName", p.startAnimation);
			// Zero or less means no scale was asked for, and the property is left out.
			if (p.animationScale > 0.0f)
			{
				Json::Value scale(Json::objectValue);
				scale["name"] = "AnimationScale";
				scale["float"] = p.animationScale;
				properties.append(scale);
			}
			// An offset of (0.5, 0) is written as {"LocalDisplacement": [0.500000, 0.000000]}; a
			// zero offset adds no property.
			if (p.skeletonOffset.x != 0.0f || p.skeletonOffset.y != 0.0f)
				add("CustomProperty", "{\"LocalDisplacement\": [" + std::to_string(p.skeletonOffset.x) + ", " +
				                          std::to_string(p.skeletonOffset.y) + "]}");
		}
		if (player)
		{
			Json::Value id(Json::objectValue);
			id["name"] = "BaseObjectID";
			id["int"] = p.objectId;
			properties.append(id);
			Json::Value scale(Json::objectValue);
			scale["name"] = "AnimationScale";
			scale["float"] = 0.2;
			properties.append(scale);
		}
		image["customProperties"] = properties;
		// Appending to a member that does not exist yet creates it as an array, so root needs no
		// "image" entry beforehand.
		root["image"].append(image);
	}
	Json::StreamWriterBuilder builder;
	builder["commentStyle"] = "All";
	builder["indentation"] = "\t";
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out << Json::writeString(builder, root) << "\n";
	// A failed open also leaves the stream in a failed state, so this one test covers a bad path
	// too.
	if (!out)
	{
		std::cerr << "scenegen: cannot write " << path << "\n";
		return false;
	}
	return true;
}

// Needs the planet as body 0, with its fixture already on it. The category replaces the old bits
// instead of joining them, so where categories decide, a fixture meets the ground only if its mask
// includes kPlanetCategory.
void SceneWriter::planetOwnCategory()
{
	b2Fixture* ground = body(0)->GetFixtureList();
	b2Filter filter = ground->GetFilterData();
	filter.categoryBits = kPlanetCategory;
	ground->SetFilterData(filter);
}
