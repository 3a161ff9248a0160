/*
 * Places a sound by taking the subclass's world position, converting it to the listener's frame
 * and passing it on as (x, 0, y).
 */
#include "media/sound/Sound2dSource.h"

#include "app/state/GameSettings.h"
#include "engine/math/Vec3.h"
#include "engine/nodes/Node.h"
#include "media/sound/BaseSound.h"

void Sound2dSource::update(float)
{
    const engine::Vec2 position = getRelativePosition();
    if (_sound != nullptr)
        _sound->setPosition(engine::Vec3(position.x, 0.0f, position.y));
}

void Sound2dSource::start()
{
    // Placed first so that the sound does not begin at a stale position.
    update(0.0f);
    if (_sound != nullptr)
        _sound->start();
}

engine::Vec2 Sound2dSource::getRelativePosition()
{
    // Without a listener the sound sits at the listening point itself.
    if (_listener == nullptr)
        return engine::Vec2(0.0f, 0.0f);
    return relativeTo(_listener, getWorldPosition());
}

engine::Vec2 Sound2dSource::relativeTo(const engine::Node* listener, const engine::Vec2& world)
{
    // The camera's zoom must not change distances; its rotation does turn them.
    engine::Vec2 local = listener->convertToNodeSpace(world) * listener->getScale();
    // With a listener scale of 2 and 50 pixels per metre, an offset of 100 world points becomes 50
    // local units, 100 after rescaling, and 2 metres.
    return local / static_cast<float>(GameSettings::getInstance()->getPixelsPerMeter());
}
