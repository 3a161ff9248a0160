/*
 * Runs animations on a skeleton node and passes their notifications to the node's listeners.
 * initWithData builds the AnimationState and hooks onAnimationStateEvent into it; each update then
 * advances the state, applies it to the skeleton and recomputes the world transforms. The track
 * calls forward to the same state and do nothing, or return null, while there is none. Since a
 * listener may release the node, the calls wrapped in retain and release keep it alive until the
 * state has returned.
 */
#include "platform/skeleton/nodes/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {
namespace {

// An empty function becomes a null pointer, so testing the pointer is enough before a call.
template <typename Listener>
std::shared_ptr<const Listener> share(Listener listener)
{
    return listener ? std::make_shared<const Listener>(std::move(listener)) : nullptr;
}

} // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale)
{
    auto* node = new SkeletonAnimation();
    node->initWithJsonFile(jsonFile, atlasFile, scale);
    node->autorelease();
    return node;
}

// The node is returned even when its data fails to load; _state is then null and the animation
// calls have no effect.
SkeletonAnimation* SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data)
{
    auto* node = new SkeletonAnimation();
    node->initWithData(std::move(data));
    node->autorelease();
    return node;
}

SkeletonAnimation::SkeletonAnimation() = default;

// Defined where AnimationState is a complete type, which destroying _state requires.
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithData(std::shared_ptr<const SkeletonData> data)
{
    const bool loaded = SkeletonRenderer::initWithData(std::move(data));
    // Scheduled before the result is checked, so update can run without a state and has to test
    // for it.
    scheduleUpdate();
    if (!loaded) {
        return false;
    }
    _state = std::make_unique<AnimationState>(_data);
    // The handler holds a bare this, so the state must not outlive the node.
    _state->setHandler([this](TrackEntry* entry, EventType type, const Event* event, int loopCount) {
        onAnimationStateEvent(entry, type, event, loopCount);
    });
    return true;
}

void SkeletonAnimation::update(float delta)
{
    if (!_state) {
        return;
    }
    // A listener may remove this node from its parent; keep it alive until the update ends.
    retain();
    _state->update(delta * _timeScale);
    _state->apply(*_skeleton);
    // Runs after the animation has set the pose and before world transforms are computed, so bone
    // changes made here reach this frame's result and are not overwritten by apply.
    if (_preWorldTransforms) {
        _preWorldTransforms();
    }
    _skeleton->updateWorldTransform();
    release();
}

// Each case copies the shared pointer into a local before calling. A listener that replaces or
// clears itself would otherwise destroy the function while it is still running.
void SkeletonAnimation::onAnimationStateEvent(TrackEntry* entry, EventType type, const Event* event, int loopCount)
{
    const int track = entry->getTrackIndex();
    switch (type) {
    case EventType::Start:
        if (auto listener = _onStart) {
            (*listener)(track);
        }
        break;
    case EventType::Interrupt:
        if (auto listener = _onInterrupt) {
            (*listener)(track);
        }
        break;
    case EventType::End:
        if (auto listener = _onEnd) {
            (*listener)(track);
        }
        break;
    case EventType::Dispose:
        if (auto listener = _onDispose) {
            (*listener)(track);
        }
        break;
    case EventType::Complete:
        if (auto listener = _onComplete) {
            (*listener)(track, loopCount);
        }
        break;
    case EventType::Event:
        if (auto listener = _onEvent) {
            (*listener)(track, event);
        }
        break;
    }
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop)
{
    if (!_state) {
        return nullptr;
    }
    // Listeners may run inside the state's call and drop the last other reference to this node.
    // The result is kept in a local because no member may be touched after release(), which can
    // delete the node.
    retain();
    TrackEntry* entry = _state->setAnimation(trackIndex, name, loop);
    release();
    return entry;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay)
{
    if (!_state) {
        return nullptr;
    }
    retain();
    TrackEntry* entry = _state->addAnimation(trackIndex, name, loop, delay);
    release();
    return entry;
}

TrackEntry* SkeletonAnimation::setEmptyAnimation(int trackIndex, float mixDuration)
{
    if (!_state) {
        return nullptr;
    }
    retain();
    TrackEntry* entry = _state->setEmptyAnimation(trackIndex, mixDuration);
    release();
    return entry;
}

TrackEntry* SkeletonAnimation::addEmptyAnimation(int trackIndex, float mixDuration, float delay)
{
    return _state ? _state->addEmptyAnimation(trackIndex, mixDuration, delay) : nullptr;
}

void SkeletonAnimation::setEmptyAnimations(float mixDuration)
{
    if (_state) {
        retain();
        _state->setEmptyAnimations(mixDuration);
        release();
    }
}

void SkeletonAnimation::clearTrack(int trackIndex)
{
    if (_state) {
        retain();
        _state->clearTrack(trackIndex);
        release();
    }
}

void SkeletonAnimation::clearTracks()
{
    if (_state) {
        retain();
        _state->clearTracks();
        release();
    }
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const
{
    return _state ? _state->getCurrent(trackIndex) : nullptr;
}

// Looks in the skeleton data rather than the state, so it needs only _data.
const Animation* SkeletonAnimation::findAnimation(const std::string& name) const
{
    return _data ? _data->findAnimation(name) : nullptr;
}

// Mix times are kept in the state's data, so a call made before the state exists is dropped, not
// remembered.
void SkeletonAnimation::setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration)
{
    if (_state) {
        _state->getData().setMix(fromAnimation, toAnimation, duration);
    }
}

void SkeletonAnimation::setDefaultMix(float duration)
{
    if (_state) {
        _state->getData().setDefaultMix(duration);
    }
}

// Passing an empty function removes the listener. Setting one from inside a running listener works
// because onAnimationStateEvent holds its own copy of the pointer.
void SkeletonAnimation::setStartListener(TrackListener listener) { _onStart = share(std::move(listener)); }
void SkeletonAnimation::setInterruptListener(TrackListener listener) { _onInterrupt = share(std::move(listener)); }
void SkeletonAnimation::setEndListener(TrackListener listener) { _onEnd = share(std::move(listener)); }
void SkeletonAnimation::setDisposeListener(TrackListener listener) { _onDispose = share(std::move(listener)); }
void SkeletonAnimation::setCompleteListener(CompleteListener listener) { _onComplete = share(std::move(listener)); }
void SkeletonAnimation::setEventListener(EventListener listener) { _onEvent = share(std::move(listener)); }

// A null entry is ignored, so the result of setAnimation can be passed on without a check. The
// listener belongs to that entry alone and goes when the entry is reset; the entry pointer must
// not be used after its dispose notification.
void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, TrackListener listener)
{
    if (entry) {
        entry->setStartListener(std::move(listener));
    }
}

void SkeletonAnimation::setTrackInterruptListener(TrackEntry* entry, TrackListener listener)
{
    if (entry) {
        entry->setInterruptListener(std::move(listener));
    }
}

void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, TrackListener listener)
{
    if (entry) {
        entry->setEndListener(std::move(listener));
    }
}

void SkeletonAnimation::setTrackDisposeListener(TrackEntry* entry, TrackListener listener)
{
    if (entry) {
        entry->setDisposeListener(std::move(listener));
    }
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, CompleteListener listener)
{
    if (entry) {
        entry->setCompleteListener(std::move(listener));
    }
}

void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, EventListener listener)
{
    if (entry) {
        entry->setEventListener(std::move(listener));
    }
}

} // namespace skeleton
