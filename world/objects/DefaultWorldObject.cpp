/*
 * Turns the scene images on an object's bodies into display nodes or textures and keeps them until
 * the object leaves the world. createView hands each image to createImageNode, which picks a
 * create method by file and type name, and a finished node goes through keepNode. Each kind has a
 * list pairing the node with its image properties, while _nodeParts, keyed by the same pointer,
 * holds its engine node, entity and body; lookups by body need both. addViewToLayer attaches what
 * createView made, so it must run after it. removeFromWorld and the destructor both end in
 * releaseNodes.
 */
#include "world/objects/DefaultWorldObject.h"

#include "app/services/ContentMiss.h"
#include "app/services/Logger.h"
#include "content/format/b2dJsonImage.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Node.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "world/display/BlendFactorNames.h"
#include "world/display/ParticlesBody.h"
#include "world/display/RenderTextureBody.h"
#include "world/display/SkeletonAnimationBody.h"
#include "world/display/SpriteBodyImage.h"
#include "world/entities/EntityManager.h"
#include "app/state/ObjectState.h"
#include "world/objects/LevelObjectServices.h"
#include "world/objects/ObjectType.h"
#include "world/properties/AnimationParams.h"
#include "world/properties/ImageProperties.h"
#include "world/properties/SpriteParams.h"

#include <json/reader.h>

#include <box2d/b2_body.h>

#include <map>
#include <memory>

namespace
{
constexpr GLuint kGlLinear = 0x2601;
constexpr GLuint kGlRepeat = 0x2901;

// Only these names have a type id of their own; typeIdForName answers DefaultObject for the rest,
// while init leaves _typeId as it was.
const std::map<std::string, int>& typeIdTable()
{
	static const std::map<std::string, int> table = {
		{"Grass", ObjectType::Grass},
		{"Hill", ObjectType::Hill},
		{"Ground", ObjectType::Ground},
		{"Road", ObjectType::Road},
	};
	return table;
}

/// An image's custom properties; false (and the defaults stay) when empty or not JSON.
bool parseCustom(const ImageProperties* properties, Json::Value& out)
{
	if (!properties)
		return false;
	const std::string text = properties->getCustomProperty();
	if (text.empty())
		return false;
	Json::CharReaderBuilder builder;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	std::string errors;
	try
	{
		// Bad syntax returns false and too deep nesting throws; both end as false. Text such as
		// "5" parses as well, so callers still check that they got an object.
		return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
	}
	catch (const std::exception&)
	{
		return false;
	}
}

// Only the exact string "REPEAT" counts; a missing key or a value of another type means no repeat.
bool wantsRepeat(const Json::Value& custom)
{
	return custom.isObject() && custom.get("TextureParams", "NO_REPEAT").isString() &&
	       custom.get("TextureParams", "NO_REPEAT").asString() == "REPEAT";
}

void setRepeatParameters(engine::Texture2D* texture)
{
	if (texture)
		texture->setTexParameters(engine::Texture2D::TexParams{kGlLinear, kGlLinear, kGlRepeat, kGlRepeat});
}

// A file of nothing but white space holds nothing to read either.
bool defaultWorldObjectFileIsEmptyOrAbsent(const std::string& path)
{
	engine::FileUtils* files = engine::FileUtils::getInstance();
	if (!files->isFileExist(path))
		return true;
	return files->getStringFromFile(path).find_first_not_of(" \t\r\n") == std::string::npos;
}
} // namespace

DefaultWorldObject::DefaultWorldObject()
	: _typeId(ObjectType::DefaultObject)
{
}

// Does nothing more after removeFromWorld, which has already emptied the map and the lists. On its
// own it neither detaches the nodes from their parent nor destroys the bodies.
DefaultWorldObject::~DefaultWorldObject()
{
	releaseNodes();
}

int DefaultWorldObject::typeIdForName(const std::string& baseTypeName)
{
	auto found = typeIdTable().find(baseTypeName);
	return found != typeIdTable().end() ? found->second : ObjectType::DefaultObject;
}

bool DefaultWorldObject::init()
{
	BaseWorldObject::init();
	// The base init runs first, and an unlisted name keeps the id already set, so a subclass that
	// chose its own _typeId does not lose it here.
	auto found = typeIdTable().find(getBaseTypeName());
	if (found != typeIdTable().end())
		_typeId = found->second;
	return true;
}

// A new node starts with one reference. autorelease gives that one to the pool and retain takes
// one for this object, which releaseNodes gives back.
void DefaultWorldObject::keepNode(const void* key, const NodeParts& parts, const std::string& name)
{
	parts.node->autorelease();
	parts.node->retain();
	parts.node->setName(name);
	// The key is the address of the node as its own class, the same pointer the kind lists hold. A
	// pointer to one of its base classes may have another address and would not be found.
	_nodeParts[key] = parts;
}

// The result points into the map, so it must not be kept past releaseNodes.
const DefaultWorldObject::NodeParts* DefaultWorldObject::partsOf(const void* key) const
{
	auto found = _nodeParts.find(key);
	return found != _nodeParts.end() ? &found->second : nullptr;
}

// Textures have no entry in _nodeParts, so a texture pointer gives null.
engine::Node* DefaultWorldObject::nodeOf(const void* key) const
{
	const NodeParts* parts = partsOf(key);
	return parts ? parts->node : nullptr;
}

// Ends this object's hold on everything it made. The kind lists hold plain pointers, so they are
// cleared together with the map, or they would be left pointing at released nodes. A second call
// finds nothing to do.
void DefaultWorldObject::releaseNodes()
{
	for (auto& entry : _nodeParts)
	{
		// Out of the entity passes before the node can go away.
		if (entry.second.entity)
			EntityManager::forgetEverywhere(entry.second.entity);
		entry.second.node->release();
	}
	_nodeParts.clear();
	_sprites.clear();
	_skeletonAnimations.clear();
	_renderTextures.clear();
	_particles.clear();
	// Textures never went through keepNode, so there is no reference to give back; the cache is
	// asked to drop them instead.
	for (auto& entry : _textures)
		engine::TextureCache::getInstance()->removeTexture(entry.first);
	_textures.clear();
}

// Collects the nodes of one kind that sit on a body, in the order they were made. A null typeName
// takes every type. With two "leaf" sprites and one "trunk" on the body, "leaf" gives two nodes
// and null gives three.
template <typename T>
std::vector<T*> DefaultWorldObject::nodesOn(const std::vector<NodeInfo<T>>& list, b2Body* body,
                                            const std::string* typeName) const
{
	std::vector<T*> found;
	for (const auto& entry : list)
	{
		// A node listed without having gone through keepNode has no known body and is left out.
		const NodeParts* parts = partsOf(entry.first);
		if (!parts || parts->body != body)
			continue;
		// An entry without image properties matches no type name.
		if (typeName && (!entry.second || entry.second->getTypeName() != *typeName))
			continue;
		found.push_back(entry.first);
	}
	return found;
}

namespace
{
// Where several nodes fit, the one made first is returned, so the order of the scene's images
// decides.
template <typename T>
T* firstOf(const std::vector<T*>& nodes)
{
	return nodes.empty() ? nullptr : nodes.front();
}
} // namespace

SpriteBodyImage* DefaultWorldObject::findSpriteByBody(b2Body* body)
{
	return firstOf(nodesOn(_sprites, body, nullptr));
}

// Null when the main body carries no sprite, even if the object's other bodies do.
SpriteBodyImage* DefaultWorldObject::getMainSprite()
{
	return findSpriteByBody(getMainBody());
}

SpriteBodyImage* DefaultWorldObject::findSpriteByBodyAndType(b2Body* body, const std::string& typeName)
{
	return firstOf(nodesOn(_sprites, body, &typeName));
}

std::vector<SpriteBodyImage*> DefaultWorldObject::getSpritesOfBody(b2Body* body)
{
	return nodesOn(_sprites, body, nullptr);
}

std::vector<SpriteBodyImage*> DefaultWorldObject::getSpritesOfBodyAndType(b2Body* body, const std::string& typeName)
{
	return nodesOn(_sprites, body, &typeName);
}

RenderTextureBody* DefaultWorldObject::findRenderTextureByBody(b2Body* body)
{
	return firstOf(nodesOn(_renderTextures, body, nullptr));
}

std::vector<RenderTextureBody*> DefaultWorldObject::getRenderTexturesOfBody(b2Body* body)
{
	return nodesOn(_renderTextures, body, nullptr);
}

ParticlesBody* DefaultWorldObject::findParticlesByBody(b2Body* body)
{
	return firstOf(nodesOn(_particles, body, nullptr));
}

ParticlesBody* DefaultWorldObject::findParticlesByBodyAndType(b2Body* body, const std::string& typeName)
{
	return firstOf(nodesOn(_particles, body, &typeName));
}

std::vector<ParticlesBody*> DefaultWorldObject::getParticlesOfBody(b2Body* body)
{
	return nodesOn(_particles, body, nullptr);
}

std::vector<ParticlesBody*> DefaultWorldObject::getParticlesOfBodyAndType(b2Body* body, const std::string& typeName)
{
	return nodesOn(_particles, body, &typeName);
}

SkeletonAnimationBody* DefaultWorldObject::findSkeletonAnimationByBody(b2Body* body)
{
	return firstOf(nodesOn(_skeletonAnimations, body, nullptr));
}

SkeletonAnimationBody* DefaultWorldObject::findSkeletonAnimationByBodyAndType(b2Body* body,
                                                                              const std::string& typeName)
{
	return firstOf(nodesOn(_skeletonAnimations, body, &typeName));
}

std::vector<SkeletonAnimationBody*> DefaultWorldObject::getSkeletonAnimationsOfBody(b2Body* body)
{
	return nodesOn(_skeletonAnimations, body, nullptr);
}

std::vector<SkeletonAnimationBody*> DefaultWorldObject::getSkeletonAnimationsOfBodyAndType(
	b2Body* body, const std::string& typeName)
{
	return nodesOn(_skeletonAnimations, body, &typeName);
}

namespace
{
// Compares the name in the image properties, not the engine name of the node, which
// createImageNode replaces. The first match wins, and entries without properties are passed over.
template <typename T>
T* findByName(const std::vector<std::pair<T*, ImageProperties*>>& list, const std::string& name,
              bool byTypeName = false)
{
	for (const auto& entry : list)
		if (entry.second && (byTypeName ? entry.second->getTypeName() : entry.second->getName()) == name)
			return entry.first;
	return nullptr;
}
} // namespace

// Passes the result through unchanged, so callers still have to handle null after the report.
template <typename T>
T* DefaultWorldObject::reportIfMissing(T* found, const char* kind, const std::string& name) const
{
	if (!found)
		ContentMiss::report(getBaseTypeName(), kind, name);
	return found;
}

SpriteBodyImage* DefaultWorldObject::findSprite(const std::string& name) const
{
	return reportIfMissing(findByName(_sprites, name), ContentMiss::kImage, name);
}

RenderTextureBody* DefaultWorldObject::findRenderTexture(const std::string& name) const
{
	return reportIfMissing(findByName(_renderTextures, name), ContentMiss::kImage, name);
}

ParticlesBody* DefaultWorldObject::findParticles(const std::string& name) const
{
	return reportIfMissing(findByName(_particles, name), ContentMiss::kParticles, name);
}

engine::Texture2D* DefaultWorldObject::findTexture(const std::string& name) const
{
	return reportIfMissing(findByName(_textures, name), ContentMiss::kImage, name);
}

SkeletonAnimationBody* DefaultWorldObject::findSkeletonAnimation(const std::string& name)
{
	SkeletonAnimationBody* node = reportIfMissing(findByName(_skeletonAnimations, name), ContentMiss::kImage, name);
	// The owner is set on lookup, not on creation. Skeletons got through the lookups by body or
	// through getSkeletonAnimations do not have it set by those calls.
	if (node)
		node->setOwnerObject(this);
	return node;
}

// Goes through the silent lookup, so the owner is set here too; only the report is added.
SkeletonAnimationBody* DefaultWorldObject::findSkeletonAnimationByTypeName(const std::string& typeName)
{
	SkeletonAnimationBody* node = findSkeletonAnimationOfType(typeName);
	return reportIfMissing(node, ContentMiss::kImage, typeName);
}

SkeletonAnimationBody* DefaultWorldObject::findSkeletonAnimationOfType(const std::string& typeName)
{
	SkeletonAnimationBody* node = findByName(_skeletonAnimations, typeName, true);
	if (node)
		node->setOwnerObject(this);
	return node;
}

std::vector<SkeletonAnimationBody*> DefaultWorldObject::getSkeletonAnimations() const
{
	std::vector<SkeletonAnimationBody*> nodes;
	for (const auto& entry : _skeletonAnimations)
		nodes.push_back(entry.first);
	return nodes;
}

// The main node is the first of the first kind that has one: sprite, skeleton, render texture,
// then particles. An object with two skeletons and an emitter answers with its first skeleton.
// save and load work on this node, so the order also decides whose visibility is stored.
engine::Node* DefaultWorldObject::getMainNode()
{
	if (!_sprites.empty())
		return nodeOf(_sprites.front().first);
	if (!_skeletonAnimations.empty())
		return nodeOf(_skeletonAnimations.front().first);
	if (!_renderTextures.empty())
		return nodeOf(_renderTextures.front().first);
	if (!_particles.empty())
		return nodeOf(_particles.front().first);
	return nullptr;
}

// Images without a body are skipped, since every display node is tied to one. The result is true
// even when some image yields no node.
bool DefaultWorldObject::createView()
{
	for (auto& entry : _images)
		if (entry.first && entry.first->body)
			createImageNode(entry.second, entry.first);
	return true;
}

engine::Node* DefaultWorldObject::createImageNode(ImageProperties* properties, b2dJsonImage* image)
{
	// Images meant for the editor alone get no node, so lookups by name will not find them.
	if (!properties || !image || properties->editModeOnly)
		return nullptr;
	const std::string file = properties->getAnimationFile();
	engine::FileUtils* files = engine::FileUtils::getInstance();
	engine::Node* made = nullptr;
	if (!file.empty())
	{
		// The files on disk decide the kind, skeleton first. For "fire.plist" it tries
		// world/animations/fire.plist.json and then particles/fire.plist; if neither exists, the
		// image is left out without a log line here.
		if (files->isFileExist("world/animations/" + file + ".json"))
		{
			if (SkeletonAnimationBody* node = createSkeletonAnimation(properties, image))
			{
				_skeletonAnimations.emplace_back(node, properties);
				made = nodeOf(node);
			}
		}
		else if (files->isFileExist("particles/" + file))
		{
			if (ParticlesBody* node = createParticles(properties, image))
			{
				_particles.emplace_back(node, properties);
				made = nodeOf(node);
			}
		}
	}
	else
	{
		const std::string typeName = properties->getTypeName();
		if (typeName == "RenderTexture")
		{
			if (RenderTextureBody* node = createRenderTexture(properties, image))
			{
				_renderTextures.emplace_back(node, properties);
				made = nodeOf(node);
			}
		}
		else if (typeName == "Texture2D")
		{
			// A texture is recorded for findTexture but is not a node, so the method still returns
			// null.
			if (engine::Texture2D* texture = createTexture(properties, image))
				_textures.emplace_back(texture, properties);
		}
		else if (SpriteBodyImage* node = createSprite(properties, image))
		{
			_sprites.emplace_back(node, properties);
			made = node;
		}
	}
	// Nodes made from the scene carry their animation file as engine name (empty for pictures);
	// lookups by image name go through the records.
	if (made)
		made->setName(file);
	return made;
}

// Starts from the image's own parameters and lets its custom properties change repeat and
// blending. Custom properties that are missing or unreadable leave the parameters as
// makeSpriteParams set them.
SpriteBodyImage* DefaultWorldObject::createSprite(ImageProperties* properties, b2dJsonImage* image)
{
	SpriteParams* params = makeSpriteParams(image);
	Json::Value custom;
	if (parseCustom(properties, custom) && custom.isObject())
	{
		if (wantsRepeat(custom))
			params->repeat = true;
		if (custom.isMember("BlendFunc") && custom["BlendFunc"].isObject())
		{
			const Json::Value& blend = custom["BlendFunc"];
			// Once "BlendFunc" is present, a missing side falls back to the name given here, while
			// a name the table lacks leaves that side untouched.
			const Json::Value src = blend.get("Src", "GL_ONE");
			const Json::Value dst = blend.get("Dst", "GL_ONE_MINUS_SRC_ALPHA");
			const auto& table = blendFactorNames();
			if (src.isString() && table.count(src.asString()))
				params->blendFunc.src = table.at(src.asString());
			if (dst.isString() && table.count(dst.asString()))
				params->blendFunc.dst = table.at(dst.asString());
		}
	}
	auto* node = new SpriteBodyImage(image->body, params);
	// The node is not in _nodeParts yet, so releasing the reference it was created with is all the
	// clean-up needed.
	if (!node->init())
	{
		Logger::getInstance()->log("Image " + image->name + " of " + getName() + " has no picture " + image->file);
		node->release();
		return nullptr;
	}
	keepNode(node, NodeParts{node, node, image->body}, image->name);
	return node;
}

engine::Texture2D* DefaultWorldObject::createTexture(ImageProperties* properties, b2dJsonImage* image)
{
	// A null texture is returned as it is, and createImageNode then records nothing.
	engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image->file);
	Json::Value custom;
	if (texture && parseCustom(properties, custom) && wantsRepeat(custom))
		setRepeatParameters(texture);
	return texture;
}

SkeletonAnimationBody* DefaultWorldObject::createSkeletonAnimation(ImageProperties* properties, b2dJsonImage* image)
{
	// The scene gives the name without an extension: "tree" reads world/animations/tree.json and
	// world/animations/tree.atlas.
	const std::string path = "world/animations/" + properties->getAnimationFile();
	b2Vec2 displacement(0.0f, 0.0f);
	Json::Value custom;
	if (parseCustom(properties, custom) && custom.isObject())
	{
		const Json::Value& offset = custom["LocalDisplacement"];
		// Anything but an array starting with two numbers leaves the displacement at zero;
		// elements after the second are ignored.
		if (offset.isArray() && offset.size() >= 2 && offset[0].isNumeric() && offset[1].isNumeric())
			displacement.Set(offset[0].asFloat(), offset[1].asFloat());
	}
	AnimationParams* params = makeAnimationParams(image, path + ".json", properties->getAnimationName(),
	                                              path + ".atlas", properties->animationScale);
	params->localDisplacement = displacement;
	auto* node = new SkeletonAnimationBody(image->body, params);
	if (!node->init())
	{
		Logger::getInstance()->log("Image " + image->name + " of " + getName() + " has no skeleton " + path);
		node->release();
		return nullptr;
	}
	keepNode(node, NodeParts{node, node, image->body}, image->name);
	return node;
}

// The custom properties play no part here; the image alone gives the parameters.
RenderTextureBody* DefaultWorldObject::createRenderTexture(ImageProperties*, b2dJsonImage* image)
{
	auto* node = new RenderTextureBody(image->body, makeSpriteParams(image));
	if (!node->init())
	{
		node->release();
		return nullptr;
	}
	keepNode(node, NodeParts{node, node, image->body}, image->name);
	return node;
}

ParticlesBody* DefaultWorldObject::createParticles(ImageProperties* properties, b2dJsonImage* image)
{
	AnimationParams* params = makeAnimationParams(image, "particles/" + properties->getAnimationFile(),
	                                              properties->getAnimationName(), std::string(),
	                                              properties->animationScale);
	Json::Value custom;
	if (parseCustom(properties, custom) && custom.isObject())
	{
		// Both flags are true unless the scene gives a real boolean: {"Position": false} stops
		// following the position but still follows the rotation, and a 0 or "false" changes
		// nothing.
		const Json::Value position = custom.get("Position", true);
		const Json::Value rotation = custom.get("Rotation", true);
		params->followPosition = position.isBool() ? position.asBool() : true;
		params->followRotation = rotation.isBool() ? rotation.asBool() : true;
		params->properties = custom;
	}
	// An emitter file that is absent or empty is a miss of the scene; one that does not read is
	// the file's own fault, which the engine logs.
	if (defaultWorldObjectFileIsEmptyOrAbsent(params->animationFile))
	{
		ContentMiss::report(getBaseTypeName(), ContentMiss::kParticles, params->animationFile);
		// No node has been given the parameters yet, so they are deleted here; after the
		// constructor call this method no longer deletes them.
		delete params;
		return nullptr;
	}
	engine::Node* layer = worldLayer();
	auto* node = new ParticlesBody(image->body, params, layer);
	if (!node->init())
	{
		node->release();
		return nullptr;
	}
	keepNode(node, NodeParts{node, node, image->body}, image->name);
	return node;
}

// Without a layer nothing is attached. Each node is added with the z order it already has, since
// addChild is given one explicitly. Textures are not nodes and are left out.
void DefaultWorldObject::addViewToLayer()
{
	engine::Node* layer = worldLayer();
	if (!layer)
		return;
	auto add = [this, layer](const void* key) {
		if (engine::Node* node = nodeOf(key))
			layer->addChild(node, node->getLocalZOrder());
	};
	for (auto& entry : _sprites)
		add(entry.first);
	for (auto& entry : _skeletonAnimations)
		add(entry.first);
	for (auto& entry : _renderTextures)
		add(entry.first);
	for (auto& entry : _particles)
		add(entry.first);
}

void DefaultWorldObject::removeFromWorld()
{
	// Detaching may drop the parent's reference; the one taken in keepNode holds the node alive
	// until releaseNodes. The bodies go last, after the nodes that follow them have been let go.
	for (auto& entry : _nodeParts)
		entry.second.node->removeFromParentAndCleanup(true);
	releaseNodes();
	destroyBodies();
}

// Without a main node the state is an empty object, which load reads as no change. Each call
// allocates a new ObjectState and hands it to the caller.
ObjectState* DefaultWorldObject::save()
{
	Json::Value state(Json::objectValue);
	if (engine::Node* node = getMainNode())
		state["isVisibleNode"] = node->isVisible();
	return new ObjectState(state, &getStateKey());
}

bool DefaultWorldObject::load(ObjectState* state)
{
	// No saved state counts as success and leaves the object as the scene made it.
	if (!state)
		return true;
	const Json::Value value = state->getState();
	engine::Node* node = getMainNode();
	// A saved flag of another type (a corrupt file) changes nothing.
	if (node && value.isObject() && value["isVisibleNode"].isBool())
		node->setVisible(value["isVisibleNode"].asBool());
	return true;
}

// Undoes disableProcessing; the group and value are ignored. Only skeletons and particles are
// shown and put back into the entity passes, while sprites and render textures are left alone in
// both directions.
void DefaultWorldObject::enableProcessing(std::string, float)
{
	auto wake = [this](const void* key) {
		if (const NodeParts* parts = partsOf(key))
		{
			parts->node->setVisible(true);
			if (parts->entity)
				EntityManager::getInstance()->add(parts->entity);
		}
	};
	for (auto& entry : _skeletonAnimations)
		wake(entry.first);
	for (auto& entry : _particles)
		wake(entry.first);
	if (LevelObjectServices* services = LevelObjectServices::get())
		for (BaseSound* sound : _sounds)
			services->setSoundPaused(sound, false);
	// Only bodies recorded as active at the start are enabled, so one that began inactive is not
	// switched on here.
	if (_mainBodyActive)
		for (auto& entry : _initialBodyActivity)
			if (entry.second)
				entry.first->SetEnabled(true);
}

// Hides skeletons and particles, takes them out of the entity passes, and pauses the sounds. The
// nodes stay in _nodeParts and on their layer, so enableProcessing can bring them back.
void DefaultWorldObject::disableProcessing(std::string, float)
{
	auto sleep = [this](const void* key) {
		if (const NodeParts* parts = partsOf(key))
		{
			parts->node->setVisible(false);
			if (parts->entity)
				EntityManager::getInstance()->remove(parts->entity);
		}
	};
	for (auto& entry : _skeletonAnimations)
		sleep(entry.first);
	for (auto& entry : _particles)
		sleep(entry.first);
	if (LevelObjectServices* services = LevelObjectServices::get())
		for (BaseSound* sound : _sounds)
			services->setSoundPaused(sound, true);
	// Uses the same conditions as enableProcessing, so both touch the same bodies as long as
	// _mainBodyActive and the recorded activity stay the same. Box2D does not allow SetEnabled
	// during a world step, so neither method may be called from a contact callback.
	if (_mainBodyActive)
		for (auto& entry : _initialBodyActivity)
			if (entry.second)
				entry.first->SetEnabled(false);
}
