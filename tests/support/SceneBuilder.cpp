/*
 * Builds a physics scene as JSON in memory and turns it into scene-file text. Bodies, joints and
 * images are appended to arrays under one root, and fixtures to their body; all refer to a body by
 * its array index, so bodies are added first. The add methods for parts return the stored JSON, on
 * which the caller can set further members or custom properties before toText() or writeFile()
 * takes the result.
 */
#include "support/SceneBuilder.h"

#include <json/writer.h>

#include <cstdio>
#include <cstring>
#include <fstream>

SceneBuilder::SceneBuilder()
	: _root(Json::objectValue)
{
	_root["allowSleep"] = true;
	_root["autoClearForces"] = true;
	_root["warmStarting"] = true;
	_root["continuousPhysics"] = true;
	_root["subStepping"] = false;
	_root["gravity"] = 0;
}

SceneBuilder& SceneBuilder::setGravity(const b2Vec2& gravity)
{
	setVector(_root, "gravity", gravity);
	return *this;
}

SceneBuilder& SceneBuilder::setRadialGravity(const b2Vec2& point, float force)
{
	// The gravity member holds the point here, and the two custom properties mark it as such. A
	// later setGravity would replace the point but leave the properties standing.
	setVector(_root, "gravity", point);
	setBoolProperty(_root, "IsRadialGravity", true);
	setFloatProperty(_root, "RadialGravityForceValue", force);
	return *this;
}

int SceneBuilder::addBody(int type, const b2Vec2& position, const std::string& name, float angle)
{
	Json::Value b(Json::objectValue);
	if (!name.empty())
		b["name"] = name;
	b["type"] = type;
	setVector(b, "position", position);
	setFloat(b, "angle", angle);
	b["linearVelocity"] = 0;
	b["angularVelocity"] = 0;
	b["awake"] = true;
	// The first append turns the missing member into an array; the first body gets index 0, the
	// next 1.
	_root["body"].append(b);
	return static_cast<int>(_root["body"].size()) - 1;
}

// Pass an index that addBody returned: jsoncpp adds a null entry for one past the end instead of
// failing.
Json::Value& SceneBuilder::body(int index)
{
	return _root["body"][index];
}

Json::Value& SceneBuilder::addBox(int bodyIndex, float halfWidth, float halfHeight, float density, const b2Vec2& center)
{
	// Corners run counter-clockwise from the lower left: half sizes 2 and 1 around (5, 0) give (3,
	// -1), (7, -1), (7, 1), (3, 1).
	const std::vector<b2Vec2> points = {center + b2Vec2(-halfWidth, -halfHeight), center + b2Vec2(halfWidth, -halfHeight),
	                                    center + b2Vec2(halfWidth, halfHeight), center + b2Vec2(-halfWidth, halfHeight)};
	return addPolygon(bodyIndex, points, density);
}

Json::Value& SceneBuilder::addCircle(int bodyIndex, float radius, float density, const b2Vec2& center)
{
	Json::Value f(Json::objectValue);
	setFloat(f, "density", density);
	setFloat(f, "friction", 0.2f);
	setFloat(f["circle"], "radius", radius);
	setVector(f["circle"], "center", center);
	return body(bodyIndex)["fixture"].append(f);
}

Json::Value& SceneBuilder::addPolygon(int bodyIndex, const std::vector<b2Vec2>& points, float density)
{
	Json::Value f(Json::objectValue);
	setFloat(f, "density", density);
	setFloat(f, "friction", 0.2f);
	setPoints(f["polygon"], "vertices", points);
	return body(bodyIndex)["fixture"].append(f);
}

// Writes no density or friction, unlike circles and polygons; a caller who needs them sets them on
// the returned fixture.
Json::Value& SceneBuilder::addEdge(int bodyIndex, const b2Vec2& a, const b2Vec2& b)
{
	Json::Value f(Json::objectValue);
	setVector(f["edge"], "vertex1", a);
	setVector(f["edge"], "vertex2", b);
	return body(bodyIndex)["fixture"].append(f);
}

Json::Value& SceneBuilder::addChain(int bodyIndex, const std::vector<b2Vec2>& points, bool loop)
{
	Json::Value f(Json::objectValue);
	// Only the member's name tells a closed line from an open one; the points are written alike.
	setPoints(f[loop ? "loop" : "chain"], "vertices", points);
	return body(bodyIndex)["fixture"].append(f);
}

Json::Value& SceneBuilder::fixture(int bodyIndex, int fixtureIndex)
{
	return body(bodyIndex)["fixture"][fixtureIndex];
}

// Both bodies are addBody indices. The anchors start at zero, and whatever else the joint type
// needs is set on the returned value.
Json::Value& SceneBuilder::addJoint(const std::string& type, int bodyA, int bodyB)
{
	Json::Value j(Json::objectValue);
	j["type"] = type;
	j["bodyA"] = bodyA;
	j["bodyB"] = bodyB;
	j["anchorA"] = 0;
	j["anchorB"] = 0;
	return _root["joint"].append(j);
}

Json::Value& SceneBuilder::joint(int index)
{
	return _root["joint"][index];
}

Json::Value& SceneBuilder::addImage(int bodyIndex, const std::string& file, float renderOrder, const std::string& name)
{
	Json::Value i(Json::objectValue);
	// A negative index leaves the member out, so the image names no body.
	if (bodyIndex >= 0)
		i["body"] = bodyIndex;
	i["file"] = file;
	if (!name.empty())
		i["name"] = name;
	setFloat(i, "renderOrder", renderOrder);
	setFloat(i, "scale", 1.0f);
	setFloat(i, "aspectScale", 1.0f);
	setFloat(i, "opacity", 1.0f);
	i["center"] = 0;
	return _root["image"].append(i);
}

Json::Value& SceneBuilder::image(int index)
{
	return _root["image"][index];
}

// Writes the float's bits as eight hex digits, so no rounding to decimal text occurs: 0.5f becomes
// "3F000000" and -2.0f "C0000000". Zero and one stay plain numbers; -0.0f equals zero and is
// written as 0.
Json::Value SceneBuilder::encodeFloat(float value)
{
	if (value == 0.0f)
		return Json::Value(0);
	if (value == 1.0f)
		return Json::Value(1);
	uint32_t bits;
	std::memcpy(&bits, &value, sizeof(bits));
	char text[16];
	std::snprintf(text, sizeof(text), "%08X", bits);
	return Json::Value(text);
}

void SceneBuilder::setFloat(Json::Value& item, const char* name, float value)
{
	item[name] = encodeFloat(value);
}

void SceneBuilder::setVector(Json::Value& item, const char* name, const b2Vec2& value)
{
	// Collapses to a plain 0 only when both parts are zero: (0, 2) stays an object with x 0 and y
	// "40000000".
	if (value.x == 0.0f && value.y == 0.0f)
	{
		item[name] = 0;
		return;
	}
	Json::Value v(Json::objectValue);
	v["x"] = encodeFloat(value.x);
	v["y"] = encodeFloat(value.y);
	item[name] = v;
}

void SceneBuilder::setPoints(Json::Value& item, const char* name, const std::vector<b2Vec2>& points)
{
	// Points become two parallel arrays: (1, 0) and (0, 1) give x [1, 0] and y [0, 1]. Both exist
	// from the start, so an empty list still writes them.
	Json::Value list(Json::objectValue);
	list["x"] = Json::Value(Json::arrayValue);
	list["y"] = Json::Value(Json::arrayValue);
	for (const b2Vec2& p : points)
	{
		list["x"].append(encodeFloat(p.x));
		list["y"].append(encodeFloat(p.y));
	}
	item[name] = list;
}

// Looks for no earlier entry, so setting the same name twice leaves both in the list. The typed
// setters put the value into the returned entry under a key for its type.
Json::Value& SceneBuilder::appendProperty(Json::Value& item, const std::string& name)
{
	Json::Value entry(Json::objectValue);
	entry["name"] = name;
	return item["customProperties"].append(entry);
}

void SceneBuilder::setIntProperty(Json::Value& item, const std::string& name, int value)
{
	appendProperty(item, name)["int"] = value;
}

// Written as a decimal number, not as the hex bits setFloat uses.
void SceneBuilder::setFloatProperty(Json::Value& item, const std::string& name, float value)
{
	appendProperty(item, name)["float"] = static_cast<double>(value);
}

void SceneBuilder::setStringProperty(Json::Value& item, const std::string& name, const std::string& value)
{
	appendProperty(item, name)["string"] = value;
}

void SceneBuilder::setBoolProperty(Json::Value& item, const std::string& name, bool value)
{
	appendProperty(item, name)["bool"] = value;
}

void SceneBuilder::setVec2Property(Json::Value& item, const std::string& name, const b2Vec2& value)
{
	setVector(appendProperty(item, name), "vec2", value);
}

void SceneBuilder::setPart(Json::Value& item, const std::string& baseTypeName, int baseObjectId,
                           const std::string& typeName, const std::string& globalId)
{
	setStringProperty(item, "BaseTypeName", baseTypeName);
	setIntProperty(item, "BaseObjectID", baseObjectId);
	if (!typeName.empty())
		setStringProperty(item, "TypeName", typeName);
	if (!globalId.empty())
		setStringProperty(item, "GlobalID", globalId);
}

std::string SceneBuilder::toText() const
{
	// A copy takes the comments, so the builder's own scene stays unchanged and can be extended
	// and written again.
	Json::Value root = _root;
	// Scene files carry a comment after each body's type.
	static const char* const comments[] = {"//static", "//kinematic", "//dynamic"};
	for (Json::Value& b : root["body"])
	{
		const int type = b["type"].asInt();
		// Other types have no entry in the table and go without a comment.
		if (type >= 0 && type <= 2)
			b["type"].setComment(std::string(comments[type]), Json::commentAfterOnSameLine);
	}
	Json::StreamWriterBuilder builder;
	builder["commentStyle"] = "All";
	builder["indentation"] = "\t";
	return Json::writeString(builder, root);
}

bool SceneBuilder::writeFile(const std::string& path) const
{
	// Binary mode keeps line ends as written on every platform.
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	if (!out)
		return false;
	out << toText();
	return static_cast<bool>(out);
}
