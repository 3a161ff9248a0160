#include "platform/steam/SteamInput.h"

#include "platform/steam/SteamInputLocal.h"

namespace steam {

namespace {
bool s_currentSet = false;
SteamInput* s_current = nullptr;
} // namespace

SteamInput* SteamInput::getCurrent()
{
    // Until the store client says otherwise, the local stand-in answers.
    if (!s_currentSet)
        return SteamInputLocal::getInstance();
    return s_current;
}

void SteamInput::setCurrent(SteamInput* input)
{
    s_currentSet = true;
    s_current = input;
}

} // namespace steam
