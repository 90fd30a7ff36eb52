/*
 * Finds the content folder by probing candidates in order for the loading picture, and words the
 * error when none has it. The search result carries the folders tried, which notFoundMessage uses
 * both for its list and for its hint.
 */
#include "ResourceLocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ContentCheck.h"
#include "app/AtlasList.h"

namespace fs = std::filesystem;

ResourceSearch findResourceRoot(const char* explicitRoot, const std::string& programFolder,
                                const std::string& dataFromProgram) {
    ResourceSearch search;
    if (explicitRoot && explicitRoot[0] != '\0') {
        // Taken without probing, so root is set even if the folder is missing.
        search.root = explicitRoot;
        search.tried.push_back(search.root);
        return search;
    }
    const fs::path program(programFolder);
    for (const fs::path& candidate : {program / "Resources", program / ".." / "Resources", program / dataFromProgram}) {
        // Resolves ".." by text alone: /opt/game/bin/../Resources becomes /opt/game/Resources,
        // which also reads better in the error.
        const std::string folder = candidate.lexically_normal().string();
        search.tried.push_back(folder);
        // With an error code, a folder that cannot be examined counts as a miss instead of
        // throwing.
        std::error_code error;
        if (fs::is_regular_file(fs::path(folder) / kLoadingBackground, error)) {
            search.root = folder;
            break;
        }
    }
    return search;
}

ResourceSearch findResourceRootFromEnvironment() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the candidates are taken relative to the working directory.
    return findResourceRoot(std::getenv("VX_RESOURCES"), error ? "." : program.parent_path().string(),
                            VX_DATA_FROM_PROGRAM);
}

std::string notFoundMessage(const ResourceSearch& search) {
    std::string where;
    for (const std::string& folder : search.tried) where += (where.empty() ? "\"" : ", \"") + folder + "\"";
    // A program in a build tree is told how to build; an installed one which package to install.
    std::string hinted;
    for (const std::string& folder : search.tried) {
        if (!buildFolderOf(folder).empty()) {
            hinted = folder;
            break;
        }
    }
    return "game content not found (looked in " + where + "); " + contentBuildHint(hinted);
}
