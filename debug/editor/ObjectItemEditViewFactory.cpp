/*
 * Chooses the edit window for a world object by its type, passing the item on to a factory
 * registered for that type. accepts decides whether there is such a factory and whether it takes
 * the item; create relies on the same check.
 */
#include "debug/editor/ObjectItemEditViewFactory.h"

#include "debug/editor/draggables/DraggableBoxEditViewFactory.h"
#include "debug/editor/dust/DustShaderObjectEditViewFactory.h"
#include "debug/editor/particles/PhysicsParticlesEditViewFactory.h"
#include "debug/editor/player/PlayerEditViewFactory.h"
#include "debug/editor/soundplaces/RadialSoundPlaceEditViewFactory.h"
#include "media/soundplaces/RadialSoundPlace.h"
#include "world/objects/BaseWorldObject.h"
#include "world/objects/ObjectType.h"

namespace
{
BaseWorldObject* asObject(void* item)
{
    // The void pointer must be read back as the WorldObject it was stored as; dynamic_cast then
    // gives null for an object that is not a BaseWorldObject.
    return dynamic_cast<BaseWorldObject*>(static_cast<WorldObject*>(item));
}
} // namespace

ObjectItemEditViewFactory::ObjectItemEditViewFactory()
{
    _factoriesByType[RadialSoundPlace::kType] = std::make_unique<RadialSoundPlaceEditViewFactory>();
    _factoriesByType[ObjectType::DraggableBox] = std::make_unique<DraggableBoxEditViewFactory>();
    _factoriesByType[ObjectType::Player] = std::make_unique<PlayerEditViewFactory>();
    _factoriesByType[ObjectType::PhysicsParticles] = std::make_unique<PhysicsParticlesEditViewFactory>();
    _factoriesByType[ObjectType::DustShaderObject] = std::make_unique<DustShaderObjectEditViewFactory>();
}

bool ObjectItemEditViewFactory::accepts(void* item)
{
    BaseWorldObject* object = asObject(item);
    if (object == nullptr)
        return false;
    auto found = _factoriesByType.find(object->getType());
    return found != _factoriesByType.end() && found->second->accepts(item);
}

ItemEditView* ObjectItemEditViewFactory::create(void* item)
{
    if (!accepts(item))
        return nullptr;
    // operator[] would insert an empty entry for an unknown type, but accepts has just found this
    // one.
    return _factoriesByType[asObject(item)->getType()]->create(item);
}
