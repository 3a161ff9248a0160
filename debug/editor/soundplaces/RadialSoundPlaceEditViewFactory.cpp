/*
 * Recognises radial sound places and builds an editor view for one, filled from the live place and
 * the global sound list. The view knows nothing of the place itself: the two callbacks set here
 * carry its edited values back.
 */
#include "debug/editor/soundplaces/RadialSoundPlaceEditViewFactory.h"

#include "media/sound/SoundResourceList.h"
#include "debug/editor/soundplaces/RadialSoundPlaceEditView.h"
#include "debug/editor/soundplaces/RadialSoundPlaceEditing.h"
#include "debug/editor/soundplaces/RadialSoundPlaceExport.h"
#include "debug/editor/soundplaces/RadialSoundPlaceValues.h"
#include "level/logic/BaseLevelLogic.h"
#include "level/scenes/LevelInfo.h"
#include "level/world/BaseLevelWorld.h"
#include "media/soundplaces/RadialSoundPlace.h"

namespace
{
// The void pointer must have been made from a WorldObject*, because the static_cast cannot check
// it; the dynamic_cast then yields null for other kinds of object.
RadialSoundPlace* asPlace(void* item)
{
    return dynamic_cast<RadialSoundPlace*>(static_cast<WorldObject*>(item));
}

/// The level-table id of the place's level; -1 when it is not in a level.
int levelIdOf(RadialSoundPlace* place)
{
    BaseLevelWorld* world = place->getWorld();
    BaseLevelLogic* logic = world != nullptr ? world->getLevelLogic() : nullptr;
    LevelInfo* info = logic != nullptr ? logic->getLevelInfo() : nullptr;
    return info != nullptr ? info->getId() : -1;
}
} // namespace

bool RadialSoundPlaceEditViewFactory::accepts(void* item)
{
    return asPlace(item) != nullptr;
}

ItemEditView* RadialSoundPlaceEditViewFactory::create(void* item)
{
    RadialSoundPlace* place = asPlace(item);
    if (place == nullptr)
        return nullptr;
    std::vector<std::string> soundNames;
    // Without a sound list the names stay empty, and the view then offers no "Add Sound" button.
    if (hasSoundResourceList())
        for (const auto& entry : soundResourceList())
            soundNames.push_back(entry.first);
    auto* view = new RadialSoundPlaceEditView(readRadialSoundPlaceValues(place), std::move(soundNames));
    // Both callbacks hold the raw place pointer, so they may run only while the place exists.
    view->onSave = [place](RadialSoundPlaceValues* values) { return applyRadialSoundPlaceValues(place, *values); };
    view->onExport = [place](RadialSoundPlaceValues* values) {
        // Applying first keeps the live place in step with what the script receives.
        applyRadialSoundPlaceValues(place, *values);
        return exportRadialSoundPlace(place, *values, levelIdOf(place));
    };
    return view;
}
