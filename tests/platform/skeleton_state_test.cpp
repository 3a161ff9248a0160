/*
 * Drives AnimationState through time and checks the resulting pose along with the order and number
 * of notifications. The fixture builds shared data, a Skeleton posed by the state and a Recorder
 * that logs notifications as text, while step runs one frame as update, apply and world transform.
 * Tests start, queue, replace or clear animations on tracks, some of them from inside callbacks,
 * and then look at the bones, the log or the chain of entries still mixing out. Expected values
 * follow from key times, mix durations and the total time stepped.
 */
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Event.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/TrackEntry.h"
#include "support/SkeletonBuilder.h"

#include <gtest/gtest.h>

#include <json/value.h>
#include <string>
#include <vector>

using namespace skeleton;

namespace skeletonstatetest
{

// Builds fresh data from the builder's text on each call, at scale 1, without touching files.
std::shared_ptr<SkeletonData> loadStateSkeleton(const SkeletonBuilder& builder)
{
    return SkeletonJson::readSkeletonData(builder.json(), Atlas::parse(builder.atlas()), 1.0f, "test");
}

/// Records every notification of a state as text, in order.
struct Recorder {
    std::vector<std::string> log;
    // The handler captures this recorder by address, so the recorder must neither move nor go away
    // while the state can still notify it.
    void attach(AnimationState& state)
    {
        state.setHandler([this](TrackEntry* entry, EventType type, const Event* event, int loops) {
            const std::string& name = entry->getAnimationName();
            switch (type) {
            case EventType::Start: log.push_back("start " + name); break;
            case EventType::Interrupt: log.push_back("interrupt " + name); break;
            case EventType::End: log.push_back("end " + name); break;
            case EventType::Dispose: log.push_back("dispose " + name); break;
            // The loop count is part of the line, so "complete Swing 1" is matched whole in
            // ordered logs but by the prefix "complete Swing" when only the number of completions
            // matters.
            case EventType::Complete: log.push_back("complete " + name + " " + std::to_string(loops)); break;
            case EventType::Event: log.push_back("event " + event->getName()); break;
            }
        });
    }
    // Picks the lines that begin with the prefix and keeps their order. "end" selects "end Hold0"
    // but not "event first".
    std::vector<std::string> only(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& line : log) {
            if (line.compare(0, prefix.size(), prefix) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }
};

// Gives each test its own data, skeleton and state, with the recorder already attached, so mixes
// and time scales set by one test do not reach another.
class SkeletonStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SkeletonBuilder builder;
        builder.bone("root").bone("arm", "root", 0, 0, 0, 10);
        // Both rotation keys of Swing are 0, so it leaves the arm still. It serves as a one second
        // clock with events at 0.25 and 0.75.
        builder.animation("Swing", 1.0f).rotateKey("Swing", "arm", 0.0f, 0.0f).rotateKey("Swing", "arm", 1.0f, 0.0f);
        builder.event("Swing", "first", 0.25f, 7, 1.5f, "a").event("Swing", "second", 0.75f);
        // A single key at time 0 holds its value throughout, which makes Hold0 and Hold90 fixed
        // poses and any angle between them a direct reading of the mix.
        builder.animation("Hold0", 1.0f).rotateKey("Hold0", "arm", 0.0f, 0.0f);
        builder.animation("Hold90", 1.0f).rotateKey("Hold90", "arm", 0.0f, 90.0f);
        builder.animation("Move", 1.0f).translateKey("Move", "arm", 0.0f, 0.0f, 0.0f).translateKey("Move", "arm", 1.0f, 10.0f, 0.0f);
        data = loadStateSkeleton(builder);
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(data);
        recorder.attach(*state);
    }

    // The state must advance before it is applied, and the world transform comes last because it
    // reads the local pose that apply wrote. A dt of 0 applies the current time again without
    // moving on, which tests use after setting the track time by hand.
    void step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            state->update(dt);
            state->apply(*skeleton);
            skeleton->updateWorldTransform();
        }
    }

    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    Recorder recorder;
};

TEST_F(SkeletonStateTest, EventsFireOnceEachInOrderAtFrameSteps)
{
    state->setAnimation(0, "Swing", false);
    std::vector<float> firedAt;
    float time = 0.0f;
    int intValue = 0;
    // This listener belongs to the entry and works beside the handler of the whole state, so the
    // recorder logs the same events.
    state->getCurrent(0)->setEventListener([&](int track, const Event* event) {
        EXPECT_EQ(0, track);
        firedAt.push_back(time);
        if (event->getName() == "first") {
            intValue = event->getIntValue();
            EXPECT_FLOAT_EQ(1.5f, event->getFloatValue());
            EXPECT_EQ("a", event->getStringValue());
        }
    });
    for (int i = 0; i < 90; ++i) {
        // The clock moves before the step, so a listener called during the step notes the time of
        // the frame in progress.
        time += 1.0f / 60.0f;
        step(1.0f / 60.0f);
    }
    EXPECT_EQ((std::vector<std::string>{"event first", "event second"}), recorder.only("event"));
    ASSERT_EQ(2u, firedAt.size());
    // An event is reported by the first frame that reaches its time, so it may come up to one
    // frame late. 90 frames cover 1.5 s, past the end at 1 s, and the animation still completes
    // just once.
    EXPECT_NEAR(0.25f, firedAt[0], 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(0.75f, firedAt[1], 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(7, intValue);
    EXPECT_EQ(1u, recorder.only("complete").size());
}

TEST_F(SkeletonStateTest, OneUpdateCrossingBothEventsAndTheEndKeepsTimeOrder)
{
    state->setAnimation(0, "Swing", true);
    step(0.1f);
    // Drops the start notification, so the comparison below covers one step alone.
    recorder.log.clear();
    step(1.0f); // 0.1 -> 1.1: both events, the end, then nothing more
    EXPECT_EQ((std::vector<std::string>{"event first", "event second", "complete Swing 1"}), recorder.log);
    recorder.log.clear();
    step(0.2f); // 1.1 -> 1.3 passes the first event of the second loop
    // Track time keeps growing over the loops: 1.3 is 0.3 into the second loop, where only the
    // event at 0.25 has passed.
    EXPECT_EQ((std::vector<std::string>{"event first"}), recorder.log);
}

TEST_F(SkeletonStateTest, LoopingAnimationCompletesWithLoopCounts)
{
    state->setAnimation(0, "Swing", true);
    std::vector<int> loops;
    std::vector<float> times;
    float time = 0.0f;
    state->getCurrent(0)->setCompleteListener([&](int, int loopCount) {
        loops.push_back(loopCount);
        times.push_back(time);
    });
    for (int i = 0; i < 190; ++i) {
        time += 1.0f / 60.0f;
        step(1.0f / 60.0f);
    }
    // 190 frames are about 3.17 s, enough for three ends of a one second loop. The count passed to
    // the listener runs on from loop to loop.
    ASSERT_EQ((std::vector<int>{1, 2, 3}), loops);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(i + 1.0f, times[i], 1.0f / 60.0f + 1e-3f);
    }
}

TEST_F(SkeletonStateTest, MixBlendsRotationHalfwayAtHalfTheMix)
{
    state->getData().setMix("Hold0", "Hold90", 0.5f);
    state->setAnimation(0, "Hold0", true);
    step(1.0f / 60.0f, 10);
    Bone* arm = skeleton->findBone("arm");
    EXPECT_NEAR(0.0f, arm->getRotation(), 1e-3f);
    state->setAnimation(0, "Hold90", true);
    step(1.0f / 60.0f, 15);
    // 15 frames are 0.25 s, half of the 0.5 s mix, and half of 90 is 45. One frame of this mix is
    // worth 3 degrees, so a tolerance of 0.5 would show a mix that starts a frame late.
    EXPECT_NEAR(45.0f, arm->getRotation(), 0.5f);
    step(1.0f / 60.0f, 20);
    EXPECT_NEAR(90.0f, arm->getRotation(), 1e-3f);
    // The outgoing animation ends once the crossfade is over.
    EXPECT_EQ(1u, recorder.only("end Hold0").size());
    EXPECT_EQ(1u, recorder.only("interrupt Hold0").size());
}

TEST_F(SkeletonStateTest, PairsWithoutEntryUseTheDefaultMix)
{
    state->getData().setDefaultMix(0.2f);
    state->getData().setMix("Hold0", "Hold90", 0.5f);
    // The first animation on a track has nothing to mix from, so its duration is 0 despite the
    // default of 0.2.
    EXPECT_FLOAT_EQ(0.0f, state->setAnimation(0, "Hold0", true)->getMixDuration());
    step(0.1f);
    EXPECT_FLOAT_EQ(0.5f, state->setAnimation(0, "Hold90", true)->getMixDuration());
    step(0.1f);
    // Only the pair from Hold0 to Hold90 has its own entry. Going from Hold90 to Swing falls back
    // to the default.
    EXPECT_FLOAT_EQ(0.2f, state->setAnimation(0, "Swing", true)->getMixDuration());
}

TEST_F(SkeletonStateTest, PropertiesOnlyTheOldAnimationKeysReturnToSetupPose)
{
    state->setAnimation(0, "Move", false);
    step(1.0f / 60.0f, 70);
    Bone* arm = skeleton->findBone("arm");
    // 70 frames go beyond the 1 s length, and an animation that does not loop holds its last key.
    EXPECT_NEAR(10.0f, arm->getX(), 1e-3f);
    state->setAnimation(0, "Hold90", false); // no mix: the translation goes back at once
    step(1.0f / 60.0f);
    // Hold90 keys only rotation, so nothing in it would move x back from 10. The state has to
    // reset what the replaced animation alone had changed.
    EXPECT_NEAR(0.0f, arm->getX(), 1e-3f);
    EXPECT_NEAR(90.0f, arm->getRotation(), 1e-3f);
}

TEST_F(SkeletonStateTest, ListenerMaySetAnimationsAndReplaceListenersFromInsideACallback)
{
    TrackEntry* swing = state->setAnimation(0, "Swing", false);
    int calls = 0;
    swing->setCompleteListener([&](int track, int) {
        ++calls;
        TrackEntry* next = state->setAnimation(track, "Hold90", true);
        ASSERT_NE(nullptr, next);
        next->setCompleteListener(nullptr);
        // swing was replaced a few lines above yet is still used here, so the state must keep a
        // replaced entry alive until the running callback returns. The function being run must
        // also survive its own removal from the entry.
        swing->setCompleteListener(nullptr); // the running listener replaces itself
    });
    step(1.0f / 60.0f, 70);
    EXPECT_EQ(1, calls);
    ASSERT_NE(nullptr, state->getCurrent(0));
    EXPECT_EQ("Hold90", state->getCurrent(0)->getAnimationName());
    step(1.0f / 60.0f, 5);
    EXPECT_NEAR(90.0f, skeleton->findBone("arm")->getRotation(), 1e-3f);
    // The postponed disposal still happens, and exactly once.
    EXPECT_EQ(1u, recorder.only("dispose Swing").size());
}

TEST_F(SkeletonStateTest, StateListenerClearingTrackInsideEventIsSafe)
{
    state->setAnimation(0, "Swing", true);
    state->setHandler([this](TrackEntry* entry, EventType type, const Event*, int) {
        if (type == EventType::Event) {
            // Clears the track while the state is busy stepping that very track, then removes the
            // handler that is executing. The state may rely on neither the entry nor the stored
            // handler after the call returns.
            state->clearTrack(entry->getTrackIndex());
            state->setHandler(nullptr);
        }
    });
    step(0.5f);
    EXPECT_EQ(nullptr, state->getCurrent(0));
    // With no track and no handler left, a further step has to pass through quietly.
    step(1.0f);
}

TEST_F(SkeletonStateTest, UnknownNamesChangeNothing)
{
    TrackEntry* entry = state->setAnimation(0, "Hold90", true);
    // A refused name gives null and leaves the running entry alone, as the pointer comparison
    // below confirms.
    EXPECT_EQ(nullptr, state->setAnimation(0, "NoSuchAnimation", true));
    EXPECT_EQ(nullptr, state->addAnimation(0, "NoSuchAnimation", true, 0.0f));
    EXPECT_FALSE(state->getData().setMix("Hold90", "NoSuchAnimation", 0.2f));
    EXPECT_EQ(entry, state->getCurrent(0));
    // Track indices that were never used count as empty: reading one gives null and clearing one
    // does nothing.
    EXPECT_EQ(nullptr, state->getCurrent(5));
    state->clearTrack(7);
}

TEST_F(SkeletonStateTest, QueuedAnimationStartsWhenThePreviousEnds)
{
    state->setAnimation(0, "Swing", false);
    TrackEntry* queued = state->addAnimation(0, "Hold90", true, 0.0f);
    ASSERT_NE(nullptr, queued);
    // A delay of 0 asks to follow the previous animation, so the state replaces it with that
    // animation's length, 1 s here, as no mix is set.
    EXPECT_FLOAT_EQ(1.0f, queued->getDelay());
    step(0.5f);
    EXPECT_EQ("Swing", state->getCurrent(0)->getAnimationName());
    step(0.6f);
    EXPECT_EQ("Hold90", state->getCurrent(0)->getAnimationName());
    // The two steps add up to 1.1 s. The 0.1 s beyond the hand-over is passed on to the new entry,
    // so queued animations lose no time.
    EXPECT_NEAR(0.1f, state->getCurrent(0)->getTrackTime(), 1e-4f);
    // The outgoing animation's events and completion before the hand-over were reported.
    EXPECT_EQ((std::vector<std::string>{"event first", "event second"}), recorder.only("event"));
    EXPECT_EQ(1u, recorder.only("complete Swing").size());
}

TEST_F(SkeletonStateTest, TimeScaleZeroHoldsTheFirstFrameAndStateScaleApplies)
{
    state->setAnimation(0, "Move", false)->setTimeScale(0.0f);
    step(0.5f);
    // Time scale 0 freezes the entry at time 0, so half a second later the arm is still on the
    // first key of Move.
    EXPECT_NEAR(0.0f, skeleton->findBone("arm")->getX(), 1e-4f);
    TrackEntry* entry = state->getCurrent(0);
    entry->setTimeScale(1.0f);
    entry->setTrackTime(entry->getAnimationEnd() * 0.5f);
    step(0.0f);
    // The track time was set to half of 1 s, and the zero-length step only applies it, giving half
    // of the 10 units.
    EXPECT_NEAR(5.0f, skeleton->findBone("arm")->getX(), 1e-3f);
    state->setTimeScale(0.5f);
    step(0.2f);
    // 0.2 s at state scale 0.5 adds 0.1 to the 0.5 set by hand.
    EXPECT_NEAR(0.6f, entry->getTrackTime(), 1e-4f);
}

TEST_F(SkeletonStateTest, EmptyAnimationFadesOutAndClearsTrack)
{
    state->setAnimation(0, "Hold90", true);
    step(0.1f);
    state->setEmptyAnimation(0, 0.2f);
    step(0.1f);
    // The empty animation keys nothing, so the mix leads to the setup rotation of 0. After 0.1 of
    // 0.2 s half of the 90 degrees is left.
    EXPECT_NEAR(45.0f, skeleton->findBone("arm")->getRotation(), 0.5f);
    step(0.15f, 3);
    EXPECT_NEAR(0.0f, skeleton->findBone("arm")->getRotation(), 1e-3f);
    // Once the fade has finished, the empty entry is removed as well, leaving the track without a
    // current entry.
    EXPECT_EQ(nullptr, state->getCurrent(0));
}

TEST_F(SkeletonStateTest, ClearTracksEndsAndDisposesEveryEntry)
{
    int ends = 0;
    int disposes = 0;
    TrackEntry* a = state->setAnimation(0, "Swing", true);
    a->setEndListener([&](int) { ++ends; });
    a->setDisposeListener([&](int) { ++disposes; });
    // This entry is queued and never starts, so clearing disposes it without an end notification.
    // Swing gets both, which makes one end and two disposals in the listeners.
    TrackEntry* b = state->addAnimation(0, "Hold90", true, 0.0f);
    b->setDisposeListener([&](int) { ++disposes; });
    state->setAnimation(1, "Move", false);
    step(0.1f);
    state->clearTracks();
    EXPECT_EQ(1, ends);
    EXPECT_EQ(2, disposes);
    EXPECT_EQ(nullptr, state->getCurrent(0));
    EXPECT_EQ(nullptr, state->getCurrent(1));
    // The recorder also hears the end of Move on track 1, which has no listener of its own.
    EXPECT_EQ(2u, recorder.only("end").size());
}

TEST_F(SkeletonStateTest, InterruptingACrossfadeEndsEveryOutgoingEntryOnce)
{
    state->getData().setDefaultMix(0.5f);
    state->setAnimation(0, "Hold0", true);
    step(0.1f);
    // Hold0 is only 0.1 s into its 0.5 s fade when Move, itself still fading in, is replaced
    // below. That leaves a chain of Hold90, Move and Hold0 mixing at once.
    state->setAnimation(0, "Move", true);
    step(0.1f);
    state->setAnimation(0, "Hold90", true);
    step(0.1f, 10);
    // One further second outlasts the mixes. Each outgoing entry ends once, the oldest first, and
    // the chain behind the current entry is released.
    EXPECT_EQ((std::vector<std::string>{"end Hold0", "end Move"}), recorder.only("end"));
    EXPECT_EQ(2u, recorder.only("dispose").size());
    EXPECT_NEAR(90.0f, skeleton->findBone("arm")->getRotation(), 1e-3f);
    EXPECT_NEAR(0.0f, skeleton->findBone("arm")->getX(), 1e-3f);
    EXPECT_EQ(nullptr, state->getCurrent(0)->getMixingFrom());
}

TEST_F(SkeletonStateTest, ReplayingANonLoopingAnimationCompletesAgain)
{
    TrackEntry* entry = state->setAnimation(0, "Swing", false);
    step(1.1f);
    entry->setTrackTime(0.0f);
    // Applies the rewound entry at time 0 before time moves on, so the second run passes both
    // events and the end afresh.
    step(0.0f);
    step(1.1f);
    EXPECT_EQ(2u, recorder.only("complete").size());
    // Two events in each of the two runs.
    EXPECT_EQ(4u, recorder.only("event").size());
}

TEST_F(SkeletonStateTest, ReplacingEveryFrameWhileTimeStandsStillKeepsAShortChain)
{
    state->getData().setDefaultMix(0.5f);
    // With time stopped no crossfade can finish, so replaced entries would pile up behind the
    // current one without limit unless the state drops them.
    state->setTimeScale(0.0f);
    for (int i = 0; i < 100; ++i) {
        state->setAnimation(0, i % 2 ? "Hold0" : "Hold90", true);
        step(1.0f / 60.0f);
    }
    int depth = 0;
    // Follows the links from the current entry back through the ones it mixes from, counting the
    // current entry too.
    for (TrackEntry* entry = state->getCurrent(0); entry; entry = entry->getMixingFrom()) {
        ++depth;
    }
    EXPECT_LE(depth, 17);
    // 100 entries were created and at most 17 may remain, so at least 83 must have been disposed.
    EXPECT_GT(recorder.only("dispose").size(), 80u);
}

TEST_F(SkeletonStateTest, ListenerThatReplacesTheAnimationHearsNothingMoreOfTheOldOne)
{
    state->setAnimation(0, "Swing", true);
    std::vector<std::string> heard;
    state->setHandler([&](TrackEntry* entry, EventType type, const Event* event, int) {
        if (type == EventType::Event) {
            heard.push_back(entry->getAnimationName() + " " + event->getName());
            if (event->getName() == "first") {
                // The replacement happens in the middle of a step that has also passed "second"
                // and the end of Swing. Those pending notifications must be dropped, since a
                // listener that has moved on would take them for news of the present animation.
                state->setAnimation(0, "Hold90", true);
            }
        } else if (type == EventType::Complete) {
            heard.push_back("complete " + entry->getAnimationName());
        }
    });
    step(1.1f); // passes "first", "second" and the end in one update
    EXPECT_EQ((std::vector<std::string>{"Swing first"}), heard);
    EXPECT_EQ("Hold90", state->getCurrent(0)->getAnimationName());
}

TEST_F(SkeletonStateTest, HigherTrackOverridesAndFadesBackToTheLowerPose)
{
    state->setAnimation(0, "Move", true);
    state->setAnimation(1, "Hold90", true);
    step(0.5f);
    Bone* arm = skeleton->findBone("arm");
    // Track 1 is applied after track 0 and wins where both could write. It keys only rotation, so
    // x still comes from Move: half of 10 after 0.5 s.
    EXPECT_NEAR(90.0f, arm->getRotation(), 1e-3f);
    EXPECT_NEAR(5.0f, arm->getX(), 1e-3f); // track 0 still moves the arm
    state->setEmptyAnimation(1, 0.2f);
    step(0.1f);
    // Halfway through the 0.2 s fade the arm is midway between 90 and the pose below, which is 0
    // because Move does not key rotation.
    EXPECT_NEAR(45.0f, arm->getRotation(), 0.5f);
    step(0.1f, 3);
    EXPECT_NEAR(0.0f, arm->getRotation(), 1e-3f);
    EXPECT_EQ(nullptr, state->getCurrent(1));
    // Emptying track 1 must not touch the animation on track 0.
    EXPECT_NE(nullptr, state->getCurrent(0));
}

TEST(SkeletonStateMixTest, AttachmentsOnlyTheOldAnimationKeysReturnToSetupWhenReplaced)
{
    SkeletonBuilder builder;
    builder.bone("root").bone("head", "root");
    builder.slot("eyes", "head", "open").region("eyes", "open", 4, 4).region("eyes", "shut", 4, 4);
    builder.animation("Blink", 1.0f).attachmentKey("Blink", "eyes", 0.0f, "shut");
    builder.animation("Walk", 1.0f).rotateKey("Walk", "head", 0.0f, 10.0f);
    builder.animation("Sleep", 1.0f).attachmentKey("Sleep", "eyes", 0.0f, "shut");
    auto data = loadStateSkeleton(builder);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    AnimationState state(data);
    AnimationStateData& mixes = state.getData();
    mixes.setDefaultMix(0.2f);
    // Leaves out the world transform because only the slot's attachment is examined here.
    auto step = [&](float dt) {
        state.update(dt);
        state.apply(skeleton);
    };
    auto shown = [&]() { return skeleton.findSlot("eyes")->getAttachmentName(); };

    state.setAnimation(0, "Blink", true);
    step(0.1f);
    EXPECT_EQ("shut", shown());
    state.setAnimation(0, "Walk", true);
    step(0.05f);
    // An attachment cannot be blended, so it changes at once: at 0.05 of the 0.2 s mix the slot
    // already shows its setup attachment, though Blink is still fading out.
    EXPECT_EQ("open", shown()) << "the new animation does not key the eyes";
    step(0.5f);
    EXPECT_EQ("open", shown());

    // A lower track that keys the slot keeps it while the upper track changes.
    state.setAnimation(0, "Sleep", true);
    state.setAnimation(1, "Blink", true);
    step(0.1f);
    state.setAnimation(1, "Walk", true);
    step(0.05f);
    // Blink fades out on track 1 and Walk does not key the eyes, yet the slot must not fall back
    // to "open", because Sleep on the lower track asks for "shut".
    EXPECT_EQ("shut", shown());
}

TEST_F(SkeletonStateTest, OutgoingAnimationEventsFollowTheEventThreshold)
{
    state->getData().setDefaultMix(0.4f);
    for (const float threshold : {0.0f, 1.0f}) {
        recorder.log.clear();
        // Empties the track between rounds, so Swing starts with nothing to mix from and the
        // second round repeats the first exactly.
        state->clearTracks();
        TrackEntry* swing = state->setAnimation(0, "Swing", false);
        swing->setEventThreshold(threshold);
        step(0.2f);
        state->setAnimation(0, "Hold0", true);
        // Swing goes from 0.2 to 0.3 s while the mix stands at 0.1 / 0.4 = 0.25. That is below a
        // threshold of 1 but not below 0, which decides whether the event is heard.
        step(0.1f); // "first" at 0.25 passes while Swing fades out
        // Takes the mix to 0.6 of 0.4 s, so it is over and "second" at 0.75 goes unheard even with
        // threshold 1.
        step(0.5f);
        const auto events = recorder.only("event");
        if (threshold == 0.0f) {
            EXPECT_TRUE(events.empty()) << "an outgoing animation stays silent by default";
        } else {
            EXPECT_EQ((std::vector<std::string>{"event first"}), events) << "heard while the mix is below 1";
        }
        EXPECT_TRUE(recorder.only("complete Swing").empty());
    }
}
} // namespace skeletonstatetest
