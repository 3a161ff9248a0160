#pragma once

#include "platform/skeleton/Event.h"

#include <string>
#include <vector>

namespace skeleton {

class Skeleton;

/// What a timeline keys.
enum class TimelineType { Rotate, Translate, Scale, Shear, Attachment, Color, IkConstraint, Event, DrawOrder };

/// The keys of one property of one bone, slot or constraint over an animation's time.
/// Values of bone timelines are relative to the setup pose (scale multiplies it).
class Timeline final {
public:
    Timeline(TimelineType type, int index, int frameCount);
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// Number of values per key: 1 rotate, 2 translate/scale/shear, 4 colour, 2 IK (mix, bend).
    static int valueCount(TimelineType type);
    /// A number that names the keyed property, equal for timelines that key the same thing.
    int getPropertyId() const { return (static_cast<int>(_type) << 24) + _index; }

    void setFrame(int frame, float time, float v0 = 0.0f, float v1 = 0.0f, float v2 = 0.0f, float v3 = 0.0f);
    void setAttachmentFrame(int frame, float time, const std::string& attachmentName);
    void setEventFrame(int frame, const Event& event);
    /// drawOrder[i] is the slot index drawn i-th; empty restores the setup order.
    void setDrawOrderFrame(int frame, float time, const std::vector<int>& drawOrder);
    /// The curve from frame to the next one.
    void setLinear(int frame);
    void setStepped(int frame);
    void setBezier(int frame, float cx1, float cy1, float cx2, float cy2);
    /// Rotation keys turn the short way round (older files); newer files write keys that
    /// interpolate as they stand.
    void setRotationTakesShortestWay(bool shortest) { _rotationTakesShortestWay = shortest; }

    /// Blends the keyed property of skeleton towards its value at time by alpha.
    /// Attachment and draw-order keys apply only when discrete is true.
    void apply(Skeleton& skeleton, float time, float alpha, bool discrete) const;
    /// Puts the keyed property back to the setup pose.
    void resetToSetup(Skeleton& skeleton) const;
    /// Values at time; false before the first key. out holds valueCount() floats.
    bool evaluate(float time, float* out) const;

    TimelineType getType() const { return _type; }
    /// Bone, slot or IK constraint index; 0 for event and draw-order timelines.
    int getIndex() const { return _index; }
    int getFrameCount() const { return _frameCount; }
    float getFrameTime(int frame) const { return _frames[frame * _stride]; }
    /// Keys laid out as time followed by the values, valueCount() + 1 floats per key.
    const std::vector<float>& getFrames() const { return _frames; }
    const std::vector<Event>& getEvents() const { return _events; }

private:
    enum class Curve : unsigned char { Linear, Stepped, Bezier };

    /// Index of the last key at or before time, -1 before the first.
    int findFrame(float time) const;
    float curvePercent(int frame, float percent) const;

    TimelineType _type;
    int _index;
    int _frameCount;
    int _stride;
    std::vector<float> _frames;
    std::vector<Curve> _curves;
    std::vector<float> _bezier;
    std::vector<std::string> _attachmentNames;
    std::vector<Event> _events;
    std::vector<std::vector<int>> _drawOrders;
    bool _rotationTakesShortestWay = true;
};

} // namespace skeleton
