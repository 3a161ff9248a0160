#pragma once

#include "world/objects/BaseWorldObject.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class ImageProperties;
class LogicEntity;
class ParticlesBody;
class RenderTextureBody;
class SkeletonAnimationBody;
class SpriteBodyImage;
struct b2dJsonImage;

namespace engine
{
class Node;
class Texture2D;
}

/// A world object with a display: every scene image on one of its bodies becomes a node that
/// follows that body (a sprite, a skeleton, a render texture or particles), or a texture for
/// the object's own use. The plain kind stands for scenery and unknown type names.
class DefaultWorldObject : public BaseWorldObject
{
public:
	template <typename Node>
	using NodeInfo = std::pair<Node*, ImageProperties*>;

	DefaultWorldObject();
	~DefaultWorldObject() override;

	bool init() override;
	engine::Node* getMainNode() override;
	bool createView() override;
	int getType() override { return _typeId; }
	void addViewToLayer() override;
	void removeFromWorld() override;

	virtual SpriteBodyImage* findSpriteByBody(b2Body* body);
	virtual SpriteBodyImage* getMainSprite();
	virtual SpriteBodyImage* findSpriteByBodyAndType(b2Body* body, const std::string& typeName);
	virtual std::vector<SpriteBodyImage*> getSpritesOfBody(b2Body* body);
	virtual std::vector<SpriteBodyImage*> getSpritesOfBodyAndType(b2Body* body, const std::string& typeName);
	virtual RenderTextureBody* findRenderTextureByBody(b2Body* body);
	virtual std::vector<RenderTextureBody*> getRenderTexturesOfBody(b2Body* body);
	virtual ParticlesBody* findParticlesByBody(b2Body* body);
	virtual ParticlesBody* findParticlesByBodyAndType(b2Body* body, const std::string& typeName);
	virtual std::vector<ParticlesBody*> getParticlesOfBody(b2Body* body);
	virtual std::vector<ParticlesBody*> getParticlesOfBodyAndType(b2Body* body, const std::string& typeName);
	virtual SkeletonAnimationBody* findSkeletonAnimationByBody(b2Body* body);
	virtual SkeletonAnimationBody* findSkeletonAnimationByBodyAndType(b2Body* body, const std::string& typeName);
	virtual std::vector<SkeletonAnimationBody*> getSkeletonAnimationsOfBody(b2Body* body);
	virtual std::vector<SkeletonAnimationBody*> getSkeletonAnimationsOfBodyAndType(b2Body* body,
	                                                                              const std::string& typeName);
	virtual SpriteBodyImage* createSprite(ImageProperties* properties, b2dJsonImage* image);
	virtual SkeletonAnimationBody* createSkeletonAnimation(ImageProperties* properties, b2dJsonImage* image);
	virtual RenderTextureBody* createRenderTexture(ImageProperties* properties, b2dJsonImage* image);
	virtual ParticlesBody* createParticles(ImageProperties* properties, b2dJsonImage* image);
	/// The node made for one image, or null (edit-only images, textures, missing files).
	virtual engine::Node* createImageNode(ImageProperties* properties, b2dJsonImage* image);
	virtual engine::Texture2D* createTexture(ImageProperties* properties, b2dJsonImage* image);

	// IStateble: the main node's visibility.
	ObjectState* save() override;
	bool load(ObjectState* state) override;

	// ProcessingSwitchable
	void enableProcessing(std::string group, float value) override;
	void disableProcessing(std::string group, float value) override;

	// Lookups by image name (or type name): an image the scene lacks reports a content miss in
	// the object's class, even when the object can do without it.
	SpriteBodyImage* findSprite(const std::string& name) const;
	RenderTextureBody* findRenderTexture(const std::string& name) const;
	ParticlesBody* findParticles(const std::string& name) const;
	engine::Texture2D* findTexture(const std::string& name) const;
	SkeletonAnimationBody* findSkeletonAnimation(const std::string& name);
	SkeletonAnimationBody* findSkeletonAnimationByTypeName(const std::string& typeName);
	/// The same, silent: for an object that takes whichever of two kinds of picture it carries.
	SkeletonAnimationBody* findSkeletonAnimationOfType(const std::string& typeName);
	std::vector<SkeletonAnimationBody*> getSkeletonAnimations() const;

	const std::vector<NodeInfo<SpriteBodyImage>>& getSprites() const { return _sprites; }
	const std::vector<NodeInfo<ParticlesBody>>& getParticles() const { return _particles; }
	const std::vector<NodeInfo<RenderTextureBody>>& getRenderTextures() const { return _renderTextures; }

	/// The type id of a plain object with the given "BaseTypeName".
	static int typeIdForName(const std::string& baseTypeName);

protected:
	std::vector<NodeInfo<SpriteBodyImage>> _sprites;
	std::vector<NodeInfo<SkeletonAnimationBody>> _skeletonAnimations;
	std::vector<NodeInfo<RenderTextureBody>> _renderTextures;
	std::vector<NodeInfo<ParticlesBody>> _particles;
	std::vector<NodeInfo<engine::Texture2D>> _textures;
	int _typeId;

	/// The engine node, entity part and body of a display node of any kind.
	struct NodeParts
	{
		engine::Node* node = nullptr;
		LogicEntity* entity = nullptr;
		b2Body* body = nullptr;
	};

	/// Adopts a node made for an image: keeps a reference, names it, remembers its parts.
	void keepNode(const void* key, const NodeParts& parts, const std::string& name);
	const NodeParts* partsOf(const void* key) const;
	engine::Node* nodeOf(const void* key) const;

private:
	void releaseNodes();
	template <typename T>
	T* reportIfMissing(T* found, const char* kind, const std::string& name) const;

	template <typename T>
	std::vector<T*> nodesOn(const std::vector<NodeInfo<T>>& list, b2Body* body, const std::string* typeName) const;

	std::map<const void*, NodeParts> _nodeParts;
};
