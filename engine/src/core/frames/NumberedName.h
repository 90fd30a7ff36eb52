#pragma once

namespace vx {

// True when `format` holds exactly one integer conversion (%d, %02d, %3i, %x ...) and otherwise only
// literal text and "%%", so filling it with one int is well defined.
bool isNumberedNameFormat(const char* format);

}  // namespace vx
