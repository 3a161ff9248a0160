#include "media/soundplaces/BaseSoundPlaceCommand.h"

const char* BaseSoundPlaceCommand::stateName(int state)
{
    switch (state)
    {
    case STATE_EXECUTING:
        return "Exucuting";
    case STATE_FINISHED:
        return "Finished";
    default:
        // A state the debug views know no name for shows as nothing rather than as finished.
        return "";
    }
}
