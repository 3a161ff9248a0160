#pragma once

#include <vector>

class FallBody;

/// The process-wide list of the level's fall zones in the order they were added, created empty
/// on first use. An empty list means every hit is accepted. The list never owns the bodies.
std::vector<FallBody*>& fallBodyList();
bool hasFallBodyList();
/// Frees the list only (shut-down).
void destroyFallBodyList();
