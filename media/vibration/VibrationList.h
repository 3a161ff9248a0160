#pragma once

#include <vector>

class PausableVibration;

/// The process-wide list of live vibrations, created empty on first use; vibrations add and
/// remove themselves. The list never owns them.
std::vector<PausableVibration*>& vibrationList();
bool hasVibrationList();
/// Frees the list only, not the vibrations (shut-down).
void destroyVibrationList();
/// Focus loss and return: every listed vibration.
void pauseAllVibrations();
void resumeAllVibrations();
