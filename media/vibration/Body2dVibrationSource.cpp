/*
 * Converts the body's position from metres to points, then through the main layer to world space;
 * without a body it gives the origin.
 */
#include "media/vibration/Body2dVibrationSource.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/nodes/Node.h"

#include <box2d/b2_body.h>

engine::Vec2 Body2dVibrationSource::getWorldPosition()
{
    if (!_body)
        return engine::Vec2(0.0f, 0.0f);
    const b2Vec2& position = _body->GetPosition();
    const engine::Vec2 point = metersToPixels(position.x, position.y);
    return _mainLayer ? _mainLayer->convertToWorldSpace(point) : point;
}
