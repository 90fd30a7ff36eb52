#pragma once

#include <string>

// Looks for the loading screen's pictures and atlases under `resourceRoot`. Empty when all are
// there and look sound; otherwise one line naming the folder, the first bad file and how to build
// the content.
std::string contentProblem(const std::string& resourceRoot);

// How to build the content: "cmake --build <dir> --target content" when `root` is a build folder's
// Resources, else the general advice.
std::string contentBuildHint(const std::string& root);

// Finds the content as ResourceLocation.h says, points the texture cache at it and checks it.
// Returns the one-line problem, or an empty text when the content is good.
std::string useContentFromEnvironment();
