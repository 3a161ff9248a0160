#pragma once

/// A draggable box's two sets of physics values: while it is dragged and while it lies free.
struct DraggableBoxEditValues
{
    float dragDensity = 0.0f;
    float dragFriction = 0.0f;
    float dragRestitution = 0.0f;
    float dragGravityScale = 0.0f;
    float density = 0.0f;
    float friction = 0.0f;
    float restitution = 0.0f;
    float gravityScale = 0.0f;
};
