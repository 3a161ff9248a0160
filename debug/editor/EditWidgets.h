#pragma once

/// The editors' shared field conventions: floats with step 0.001 and three decimals, integers
/// with steps 1 and 100. True when the value changed.
bool editFloat(const char* label, float* value);
bool editInt(const char* label, int* value);
