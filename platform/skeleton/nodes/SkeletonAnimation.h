#pragma once

#include "platform/skeleton/nodes/SkeletonRenderer.h"
#include "platform/skeleton/SkeletonTypes.h"
#include "platform/skeleton/TrackEntry.h"

#include <functional>
#include <memory>
#include <string>

namespace skeleton {

class Animation;
class AnimationState;
class Event;

/// A skeleton node that plays animations: every frame it advances its animation state by the
/// frame time (times its own time scale), poses the skeleton and reports animation starts,
/// ends, completions and named events to its listeners.
class SkeletonAnimation : public SkeletonRenderer {
public:
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1.0f);
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);

    bool initWithData(std::shared_ptr<const SkeletonData> data) override;

    /// Advances the animations by delta seconds and poses the skeleton.
    void update(float delta) override;

    /// Null (logged once) when the animation is unknown; the track is then unchanged.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* setEmptyAnimation(int trackIndex, float mixDuration);
    TrackEntry* addEmptyAnimation(int trackIndex, float mixDuration, float delay = 0.0f);
    void setEmptyAnimations(float mixDuration);
    void clearTrack(int trackIndex = 0);
    void clearTracks();
    /// The entry playing on the track, or null.
    TrackEntry* getCurrent(int trackIndex = 0) const;
    const Animation* findAnimation(const std::string& name) const;

    /// The crossfade duration from one animation to another (unknown names log once).
    void setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration);
    /// The crossfade of pairs without their own.
    void setDefaultMix(float duration);

    /// Listeners for every track; each may be replaced or cleared at any time, from inside a
    /// listener too.
    void setStartListener(TrackListener listener);
    void setInterruptListener(TrackListener listener);
    void setEndListener(TrackListener listener);
    void setDisposeListener(TrackListener listener);
    void setCompleteListener(CompleteListener listener);
    void setEventListener(EventListener listener);
    /// Listeners of one entry only.
    void setTrackStartListener(TrackEntry* entry, TrackListener listener);
    void setTrackInterruptListener(TrackEntry* entry, TrackListener listener);
    void setTrackEndListener(TrackEntry* entry, TrackListener listener);
    void setTrackDisposeListener(TrackEntry* entry, TrackListener listener);
    void setTrackCompleteListener(TrackEntry* entry, CompleteListener listener);
    void setTrackEventListener(TrackEntry* entry, EventListener listener);

    /// Runs after the animations are applied and before the bones' world transforms are
    /// computed, so it may override local bone values (root motion).
    void setPreWorldTransformsListener(std::function<void()> listener) { _preWorldTransforms = std::move(listener); }

    /// Null when not loaded.
    AnimationState* getState() const { return _state.get(); }

protected:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    /// Every notification of the animation state; the default calls the node's listeners.
    virtual void onAnimationStateEvent(TrackEntry* entry, EventType type, const Event* event, int loopCount);

private:
    std::unique_ptr<AnimationState> _state;
    std::function<void()> _preWorldTransforms;
    std::shared_ptr<const TrackListener> _onStart;
    std::shared_ptr<const TrackListener> _onInterrupt;
    std::shared_ptr<const TrackListener> _onEnd;
    std::shared_ptr<const TrackListener> _onDispose;
    std::shared_ptr<const CompleteListener> _onComplete;
    std::shared_ptr<const EventListener> _onEvent;
};

} // namespace skeleton
