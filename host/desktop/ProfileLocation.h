#pragma once

#include <string>

// The folder holding `file` ("." for a bare name).
std::string folderOf(const std::string& file);
