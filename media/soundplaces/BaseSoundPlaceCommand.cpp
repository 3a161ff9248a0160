#include "media/soundplaces/BaseSoundPlaceCommand.h"

const char* BaseSoundPlaceCommand::stateName(int state)
{
    return state == STATE_EXECUTING ? "Exucuting" : "Finished";
}
