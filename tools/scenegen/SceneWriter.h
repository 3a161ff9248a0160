#pragma once

#include "content/format/b2dJson.h"
#include "content/format/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <string>
#include <utility>
#include <vector>

/// A picture, skeleton or particle file on an object's body: height in metres, width from the
/// picture's own aspect. name is what the object looks its part up by.
struct ScenePicture
{
	ScenePicture(int body_, std::string file_, std::string animation_, float height_, float renderOrder_,
	             std::string name_)
		: body(body_), file(std::move(file_)), animation(std::move(animation_)), height(height_),
		  renderOrder(renderOrder_), name(std::move(name_))
	{
	}

	int body;
	std::string file;
	std::string animation;
	float height;
	float renderOrder;
	std::string name;
	b2Vec2 centre{0.0f, 0.0f};
	/// The part's "TypeName"; empty: "Image" for pictures, "Animation" for skeletons.
	std::string typeName;
	/// The first animation a skeleton plays.
	std::string startAnimation = "Working";
	/// Skeleton units to world pixels; 0 leaves the skeleton at its own size.
	float animationScale = 0.0f;
	/// Where a skeleton's root stands on its body, in metres of the body's frame.
	b2Vec2 skeletonOffset{0.0f, 0.0f};
	/// The object id of a player character's skeleton (the player 0, a second character more).
	int objectId = 0;
};

/// Writes a planet scene described in metres and degrees, in the scene file format the game loads.
class SceneWriter final
{
public:
	static constexpr int16 kGroundGroup = 1;
	/// The planet's own collision category, once planetOwnCategory() gave it: what masks it out
	/// passes through the ground (sunken buttons, falling bricks), what masks only it meets the
	/// ground alone.
	static constexpr uint16 kPlanetCategory = 0x0002;
	/// The player's own collision category, besides the ordinary one every fixture has: what masks
	/// only it meets the player alone (a checkpoint's plate). The bits shared by every level:
	/// 0x0001 ordinary, 0x0002 planet, 0x2000 player, 0x4000 and 0x8000 thrown pieces and their
	/// ground (PlanetLevelBuilder); a level's own categories take the bits between.
	static constexpr uint16 kPlayerCategory = 0x2000;

	explicit SceneWriter(float planetRadius = 12.0f);
	SceneWriter(const SceneWriter&) = delete;
	SceneWriter& operator=(const SceneWriter&) = delete;

	float planetRadius() const { return _planetRadius; }
	/// A flat level instead: uniform gravity along the vector, no gravity point.
	void flat(const b2Vec2& gravity);

	/// A body of one object: its name is the object's name in the level. type: static,
	/// kinematic or dynamic.
	int object(const std::string& name, const std::string& type, int id, const b2Vec2& position, float angleDegrees,
	           const std::string& custom = std::string(), b2BodyType bodyType = b2_staticBody);
	/// Standing on the planet's surface at a polar angle, upright to the planet.
	int onSurface(const std::string& name, const std::string& type, int id, float polarDegrees, float lift,
	              const std::string& custom = std::string(), b2BodyType bodyType = b2_staticBody);
	/// A second body of the object at index owner, under its part type name ("RocketBody", ...).
	int part(int owner, const std::string& typeName, const b2Vec2& offset, b2BodyType bodyType = b2_staticBody);
	/// A body of the object at index owner with a name of its own (a creature's route markers),
	/// standing on the surface at the polar angle.
	int namedPart(int owner, const std::string& typeName, const std::string& name, float polarDegrees, float lift,
	              const std::string& custom = std::string());
	/// A box fixture on the body, part of its object under the fixture type name (none when empty).
	b2Fixture* box(int body, float halfWidth, float halfHeight, bool sensor, const std::string& fixtureType = std::string(),
	               const std::string& fixtureName = std::string(), const b2Vec2& centre = b2Vec2(0.0f, 0.0f));
	/// Makes the fixture one that the player's Action and items reach, with its interaction set-up
	/// (the fixture's custom JSON).
	void applicable(b2Fixture* fixture, const std::string& custom);
	/// Sets a true flag on the fixture ("Damageable", "DamageFixture", ...).
	void flag(b2Fixture* fixture, const std::string& property);
	/// A solid plate with sloped ends on the body: its bottom edge runs halfBottom either side at
	/// height bottom, its top edge halfTop either side at height top (a button's plate, a pad).
	b2Fixture* slopedPlate(int body, float halfBottom, float halfTop, float bottom, float top);
	/// A solid convex polygon on the body through the corners (at most eight, in the body's frame).
	b2Fixture* polygon(int body, const b2Vec2* corners, int count);
	/// A circle fixture on the body (a wheel, a rim), part of its object like box().
	b2Fixture* circle(int body, float radius, bool sensor, const b2Vec2& centre = b2Vec2(0.0f, 0.0f));
	/// A hinge between two bodies at a world point, named as the object looks it up; with a
	/// motor when maxTorque > 0, and limited to [lowerDegrees, upperDegrees] when they differ.
	b2RevoluteJoint* revolute(int a, int b, const b2Vec2& anchor, const std::string& name, float motorSpeed = 0.0f,
	                          float maxTorque = 0.0f, float lowerDegrees = 0.0f, float upperDegrees = 0.0f);
	/// A rail from body a along its local axis for body b, limited to [lower, upper], with a
	/// motor pushing at speed with at most maxForce.
	b2PrismaticJoint* prismatic(int a, int b, const b2Vec2& localAxis, const std::string& name, float lower,
	                            float upper, float motorSpeed, float maxForce);
	/// Two bodies of one object held together at body b's centre, named as the object looks it up.
	void weld(int a, int b, const std::string& name);
	/// A true bool property on the body ("IsGravityApplicable", ...).
	void flag(int body, const std::string& property);
	/// An int property on the body ("ObjectID" of a spider's route marker, ...).
	void number(int body, const std::string& property, int value);
	/// A string property on the body ("CustomProperty" of a second body of an object, ...).
	void text(int body, const std::string& property, const std::string& value);
	/// Gives a second body a name of its own (parts are named after their type otherwise).
	void rename(int body, const std::string& name);
	/// The first body of that name, or -1.
	int bodyNamed(const std::string& name) const;
	/// A string property of the scene's world ("Layers", ...).
	void worldText(const std::string& property, const std::string& value);
	/// The ground of a played level: the planet object draws its own ground round its circle.
	void drawnPlanet();
	/// Puts the planet, the scene's first body, in its own collision category.
	void planetOwnCategory();
	/// The player standing at the polar angle: its body, the shovel its hand moves and its skeleton.
	/// A second character of the player's kind takes another name and id. Returns its main body.
	int player(float polarDegrees, const std::string& name = "Player", int id = 0);
	/// The player's weapon body: the shovel unless set before player() (levels played with the knife).
	bool playerKnife = false;
	/// The player standing upright with its feet at the point (flat levels).
	void playerAt(const b2Vec2& feet);
	/// The fixture is ground the player stands and walks on, with its footstep surface.
	void ground(b2Fixture* fixture, const std::string& surface);
	/// The camera point that follows the player: a weightless sensor welded to the player's body
	/// (after player()). custom: its settings ("Scale", "Displacement", ...).
	void playerCamera(const std::string& custom);
	void picture(const ScenePicture& p) { _pictures.push_back(p); }
	b2Body* body(int index) const { return _bodies[static_cast<size_t>(index)]; }

	/// A picture over the whole planet, as wide as it, on a body of its own that write() adds after
	/// every other, so no body changes its place in the world's order (the fights replay on it).
	void coverGround(const std::string& file, float order);
	bool write(const std::string& path);

private:
	/// The player's body, shovel and skeleton on the body at index.
	void playerParts(int index, const std::string& name = "Player", int id = 0);
	/// Names a joint and makes it a part of the object that owns body owner.
	void nameJoint(b2Joint* joint, int owner, const std::string& name);

	float _planetRadius;
	PhysicsWorld _world;
	b2dJson _scene;
	std::vector<b2Body*> _bodies;
	std::vector<ScenePicture> _pictures;
	std::vector<std::pair<int, std::string>> _bodyTypes;
	int _player = -1;
	std::string _groundCover;
	float _groundCoverOrder = 0.0f;
};
