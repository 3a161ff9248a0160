#pragma once

#include "media/soundplaces/SoundPlaceCommandFactory.h"
#include "media/soundplaces/SoundPlaceEditValue.h"

#include <vector>

class BaseWorldObject;

// Rebuilds a place's command tree from the values the debug editor holds for it.
class SoundPlaceCommandEditValuesFactory final : public SoundPlaceCommandFactory
{
public:
    SoundPlaceCommandEditValuesFactory(BaseWorldObject* owner, std::vector<SoundPlaceEditValue> values);

    BaseSoundPlaceCommand* create() override;

private:
    BaseWorldObject* _owner;
    std::vector<SoundPlaceEditValue> _values;
};
