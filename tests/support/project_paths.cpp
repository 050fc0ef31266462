#include "support/project_paths.h"

const char* dataDirectory() { return NONET_DATA_DIR; }

std::string dataPath(const std::string& relative) { return std::string(NONET_DATA_DIR) + "/" + relative; }

const char* nonetBinary() { return NONET_BINARY; }
