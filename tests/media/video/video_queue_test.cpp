/*
 * Checks the building blocks of playback without a clip or a sound device: packet queue, frame
 * queue, clocks and the choice of audio formats. The serial links them: each flush marker put into
 * the packet queue raises it, packets come out with the serial they were put under, and a clock
 * value set under an older serial no longer counts. Aborting the packet queue releases readers of
 * both queues.
 */
#include "media/video/MediaFrameQueue.h"
#include "media/video/MediaPacketQueue.h"
#include "media/video/PlaybackClock.h"
#include "media/video/VideoState.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <SDL2/SDL.h>

#include <cmath>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// Only size and duration matter to the queue's counts, so the data itself is left unset.
AVPacket* packetOfSize(int size, int64_t duration)
{
    AVPacket* packet = av_packet_alloc();
    av_new_packet(packet, size);
    packet->duration = duration;
    return packet;
}
}

TEST(VideoPacketQueue, FlushMarkerStartsANewSerialAndCountsFollowThePackets)
{
    MediaPacketQueue queue;
    ASSERT_TRUE(queue.create());
    AVPacket* refused = packetOfSize(10, 1);
    EXPECT_FALSE(queue.put(refused)) << "a new queue is aborted until started";

    // start() puts in a flush marker of its own, which raises the serial to 1 and counts as a
    // packet.
    queue.start();
    EXPECT_EQ(queue.getSerial(), 1);
    ASSERT_TRUE(queue.put(packetOfSize(100, 3)));
    ASSERT_TRUE(queue.put(packetOfSize(50, 4)));
    EXPECT_EQ(queue.getPacketCount(), 3); // the marker and two packets
    EXPECT_EQ(queue.getDuration(), 7);
    // The queue adds something of its own to the 100 + 50 bytes of data, so only a lower bound is
    // checked.
    EXPECT_GT(queue.getByteSize(), 150);

    ASSERT_TRUE(queue.put(MediaPacketQueue::flushPacket()));
    ASSERT_TRUE(queue.put(packetOfSize(20, 1)));
    // This is the serial of the newest packets; those still waiting from before the marker keep
    // serial 1.
    EXPECT_EQ(queue.getSerial(), 2);

    int serial = 0;
    std::vector<std::pair<bool, int>> taken; // (is marker, serial)
    for (int i = 0; i < 5; ++i)
    {
        AVPacket* packet = queue.get(&serial);
        ASSERT_NE(packet, nullptr);
        // The marker is one shared packet recognised by its address, so a reader must not free it.
        const bool marker = packet == MediaPacketQueue::flushPacket();
        taken.emplace_back(marker, serial);
        if (!marker)
            av_packet_free(&packet);
    }
    const std::vector<std::pair<bool, int>> expected{{true, 1}, {false, 1}, {false, 1}, {true, 2}, {false, 2}};
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(queue.getPacketCount(), 0);
    EXPECT_EQ(queue.getByteSize(), 0);
    EXPECT_EQ(queue.getDuration(), 0);
}

TEST(VideoPacketQueue, AbortWakesABlockedReader)
{
    MediaPacketQueue queue;
    ASSERT_TRUE(queue.create());
    queue.start();
    int serial = 0;
    // If the marker stayed in the queue, the reader below would get it at once and never block.
    queue.get(&serial); // the marker
    // A non-null value that is never dereferenced, so the nullptr checked below can only come from
    // get().
    AVPacket* result = reinterpret_cast<AVPacket*>(1);
    std::thread reader([&]() { result = queue.get(&serial); });
    SDL_Delay(20);
    queue.abort();
    reader.join();
    EXPECT_EQ(result, nullptr);
    EXPECT_FALSE(queue.putEmpty(0));
}

TEST(VideoFrameQueue, KeepLastHoldsTheShownFrameUntilTheNextOne)
{
    MediaPacketQueue packets;
    ASSERT_TRUE(packets.create());
    packets.start();
    MediaFrameQueue frames;
    ASSERT_TRUE(frames.create(&packets, 3, true));

    for (int i = 0; i < 2; ++i)
    {
        MediaFrame* slot = frames.peekWritable();
        ASSERT_NE(slot, nullptr);
        slot->pts = i;
        frames.push();
    }
    EXPECT_EQ(frames.remaining(), 2);
    frames.next(); // only marks the first one shown
    // With keep-last on, the first next() leaves the frame in place and marks it shown; the second
    // one moves on. So peekLast() gives pts 0 and then 1, while remaining() goes from 2 to 1 to 0.
    EXPECT_TRUE(frames.isShown());
    EXPECT_EQ(frames.remaining(), 1);
    EXPECT_DOUBLE_EQ(frames.peekLast()->pts, 0.0);
    EXPECT_DOUBLE_EQ(frames.peek()->pts, 1.0);
    frames.next();
    EXPECT_DOUBLE_EQ(frames.peekLast()->pts, 1.0);
    EXPECT_EQ(frames.remaining(), 0);

    packets.abort();
    EXPECT_EQ(frames.peekReadable(), nullptr) << "an aborted queue never blocks";
}

TEST(VideoClock, RunsOnFromTheLastValueAndGoesStaleWithItsSerial)
{
    // The clock keeps a pointer to this serial, so changing it below makes the clock stale without
    // a call to the clock.
    std::atomic<int> queueSerial{1};
    PlaybackClock clock;
    clock.init(&queueSerial);
    EXPECT_TRUE(std::isnan(clock.get()));

    const double now = PlaybackClock::now();
    // Set to 5.0 as of half a second ago, so it reads 5.5 now.
    clock.setAt(5.0, 1, now - 0.5);
    EXPECT_NEAR(clock.get(), 5.5, 0.05);

    clock.setPaused(true);
    // A paused clock answers the value last set, not the 5.5 it had run to; to hold the current
    // time, set it first.
    EXPECT_DOUBLE_EQ(clock.get(), 5.0);
    clock.setPaused(false);

    queueSerial = 2;
    EXPECT_TRUE(std::isnan(clock.get())) << "a seek or flush makes old values stale";
}

TEST(VideoClock, FollowsAnotherOnlyWhenUnsetOrFarAway)
{
    PlaybackClock master;
    master.init(nullptr);
    PlaybackClock follower;
    follower.init(nullptr);

    master.set(3.0, 7);
    follower.syncTo(master);
    EXPECT_NEAR(follower.get(), 3.0, 0.05);
    EXPECT_EQ(follower.getSerial(), 7);

    follower.set(8.0, 7);
    follower.syncTo(master);
    EXPECT_NEAR(follower.get(), 8.0, 0.05) << "5 s apart is still in sync range";

    // The clocks are now 22 s apart, too far to be in sync, so the follower jumps.
    master.set(30.0, 7);
    follower.syncTo(master);
    EXPECT_NEAR(follower.get(), 30.0, 0.05);
}

TEST(VideoAudioDevice, RefusedFormatsFallBackInTheTableOrder)
{
    struct Case
    {
        int channels;
        int rate;
        std::vector<std::pair<int, int>> attempts; // after the first refusal
    };
    // Channels are reduced first at the same rate; when they run out, the next lower rate starts
    // again with the wanted channels. After 22050 no lower rate follows, so the first case ends
    // there.
    const std::vector<Case> cases{
        {6, 22050, {{4, 22050}, {2, 22050}, {1, 22050}}},
        {2, 48000, {{1, 48000}, {2, 44100}, {1, 44100}}},
    };
    for (const Case& c : cases)
    {
        int channels = c.channels;
        int rate = c.rate;
        // The channels, rate and index carry the search from call to call, and -1 means that no
        // rate has been picked from the table yet. The bound of 10 attempts ends a search that
        // would never finish.
        int rateIndex = -1;
        std::vector<std::pair<int, int>> attempts;
        while (VideoState::nextAudioFormat(c.channels, c.rate, &channels, &rate, &rateIndex) && attempts.size() < 10)
            attempts.emplace_back(channels, rate);
        EXPECT_EQ(attempts, c.attempts) << c.channels << " channels at " << c.rate;
    }
}
