#pragma once

#include <string>

namespace vx {

// Resource names are relative paths below the content root ("UI/UI.png"). Returns the name with
// empty and "." components dropped, or "" when it is empty, absolute, or climbs out of the root
// with a ".." component, so outside input can never reach files beside the content.
std::string normalizedResourceName(const std::string& name);

// The folder part of a resource name, with its trailing slash ("UI/UI.plist" -> "UI/"; "a.plist" -> "").
std::string resourceFolder(const std::string& name);

}  // namespace vx
