/*
 * Matches a sound's listed path to the function that synthesises it, then hands the samples to the
 * Ogg writer.
 */
#include "audio/Sounds.h"

#include <stdexcept>
#include <string_view>

namespace vx::content {

void writeSound(const SoundSpec& spec, const std::string& path) {
    struct Maker {
        std::string_view file;
        Pcm (*make)();
    };
    // Function pointers, so only the matching sound is synthesised.
    static const Maker kMakers[] = {
        {"sounds/MainUI.ogg", titleMusic},
        {"sounds/Level01.ogg", levelMusic},
        {"sounds/Boss01.ogg", bossMusic},
        {"sounds/Click_01.ogg", clickEffect},
        {"sounds/Item01.ogg", itemEffect},
        {"sounds/Fire01.ogg", fireEffect},
        {"sounds/Explode01.ogg", airExplosionEffect},
        {"sounds/Explode02.ogg", groundExplosionEffect},
        {"sounds/N_Explode03.ogg", bigExplosionEffect},
        {"sounds/Warning.ogg", warningEffect},
    };
    // spec.path is the lookup key and must match exactly; path is just the output destination.
    for (const Maker& m : kMakers) {
        if (m.file == spec.path) {
            writeOggVorbis(m.make(), spec.music ? 0.45 : 0.5, path);
            return;
        }
    }
    // Reached when a sound has no row in kMakers.
    throw std::logic_error(std::string("nothing synthesises ") + spec.path);
}

}  // namespace vx::content
