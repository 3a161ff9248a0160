/*
 * Places display nodes where a physics body is drawn, turning metres and radians into points and
 * degrees. The entry points read the same rendered pose, so nodes on one body stay together; the
 * two image variants share one routine and differ only in whether the sprite's follow flags are
 * obeyed.
 */
#include "world/display/BodyNodePlacement.h"

#include "app/helpers/GeometryHelpers.h"
#include "app/state/GameSettings.h"
#include "engine/nodes/Node.h"
#include "world/properties/BodyUserData.h"
#include "world/properties/SpriteParams.h"

#include <box2d/b2_body.h>

namespace
{
// The interpolated pose display nodes show; a body without user data shows its current pose.
void renderedPose(const b2Body* body, b2Vec2& position, float& angle)
{
    if (const BodyUserData* data = BodyUserData::of(body))
    {
        position.Set(data->renderedX, data->renderedY);
        angle = data->renderedAngle;
        return;
    }
    position = body->GetPosition();
    angle = body->GetAngle();
}

void placeImage(engine::Node* node, const b2Body* body, const SpriteParams* params, bool always)
{
    // Without a body the centre serves as a world position in metres; with one it is an offset in
    // the body's frame.
    b2Vec2 point = params ? params->center : b2Vec2(0.0f, 0.0f);
    float rotation = params ? -params->angle : 0.0f;
    if (body)
    {
        b2Vec2 position;
        float angle;
        renderedPose(body, position, angle);
        point = position + b2Mul(b2Rot(angle), point);
        // Node rotation runs opposite to body angle, so both angles are subtracted: 0.5 in the
        // params and 0.25 on the body give -0.75 radians, about -43 degrees.
        rotation -= angle;
    }
    const float ppm = static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
    if (always || !params || params->followPosition)
        node->setPosition(point.x * ppm, point.y * ppm);
    if (always || !params || params->followRotation)
        node->setRotation(rotation * kRadiansToDegrees);
}
} // namespace

void placeNodeOnBody(engine::Node* node, const b2Body* body, const b2Vec2& localOffset)
{
    b2Vec2 position;
    float angle;
    renderedPose(body, position, angle);
    const b2Vec2 point = position + b2Mul(b2Rot(angle), localOffset);
    node->setRotation(-angle * kRadiansToDegrees);
    node->setPosition(metersToPixels(point.x, point.y));
}

void placeNodeOnBodyImage(engine::Node* node, const b2Body* body, const SpriteParams* params)
{
    placeImage(node, body, params, false);
}

void placeNodeOnBodyAt(engine::Node* node, const b2Body* body, const SpriteParams* params)
{
    placeImage(node, body, params, true);
}
