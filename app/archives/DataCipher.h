#pragma once

#include <cstddef>
#include <string>

// The byte cipher of archive entries and state files: data XOR a repeating key.
// The key's last character never takes part (the period is the key length minus one);
// shipped archives and saves depend on it. Applying it twice gives the data back.
std::string xorWithKey(std::string data, std::string key);

/// The same cipher over a buffer in place (archive reads decipher without a copy).
void xorWithKeyInPlace(unsigned char* data, size_t size, const std::string& key);

/// Key of the text-like archive entries.
const std::string& archiveCipherKey();
/// Key of the state files.
const std::string& stateFileCipherKey();
