#pragma once

#include "content/format/b2dJsonItemProperties.h"

#include <box2d/b2_math.h>
#include <json/value.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;
class PhysicsWorld;
struct b2dJsonImage;
struct b2dJsonNamedBody;

/// Reads a level's scene document into a physics world, keeps what the object layer needs of it
/// (images, names, custom properties) and writes bodies and joints back in the same encoding.
/// Problems in the document are printed to standard output; the reader never throws.
class b2dJson
{
public:
	b2dJson();
	virtual ~b2dJson();
	b2dJson(const b2dJson&) = delete;
	b2dJson& operator=(const b2dJson&) = delete;

	// --- reading ---

	/// Parses the text (comments allowed). On success keeps the document; on failure sets errorMsg
	/// and keeps the old document.
	bool parseDocument(std::string& errorMsg, const std::string& text);
	/// The last successfully parsed document (null before).
	const Json::Value& getDocument() const { return _document; }
	/// Empties every table and list; the kept document stays.
	void reset();

	/// Builds a new world (owned by the caller) from a scene document.
	PhysicsWorld* buildWorld(const Json::Value& worldValue);

	b2Body* readBody(b2World* world, const Json::Value& bodyValue);
	/// The first fixture made (a chain makes one edge fixture per segment), or null.
	b2Fixture* readFixture(b2Body* body, const Json::Value& fixtureValue);
	b2Joint* readJoint(b2World* world, const Json::Value& jointValue);
	/// A new image; the caller owns it unless it goes into the images list.
	b2dJsonImage* readImage(const Json::Value& imageValue);

	static float readFloat(const char* name, const Json::Value& value, int index = -1, float def = 0.0f);
	static b2Vec2 readVector(const char* name, const Json::Value& value, int index = -1,
	                         const b2Vec2& def = b2Vec2(0.0f, 0.0f));
	/// A boolean member; absent, null or not convertible to a boolean reads def.
	static bool readBool(const char* name, const Json::Value& value, bool def = false);
	/// An integer member; absent, null or not convertible to an integer reads def.
	static int readInt(const char* name, const Json::Value& value, int def = 0);
	/// A string member; absent or of another type reads def.
	static std::string readString(const char* name, const Json::Value& value, const std::string& def = std::string());
	/// Decodes eight uppercase hexadecimal digits as an IEEE-754 single; anything else reads 0.
	static float hexToFloat(const std::string& text);

	// --- what the object layer reads ---

	const std::vector<b2Body*>& getBodies() const { return _bodies; }
	/// Reading order: non-gear joints first, then gear joints; null where no joint was made.
	const std::vector<b2Joint*>& getJoints() const { return _joints; }
	const std::vector<b2dJsonImage*>& getImages() const { return _images; }
	/// Appends every named body with its properties, in document order; answers the list's size.
	int collectNamedBodies(std::vector<b2dJsonNamedBody>& bodies) const;
	std::map<b2Fixture*, std::string> getFixtureNameMap() const { return _fixtureToNameMap; }
	std::map<b2Joint*, std::string> getJointNameMap() const { return _jointToNameMap; }
	b2Body* findBodyByIndex(int index) const;
	void storeBodyName(b2Body* body, const std::string& name);
	void storeFixtureName(b2Fixture* fixture, const std::string& name);
	void storeJointName(b2Joint* joint, const std::string& name);
	/// Whether the last built world had radial gravity switched on.
	bool isRadialGravity() const { return _radialGravity; }
	float getRadialGravityForce() const { return _radialGravityForce; }

	// --- custom properties (items: b2World, b2Body, b2Fixture, b2Joint, b2dJsonImage) ---

	b2dJsonItemProperties* findItemProperties(const void* item, bool create);
	const b2dJsonItemProperties* findItemProperties(const void* item) const;
	void setIntProperty(const void* item, int value, const std::string& name);
	void setFloatProperty(const void* item, float value, const std::string& name);
	void setStringProperty(const void* item, const std::string& value, const std::string& name);
	void setVec2Property(const void* item, const b2Vec2& value, const std::string& name);
	void setBoolProperty(const void* item, bool value, const std::string& name);
	void readItemProperties(const void* item, const Json::Value& itemValue);
	/// The item's properties as a property list, or null when it has none.
	Json::Value writeItemProperties(const void* item) const;

	// --- writing ---

	/// A whole scene document of the world: bodies and joints are numbered in creation order
	/// (non-gear joints first), which fills the writer's index tables.
	Json::Value writeWorld(PhysicsWorld* world);
	virtual Json::Value writeBody(b2Body* body);
	Json::Value writeFixture(b2Fixture* fixture);
	virtual Json::Value writeJoint(b2Joint* joint);
	virtual int getBodyIndex(b2Body* body);
	virtual int getJointIndex(b2Joint* joint);
	std::string findBodyName(b2Body* body) const;
	std::string findFixtureName(b2Fixture* fixture) const;
	std::string findJointName(b2Joint* joint) const;

	static void writeFloat(const char* name, float value, Json::Value& target);
	static void writeVector(const char* name, const b2Vec2& vec, Json::Value& target, int index = -1);
	static std::string formatHexFloat(float value);

private:
	/// How a fixture's shape came out of the scene where the library keeps it differently.
	struct ShapeSource
	{
		bool edge = false;
		bool hasVertex0 = false, hasVertex3 = false;
		b2Vec2 vertex0 = b2Vec2(0.0f, 0.0f), vertex3 = b2Vec2(0.0f, 0.0f);
		/// For chains: the stored points and ghosts; set only on the first segment fixture.
		std::vector<b2Vec2> vertices;
		bool hasPrevVertex = false, hasNextVertex = false;
		b2Vec2 prevVertex = b2Vec2(0.0f, 0.0f), nextVertex = b2Vec2(0.0f, 0.0f);
		/// Later segments of a chain are written as part of the first.
		bool chainContinuation = false;
	};

	b2Fixture* readChain(b2Body* body, const void* fixtureDef, const std::vector<b2Vec2>& points, bool loop,
	                     const Json::Value& chainValue, const std::string& name);
	void indexWorld(b2World* world);

	Json::Value _document;
	std::map<int, b2Body*> _indexToBodyMap;
	std::unordered_map<const b2Body*, int> _bodyToIndexMap;
	std::unordered_map<const b2Joint*, int> _jointToIndexMap;
	std::vector<b2Body*> _bodies;
	std::vector<b2Joint*> _joints;
	std::vector<b2dJsonImage*> _images;
	std::map<b2Body*, std::string> _bodyToNameMap;
	std::map<b2Fixture*, std::string> _fixtureToNameMap;
	std::map<b2Joint*, std::string> _jointToNameMap;
	std::unordered_map<const void*, std::unique_ptr<b2dJsonItemProperties>> _itemProperties;
	std::unordered_map<const b2Fixture*, ShapeSource> _shapeSources;
	bool _radialGravity = false;
	float _radialGravityForce = 0.0f;
};
