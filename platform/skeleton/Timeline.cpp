/*
 * Holds the keys of one animated property and poses a skeleton from them. Keys lie in one flat
 * array, each a time followed by its values, while curves, attachment names, draw orders and
 * events sit in parallel arrays indexed by frame. The setters fill the frames first; after that,
 * apply finds the key at or before the requested time, interpolates towards the next one and
 * blends the result into the current pose by alpha. The binary search relies on key times that
 * ascend.
 */
#include "platform/skeleton/Timeline.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/BoneData.h"
#include "platform/skeleton/IkConstraint.h"
#include "platform/skeleton/IkConstraintData.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/SlotData.h"

#include <algorithm>
#include <cmath>

namespace skeleton {
namespace {

// Brings an angle into -180..180 so that a difference of angles describes the shorter turn. For
// example, 350 becomes -10 and -190 becomes 170. The fmod comes first because a single correction
// by 360 covers just one extra turn.
float wrapTimelineDegrees(float degrees)
{
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    } else if (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

// One coordinate of a cubic Bezier curve whose end points are fixed at 0 and 1, which is why the
// first term is absent and the last has no factor. With t 0.5, c1 0 and c2 1 it gives 0.375 +
// 0.125 = 0.5.
float bezierAxis(float t, float c1, float c2)
{
    const float u = 1.0f - t;
    return 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t;
}

} // namespace

// A negative frame count becomes 0. The arrays are sized from _frameCount and _stride, and members
// initialise in declaration order, so both must be declared ahead of the arrays in the class.
Timeline::Timeline(TimelineType type, int index, int frameCount) :
    _type(type),
    _index(index),
    _frameCount(frameCount < 0 ? 0 : frameCount),
    _stride(valueCount(type) + 1),
    _frames(_frameCount * _stride, 0.0f),
    _curves(_frameCount, Curve::Linear),
    _bezier(_frameCount * 4, 0.0f)
{
    if (type == TimelineType::Attachment) {
        _attachmentNames.resize(_frameCount);
    } else if (type == TimelineType::DrawOrder) {
        _drawOrders.resize(_frameCount);
    } else if (type == TimelineType::Event) {
        // Capacity only: unlike the names and draw orders, the event list stays empty until
        // setEventFrame extends it.
        _events.reserve(_frameCount);
    }
}

int Timeline::valueCount(TimelineType type)
{
    switch (type) {
    case TimelineType::Rotate:
        return 1;
    case TimelineType::Translate:
    case TimelineType::Scale:
    case TimelineType::Shear:
    case TimelineType::IkConstraint:
        return 2;
    case TimelineType::Color:
        return 4;
    // Types without numeric values store just the time, so their stride is 1 and evaluate returns
    // false for them.
    default:
        return 0;
    }
}

void Timeline::setFrame(int frame, float time, float v0, float v1, float v2, float v3)
{
    if (frame < 0 || frame >= _frameCount) {
        return;
    }
    // A Translate timeline has a stride of 3, so frame 2 starts at element 6: its time is there,
    // and x and y are at 7 and 8. Arguments beyond the type's value count are ignored.
    float* key = &_frames[frame * _stride];
    key[0] = time;
    const float values[4] = {v0, v1, v2, v3};
    for (int i = 1; i < _stride; ++i) {
        key[i] = values[i - 1];
    }
}

void Timeline::setAttachmentFrame(int frame, float time, const std::string& attachmentName)
{
    if (frame < 0 || frame >= _frameCount) {
        return;
    }
    _frames[frame * _stride] = time;
    _attachmentNames[frame] = attachmentName;
}

void Timeline::setEventFrame(int frame, const Event& event)
{
    if (frame < 0 || frame >= _frameCount) {
        return;
    }
    // The time is also copied into _frames, so findFrame works on event timelines as it does on
    // the others.
    _frames[frame * _stride] = event.getTime();
    if (static_cast<int>(_events.size()) <= frame) {
        // Frames skipped so far are filled with copies of this event until they are set
        // themselves. Setting frame 2 on an empty list makes two fillers and then appends the
        // event at index 2.
        _events.resize(frame, event);
        _events.push_back(event);
    } else {
        _events[frame] = event;
    }
}

void Timeline::setDrawOrderFrame(int frame, float time, const std::vector<int>& drawOrder)
{
    if (frame < 0 || frame >= _frameCount) {
        return;
    }
    _frames[frame * _stride] = time;
    _drawOrders[frame] = drawOrder;
}

void Timeline::setLinear(int frame)
{
    if (frame >= 0 && frame < _frameCount) {
        _curves[frame] = Curve::Linear;
    }
}

void Timeline::setStepped(int frame)
{
    if (frame >= 0 && frame < _frameCount) {
        _curves[frame] = Curve::Stepped;
    }
}

void Timeline::setBezier(int frame, float cx1, float cy1, float cx2, float cy2)
{
    if (frame < 0 || frame >= _frameCount) {
        return;
    }
    _curves[frame] = Curve::Bezier;
    // Clamping the x controls keeps x(t) from running backwards, which the bisection in
    // curvePercent depends on. The y controls stay free, so a curve may overshoot its keys.
    _bezier[frame * 4] = std::clamp(cx1, 0.0f, 1.0f);
    _bezier[frame * 4 + 1] = cy1;
    _bezier[frame * 4 + 2] = std::clamp(cx2, 0.0f, 1.0f);
    _bezier[frame * 4 + 3] = cy2;
}

// Returns the last key whose time is not after the given time, or -1 before the first key or when
// there are none. Among keys with equal times the latest wins.
int Timeline::findFrame(float time) const
{
    if (_frameCount == 0 || time < _frames[0]) {
        return -1;
    }
    int low = 0;
    int high = _frameCount - 1;
    while (low < high) {
        // Rounding up guarantees progress. With low 0 and high 1 the middle is 1, whereas rounding
        // down would give 0 and low = middle would repeat forever.
        const int middle = (low + high + 1) / 2;
        if (_frames[middle * _stride] <= time) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// Maps linear progress between a key and its successor to eased progress. Stepped yields 0, which
// holds the key's values until the next key is reached.
float Timeline::curvePercent(int frame, float percent) const
{
    switch (_curves[frame]) {
    case Curve::Stepped:
        return 0.0f;
    case Curve::Bezier: {
        const float cx1 = _bezier[frame * 4], cy1 = _bezier[frame * 4 + 1];
        const float cx2 = _bezier[frame * 4 + 2], cy2 = _bezier[frame * 4 + 3];
        // x(t) is monotonic for control x in 0..1: bisect for the parameter, then read y.
        float low = 0.0f, high = 1.0f, t = percent;
        // Twenty halvings bound the work when the tolerance is not met earlier. The first guess is
        // percent itself, which is exact when the curve's x runs linearly.
        for (int i = 0; i < 20; ++i) {
            const float x = bezierAxis(t, cx1, cx2);
            if (std::fabs(x - percent) < 1e-5f) {
                break;
            }
            if (x < percent) {
                low = t;
            } else {
                high = t;
            }
            t = (low + high) * 0.5f;
        }
        return bezierAxis(t, cy1, cy2);
    }
    default:
        return percent;
    }
}

// Writes the interpolated values to out, which needs room for the type's value count. On false,
// out is untouched and the callers leave the pose alone.
bool Timeline::evaluate(float time, float* out) const
{
    const int values = _stride - 1;
    const int frame = findFrame(time);
    if (frame < 0 || values == 0) {
        return false;
    }
    const float* key = &_frames[frame * _stride];
    // The last key has no successor, so its values hold for any later time.
    if (frame == _frameCount - 1) {
        for (int i = 0; i < values; ++i) {
            out[i] = key[i + 1];
        }
        return true;
    }
    const float* next = key + _stride;
    const float span = next[0] - key[0];
    // A span that is not positive would make the division meaningless, so it counts as fully
    // progressed.
    const float percent = curvePercent(frame, span > 0.0f ? std::clamp((time - key[0]) / span, 0.0f, 1.0f) : 1.0f);
    for (int i = 0; i < values; ++i) {
        float delta = next[i + 1] - key[i + 1];
        if (_type == TimelineType::Rotate && _rotationTakesShortestWay) {
            // From 170 to -170 the raw difference is -340; wrapped it is 20, so halfway the result
            // is 180 instead of 0.
            delta = wrapTimelineDegrees(delta);
        }
        out[i] = key[i + 1] + delta * percent;
    }
    if (_type == TimelineType::IkConstraint) {
        out[1] = key[2]; // the bend direction does not interpolate
    }
    return true;
}

// Moves the current pose towards the keyed one by alpha: 0 changes no blended value and 1 reaches
// the key's value. Attachment and draw order changes cannot be blended, so they happen only when
// discrete is set, whatever alpha is.
void Timeline::apply(Skeleton& skeleton, float time, float alpha, bool discrete) const
{
    // Four is the largest count valueCount returns.
    float v[4];
    switch (_type) {
    case TimelineType::Rotate: {
        if (_index >= static_cast<int>(skeleton.getBones().size()) || !evaluate(time, v)) {
            return;
        }
        Bone& bone = *skeleton.getBones()[_index];
        const float target = bone.getData().rotation + v[0];
        // Wrapping the difference blends along the shorter turn. From 170 towards -170 at alpha
        // 0.5 the bone goes to 180.
        bone.setRotation(bone.getRotation() + wrapTimelineDegrees(target - bone.getRotation()) * alpha);
        return;
    }
    case TimelineType::Translate: {
        if (_index >= static_cast<int>(skeleton.getBones().size()) || !evaluate(time, v)) {
            return;
        }
        Bone& bone = *skeleton.getBones()[_index];
        // Keys are offsets from the setup pose. With setup x 4, key 2 and current x 10, alpha 0.5
        // gives 10 + (6 - 10) * 0.5 = 8.
        bone.setX(bone.getX() + (bone.getData().x + v[0] - bone.getX()) * alpha);
        bone.setY(bone.getY() + (bone.getData().y + v[1] - bone.getY()) * alpha);
        return;
    }
    case TimelineType::Scale: {
        if (_index >= static_cast<int>(skeleton.getBones().size()) || !evaluate(time, v)) {
            return;
        }
        Bone& bone = *skeleton.getBones()[_index];
        // Scale keys multiply the setup scale instead of adding to it, so a key of 1 means the
        // setup size.
        bone.setScaleX(bone.getScaleX() + (bone.getData().scaleX * v[0] - bone.getScaleX()) * alpha);
        bone.setScaleY(bone.getScaleY() + (bone.getData().scaleY * v[1] - bone.getScaleY()) * alpha);
        return;
    }
    case TimelineType::Shear: {
        if (_index >= static_cast<int>(skeleton.getBones().size()) || !evaluate(time, v)) {
            return;
        }
        Bone& bone = *skeleton.getBones()[_index];
        bone.setShearX(bone.getShearX() + (bone.getData().shearX + v[0] - bone.getShearX()) * alpha);
        bone.setShearY(bone.getShearY() + (bone.getData().shearY + v[1] - bone.getShearY()) * alpha);
        return;
    }
    case TimelineType::Color: {
        if (_index >= static_cast<int>(skeleton.getSlots().size()) || !evaluate(time, v)) {
            return;
        }
        Color& color = skeleton.getSlots()[_index]->getColor();
        // Colour keys are absolute and replace the setup colour rather than modifying it.
        color.r += (v[0] - color.r) * alpha;
        color.g += (v[1] - color.g) * alpha;
        color.b += (v[2] - color.b) * alpha;
        color.a += (v[3] - color.a) * alpha;
        return;
    }
    case TimelineType::IkConstraint: {
        if (_index >= static_cast<int>(skeleton.getIkConstraints().size()) || !evaluate(time, v)) {
            return;
        }
        IkConstraint& constraint = *skeleton.getIkConstraints()[_index];
        constraint.setMix(constraint.getMix() + (v[0] - constraint.getMix()) * alpha);
        // A direction is one of two signs and has no in-between, so it switches only once this
        // timeline has at least half the weight.
        if (alpha >= 0.5f) {
            constraint.setBendDirection(v[1] < 0.0f ? -1 : 1);
        }
        return;
    }
    case TimelineType::Attachment: {
        if (!discrete || _index >= static_cast<int>(skeleton.getSlots().size())) {
            return;
        }
        const int frame = findFrame(time);
        if (frame < 0) {
            return;
        }
        skeleton.setAttachmentByIndex(_index, _attachmentNames[frame]);
        return;
    }
    case TimelineType::DrawOrder: {
        if (!discrete) {
            return;
        }
        const int frame = findFrame(time);
        if (frame < 0) {
            return;
        }
        skeleton.setDrawOrderByIndices(_drawOrders[frame]);
        return;
    }
    // Events do not alter the pose, so there is nothing to apply.
    case TimelineType::Event:
        return;
    }
}

// Restores just the property this timeline drives, at full strength and without looking at its
// keys.
void Timeline::resetToSetup(Skeleton& skeleton) const
{
    const bool bone = _type == TimelineType::Rotate || _type == TimelineType::Translate ||
                      _type == TimelineType::Scale || _type == TimelineType::Shear;
    if (bone) {
        if (_index >= static_cast<int>(skeleton.getBones().size())) {
            return;
        }
        Bone& target = *skeleton.getBones()[_index];
        const BoneData& data = target.getData();
        switch (_type) {
        case TimelineType::Rotate:
            target.setRotation(data.rotation);
            break;
        case TimelineType::Translate:
            target.setX(data.x);
            target.setY(data.y);
            break;
        case TimelineType::Scale:
            target.setScaleX(data.scaleX);
            target.setScaleY(data.scaleY);
            break;
        // Only Shear can arrive here, since the bone test above admits four types and the other
        // three have their own cases.
        default:
            target.setShearX(data.shearX);
            target.setShearY(data.shearY);
            break;
        }
        return;
    }
    switch (_type) {
    case TimelineType::Color:
        if (_index < static_cast<int>(skeleton.getSlots().size())) {
            Slot& slot = *skeleton.getSlots()[_index];
            slot.getColor() = slot.getData().color;
        }
        return;
    case TimelineType::Attachment:
        if (_index < static_cast<int>(skeleton.getSlots().size())) {
            skeleton.setAttachmentByIndex(_index, skeleton.getSlots()[_index]->getData().attachmentName);
        }
        return;
    case TimelineType::IkConstraint:
        if (_index < static_cast<int>(skeleton.getIkConstraints().size())) {
            IkConstraint& constraint = *skeleton.getIkConstraints()[_index];
            constraint.setMix(constraint.getData().mix);
            constraint.setBendDirection(constraint.getData().bendDirection);
        }
        return;
    case TimelineType::DrawOrder:
        skeleton.setDrawOrderByIndices({});
        return;
    default:
        return;
    }
}

} // namespace skeleton
