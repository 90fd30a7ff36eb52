/*
 * Keeps one optional seed for the whole process and falls back to the clock when it is empty. A
 * new seed takes effect at the next seedRandomForMenu call.
 */
#include "menus/MenuSeed.h"

#include <chrono>
#include <optional>

#include "engine/Random.h"

namespace menus {

namespace {
// Being optional, it leaves every long usable as a seed, 0 included.
std::optional<long> fixedSeed;
}  // namespace

void setFixedSeed(long seed) {
    fixedSeed = seed;
}

void clearFixedSeed() {
    fixedSeed.reset();
}

void seedRandomForMenu() {
    if (fixedSeed) {
        vx::Random::seed(*fixedSeed);
        return;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    vx::Random::seed(
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()));
}

}  // namespace menus
