/*
 * XORs data with a repeating key, so a second pass with the same key restores it, and supplies the
 * two keys.
 */
#include "app/DataCipher.h"

#ifndef QUILLMOOR_ARCHIVE_KEY
#define QUILLMOOR_ARCHIVE_KEY "MoltBarne"
#endif
#ifndef QUILLMOOR_STATE_KEY
#define QUILLMOOR_STATE_KEY "tornLamPeri"
#endif

std::string xorWithKey(std::string data, std::string key)
{
    if (key.size() < 2)
        return data;
    // The key's last character is left out: a three-character key repeats its first two.
    const size_t period = key.size() - 1;
    size_t k = 0;
    for (char& c : data)
    {
        c = static_cast<char>(c ^ key[k]);
        if (++k == period)
            k = 0;
    }
    return data;
}

const std::string& archiveCipherKey()
{
    static const std::string key = QUILLMOOR_ARCHIVE_KEY;
    return key;
}

const std::string& stateFileCipherKey()
{
    static const std::string key = QUILLMOOR_STATE_KEY;
    return key;
}
