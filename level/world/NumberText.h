#pragma once

#include <cstdint>
#include <string>

/// Decimal text of a signed number, with its sign.
std::string intToString(int32_t value);
/// Decimal text of an unsigned number; never a sign.
std::string uintToString(uint32_t value);
