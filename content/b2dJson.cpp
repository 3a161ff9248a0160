/*
 * Turns a scene in JSON into a physics world with images and custom properties, and writes such a
 * world back. parseDocument() keeps the parsed text, and buildWorld() makes bodies, then joints,
 * then images, because the later ones refer to bodies by index. Names, custom properties and shape
 * data that Box2D does not keep lie in maps keyed by the object's address. Both directions share
 * these maps, so writeWorld() gives that data back only from the b2dJson object that holds it.
 * Much input that Box2D would assert on is checked beforehand and dropped, usually with a message
 * on standard output.
 */
#include "content/format/b2dJson.h"

#include "content/format/b2dJsonImage.h"
#include "content/format/b2dJsonNamedBody.h"
#include "content/format/BodyMembers.h"
#include "content/format/JointMembers.h"
#include "content/format/MemberEncoding.h"
#include "content/format/PhysicsWorld.h"
#include "content/format/TwoSidedChain.h"

#include <box2d/box2d.h>
#include <json/reader.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <set>

namespace
{
// One null that lives as long as the program, so the lookups below can return a reference even
// when they find nothing.
const Json::Value& nullValue()
{
	static const Json::Value value;
	return value;
}

// A member of an object, or null when the value is no object or lacks it (jsoncpp throws on
// member access of other types).
const Json::Value& member(const Json::Value& value, const char* name)
{
	if (!value.isObject())
		return nullValue();
	// The result points into the given value and is valid only as long as that value lives, so do
	// not pass a temporary.
	const Json::Value* found = value.find(name, name + std::strlen(name));
	return found ? *found : nullValue();
}

// Anything but an array, and an index outside it, gives null. The list readers use this as their
// stop sign and count up until an element is null, so a null stored inside a list ends the reading
// there as well.
const Json::Value& element(const Json::Value& array, int index)
{
	if (!array.isArray() || index < 0 || static_cast<Json::ArrayIndex>(index) >= array.size())
		return nullValue();
	return array[static_cast<Json::ArrayIndex>(index)];
}

// One float of the scene encoding: integers converted, strings as hexadecimal bit patterns.
// Values of another JSON type, and bit patterns that are no finite number, read as absent.
float decodeFloat(const Json::Value& v, float def)
{
	float result = def;
	switch (v.type())
	{
	case Json::intValue:
	case Json::uintValue:
	case Json::realValue:
		result = v.asFloat();
		break;
	case Json::stringValue:
		// Text that hexToFloat() cannot decode comes back as 0 and therefore reads as 0, not as
		// def. A pattern such as "7F800000" (infinity) fails the finite test below and gives def.
		result = b2dJson::hexToFloat(v.asString());
		break;
	default:
		return def;
	}
	return std::isfinite(result) ? result : def;
}

// The scene keeps points as two parallel arrays: x [0, 1, 1] and y [0, 0, 1] give (0,0), (1,0),
// (1,1). The length of x decides the count, and a missing y reads as 0. Without an x array the
// result is empty, which the callers refuse as too few vertices.
std::vector<b2Vec2> readPoints(const Json::Value& shapeValue, const char* name)
{
	std::vector<b2Vec2> points;
	const Json::Value& list = member(shapeValue, name);
	const Json::Value& xs = member(list, "x");
	if (!xs.isArray())
		return points;
	points.reserve(xs.size());
	for (Json::ArrayIndex i = 0; i < xs.size(); ++i)
		points.push_back(b2dJson::readVector(name, shapeValue, static_cast<int>(i)));
	return points;
}

// The library asserts on polygons it cannot hull; check the points the same way before.
bool isUsablePolygon(const std::vector<b2Vec2>& points)
{
	// Box2D welds polygon points closer than half the linear slop, so near duplicates count once
	// here too: four points of which two almost coincide leave a triangle.
	std::vector<b2Vec2> unique;
	const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
	for (const b2Vec2& p : points)
	{
		bool close = false;
		for (const b2Vec2& q : unique)
			close = close || b2DistanceSquared(p, q) < weld;
		if (!close)
			unique.push_back(p);
	}
	if (unique.size() < 3)
		return false;

	// Monotone chain hull; collinear points drop out.
	std::sort(unique.begin(), unique.end(),
	          [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
	// The lower pass leaves at most n - 1 points and the upper pass adds at most n, so twice the
	// point count is enough room.
	std::vector<b2Vec2> hull(2 * unique.size());
	size_t k = 0;
	for (size_t pass = 0; pass < 2; ++pass)
	{
		// Pass 0 walks the sorted points forwards for the lower side, pass 1 walks them backwards
		// for the upper side. Keeping the start of the pass stops the loop below from popping
		// points of the finished lower side.
		const size_t start = k;
		for (size_t n = 0; n < unique.size(); ++n)
		{
			const b2Vec2& p = pass == 0 ? unique[n] : unique[unique.size() - 1 - n];
			// A cross product of zero or less means that the last point lies on the line or makes
			// a right turn, so it is no corner of a counter-clockwise hull.
			while (k >= start + 2 && b2Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0.0f)
				--k;
			hull[k++] = p;
		}
		// The last point of each pass is the first point of the other one; dropping it keeps it
		// from being counted twice.
		--k;
	}
	if (k < 3)
		return false;
	// The cross products of neighbouring corners add up to twice the area, positive because the
	// hull runs counter-clockwise. The unit square gives 0 + 1 + 1 + 0 = 2, so its area is 1;
	// slivers of 1e-6 or less are refused.
	float area = 0.0f;
	for (size_t i = 0; i < k; ++i)
		area += b2Cross(hull[i], hull[(i + 1) % k]);
	return 0.5f * area > 1e-6f;
}

// Coordinates and speeds beyond this are no level's; the library's geometry breaks down there.
const float maxWorldValue = 1.0e6f;

// The limits themselves are in range. NaN fails both comparisons and so counts as out of range.
bool inRange(float value)
{
	return value >= -maxWorldValue && value <= maxWorldValue;
}

bool inRange(const b2Vec2& v)
{
	return inRange(v.x) && inRange(v.y);
}

// Sets the flag when it changes a value but does not reset it, so one flag can collect the result
// of several calls. For example, -2500000 becomes -1000000 and sets it.
float clampToRange(float value, bool& clamped)
{
	if (inRange(value))
		return value;
	clamped = true;
	return value < 0.0f ? -maxWorldValue : maxWorldValue;
}

bool shapeInRange(const b2Shape& shape)
{
	if (!inRange(shape.m_radius))
		return false;
	switch (shape.GetType())
	{
	case b2Shape::e_circle:
		return inRange(static_cast<const b2CircleShape&>(shape).m_p);
	case b2Shape::e_edge:
	{
		const b2EdgeShape& edge = static_cast<const b2EdgeShape&>(shape);
		// The ghost vertices are tested as well; where the scene gives none they are still the
		// zeros set by the shape's constructor.
		return inRange(edge.m_vertex0) && inRange(edge.m_vertex1) && inRange(edge.m_vertex2) && inRange(edge.m_vertex3);
	}
	case b2Shape::e_polygon:
	{
		const b2PolygonShape& polygon = static_cast<const b2PolygonShape&>(shape);
		for (int i = 0; i < polygon.m_count; ++i)
			if (!inRange(polygon.m_vertices[i]))
				return false;
		return true;
	}
	// Chains and loops do not come through here, since readChain() tests their points itself
	// before it makes any fixture.
	default:
		return true;
	}
}

// The library recomputes a dynamic body's mass with every fixture and asserts that the inertia
// about the centre of mass stays positive. Far from the body origin that difference is lost to
// rounding; run the same sums first (in the library's order) and keep a safe margin.
bool massStaysValid(const b2Body* body, const b2Shape& shape, float density)
{
	// Static and kinematic bodies and those of fixed rotation get no rotational inertia from
	// Box2D, and a shape without density adds nothing to the sums, so there is nothing to lose in
	// these cases.
	if (body->GetType() != b2_dynamicBody || body->IsFixedRotation() || density <= 0.0f)
		return true;
	float mass = 0.0f, inertia = 0.0f;
	b2Vec2 center(0.0f, 0.0f);
	// The new shape is summed first because Box2D puts a new fixture at the head of the body's
	// list, and float rounding depends on the order of the additions.
	b2MassData data;
	shape.ComputeMass(&data, density);
	mass += data.mass;
	center += data.mass * data.center;
	inertia += data.I;
	for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
	{
		if (f->GetDensity() == 0.0f)
			continue;
		f->GetMassData(&data);
		mass += data.mass;
		center += data.mass * data.center;
		inertia += data.I;
	}
	if (mass > 0.0f)
		center *= 1.0f / mass;
	// With no inertia at all there is nothing to move to the centre of mass, and the library's
	// assertion is not reached.
	if (inertia <= 0.0f)
		return true;
	// A circle of radius 0.5 and density 1 at (1000, 0) has mass 0.785 and inertia of about 785398
	// about the origin, of which only 0.098 remains about its centre. That is below a millionth of
	// the whole (0.785), so it is refused. At (100, 0) the same 0.098 stands against a limit of
	// 0.00785 and passes.
	const float centred = inertia - mass * b2Dot(center, center);
	return std::isfinite(centred) && centred > 1e-6f * inertia;
}

// Handed to JointMembers::read() as its callback, so that problems found while reading a joint's
// members are printed in the same way as the ones found in this class.
void reportJointProblem(JointMemberProblem problem)
{
	switch (problem)
	{
	case JointMemberProblem::invertedPrismaticLimits:
		std::cout << "Swapping inverted limits of a prismatic joint.\n";
		break;
	case JointMemberProblem::zeroPulleyRatio:
		std::cout << "Ignoring pulley joint with a zero ratio.\n";
		break;
	}
}

} // namespace

b2dJson::b2dJson() = default;

// Only the images are owned here. The world made by buildWorld() belongs to its caller, and the
// bodies and joints in the maps belong to that world.
b2dJson::~b2dJson()
{
	for (b2dJsonImage* image : _images)
		delete image;
}

// On failure the message is filled in and the previously parsed document stays as it was; on
// success the message is left untouched.
bool b2dJson::parseDocument(std::string& errorMsg, const std::string& text)
{
	Json::CharReaderBuilder builder;
	builder["allowComments"] = true;
	builder["collectComments"] = false;
	// Lets a root be any JSON value, so a document whose root is a number or a string still
	// parses; buildWorld() then treats it as an empty scene.
	builder["strictRoot"] = false;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	Json::Value root;
	std::string errors;
	bool ok = false;
	// jsoncpp reports some errors, such as nesting that is too deep, by throwing instead of
	// returning false. Both ways end in the same error message.
	try
	{
		ok = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
	}
	catch (const std::exception& e)
	{
		errors = e.what();
		ok = false;
	}
	if (!ok)
	{
		errorMsg = "Failed to parse JSON:\n" + errors;
		return false;
	}
	_document = std::move(root);
	return true;
}

// Forgets all that belongs to the last world but keeps the parsed document. The maps are keyed by
// address, so entries of a deleted world could otherwise be taken for those of a new object at the
// same address. buildWorld() clears only the body list itself, so call this before building again:
// gears look up their joints by position in _joints, and leftovers would shift those positions.
void b2dJson::reset()
{
	_indexToBodyMap.clear();
	_bodyToIndexMap.clear();
	_jointToIndexMap.clear();
	_bodies.clear();
	_joints.clear();
	for (b2dJsonImage* image : _images)
		delete image;
	_images.clear();
	_bodyToNameMap.clear();
	_fixtureToNameMap.clear();
	_jointToNameMap.clear();
	_itemProperties.clear();
	_shapeSources.clear();
	_radialGravity = false;
	_radialGravityForce = 0.0f;
}

// Returns a new world that the caller must delete. A root that is no object gives an empty world,
// not null.
PhysicsWorld* b2dJson::buildWorld(const Json::Value& worldValue)
{
	const Json::Value* root = &worldValue;
	if (!worldValue.isObject())
	{
		if (!worldValue.isNull())
			std::cout << "Scene root is not an object; building an empty world.\n";
		root = &nullValue();
	}
	_bodies.clear();

	PhysicsWorld* world = new PhysicsWorld(readVector("gravity", *root), false, 0.0f);
	world->SetAllowSleeping(readBool("allowSleep", *root, false));
	world->SetAutoClearForces(readBool("autoClearForces", *root, false));
	world->SetWarmStarting(readBool("warmStarting", *root, false));
	world->SetContinuousPhysics(readBool("continuousPhysics", *root, false));
	world->SetSubStepping(readBool("subStepping", *root, false));

	// Must come before the gravity lookup below, which takes its values from the world's custom
	// properties. A world without custom properties keeps radial gravity off.
	readItemProperties(world, *root);
	_radialGravity = false;
	_radialGravityForce = 0.0f;
	if (b2dJsonItemProperties* props = findItemProperties(world, false))
	{
		// A name the scene did not give reads as false or zero.
		_radialGravity = props->bools["IsRadialGravity"];
		_radialGravityForce = props->floats["RadialGravityForceValue"];
		world->setRadialGravity(_radialGravity);
		world->setRadialGravityForce(_radialGravityForce);
	}

	const Json::Value& bodies = member(*root, "body");
	for (int i = 0;; ++i)
	{
		const Json::Value& bodyValue = element(bodies, i);
		if (bodyValue.isNull())
			break;
		// A skipped entry still uses up its index, so joints and images that count positions in
		// the scene's list find the right body.
		if (!bodyValue.isObject())
			continue;
		b2Body* body = readBody(world, bodyValue);
		readItemProperties(body, bodyValue);
		_bodies.push_back(body);
		_indexToBodyMap[i] = body;
	}

	const Json::Value& joints = member(*root, "joint");
	// Gears are made in a second pass because a gear needs the two joints it couples to exist
	// already. An entry that is no object has no type and so falls into the first pass.
	for (int pass = 0; pass < 2; ++pass)
	{
		for (int i = 0;; ++i)
		{
			const Json::Value& jointValue = element(joints, i);
			if (jointValue.isNull())
				break;
			const bool gear = readString("type", jointValue) == "gear";
			if (gear != (pass == 1))
				continue;
			b2Joint* joint = readJoint(world, jointValue);
			readItemProperties(joint, jointValue);
			// A joint that could not be made is stored as null, which keeps the positions of the
			// joints after it; gears refer to those positions.
			_joints.push_back(joint);
		}
	}

	const Json::Value& images = member(*root, "image");
	for (int i = 0;; ++i)
	{
		const Json::Value& imageValue = element(images, i);
		if (imageValue.isNull())
			break;
		if (!imageValue.isObject())
			continue;
		b2dJsonImage* image = readImage(imageValue);
		readItemProperties(image, imageValue);
		_images.push_back(image);
	}
	return world;
}

b2Body* b2dJson::readBody(b2World* world, const Json::Value& bodyValue)
{
	b2BodyDef def;
	const int type = readInt("type", bodyValue, 0);
	// Only 1 and 2 are moving types; a missing or unknown number makes the body static.
	def.type = (type == 1) ? b2_kinematicBody : (type == 2) ? b2_dynamicBody : b2_staticBody;
	def.position = readVector("position", bodyValue);
	def.angle = readFloat("angle", bodyValue);
	def.linearVelocity = readVector("linearVelocity", bodyValue);
	def.angularVelocity = readFloat("angularVelocity", bodyValue);
	// Box2D asserts that damping is not negative.
	def.linearDamping = std::max(0.0f, readFloat("linearDamping", bodyValue));
	def.angularDamping = std::max(0.0f, readFloat("angularDamping", bodyValue));
	def.gravityScale = readFloat("gravityScale", bodyValue, -1, 1.0f);
	def.allowSleep = readBool("allowSleep", bodyValue, true);
	def.awake = readBool("awake", bodyValue, false);
	def.fixedRotation = readBool("fixedRotation", bodyValue, false);
	def.bullet = readBool("bullet", bodyValue, false);
	def.enabled = readBool("active", bodyValue, true);
	// One flag for all six values, so a body prints at most one message however many of them were
	// clamped.
	bool clamped = false;
	def.position.Set(clampToRange(def.position.x, clamped), clampToRange(def.position.y, clamped));
	def.angle = clampToRange(def.angle, clamped);
	def.linearVelocity.Set(clampToRange(def.linearVelocity.x, clamped), clampToRange(def.linearVelocity.y, clamped));
	def.angularVelocity = clampToRange(def.angularVelocity, clamped);
	if (clamped)
		std::cout << "Clamping a body's position or velocity to the world's range.\n";

	b2Body* body = world->CreateBody(&def);
	const std::string name = readString("name", bodyValue);
	if (!name.empty())
		storeBodyName(body, name);

	const Json::Value& fixtures = member(bodyValue, "fixture");
	for (int i = 0;; ++i)
	{
		const Json::Value& fixtureValue = element(fixtures, i);
		if (fixtureValue.isNull())
			break;
		if (!fixtureValue.isObject())
			continue;
		b2Fixture* first = readFixture(body, fixtureValue);
		if (!first)
			continue;
		// A chain is one fixture of the scene but several of ours; each carries the properties.
		readItemProperties(first, fixtureValue);
		// Box2D puts new fixtures at the head of the list, so the walk from the head to the first
		// segment meets the segments added after it. The chainContinuation mark picks them out,
		// and the test for existing properties keeps a fixture from being read twice.
		for (b2Fixture* f = body->GetFixtureList(); f && f != first; f = f->GetNext())
		{
			auto it = _shapeSources.find(f);
			if (it != _shapeSources.end() && it->second.chainContinuation && !findItemProperties(f))
				readItemProperties(f, fixtureValue);
		}
	}

	// Must follow the fixtures: Box2D recomputes a body's mass whenever a fixture with density is
	// added, which would overwrite mass data set earlier.
	if (!BodyMembers::readMassData(body, bodyValue))
		std::cout << "Ignoring rotational inertia smaller than the mass offset allows.\n";
	return body;
}

// Makes the fixture for one scene entry and returns it, or null when the entry has no usable
// shape. The shape kinds are tried in a fixed order and the first one present wins. For chains and
// loops the result is the first of several fixtures.
b2Fixture* b2dJson::readFixture(b2Body* body, const Json::Value& fixtureValue)
{
	b2FixtureDef def;
	def.restitution = readFloat("restitution", fixtureValue);
	def.friction = readFloat("friction", fixtureValue);
	def.density = std::max(0.0f, readFloat("density", fixtureValue));
	def.isSensor = readBool("sensor", fixtureValue, false);
	// The filter is held in 16 bits; the defaults, category 1, mask 65535 and group 0, let the
	// fixture collide with everything that accepts category 1. writeFixture() leaves these same
	// values out.
	def.filter.categoryBits = static_cast<uint16>(readInt("filter-categoryBits", fixtureValue, 1));
	def.filter.maskBits = static_cast<uint16>(readInt("filter-maskBits", fixtureValue, 65535));
	def.filter.groupIndex = static_cast<int16>(readInt("filter-groupIndex", fixtureValue, 0));
	const std::string name = readString("name", fixtureValue);

	b2Fixture* fixture = nullptr;
	// The shapes can live on the stack because CreateFixture() clones the one it is given.
	b2CircleShape circle;
	b2EdgeShape edge;
	b2PolygonShape polygon;
	ShapeSource source;
	bool hasSource = false;

	if (const Json::Value& v = member(fixtureValue, "circle"); !v.isNull())
	{
		circle.m_radius = readFloat("radius", v);
		circle.m_p = readVector("center", v);
		def.shape = &circle;
	}
	else if (const Json::Value& v = member(fixtureValue, "edge"); !v.isNull())
	{
		// Two-sided as on the old library; the ghosts are kept for writing back.
		edge.SetTwoSided(readVector("vertex1", v), readVector("vertex2", v));
		source.edge = true;
		source.hasVertex0 = readBool("hasVertex0", v, false);
		source.hasVertex3 = readBool("hasVertex3", v, false);
		// Set after SetTwoSided(), which marks the edge as two-sided so that collision ignores the
		// ghosts. They are kept in the shape only for the range test and for writeFixture().
		if (source.hasVertex0)
			edge.m_vertex0 = source.vertex0 = readVector("vertex0", v);
		if (source.hasVertex3)
			edge.m_vertex3 = source.vertex3 = readVector("vertex3", v);
		// An edge without ghosts needs no record: writeFixture() then goes by the shape's
		// one-sided flag, which is off here, and writes none.
		hasSource = source.hasVertex0 || source.hasVertex3;
		def.shape = &edge;
	}
	else if (const Json::Value& v = member(fixtureValue, "loop"); !v.isNull())
	{
		return readChain(body, &def, readPoints(v, "vertices"), true, v, name);
	}
	else if (const Json::Value& v = member(fixtureValue, "chain"); !v.isNull())
	{
		return readChain(body, &def, readPoints(v, "vertices"), false, v, name);
	}
	else if (const Json::Value& v = member(fixtureValue, "polygon"); !v.isNull())
	{
		const std::vector<b2Vec2> points = readPoints(v, "vertices");
		const int n = static_cast<int>(points.size());
		// The counts are tested before the geometry, since Box2D asserts on a polygon with more
		// points than its fixed array holds.
		if (n > b2_maxPolygonVertices)
		{
			std::cout << "Ignoring polygon fixture with too many vertices.\n";
			return nullptr;
		}
		if (n < 2)
		{
			std::cout << "Ignoring polygon fixture less than two vertices.\n";
			return nullptr;
		}
		// Two points cannot form a polygon but do describe a line, so the fixture is kept as an
		// edge. It still has to pass the length and range tests below.
		if (n == 2)
		{
			std::cout << "Creating edge shape instead of polygon with two vertices.\n";
			edge.SetTwoSided(points[0], points[1]);
			def.shape = &edge;
		}
		else
		{
			for (const b2Vec2& p : points)
				if (!inRange(p))
				{
					std::cout << "Ignoring fixture with coordinates beyond the world's range.\n";
					return nullptr;
				}
			if (!isUsablePolygon(points))
			{
				std::cout << "Ignoring degenerate polygon fixture.\n";
				return nullptr;
			}
			polygon.Set(points.data(), n);
			def.shape = &polygon;
		}
	}
	// No known shape member was present; nothing has been created yet, so the caller can simply go
	// on.
	if (!def.shape)
		return nullptr;
	if (def.shape == &edge && b2DistanceSquared(edge.m_vertex1, edge.m_vertex2) <= b2_linearSlop * b2_linearSlop)
	{
		// Collision with an edge of no length divides by its length.
		std::cout << "Ignoring edge fixture of no length.\n";
		return nullptr;
	}
	// Polygons had their points tested before the hull was built; this test catches circles,
	// including their radius, and edges.
	if (!shapeInRange(*def.shape))
	{
		std::cout << "Ignoring fixture with coordinates beyond the world's range.\n";
		return nullptr;
	}
	if (!massStaysValid(body, *def.shape, def.density))
	{
		std::cout << "Ignoring fixture too far from the centre of mass of its body.\n";
		return nullptr;
	}

	// The last step that can fail is behind us, so from here on the body has the fixture and the
	// maps may use its address as a key.
	fixture = body->CreateFixture(&def);
	if (hasSource)
		_shapeSources[fixture] = source;
	if (!name.empty())
		storeFixtureName(fixture, name);
	return fixture;
}

// Splits a chain or loop into separate fixtures and returns the first, or null when none was made.
// The void pointer must be a b2FixtureDef; readFixture() passes its own, with everything but the
// shape filled in.
b2Fixture* b2dJson::readChain(b2Body* body, const void* fixtureDef, const std::vector<b2Vec2>& points, bool loop,
                              const Json::Value& chainValue, const std::string& name)
{
	const b2FixtureDef& def = *static_cast<const b2FixtureDef*>(fixtureDef);
	for (const b2Vec2& p : points)
		if (!inRange(p))
		{
			std::cout << "Ignoring fixture with coordinates beyond the world's range.\n";
			return nullptr;
		}
	// A loop needs three points to enclose anything, an open chain two for a single segment.
	if (points.size() < (loop ? 3u : 2u))
	{
		std::cout << "Ignoring chain fixture with too few vertices.\n";
		return nullptr;
	}
	const std::vector<b2Fixture*> segments =
	    createChainFixtures(body, points.data(), static_cast<int>(points.size()), loop, def);
	if (segments.empty())
		return nullptr;

	ShapeSource source;
	source.vertices = points;
	if (loop)
	{
		// Written back as the chain the old library kept for a loop.
		source.vertices.push_back(points.front());
		// For points A, B, C the stored list is A, B, C, A. The vertex before the first A is then
		// C, the last but one, and the vertex after the closing A is B, the second.
		source.hasPrevVertex = source.hasNextVertex = true;
		source.prevVertex = source.vertices[source.vertices.size() - 2];
		source.nextVertex = source.vertices[1];
	}
	else
	{
		source.hasPrevVertex = readBool("hasPrevVertex", chainValue, false);
		source.hasNextVertex = readBool("hasNextVertex", chainValue, false);
		if (source.hasPrevVertex)
			source.prevVertex = readVector("prevVertex", chainValue);
		if (source.hasNextVertex)
			source.nextVertex = readVector("nextVertex", chainValue);
	}
	// The first segment carries the whole chain and the others only a mark. writeBody() skips the
	// marked ones, so the chain is written once and not as a row of edges.
	_shapeSources[segments.front()] = source;
	for (size_t i = 1; i < segments.size(); ++i)
	{
		ShapeSource continuation;
		continuation.chainContinuation = true;
		_shapeSources[segments[i]] = continuation;
	}
	// Each segment gets the name, so that a lookup by fixture works whichever segment it starts
	// from.
	if (!name.empty())
		for (b2Fixture* f : segments)
			storeFixtureName(f, name);
	return segments.front();
}

// Returns null for a joint that cannot be made; buildWorld() stores that null to keep the
// positions. The bodies must have been read before, since they are found by their index.
b2Joint* b2dJson::readJoint(b2World* world, const Json::Value& jointValue)
{
	if (!jointValue.isObject())
		return nullptr;
	// A missing index means body 0, so an entry that gives neither body is refused below as a
	// joint between a body and itself.
	const int indexA = readInt("bodyA", jointValue, 0);
	const int indexB = readInt("bodyB", jointValue, 0);
	b2Body* bodyA = findBodyByIndex(indexA);
	b2Body* bodyB = findBodyByIndex(indexB);
	if (!bodyA || !bodyB)
		return nullptr;
	// Box2D asserts that the two bodies of a joint differ.
	if (bodyA == bodyB)
	{
		std::cout << "Ignoring joint between a body and itself.\n";
		return nullptr;
	}

	const std::string type = readString("type", jointValue);
	const bool collideConnected = readBool("collideConnected", jointValue, false);
	b2Joint* joint = nullptr;
	if (type == "gear")
	{
		// These are positions in _joints, where the other joints come before the gears. A missing
		// index reads as -1 and finds no joint, as does one past the end, and the gear is then
		// dropped.
		const int index1 = readInt("joint1", jointValue, -1);
		const int index2 = readInt("joint2", jointValue, -1);
		b2Joint* joint1 = (index1 >= 0 && index1 < static_cast<int>(_joints.size())) ? _joints[index1] : nullptr;
		b2Joint* joint2 = (index2 >= 0 && index2 < static_cast<int>(_joints.size())) ? _joints[index2] : nullptr;
		// The library gears revolute and prismatic joints that move a dynamic body B.
		auto gearable = [](b2Joint* j) {
			return j && (j->GetType() == e_revoluteJoint || j->GetType() == e_prismaticJoint)
			    && j->GetBodyB()->GetType() == b2_dynamicBody;
		};
		if (!gearable(joint1) || !gearable(joint2))
			return nullptr;
		b2GearJointDef def;
		def.bodyA = bodyA;
		def.bodyB = bodyB;
		def.collideConnected = collideConnected;
		def.joint1 = joint1;
		def.joint2 = joint2;
		def.ratio = readFloat("ratio", jointValue);
		joint = world->CreateJoint(&def);
	}
	else
	{
		joint = JointMembers::read(world, type, bodyA, bodyB, collideConnected, jointValue, reportJointProblem);
	}

	const std::string name = readString("name", jointValue);
	// The joint is still null here when the reader of its type made none.
	if (joint && !name.empty())
		storeJointName(joint, name);
	return joint;
}

// Returns a new image, which buildWorld() puts into _images; from there reset() or the destructor
// deletes it. Members that are missing or of another JSON type do not stop the reading.
b2dJsonImage* b2dJson::readImage(const Json::Value& imageValue)
{
	b2dJsonImage* image = new b2dJsonImage();
	const Json::Value& body = member(imageValue, "body");
	// An index that matches no body leaves the image with a null body.
	if (body.isInt())
		image->body = findBodyByIndex(body.asInt());
	if (const Json::Value& v = member(imageValue, "name"); v.isString())
		image->name = v.asString();
	if (const Json::Value& v = member(imageValue, "file"); v.isString())
		image->file = v.asString();
	image->center = readVector("center", imageValue);
	image->angle = readFloat("angle", imageValue);
	image->scale = readFloat("scale", imageValue);
	image->aspectScale = readFloat("aspectScale", imageValue);
	image->opacity = readFloat("opacity", imageValue);
	image->renderOrder = readFloat("renderOrder", imageValue);

	const Json::Value& tint = member(imageValue, "colorTint");
	for (int i = 0; i < 4; ++i)
		if (const Json::Value& c = element(tint, i); c.isInt())
			image->colorTint[i] = c.asInt();
	if (const Json::Value& v = member(imageValue, "flip"); v.isBool())
		image->flip = v.asBool();
	if (const Json::Value& v = member(imageValue, "filter"); v.isInt())
		image->filter = v.asInt();
	// The corners are stored like polygon points, as one array of x and one of y, so corner 2 is
	// x[2] and y[2].
	for (int i = 0; i < 4; ++i)
		image->corners[i] = readVector("corners", imageValue, i);

	const Json::Value& vertices = member(imageValue, "glVertexPointer");
	const Json::Value& uvs = member(imageValue, "glTexCoordPointer");
	// The size of a JSON object is the number of its members, so only arrays, or null with its
	// size of 0, may be measured here. If the two arrays differ in length, neither is taken.
	const bool meshTypes = (vertices.isNull() || vertices.isArray()) && (uvs.isNull() || uvs.isArray());
	if (meshTypes && vertices.size() == uvs.size())
	{
		const int n = static_cast<int>(vertices.size());
		// The floats come in pairs, so 8 vertex values make 4 points, with 8 texture values to
		// match.
		image->numPoints = n / 2;
		image->points.resize(n);
		image->uvCoords.resize(n);
		for (int i = 0; i < n; ++i)
		{
			image->points[i] = decodeFloat(element(vertices, i), 0.0f);
			image->uvCoords[i] = decodeFloat(element(uvs, i), 0.0f);
		}
	}
	const Json::Value& indices = member(imageValue, "glDrawElements");
	if (indices.isNull() || indices.isArray())
	{
		image->numIndices = static_cast<int>(indices.size());
		image->indices.resize(image->numIndices);
		for (int i = 0; i < image->numIndices; ++i)
		{
			const Json::Value& e = element(indices, i);
			// Asking first matters because jsoncpp throws when asked for an integer from a value
			// such as a string. Such an element becomes index 0, which keeps the positions of the
			// others.
			image->indices[i] = static_cast<uint16_t>(e.isConvertibleTo(Json::intValue) ? e.asInt() : 0);
		}
	}
	return image;
}

// A negative index reads the member itself, any other index reads one element of it as an array. A
// missing member, a missing element and a value of the wrong type all give def.
float b2dJson::readFloat(const char* name, const Json::Value& value, int index, float def)
{
	const Json::Value& v = member(value, name);
	if (v.isNull())
		return def;
	if (index >= 0)
		return decodeFloat(element(v, index), def);
	return decodeFloat(v, def);
}

// Reads either a single vector, stored as an object with x and y, or with an index one point of a
// list whose x and y are arrays. A missing member gives def, but a missing coordinate of an
// indexed point gives 0.
b2Vec2 b2dJson::readVector(const char* name, const Json::Value& value, int index, const b2Vec2& def)
{
	if (!value.isObject() || !value.isMember(name))
		return def;
	const Json::Value& v = member(value, name);
	if (index >= 0)
		return b2Vec2(decodeFloat(element(member(v, "x"), index), 0.0f),
		              decodeFloat(element(member(v, "y"), index), 0.0f));
	// A bare whole number in place of the object reads as the zero vector.
	if (v.isIntegral() || v.isNull())
		return b2Vec2(0.0f, 0.0f);
	if (!v.isObject())
		return def;
	return b2Vec2(readFloat("x", v), readFloat("y", v));
}

int b2dJson::readInt(const char* name, const Json::Value& value, int def)
{
	const Json::Value& v = member(value, name);
	// Besides integers, jsoncpp converts booleans and reals within the integer range, so 2.7 reads
	// as 2 and true as 1. Strings are not converted and give def.
	if (v.isNull() || !v.isConvertibleTo(Json::intValue))
		return def;
	return v.asInt();
}

bool b2dJson::readBool(const char* name, const Json::Value& value, bool def)
{
	const Json::Value& v = member(value, name);
	// Numbers convert too: 0 is false and any other number true. A string gives def.
	if (v.isNull() || !v.isConvertibleTo(Json::booleanValue))
		return def;
	return v.asBool();
}

std::string b2dJson::readString(const char* name, const Json::Value& value, const std::string& def)
{
	const Json::Value& v = member(value, name);
	return v.isString() ? v.asString() : def;
}

// Reads eight upper-case hexadecimal digits, highest first, as the bits of a 32-bit float;
// "3F800000" gives 1. Shorter text and any other character, lower-case letters included, give 0;
// text after the eighth digit is ignored. formatHexFloat() writes the matching form.
float b2dJson::hexToFloat(const std::string& text)
{
	if (text.size() < 8)
		return 0.0f;
	uint32_t bits = 0;
	for (int i = 0; i < 8; ++i)
	{
		const char c = text[i];
		uint32_t digit = 0;
		if (c >= '0' && c <= '9')
			digit = static_cast<uint32_t>(c - '0');
		else if (c >= 'A' && c <= 'F')
			digit = static_cast<uint32_t>(c - 'A' + 10);
		else
			return 0.0f;
		bits = (bits << 4) | digit;
	}
	float value;
	// Copying the bytes keeps the exact bit pattern, where a cast would convert the integer's
	// value.
	std::memcpy(&value, &bits, sizeof(value));
	return value;
}

// Adds to the given list without clearing it and returns the list's full size, earlier entries
// included. The property pointers still belong to this object and end with reset().
int b2dJson::collectNamedBodies(std::vector<b2dJsonNamedBody>& bodies) const
{
	// Document order, so objects are made (and later drawn) in the same order on every run;
	// named bodies the reader did not make follow.
	auto append = [&](b2Body* body, const std::string& name) {
		b2dJsonNamedBody named;
		named.name = name;
		named.body = body;
		auto it = _itemProperties.find(body);
		named.properties = it == _itemProperties.end() ? nullptr : it->second.get();
		bodies.push_back(named);
	};
	std::set<const b2Body*> listed;
	for (b2Body* body : _bodies)
	{
		auto it = _bodyToNameMap.find(body);
		// The set keeps a body from being added twice and tells the loop below which bodies are
		// already done.
		if (it != _bodyToNameMap.end() && listed.insert(body).second)
			append(body, it->second);
	}
	for (const auto& entry : _bodyToNameMap)
		if (!listed.count(entry.first))
			append(entry.first, entry.second);
	return static_cast<int>(bodies.size());
}

b2Body* b2dJson::findBodyByIndex(int index) const
{
	auto it = _indexToBodyMap.find(index);
	return it == _indexToBodyMap.end() ? nullptr : it->second;
}

// The map goes from body to name, so several bodies may share a name, while storing a second name
// for one body replaces the first.
void b2dJson::storeBodyName(b2Body* body, const std::string& name)
{
	_bodyToNameMap[body] = name;
}

void b2dJson::storeFixtureName(b2Fixture* fixture, const std::string& name)
{
	_fixtureToNameMap[fixture] = name;
}

void b2dJson::storeJointName(b2Joint* joint, const std::string& name)
{
	_jointToNameMap[joint] = name;
}

// Returns null for an item without properties unless asked to create them. The address is the only
// key, so worlds, bodies, fixtures, joints and images share one map.
b2dJsonItemProperties* b2dJson::findItemProperties(const void* item, bool create)
{
	auto it = _itemProperties.find(item);
	if (it != _itemProperties.end())
		return it->second.get();
	if (!create)
		return nullptr;
	auto& slot = _itemProperties[item];
	// The properties live on the heap, so pointers given out earlier stay valid while the map
	// grows.
	slot = std::make_unique<b2dJsonItemProperties>();
	return slot.get();
}

const b2dJsonItemProperties* b2dJson::findItemProperties(const void* item) const
{
	auto it = _itemProperties.find(item);
	return it == _itemProperties.end() ? nullptr : it->second.get();
}

void b2dJson::setIntProperty(const void* item, int value, const std::string& name)
{
	findItemProperties(item, true)->ints[name] = value;
}

void b2dJson::setFloatProperty(const void* item, float value, const std::string& name)
{
	findItemProperties(item, true)->floats[name] = value;
}

void b2dJson::setStringProperty(const void* item, const std::string& value, const std::string& name)
{
	findItemProperties(item, true)->strings[name] = value;
}

void b2dJson::setVec2Property(const void* item, const b2Vec2& value, const std::string& name)
{
	findItemProperties(item, true)->vec2s[name] = value;
}

void b2dJson::setBoolProperty(const void* item, bool value, const std::string& name)
{
	findItemProperties(item, true)->bools[name] = value;
}

void b2dJson::readItemProperties(const void* item, const Json::Value& itemValue)
{
	// Joints that could not be made arrive here as null; without this test their properties would
	// all gather under the null key.
	if (!item)
		return;
	const Json::Value& list = member(itemValue, "customProperties");
	if (!list.isArray())
		return;
	for (int i = 0;; ++i)
	{
		const Json::Value& entry = element(list, i);
		if (entry.isNull())
			break;
		if (!entry.isObject())
			continue;
		const std::string name = readString("name", entry);
		// The value types are tested one by one, so an entry may set several under the same name,
		// and a later entry of the same name and type replaces the earlier. Null needs its own
		// test because jsoncpp counts it as convertible to an integer.
		if (const Json::Value& v = member(entry, "int"); v.isConvertibleTo(Json::intValue) && !v.isNull())
			setIntProperty(item, v.asInt(), name);
		// Only plain JSON numbers are taken here, not the hexadecimal text that decodeFloat()
		// accepts, which is why writeItemProperties() writes floats as plain numbers.
		if (const Json::Value& v = member(entry, "float"); v.isNumeric())
			setFloatProperty(item, v.asFloat(), name);
		if (const Json::Value& v = member(entry, "string"); v.isString())
			setStringProperty(item, v.asString(), name);
		if (entry.isMember("vec2"))
			setVec2Property(item, readVector("vec2", entry), name);
		if (const Json::Value& v = member(entry, "bool"); v.isBool())
			setBoolProperty(item, v.asBool(), name);
	}
}

// Gives null for an item without properties and otherwise a list grouped by type. Callers test for
// a list with content, so an object without properties gets no member for them.
Json::Value b2dJson::writeItemProperties(const void* item) const
{
	const b2dJsonItemProperties* props = findItemProperties(item);
	if (!props)
		return Json::Value();
	Json::Value list(Json::arrayValue);
	for (const auto& p : props->ints)
	{
		Json::Value entry;
		entry["name"] = p.first;
		entry["int"] = p.second;
		list.append(entry);
	}
	for (const auto& p : props->floats)
	{
		Json::Value entry;
		entry["name"] = p.first;
		entry["float"] = static_cast<double>(p.second);
		list.append(entry);
	}
	for (const auto& p : props->strings)
	{
		Json::Value entry;
		entry["name"] = p.first;
		entry["string"] = p.second;
		list.append(entry);
	}
	for (const auto& p : props->bools)
	{
		Json::Value entry;
		entry["name"] = p.first;
		entry["bool"] = p.second;
		list.append(entry);
	}
	for (const auto& p : props->vec2s)
	{
		Json::Value entry;
		entry["name"] = p.first;
		writeVector("vec2", p.second, entry);
		list.append(entry);
	}
	return list;
}

// Numbers the bodies and joints for writing. It must run before any joint is written, because
// joints name their bodies, and gears their joints, by these numbers.
void b2dJson::indexWorld(b2World* world)
{
	_bodyToIndexMap.clear();
	_jointToIndexMap.clear();
	// The library lists newest first; number in creation order.
	std::vector<b2Body*> bodies;
	for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
		bodies.push_back(b);
	std::reverse(bodies.begin(), bodies.end());
	for (size_t i = 0; i < bodies.size(); ++i)
		_bodyToIndexMap[bodies[i]] = static_cast<int>(i);

	std::vector<b2Joint*> joints;
	for (b2Joint* j = world->GetJointList(); j; j = j->GetNext())
		joints.push_back(j);
	std::reverse(joints.begin(), joints.end());
	int index = 0;
	// Gears are numbered last, matching the two passes of buildWorld(). Joints created as
	// revolute, gear, prismatic get 0, 2 and 1, and on reading they take the same places in
	// _joints.
	for (int pass = 0; pass < 2; ++pass)
		for (b2Joint* j : joints)
			if ((j->GetType() == e_gearJoint) == (pass == 1))
				_jointToIndexMap[j] = index++;
}

Json::Value b2dJson::writeWorld(PhysicsWorld* world)
{
	Json::Value root(Json::objectValue);
	if (!world)
		return root;
	indexWorld(world);
	writeVector("gravity", world->getGravity(), root);
	root["allowSleep"] = world->GetAllowSleeping();
	root["autoClearForces"] = world->GetAutoClearForces();
	root["warmStarting"] = world->GetWarmStarting();
	root["continuousPhysics"] = world->GetContinuousPhysics();
	root["subStepping"] = world->GetSubStepping();
	// Found under the same PhysicsWorld pointer that buildWorld() read them for.
	Json::Value props = writeItemProperties(world);
	if (props.isArray() && props.size() > 0)
		root["customProperties"] = props;

	// The index map is ordered by its keys, not by number, so the bodies are first put back in
	// their places. This relies on the numbers running from 0 without gaps, as indexWorld()
	// assigns them.
	std::vector<b2Body*> bodies(_bodyToIndexMap.size());
	for (const auto& e : _bodyToIndexMap)
		bodies[e.second] = const_cast<b2Body*>(e.first);
	// The list comes into being with its first element, so a world without bodies has no such
	// member, which the reader takes as an empty list.
	for (size_t i = 0; i < bodies.size(); ++i)
		root["body"][static_cast<Json::ArrayIndex>(i)] = writeBody(bodies[i]);

	std::vector<b2Joint*> joints(_jointToIndexMap.size());
	for (const auto& e : _jointToIndexMap)
		joints[e.second] = const_cast<b2Joint*>(e.first);
	for (size_t i = 0; i < joints.size(); ++i)
		root["joint"][static_cast<Json::ArrayIndex>(i)] = writeJoint(joints[i]);
	return root;
}

Json::Value b2dJson::writeBody(b2Body* body)
{
	Json::Value bodyValue(Json::objectValue);
	const std::string name = findBodyName(body);
	if (!name.empty())
		bodyValue["name"] = name;
	BodyMembers::write(body, bodyValue, MemberEncoding::scene());

	Json::ArrayIndex i = 0;
	for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
	{
		auto it = _shapeSources.find(f);
		// The first segment already writes the whole chain. The index counts only written
		// fixtures, so the skipped ones leave no null gaps, at which the reader would stop.
		if (it != _shapeSources.end() && it->second.chainContinuation)
			continue;
		bodyValue["fixture"][i++] = writeFixture(f);
	}

	Json::Value props = writeItemProperties(body);
	if (props.isArray() && props.size() > 0)
		bodyValue["customProperties"] = props;
	return bodyValue;
}

Json::Value b2dJson::writeFixture(b2Fixture* fixture)
{
	Json::Value fixtureValue(Json::objectValue);
	const std::string name = findFixtureName(fixture);
	if (!name.empty())
		fixtureValue["name"] = name;
	if (fixture->GetRestitution() != 0.0f)
		writeFloat("restitution", fixture->GetRestitution(), fixtureValue);
	if (fixture->GetFriction() != 0.0f)
		writeFloat("friction", fixture->GetFriction(), fixtureValue);
	if (fixture->GetDensity() != 0.0f)
		writeFloat("density", fixture->GetDensity(), fixtureValue);
	if (fixture->IsSensor())
		fixtureValue["sensor"] = true;
	const b2Filter& filter = fixture->GetFilterData();
	if (filter.categoryBits != 1)
		fixtureValue["filter-categoryBits"] = filter.categoryBits;
	if (filter.maskBits != 65535)
		fixtureValue["filter-maskBits"] = filter.maskBits;
	if (filter.groupIndex != 0)
		fixtureValue["filter-groupIndex"] = filter.groupIndex;

	auto sourceIt = _shapeSources.find(fixture);
	const ShapeSource* source = sourceIt == _shapeSources.end() ? nullptr : &sourceIt->second;
	const b2Shape* shape = fixture->GetShape();
	// Takes the vertices kept by readChain() instead of the shape, which is only the chain's first
	// segment. Records of edges hold ghosts but no vertices and go on to the switch.
	if (source && !source->edge && !source->chainContinuation && !source->vertices.empty())
	{
		Json::Value& chain = fixtureValue["chain"];
		for (size_t i = 0; i < source->vertices.size(); ++i)
			writeVector("vertices", source->vertices[i], chain, static_cast<int>(i));
		if (source->hasPrevVertex)
		{
			chain["hasPrevVertex"] = true;
			writeVector("prevVertex", source->prevVertex, chain);
		}
		if (source->hasNextVertex)
		{
			chain["hasNextVertex"] = true;
			writeVector("nextVertex", source->nextVertex, chain);
		}
	}
	else
	{
		switch (shape->GetType())
		{
		case b2Shape::e_circle:
		{
			const b2CircleShape* circle = static_cast<const b2CircleShape*>(shape);
			Json::Value& v = fixtureValue["circle"];
			writeFloat("radius", circle->m_radius, v);
			writeVector("center", circle->m_p, v);
			break;
		}
		case b2Shape::e_edge:
		{
			const b2EdgeShape* edge = static_cast<const b2EdgeShape*>(shape);
			Json::Value& v = fixtureValue["edge"];
			writeVector("vertex1", edge->m_vertex1, v);
			writeVector("vertex2", edge->m_vertex2, v);
			// For a fixture read with ghosts the record decides, because the shape itself is
			// two-sided. Without a record the ghosts are written only when the shape is one-sided
			// and so uses them.
			const bool has0 = source ? source->hasVertex0 : edge->m_oneSided;
			const bool has3 = source ? source->hasVertex3 : edge->m_oneSided;
			if (has0)
			{
				v["hasVertex0"] = true;
				writeVector("vertex0", edge->m_vertex0, v);
			}
			if (has3)
			{
				v["hasVertex3"] = true;
				writeVector("vertex3", edge->m_vertex3, v);
			}
			break;
		}
		case b2Shape::e_polygon:
		{
			const b2PolygonShape* polygon = static_cast<const b2PolygonShape*>(shape);
			Json::Value& v = fixtureValue["polygon"];
			// These are the corners as Box2D's hull left them, so their order, and their number
			// after welding, can differ from the list that was read.
			for (int i = 0; i < polygon->m_count; ++i)
				writeVector("vertices", polygon->m_vertices[i], v, i);
			break;
		}
		case b2Shape::e_chain:
		{
			const b2ChainShape* chainShape = static_cast<const b2ChainShape*>(shape);
			Json::Value& v = fixtureValue["chain"];
			for (int i = 0; i < chainShape->m_count; ++i)
				writeVector("vertices", chainShape->m_vertices[i], v, i);
			v["hasPrevVertex"] = true;
			writeVector("prevVertex", chainShape->m_prevVertex, v);
			v["hasNextVertex"] = true;
			writeVector("nextVertex", chainShape->m_nextVertex, v);
			break;
		}
		default:
			std::cout << "Unknown shape type : " << shape->GetType() << std::endl;
			break;
		}
	}

	Json::Value props = writeItemProperties(fixture);
	if (props.isArray() && props.size() > 0)
		fixtureValue["customProperties"] = props;
	return fixtureValue;
}

Json::Value b2dJson::writeJoint(b2Joint* joint)
{
	Json::Value jointValue(Json::objectValue);
	b2Body* bodyA = joint->GetBodyA();
	b2Body* bodyB = joint->GetBodyB();
	jointValue["bodyA"] = getBodyIndex(bodyA);
	jointValue["bodyB"] = getBodyIndex(bodyB);
	if (joint->GetCollideConnected())
		jointValue["collideConnected"] = true;
	const std::string name = findJointName(joint);
	if (!name.empty())
		jointValue["name"] = name;

	// An unknown type is only reported. The entry is still returned with its bodies, so the joints
	// after it keep their index.
	if (!JointMembers::write(joint, jointValue, MemberEncoding::scene()))
		std::cout << "Unknown joint type not stored in snapshot : " << joint->GetType() << std::endl;
	if (joint->GetType() == e_gearJoint)
	{
		// A scene names the coupled joints by index and keeps the ratio a plain real.
		b2GearJoint* j = static_cast<b2GearJoint*>(joint);
		jointValue["joint1"] = getJointIndex(j->GetJoint1());
		jointValue["joint2"] = getJointIndex(j->GetJoint2());
		jointValue["ratio"] = static_cast<double>(j->GetRatio());
	}

	Json::Value props = writeItemProperties(joint);
	if (props.isArray() && props.size() > 0)
		jointValue["customProperties"] = props;
	return jointValue;
}

// Gives -1 for a body that indexWorld() has not numbered. No body is stored under that index, so
// the reader would drop such a joint.
int b2dJson::getBodyIndex(b2Body* body)
{
	auto it = _bodyToIndexMap.find(body);
	return it == _bodyToIndexMap.end() ? -1 : it->second;
}

int b2dJson::getJointIndex(b2Joint* joint)
{
	auto it = _jointToIndexMap.find(joint);
	return it == _jointToIndexMap.end() ? -1 : it->second;
}

// An empty string stands for "no name" in this lookup and the two after it; the writers then leave
// the member out.
std::string b2dJson::findBodyName(b2Body* body) const
{
	auto it = _bodyToNameMap.find(body);
	return it == _bodyToNameMap.end() ? std::string() : it->second;
}

std::string b2dJson::findFixtureName(b2Fixture* fixture) const
{
	auto it = _fixtureToNameMap.find(fixture);
	return it == _fixtureToNameMap.end() ? std::string() : it->second;
}

std::string b2dJson::findJointName(b2Joint* joint) const
{
	auto it = _jointToNameMap.find(joint);
	return it == _jointToNameMap.end() ? std::string() : it->second;
}

void b2dJson::writeFloat(const char* name, float value, Json::Value& target)
{
	MemberEncoding::scene().writeFloat(name, value, target);
}

// The counterpart of readVector(): a negative index writes the member as a single vector, any
// other index places the point in the x and y arrays. Writing (3, 4) at index 1 sets x[1] and
// y[1].
void b2dJson::writeVector(const char* name, const b2Vec2& vec, Json::Value& target, int index)
{
	if (index < 0)
	{
		MemberEncoding::scene().writeVector(name, vec, target);
		return;
	}
	Json::Value& list = target[name];
	list["x"][index] = MemberEncoding::scene().encode(vec.x);
	list["y"][index] = MemberEncoding::scene().encode(vec.y);
}

// Gives the float's bits as eight upper-case digits, so 1 becomes "3F800000" and 0 becomes
// "00000000". The leading zeros and capitals matter, because hexToFloat() takes nothing else, and
// the value survives without rounding.
std::string b2dJson::formatHexFloat(float value)
{
	uint32_t bits;
	std::memcpy(&bits, &value, sizeof(bits));
	char text[16];
	std::snprintf(text, sizeof(text), "%08X", bits);
	return text;
}
