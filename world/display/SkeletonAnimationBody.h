#pragma once

#include "platform/skeleton/nodes/SkeletonAnimation.h"
#include "world/entities/LogicEntity.h"

#include <functional>
#include <string>

class DefaultWorldObject;
class b2Body;
struct AnimationParams;

namespace skeleton
{
class Animation;
class Timeline;
}

/// A scene image shown as a skeleton animation that stands on its body. While an animation
/// that moves the root bone plays on track 0, that motion is cancelled so the skeleton stays put.
class SkeletonAnimationBody final : public skeleton::SkeletonAnimation, public LogicEntity
{
public:
	/// Takes ownership of the params.
	SkeletonAnimationBody(b2Body* body, AnimationParams* params);
	~SkeletonAnimationBody() override;

	SkeletonAnimationBody(const SkeletonAnimationBody&) = delete;
	SkeletonAnimationBody& operator=(const SkeletonAnimationBody&) = delete;

	/// Loads the skeleton, starts its animation and registers with the level's entities.
	bool init() override;

	void fixedUpdate(float) override {}
	void interpolationUpdate(float alpha) override;
	void postStepUpdate(float) override {}

	virtual std::string getSkeletonFile() const;
	virtual std::string getAtlasFile() const;
	virtual std::string getAnimationName() const;

	b2Body* getBody() const { return _body; }
	const AnimationParams* getParams() const { return _params; }
	int getRootBoneIndex() const { return _rootBoneIndex; }
	bool isRootMotionCancelled() const { return _rootTranslateTimeline != nullptr; }

	/// Cleared while the animation itself moves the character (climbing).
	bool followsBody() const { return _followsBody; }
	void setFollowsBody(bool follows) { _followsBody = follows; }

	/// Places the node on its body now, taking up any move the body made since the last frame.
	void updateRootMotion();
	/// Lets the animation carry the root bone: the node stays where it is, the root bone's move
	/// is no longer cancelled, and the character's body is expected to follow that bone.
	void endRootMotion();
	/// Back to the usual: the node follows its body and the root bone's move is cancelled again.
	void beginRootMotion();

	DefaultWorldObject* getOwnerObject() const { return _ownerObject; }
	void setOwnerObject(DefaultWorldObject* owner) { _ownerObject = owner; }

	/// When set, the interpolation pass calls this instead of placing the node on the body.
	std::function<void(float)> followOverride;
	/// When set, runs before each draw (after the frame's pose), e.g. to turn a head.
	std::function<void()> beforeDraw;

	void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

protected:
	void onAnimationStateEvent(skeleton::TrackEntry* entry, skeleton::EventType type, const skeleton::Event* event,
	                           int loopCount) override;

private:
	/// The root bone's translation in the animation playing on track 0, or null.
	void trackRootTimeline(const skeleton::Animation* animation);

	b2Body* _body;
	AnimationParams* _params;
	int _rootBoneIndex = -1;
	const skeleton::Timeline* _rootTranslateTimeline = nullptr;
	bool _followsBody = true;
	DefaultWorldObject* _ownerObject = nullptr;
};
