/*
 * Follows a physics body: its position in metres becomes points, which the main layer, if there is
 * one, converts to world space.
 */
#include "media/sound/Body2dSoundSource.h"

#include "app/helpers/GeometryHelpers.h"
#include "engine/nodes/Node.h"

#include <box2d/box2d.h>

engine::Vec2 Body2dSoundSource::getWorldPosition()
{
    if (_body == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    const b2Vec2& position = _body->GetPosition();
    const engine::Vec2 points = metersToPixels(position.x, position.y);
    return _mainLayer != nullptr ? _mainLayer->convertToWorldSpace(points) : points;
}
