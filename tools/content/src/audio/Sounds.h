#pragma once

#include <string>

#include "ContentList.h"
#include "audio/Ogg.h"

namespace vx::content {

// Synthesises the sound a SoundSpec names and writes it as Ogg Vorbis.
void writeSound(const SoundSpec& spec, const std::string& path);

Pcm titleMusic();
Pcm levelMusic();
Pcm bossMusic();
Pcm clickEffect();
Pcm itemEffect();
Pcm fireEffect();
Pcm airExplosionEffect();
Pcm groundExplosionEffect();
Pcm bigExplosionEffect();
Pcm warningEffect();

}  // namespace vx::content
