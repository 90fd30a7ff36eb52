#pragma once

#include <string>

// Looks for the loading screen's pictures and atlases under `resourceRoot`. Empty when all are
// there and look sound; otherwise one line naming the folder, the first bad file and how to build
// the content.
std::string contentProblem(const std::string& resourceRoot);
