/*
 * Turns the editor's list into a sequence with one sound command per sound entry, in list order,
 * and hands it to the caller.
 */
#include "media/soundplaces/SoundPlaceCommandEditValuesFactory.h"

#include "media/soundplaces/SequenceSoundPlaceCommand.h"
#include "media/soundplaces/Sound2dPlaceCommand.h"
#include "world/objects/BaseWorldObject.h"

#include <utility>

SoundPlaceCommandEditValuesFactory::SoundPlaceCommandEditValuesFactory(BaseWorldObject* owner,
                                                                       std::vector<SoundPlaceEditValue> values)
    : _owner(owner), _values(std::move(values))
{
}

BaseSoundPlaceCommand* SoundPlaceCommandEditValuesFactory::create()
{
    auto* root = new SequenceSoundPlaceCommand(_owner);
    // Sounds are created through the owner, so without one the result is an empty sequence, not
    // null.
    if (!_owner)
        return root;
    for (const SoundPlaceEditValue& value : _values)
    {
        // Entries of another kind are skipped and leave no gap in the sequence.
        if (value.kind != SoundPlaceEditValue::kSound)
            continue;
        BaseSound* sound = _owner->createSoundOnNode(_owner->getMainNode(), value.soundId, false);
        root->addCommand(new Sound2dPlaceCommand(_owner, value.soundId, sound));
    }
    return root;
}
