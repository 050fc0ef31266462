// Where the tests find the project's data/ folder and the nonet executable of this build.
// The two paths are compiled into project_paths.cpp alone: every other test source then
// compiles to the same object in any clone of the project, which the compiler cache shares.
#pragma once
#include <string>

/// The project's data/ folder, absolute, without a trailing '/'.
const char* dataDirectory();

/// `relative` (as "golden/generate.tsv") inside the data/ folder.
std::string dataPath(const std::string& relative);

/// The nonet executable this build made.
const char* nonetBinary();
