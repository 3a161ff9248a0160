#pragma once

#include <string>

/// Writes the first hospital's scene ("hospital1.json"); false when it cannot be written.
bool writeHospital1Scene(const std::string& path);
/// Writes the second hospital's scene ("hospital2.json"); false when it cannot be written.
bool writeHospital2Scene(const std::string& path);
