#include "app/archives/DataCipher.h"

#include <gtest/gtest.h>

TEST(DataCipher, KeysHaveTheGameDefaults)
{
    EXPECT_EQ(archiveCipherKey(), "MoltBarne");
    EXPECT_EQ(stateFileCipherKey(), "tornLamPeri");
}

TEST(DataCipher, KeyPeriodLeavesOutTheLastCharacter)
{
    struct Case
    {
        std::string key;
        size_t period;
    };
    for (const Case& c : {Case{"MoltBarne", 8}, Case{"tornLamPeri", 10}})
    {
        const std::string zeros(c.period * 2 + 3, '\0');
        const std::string out = xorWithKey(zeros, c.key);
        ASSERT_EQ(out.size(), zeros.size());
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(out[i], c.key[i % c.period]) << c.key << " byte " << i;
        // The last key character never appears in a cycle.
        EXPECT_EQ(out[c.period], c.key[0]);
    }
}

TEST(DataCipher, EdgeCases)
{
    EXPECT_EQ(xorWithKey("", "MoltBarne"), "");

    // Short data uses only the first key bytes.
    EXPECT_EQ(xorWithKey(std::string(3, '\0'), "MoltBarne"), "Mol");

    // A byte equal to its key byte becomes NUL and the length is kept.
    const std::string data = std::string("Mx") + '\0' + "tB";
    const std::string out = xorWithKey(data, "MoltBarne");
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(out[2], 'l');
    EXPECT_EQ(out[3], '\0');
    EXPECT_EQ(out[4], '\0');

    // Twice gives the data back, for any bytes.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(char(i));
    EXPECT_EQ(xorWithKey(xorWithKey(all, "tornLamPeri"), "tornLamPeri"), all);
}

TEST(DataCipher, LongBuffersMatchTheBytewiseRule)
{
    // Lengths around the internal block size and not multiples of eight or of the period.
    for (size_t length : {1u, 7u, 9u, 4095u, 4096u, 4097u, 10007u})
    {
        for (const std::string& key : {archiveCipherKey(), stateFileCipherKey()})
        {
            std::string data(length, '\0');
            for (size_t i = 0; i < length; ++i)
                data[i] = char((i * 131 + 7) & 0xFF);
            const std::string out = xorWithKey(data, key);
            ASSERT_EQ(out.size(), length);
            for (size_t i = 0; i < length; ++i)
                ASSERT_EQ(char(data[i] ^ key[i % (key.size() - 1)]), out[i]) << length << " at " << i;
        }
    }
}
