/*
 * Plays a skeleton animation on a physics body and decides which of the two moves the character.
 * Normally the node follows the body, and a listener zeroes the root bone while the animation on
 * track 0 has a root translation. endRootMotion hands the movement to the animation and
 * beginRootMotion takes it back; both work through _followsBody and _rootTranslateTimeline, which
 * the listener and the track events also read or change.
 */
#include "world/display/SkeletonAnimationBody.h"

#include "world/display/BodyNodePlacement.h"
#include "engine/math/Color3B.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Timeline.h"
#include "world/entities/EntityManager.h"
#include "world/properties/AnimationParams.h"

SkeletonAnimationBody::SkeletonAnimationBody(b2Body* body, AnimationParams* params)
	: _body(body)
	, _params(params)
{
}

SkeletonAnimationBody::~SkeletonAnimationBody()
{
	delete _params;
}

bool SkeletonAnimationBody::init()
{
	if (!_params || !initWithJsonFile(_params->animationFile, _params->atlasFile, _params->animationScale))
		return false;

	setLocalZOrder(_params->renderOrder);
	setColor(engine::Color3B(static_cast<GLubyte>(_params->colorTint[0]), static_cast<GLubyte>(_params->colorTint[1]),
	                         static_cast<GLubyte>(_params->colorTint[2])));
	setOpacity(static_cast<GLubyte>(_params->colorTint[3]));
	// The root bone is known before the first animation starts, so its start event can find
	// the root motion to cancel.
	if (skeleton::Skeleton* skeleton = getSkeleton())
		if (skeleton::Bone* root = skeleton->getRootBone())
			_rootBoneIndex = skeleton->findBoneIndex(root->getData().name);
	// Comes after the root bone lookup, because the start event compares timelines with that
	// index.
	if (!_params->animationName.empty())
		setAnimation(0, _params->animationName, true);
	EntityManager::getInstance()->add(this);

	// Clears the root's local position before world transforms are computed, so the bones below it
	// do not inherit the shift.
	setPreWorldTransformsListener([this]() {
		if (!_followsBody || !_rootTranslateTimeline)
			return;
		if (skeleton::Skeleton* skeleton = getSkeleton())
			if (skeleton::Bone* root = skeleton->getRootBone())
				root->setPosition(0.0f, 0.0f);
	});

	placeNodeOnBody(this, _body, _params->localDisplacement);
	return true;
}

void SkeletonAnimationBody::interpolationUpdate(float alpha)
{
	if (followOverride)
		followOverride(alpha);
	else if (_followsBody)
		placeNodeOnBody(this, _body, _params->localDisplacement);
}

void SkeletonAnimationBody::onAnimationStateEvent(skeleton::TrackEntry* entry, skeleton::EventType type,
                                                  const skeleton::Event* event, int loopCount)
{
	// Other tracks are ignored here, so an overlay animation cannot change which root motion is
	// cancelled.
	if (entry && entry->getTrackIndex() == 0 && _followsBody)
	{
		if (type == skeleton::EventType::Start)
			trackRootTimeline(entry->getAnimation());
		else if (type == skeleton::EventType::End)
			_rootTranslateTimeline = nullptr;
	}
	// The base class gets the event in every case, so its own handling still runs.
	SkeletonAnimation::onAnimationStateEvent(entry, type, event, loopCount);
}

void SkeletonAnimationBody::trackRootTimeline(const skeleton::Animation* animation)
{
	if (!animation)
		return;
	for (const auto& timeline : animation->getTimelines())
	{
		if (timeline->getType() == skeleton::TimelineType::Translate && timeline->getIndex() == _rootBoneIndex)
		{
			// Borrowed from the animation's own list, so it must not be used after that animation
			// is gone.
			_rootTranslateTimeline = timeline.get();
			return;
		}
	}
}

void SkeletonAnimationBody::updateRootMotion()
{
	if (_body && _params)
		placeNodeOnBody(this, _body, _params->localDisplacement);
}

void SkeletonAnimationBody::endRootMotion()
{
	// Places the node while it still counts as following; once the flag is cleared, the
	// interpolation pass without an override leaves it where it is.
	updateRootMotion();
	_rootTranslateTimeline = nullptr;
	_followsBody = false;
}

void SkeletonAnimationBody::beginRootMotion()
{
	// A repeated call changes nothing, so the tracked timeline survives it.
	if (_followsBody)
		return;
	_followsBody = true;
	_rootTranslateTimeline = nullptr;
	// An animation begun while following was off had its start event ignored, so its root timeline
	// is looked up here.
	if (skeleton::TrackEntry* entry = getCurrent(0))
		trackRootTimeline(entry->getAnimation());
	updateRootMotion();
}

std::string SkeletonAnimationBody::getSkeletonFile() const
{
	return _params ? _params->animationFile : std::string();
}

std::string SkeletonAnimationBody::getAtlasFile() const
{
	return _params ? _params->atlasFile : std::string();
}

// Answers from the params, not from what track 0 is playing now.
std::string SkeletonAnimationBody::getAnimationName() const
{
	return _params ? _params->animationName : std::string();
}

void SkeletonAnimationBody::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags)
{
	if (beforeDraw)
		beforeDraw();
	SkeletonAnimation::draw(renderer, transform, flags);
}
