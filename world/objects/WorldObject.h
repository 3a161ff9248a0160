#pragma once

#include <box2d/b2_collision.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class BaseWorldObject;
class BodyProperties;
struct BodyUserData;
class FixtureProperties;
class InteractionObjectConfig;
class ImageProperties;
class WorldObjectProperties;
class b2Body;
class b2Fixture;
class b2Joint;
struct b2dJsonImage;
struct b2Filter;

/// Every thing in a level with physics or a picture: its bodies, joints, fixtures and scene
/// images, each with the custom properties the scene gave it, found by the designer's names.
class WorldObject
{
public:
	using BodyInfo = std::pair<b2Body*, BodyProperties*>;
	using JointInfo = std::pair<b2Joint*, WorldObjectProperties*>;
	using FixtureInfo = std::pair<b2Fixture*, FixtureProperties*>;
	using ImageInfo = std::pair<b2dJsonImage*, ImageProperties*>;

	WorldObject();
	virtual ~WorldObject();

	WorldObject(const WorldObject&) = delete;
	WorldObject& operator=(const WorldObject&) = delete;

	/// Runs once after the loader registered every part; hangs a `BodyUserData` on each body.
	virtual bool init();
	/// The level object behind this one, if it is one. Every contact asks, so it is a virtual
	/// call rather than a dynamic_cast.
	virtual BaseWorldObject* asLevelObject() { return nullptr; }
	/// Whether any fixture of this object overlaps any fixture of the other.
	virtual bool overlaps(WorldObject* other);
	virtual std::vector<b2Fixture*> getAllFixtures();
	/// Mask bits and group index stay.
	virtual void setCategoryBits(uint16 bits);

	// Registration by the scene loader; a part registered twice keeps its first record.
	void addBody(b2Body* body, BodyProperties* properties);
	void addJoint(b2Joint* joint, WorldObjectProperties* properties);
	void addFixture(b2Fixture* fixture, FixtureProperties* properties);
	void addImage(b2dJsonImage* image, ImageProperties* properties);

	/// Not owned here: it is one of the part records.
	void setMainProperties(WorldObjectProperties* properties) { _mainProperties = properties; }
	WorldObjectProperties* getMainProperties() const { return _mainProperties; }
	std::string getName() const;
	std::string getBaseTypeName() const;

	std::vector<BodyInfo> getBodies() const { return _bodies; }
	std::vector<JointInfo> getJoints() const { return _joints; }
	const std::vector<FixtureInfo>& getFixtureInfos() const { return _fixtures; }
	const std::vector<ImageInfo>& getImages() const { return _images; }
	std::map<b2Body*, BodyProperties*> getBodyPropertiesMap() const { return _bodyMap; }
	std::map<b2Fixture*, FixtureProperties*> getFixtureMap() const { return _fixtureMap; }
	/// Live joints only; a destroyed joint keeps its list entry (with a null joint) and record.
	std::map<b2Joint*, WorldObjectProperties*> getJointMap() const { return _jointMap; }

	BodyInfo getBodyInfo(const std::string& typeName) const;
	/// The same, silent: for what every object is asked whatever its kind (its main body).
	BodyInfo findBodyInfo(const std::string& typeName) const;
	std::vector<BodyInfo> getBodyInfos(const std::string& typeName) const;
	b2Body* getBodyByTypeName(const std::string& typeName) const;
	// Parts by the designer's name, or by type name for a single part: a part the scene lacks
	// reports a content miss in the object's class, even when the object can do without it.
	b2Body* getBodyByName(const std::string& name) const;
	std::vector<FixtureInfo> getFixtureInfos(const std::string& typeName) const;
	std::vector<b2Fixture*> getFixtures(const std::string& typeName) const;
	std::vector<FixtureInfo> getFixtureInfosOfPart(const std::string& typeName, int objectId) const;
	std::vector<b2Fixture*> getFixturesOfPart(const std::string& typeName, int objectId) const;
	b2Fixture* getFixtureByName(const std::string& name) const;
	JointInfo getJointInfo(const std::string& typeName) const;
	template <typename T>
	T* getJointByName(const std::string& name) const
	{
		return static_cast<T*>(findJointByName(name));
	}
	ImageInfo getImageInfo(const std::string& typeName) const;

	std::vector<BodyInfo> collectBodies(const std::function<bool(b2Body*, WorldObjectProperties*)>& pred) const;
	std::vector<JointInfo> collectJoints(const std::function<bool(b2Joint*, WorldObjectProperties*)>& pred) const;
	std::vector<FixtureInfo> collectFixtures(
		const std::function<bool(b2Fixture*, WorldObjectProperties*)>& pred) const;
	std::vector<ImageInfo> collectImages(
		const std::function<bool(b2dJsonImage*, WorldObjectProperties*)>& pred) const;

	std::vector<BodyInfo> getGravityBodies() const;
	bool isGravityBody(b2Body* body) const;
	bool isOneSidePlatformFixture(b2Fixture* fixture) const;
	bool isSplashableFixture(b2Fixture* fixture) const;
	std::vector<b2Fixture*> getApplicableFixtures() const;
	/// The fixture's interaction configuration, or null.
	InteractionObjectConfig* getInteractionConfig(b2Fixture* fixture) const;
	/// Empty when the fixture is not one of ours.
	std::string getGroundSurfaceType(b2Fixture* fixture) const;
	void setFilterData(const b2Filter& filter);

	/// Destroys one of our joints and tells the object on its other body to forget it.
	void destroyJoint(b2Joint* joint);

protected:
	b2Joint* findJointByName(const std::string& name) const;
	/// Reports a part the object needs and the scene lacks.
	void reportMissingPart(const char* kind, const std::string& name) const;
	FixtureProperties* findFixtureProperties(b2Fixture* fixture) const;

	/// Drops a body that is about to be destroyed: its entry, its map entry, its user data.
	/// The record is kept (the object still owns it) so a saved state can name it.
	void forgetBody(b2Body* body);
	/// Nulls the entry of a joint that went away with a body or by hand.
	void forgetJointEntry(b2Joint* joint);

	WorldObjectProperties* _mainProperties = nullptr;
	std::vector<BodyInfo> _bodies;
	std::vector<JointInfo> _joints;
	std::vector<FixtureInfo> _fixtures;
	std::vector<ImageInfo> _images;
	std::map<b2Body*, BodyProperties*> _bodyMap;
	std::map<b2Joint*, WorldObjectProperties*> _jointMap;
	std::map<b2Fixture*, FixtureProperties*> _fixtureMap;
	std::map<b2dJsonImage*, ImageProperties*> _imageMap;
	/// The user data we hung on our bodies.
	std::vector<BodyUserData*> _userData;
	/// Records of parts that were destroyed; still ours to delete.
	std::vector<BodyProperties*> _retiredBodyProperties;
	std::vector<FixtureProperties*> _retiredFixtureProperties;
};

/// Whether the object is one the player can push (boxes, carts, pushers, dog piles).
bool isPushableObject(WorldObject* object);
