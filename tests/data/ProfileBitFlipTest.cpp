// Every single-bit flip of a real profile is either refused (and the backup used) or harmless.
#include <cstdio>
#include <cstring>
#include <string>

#include "DataFixture.h"
#include "core/store/ProfileFormat.h"

namespace {

// Walks both containers in step, relying on equal content coming out in the same order; the size
// check keeps j from running past the end of b.
bool sameValues(const vx::Store::Values& a, const vx::Store::Values& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        // The float is compared by its bits, so a NaN equals itself and 0.0 differs from -0.0,
        // both the reverse of what == would say.
        if (i->first != j->first || i->second.type != j->second.type || i->second.i != j->second.i ||
            i->second.b != j->second.b || std::memcmp(&i->second.f, &j->second.f, sizeof(float)) != 0)
            return false;
    }
    return true;
}

// Before the checksum, 4,718 of 12,864 flips of such a file loaded silently with changed values
// ("Level01Point" became "Level01Roint").
TEST_F(DataTest, EverySingleBitFlipOfAProfileIsRefusedOrHarmless) {
    data->setPlayerSpeed(12);
    data->setPlayerPoint(3);
    data->saveFighterConfigure();
    data->setMusicVolume(0.3f);
    data->setOption();
    data->setSelectedPlayerID(0);
    data->setLevelID(4);
    // The saves have to be finished before the file is read as the reference.
    closeGame();
    const std::string original = readFile(profilePath());
    vx::Store::Values values;
    std::string why;
    // If the untouched file didn't parse, every flip could count as refused and the test would
    // pass without proving anything.
    ASSERT_TRUE(vx::store::parseProfile(original, values, why)) << why;

    int refused = 0, harmless = 0, silent = 0;
    std::string firstSilent;
    for (size_t byte = 0; byte < original.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = original;
            // For example, bit 0 turns the character 1 (0x31) into 0 (0x30), so a stored 12 would
            // become 02.
            flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
            vx::Store::Values loaded;
            if (!vx::store::parseProfile(flipped, loaded, why)) {
                ++refused;
            } else if (sameValues(loaded, values)) {
                ++harmless;
            } else if (silent++ == 0) {
                firstSilent = "byte " + std::to_string(byte) + " bit " + std::to_string(bit);
            }
        }
    }
    EXPECT_EQ(silent, 0) << "first at " << firstSilent;
    std::printf("single-bit flips of a %zu-byte profile: %zu, refused %d, harmless %d, silently changed %d\n",
                original.size(), original.size() * 8, refused, harmless, silent);
}

}  // namespace
