#pragma once

#include <box2d/b2_math.h>
#include <json/value.h>

#include <string>
#include <vector>

/// Builds scene documents in code, written as real scene files are: floats in the hexadecimal
/// encoding, vectors as objects or 0, point lists as "x"/"y" arrays, properties as lists.
/// Items are returned as references into the document for anything the helpers do not cover.
class SceneBuilder final
{
public:
	SceneBuilder();

	Json::Value& world() { return _root; }
	SceneBuilder& setGravity(const b2Vec2& gravity);
	/// World properties "IsRadialGravity" true and "RadialGravityForceValue".
	SceneBuilder& setRadialGravity(const b2Vec2& point, float force);

	/// A body; answers its index. type: 0 static, 1 kinematic, 2 dynamic.
	int addBody(int type, const b2Vec2& position, const std::string& name = std::string(), float angle = 0.0f);
	Json::Value& body(int index);
	Json::Value& addBox(int bodyIndex, float halfWidth, float halfHeight, float density = 1.0f,
	                    const b2Vec2& center = b2Vec2(0.0f, 0.0f));
	Json::Value& addCircle(int bodyIndex, float radius, float density = 1.0f, const b2Vec2& center = b2Vec2(0.0f, 0.0f));
	Json::Value& addPolygon(int bodyIndex, const std::vector<b2Vec2>& points, float density = 1.0f);
	Json::Value& addEdge(int bodyIndex, const b2Vec2& a, const b2Vec2& b);
	Json::Value& addChain(int bodyIndex, const std::vector<b2Vec2>& points, bool loop = false);
	Json::Value& fixture(int bodyIndex, int fixtureIndex);

	/// A joint of the given "type" between two body indices; answers it for its members.
	Json::Value& addJoint(const std::string& type, int bodyA, int bodyB);
	Json::Value& joint(int index);

	/// An image on a body (-1 for none).
	Json::Value& addImage(int bodyIndex, const std::string& file, float renderOrder = 0.0f,
	                      const std::string& name = std::string());
	Json::Value& image(int index);

	// Members and custom properties of any item.
	static void setFloat(Json::Value& item, const char* name, float value);
	static void setVector(Json::Value& item, const char* name, const b2Vec2& value);
	static void setPoints(Json::Value& item, const char* name, const std::vector<b2Vec2>& points);
	static void setIntProperty(Json::Value& item, const std::string& name, int value);
	static void setFloatProperty(Json::Value& item, const std::string& name, float value);
	static void setStringProperty(Json::Value& item, const std::string& name, const std::string& value);
	static void setBoolProperty(Json::Value& item, const std::string& name, bool value);
	static void setVec2Property(Json::Value& item, const std::string& name, const b2Vec2& value);
	/// "BaseTypeName", "BaseObjectID" and (when not empty) "TypeName" and "GlobalID".
	static void setPart(Json::Value& item, const std::string& baseTypeName, int baseObjectId,
	                    const std::string& typeName = std::string(), const std::string& globalId = std::string());

	/// One float in the scene encoding: 0 and 1 as integers, other values as bit patterns.
	static Json::Value encodeFloat(float value);

	/// The document as scene text (with the comments a scene file carries).
	std::string toText() const;
	bool writeFile(const std::string& path) const;

private:
	static Json::Value& appendProperty(Json::Value& item, const std::string& name);

	Json::Value _root;
};
