/*
 * Runs the send and receive cycle of an FFmpeg codec for one stream. The owner calls init, then
 * start with a thread body that calls decodeFrame repeatedly, then abort before destroy. The
 * packet queue's serial ties it together: each packet carries the serial it was queued under, and
 * a mismatch with the queue's current one marks the packet as outdated. The serials and result
 * flags are atomic because other threads read them.
 */
#include "media/video/MediaDecoder.h"

#include "engine/base/Log.h"
#include "media/video/MediaFrameQueue.h"
#include "media/video/MediaPacketQueue.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/avutil.h>
}
#include <SDL2/SDL.h>

// Only frees memory and does not join the thread, so abort must have run before this if start was
// called.
MediaDecoder::~MediaDecoder()
{
    destroy();
}

void MediaDecoder::init(AVCodecContext* codecContext, MediaPacketQueue* queue, SDL_cond* emptyQueueSignal)
{
    // Releases the codec context and packet of an earlier init, so that a decoder can be set up
    // again.
    destroy();
    _codecContext = codecContext;
    _queue = queue;
    _emptyQueueSignal = emptyQueueSignal;
    // Differs from the serial of a queue in use, so decodeFrame fetches a packet before it asks
    // the codec for a frame.
    _packetSerial = -1;
    _finished = 0;
    _packetPending = false;
    _startPts = AV_NOPTS_VALUE;
    _startPtsTimeBase = AVRational{0, 1};
    _nextPts = AV_NOPTS_VALUE;
    _pending = av_packet_alloc();
}

bool MediaDecoder::start(ThreadBody body, void* argument)
{
    // The queue is started before the thread exists, because decodeFrame gives up with -1 once it
    // sees an aborted queue.
    _queue->start();
    _thread = SDL_CreateThread(body, "decoder", argument);
    return _thread != nullptr;
}

// Alternates between draining frames from the codec and feeding it one packet, until a frame, the
// end of the stream or an abort gives a result. The frame belongs to the caller.
int MediaDecoder::decodeFrame(AVFrame* frame)
{
    if (_pending == nullptr)
        return -1;
    for (;;)
    {
        // Frames are taken only while the codec's input is current; after a serial change they
        // would belong to the old position, so the code goes straight to fetching packets.
        if (_queue->getSerial() == _packetSerial)
        {
            for (;;)
            {
                if (_queue->isAborted())
                    return -1;
                const int ret = avcodec_receive_frame(_codecContext, frame);
                if (ret == AVERROR_EOF)
                {
                    // Recording the serial rather than a plain flag lets a reader tell whether the
                    // end belongs to the current run of packets. The flush is needed because a
                    // drained codec accepts no more packets until it is reset.
                    _finished = _packetSerial.load();
                    avcodec_flush_buffers(_codecContext);
                    return 0;
                }
                if (ret >= 0)
                {
                    if (_codecContext->codec_type == AVMEDIA_TYPE_VIDEO)
                    {
                        frame->pts = frame->best_effort_timestamp;
                    }
                    else if (_codecContext->codec_type == AVMEDIA_TYPE_AUDIO)
                    {
                        // Audio timestamps are counted in samples. With a packet time base of
                        // 1/1000 and 48000 Hz, pts 1000 becomes 48000; after 1024 samples _nextPts
                        // is 49024, which a following frame without a timestamp receives.
                        const AVRational samplesBase{1, frame->sample_rate};
                        if (frame->pts != AV_NOPTS_VALUE)
                            frame->pts = av_rescale_q(frame->pts, _codecContext->pkt_timebase, samplesBase);
                        else if (_nextPts != AV_NOPTS_VALUE)
                            frame->pts = av_rescale_q(_nextPts, _nextPtsTimeBase, samplesBase);
                        if (frame->pts != AV_NOPTS_VALUE)
                        {
                            _nextPts = frame->pts + frame->nb_samples;
                            _nextPtsTimeBase = samplesBase;
                        }
                    }
                    return 1;
                }
                // A damaged frame answers an error once; feed the next packet rather than ask again.
                if (ret != AVERROR(EAGAIN))
                    _errors = true;
                break;
            }
        }

        AVPacket* packet = nullptr;
        int serial = 0;
        do
        {
            // Wakes the thread waiting on this condition, since the decoder is about to run out of
            // input.
            if (_queue->getPacketCount() == 0 && _emptyQueueSignal != nullptr)
                SDL_CondSignal(_emptyQueueSignal);
            if (_packetPending)
            {
                packet = _pending;
                _packetPending = false;
                serial = _packetSerial;
            }
            else
            {
                // Reached on a later pass, when the packet in hand was outdated. _pending is only
                // emptied because it is reused, and the shared flush marker must not be freed.
                if (packet == _pending)
                    av_packet_unref(_pending);
                else if (packet != nullptr && packet != MediaPacketQueue::flushPacket())
                    av_packet_free(&packet);
                packet = _queue->get(&serial);
                if (packet == nullptr)
                    return -1;
                _packetSerial = serial;
            }
        } while (_queue->getSerial() != serial);

        if (packet == MediaPacketQueue::flushPacket())
        {
            avcodec_flush_buffers(_codecContext);
            _finished = 0;
            // Falls back to the stream's start time, so audio frames without timestamps do not
            // continue counting from before the flush.
            _nextPts = _startPts;
            _nextPtsTimeBase = _startPtsTimeBase;
            continue;
        }
        const int sent = avcodec_send_packet(_codecContext, packet);
        if (sent == AVERROR(EAGAIN))
        {
            engine::log("Receive_frame and send_packet both returned EAGAIN, which is an API violation.\n");
            // The refused packet is moved into _pending and offered again on the next round, after
            // the codec has been drained. If it already came from there, its data is still in
            // place.
            if (packet != _pending)
            {
                av_packet_unref(_pending);
                av_packet_move_ref(_pending, packet);
                av_packet_free(&packet);
            }
            _packetPending = true;
        }
        else
        {
            if (sent < 0 && sent != AVERROR_EOF)
                _errors = true;
            if (packet == _pending)
                av_packet_unref(_pending);
            else
                av_packet_free(&packet);
        }
    }
}

// The order matters: the queue is aborted before the wake, so a thread blocked in peekWritable
// sees the abort when it rechecks. Packets are flushed only after the thread has been joined.
// Before init there is no queue and nothing to do.
void MediaDecoder::abort(MediaFrameQueue* frameQueue)
{
    if (_queue == nullptr)
        return;
    _queue->abort();
    if (frameQueue != nullptr)
        frameQueue->wake();
    if (_thread != nullptr)
        SDL_WaitThread(_thread, nullptr);
    _thread = nullptr;
    _queue->flush();
}

// Both FFmpeg calls set the pointer to null, so calling this twice does no harm.
void MediaDecoder::destroy()
{
    if (_pending != nullptr)
        av_packet_free(&_pending);
    if (_codecContext != nullptr)
        avcodec_free_context(&_codecContext);
}
