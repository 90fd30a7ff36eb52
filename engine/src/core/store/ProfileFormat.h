#pragma once

#include <string>

#include "engine/Store.h"

namespace vx::store {

// Turns the store into the profile's XML text and back. The root carries a CRC-32 of its contents;
// parseProfile refuses text whose checksum does not match, and accepts text with none (every profile
// written before the checksum). It fills `out` only on success and otherwise says in `why` what is
// wrong with the text.
std::string formatProfile(const Store::Values& values);
bool parseProfile(const std::string& text, Store::Values& out, std::string& why);

}  // namespace vx::store
