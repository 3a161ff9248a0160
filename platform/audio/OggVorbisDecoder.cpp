/*
 * Turns an in-memory Ogg Vorbis file into interleaved float samples by letting FFmpeg pull the
 * bytes through a custom I/O callback. decode sets up the byte cursor and the contexts,
 * decodeStream runs the first Vorbis stream's packets through the decoder, and read serves the
 * demuxer from the cursor. All three work on the object's members, so one decoder can handle only
 * one decode at a time. A failed decode leaves no samples and zero channels and rate.
 */
#include "platform/audio/OggVorbisDecoder.h"

#include "engine/base/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstring>

namespace audio {

namespace {

// Only the starting size of the I/O buffer: the demuxer calls read again when it runs dry, so this
// does not limit the file size.
constexpr int kReadBufferSize = 4096;

} // namespace

bool OggVorbisDecoder::decode(const unsigned char* data, std::size_t size)
{
    _samples.clear();
    _channels = 0;
    _rate = 0;
    if (data == nullptr || size == 0)
        return false;
    // A damaged file gets the one line its caller logs, not FFmpeg's own chatter.
    static const bool quiet = [] {
        // The level is global to FFmpeg's logging, so this affects its other users in the process
        // too; the static initialiser runs it once.
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    (void)quiet;
    _data = data;
    _size = size;
    _position = 0;

    // FFmpeg may free or replace this buffer itself, so it has to come from av_malloc rather than
    // new or the stack.
    auto* buffer = static_cast<unsigned char*>(av_malloc(kReadBufferSize));
    if (buffer == nullptr)
        return false;
    AVIOContext* io = avio_alloc_context(buffer, kReadBufferSize, 0, this, &OggVorbisDecoder::read, nullptr, nullptr);
    if (io == nullptr)
    {
        // No context has taken over the buffer yet, so it must be freed directly.
        av_free(buffer);
        return false;
    }
    AVFormatContext* format = avformat_alloc_context();
    bool ok = false;
    if (format != nullptr)
    {
        // With a caller-supplied pb, closing the format leaves io alone, which is why io is freed
        // separately below on success and failure alike.
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // Only the Ogg demuxer: no probing, so nothing but an Ogg stream is ever parsed here.
        if (avformat_open_input(&format, nullptr, av_find_input_format("ogg"), nullptr) == 0)
        {
            ok = decodeStream(format);
            avformat_close_input(&format);
        }
        else
        {
            // avformat_open_input frees the context when it fails.
            format = nullptr;
        }
    }
    // The context may have swapped its buffer for another: free the one it holds.
    av_freep(&io->buffer);
    avio_context_free(&io);
    _data = nullptr;
    if (!ok)
    {
        // Frames decoded before the failure may already be stored; at the limit of 28,800,000
        // floats that is about 115 MB to give back.
        _samples.clear();
        _samples.shrink_to_fit();
        _channels = 0;
        _rate = 0;
    }
    return ok;
}

// Copies from the cursor and moves it forward; there is no seek callback, so it never goes back.
// Asked for 4096 bytes at a time, a 10000-byte file yields 4096, 4096, 1808 and then AVERROR_EOF.
int OggVorbisDecoder::read(void* opaque, unsigned char* buffer, int size)
{
    auto* self = static_cast<OggVorbisDecoder*>(opaque);
    const std::size_t left = self->_size - self->_position;
    // A negative size would become a huge unsigned number, so it is raised to 0 before the cast.
    const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(size, 0)));
    if (count == 0)
        return AVERROR_EOF;
    std::memcpy(buffer, self->_data + self->_position, count);
    self->_position += count;
    return static_cast<int>(count);
}

bool OggVorbisDecoder::decodeStream(AVFormatContext* format)
{
    int streamIndex = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i)
    {
        const AVCodecParameters* parameters = format->streams[i]->codecpar;
        if (parameters->codec_type == AVMEDIA_TYPE_AUDIO && parameters->codec_id == AV_CODEC_ID_VORBIS)
        {
            streamIndex = static_cast<int>(i);
            break;
        }
    }
    if (streamIndex < 0)
        return false;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_VORBIS);
    if (codec == nullptr)
        return false;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Each step runs only if those before it succeeded. On failure the loops below are skipped,
    // and the free calls at the end accept null pointers.
    bool ok = context != nullptr && packet != nullptr && frame != nullptr &&
              avcodec_parameters_to_context(context, format->streams[streamIndex]->codecpar) >= 0 &&
              avcodec_open2(context, codec, nullptr) == 0;

    bool tooLong = false;
    // Takes every frame the decoder has ready; a damaged packet is skipped, not fatal.
    auto drain = [&]() {
        while (ok && avcodec_receive_frame(context, frame) == 0)
        {
            const int channels = frame->ch_layout.nb_channels;
            const bool planar = frame->format == AV_SAMPLE_FMT_FLTP;
            // The output is one flat array with a single channel count and rate, so a change in
            // mid-stream cannot be represented and fails the decode. _channels is 0 until the
            // first frame sets it.
            if (channels <= 0 || frame->sample_rate <= 0 || (!planar && frame->format != AV_SAMPLE_FMT_FLT) ||
                (_channels != 0 && (channels != _channels || frame->sample_rate != _rate)))
            {
                ok = false;
                break;
            }
            _channels = channels;
            _rate = frame->sample_rate;
            const std::size_t count = static_cast<std::size_t>(std::max(frame->nb_samples, 0));
            // Subtracting cannot wrap, because the stored size never passes kMaxSamples. With
            // 28,799,000 samples stored, a stereo frame of 1024 needs 2048 but only 1000 fit, so
            // it is refused.
            if (count * static_cast<std::size_t>(channels) > kMaxSamples - _samples.size())
            {
                tooLong = true;
                ok = false;
                break;
            }
            const std::size_t start = _samples.size();
            _samples.resize(start + count * static_cast<std::size_t>(channels));
            float* out = _samples.data() + start;
            for (std::size_t s = 0; s < count; ++s)
                for (int c = 0; c < channels; ++c)
                {
                    // Planar frames hold one array per channel, so L0 L1 and R0 R1 become L0 R0 L1
                    // R1; packed frames are interleaved already and sit wholly in plane 0.
                    const float* plane = reinterpret_cast<const float*>(frame->extended_data[planar ? c : 0]);
                    *out++ = planar ? plane[s] : plane[s * static_cast<std::size_t>(channels) + c];
                }
            av_frame_unref(frame);
        }
    };

    // A read error ends the loop just as the end of the file does, so what was decoded before it
    // is kept.
    while (ok && av_read_frame(format, packet) >= 0)
    {
        if (packet->stream_index == streamIndex && avcodec_send_packet(context, packet) == 0)
            drain();
        av_packet_unref(packet);
    }
    // A null packet tells the decoder that the input is over, so that it hands out any frames it
    // still holds back.
    if (ok && avcodec_send_packet(context, nullptr) == 0)
        drain();
    if (tooLong)
        engine::log("audio: Ogg Vorbis file decodes to more than %zu samples; file refused", kMaxSamples);

    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return ok && !_samples.empty();
}

} // namespace audio
