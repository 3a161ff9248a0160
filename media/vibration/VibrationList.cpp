/*
 * Keeps one process-wide vector of vibration pointers behind a unique_ptr, so that it can be
 * created on demand and freed explicitly.
 */
#include "media/vibration/VibrationList.h"

#include "media/vibration/PausableVibration.h"

#include <memory>

namespace
{
std::unique_ptr<std::vector<PausableVibration*>> s_list;
}

std::vector<PausableVibration*>& vibrationList()
{
    if (!s_list)
        s_list = std::make_unique<std::vector<PausableVibration*>>();
    return *s_list;
}

// Lets callers test for the list without creating it, as vibrationList would.
bool hasVibrationList()
{
    return s_list != nullptr;
}

void destroyVibrationList()
{
    s_list.reset();
}

void pauseAllVibrations()
{
    // Iterates the live vector, so a pause must not add or remove list entries; the same holds for
    // resume below.
    for (PausableVibration* vibration : vibrationList())
        vibration->pause();
}

void resumeAllVibrations()
{
    for (PausableVibration* vibration : vibrationList())
        vibration->resume();
}
