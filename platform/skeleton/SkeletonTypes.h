#pragma once

namespace skeleton {

/// An RGBA colour with components in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    void set(float red, float green, float blue, float alpha)
    {
        r = red;
        g = green;
        b = blue;
        a = alpha;
    }
};

/// How a slot's attachment is blended with what is behind it.
enum class BlendMode { Normal, Additive, Multiply, Screen };

/// Which parts of the parent's world transform a bone inherits.
enum class TransformMode { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

/// What an animation state reports to its listeners.
enum class EventType { Start, Interrupt, End, Complete, Dispose, Event };

} // namespace skeleton
