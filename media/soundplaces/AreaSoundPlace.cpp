/*
 * Each frame, moves the node to the place's body, then tests that body's shape against the
 * listener's and lets the base class start, run or stop the sound tree.
 */
#include "media/soundplaces/AreaSoundPlace.h"

#include "world/objects/BaseWorldObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

namespace
{
// The object must not be null; updatePlace checks that before listenerInside gets here.
b2Body* mainBodyOf(WorldObject* object)
{
    if (auto* worldObject = dynamic_cast<BaseWorldObject*>(object))
        if (b2Body* body = worldObject->getMainBody())
            return body;
    return object->getBodyInfo("MainBody").first;
}
} // namespace

bool AreaSoundPlace::listenerInside() const
{
    b2Body* listenerBody = mainBodyOf(_listenerObject);
    if (!_mainBody || !listenerBody)
        return false;
    // Only the head of each fixture list is tested, which in Box2D is the fixture added last.
    const b2Fixture* place = _mainBody->GetFixtureList();
    const b2Fixture* listener = listenerBody->GetFixtureList();
    if (!place || !listener)
        return false;
    return b2TestOverlap(place->GetShape(), 0, listener->GetShape(), 0, _mainBody->GetTransform(),
                         listenerBody->GetTransform());
}

void AreaSoundPlace::updatePlace(float dt)
{
    followMainBody();
    if (!_active || !_listenerObject)
        return;
    runRoot(listenerInside(), dt);
}
