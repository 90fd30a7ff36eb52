#pragma once

#include <string>

// Looks for the loading screen's pictures and atlases under `resourceRoot`. Empty when all are
// there and look sound; otherwise one line naming the folder, the first bad file and how to build
// the content.
std::string contentProblem(const std::string& resourceRoot);

// The build folder whose Resources `root` is (it has the build's CMakeCache.txt), or empty.
std::string buildFolderOf(const std::string& root);

// Where the content comes from: "cmake --build <dir> --target content" when `root` is a build
// folder's Resources; otherwise, for an installed or copied game, the package that holds it.
std::string contentBuildHint(const std::string& root);

// Finds the content as ResourceLocation.h says, points the texture cache at it and checks it.
// Returns the one-line problem, or an empty text when the content is good.
std::string useContentFromEnvironment();
