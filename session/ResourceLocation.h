#pragma once

#include <string>
#include <vector>

// Where the game's content is, so that one program runs from its build tree, from a copied tree
// and from an install prefix alike.
struct ResourceSearch {
    std::string root;                // empty when no candidate holds the content
    std::vector<std::string> tried;  // every folder looked at, in order
};

// `explicitRoot` ($VX_RESOURCES, null or empty when unset) wins outright, sound or not, so a wrong
// value is reported rather than silently passed over. Otherwise the first of these that holds the
// loading picture: "Resources" beside the program, "Resources" beside the program's folder (the
// build tree's bin/ and Resources/), and `dataFromProgram`, the install prefix's data folder as a
// path relative to the program's folder.
ResourceSearch findResourceRoot(const char* explicitRoot, const std::string& programFolder,
                                const std::string& dataFromProgram);

// The same for this process: $VX_RESOURCES, the running program's folder, and the data folder
// this program was built to be installed with.
ResourceSearch findResourceRootFromEnvironment();

// The line to print when nothing was found.
std::string notFoundMessage(const ResourceSearch& search);
