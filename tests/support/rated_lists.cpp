#include "support/rated_lists.h"
#include "support/project_paths.h"

#include <fstream>
#include <sstream>

namespace {

// "7.2" as 72; -1 for anything else (the "-" of a puzzle the reference did not rate).
int tenthsOf(const std::string& text) {
    const size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 2 != text.size()) return -1;
    int tenths = 0;
    for (char c : text) {
        if (c == '.') continue;
        if (c < '0' || c > '9') return -1;
        tenths = tenths * 10 + (c - '0');
    }
    return tenths;
}

std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

}  // namespace

std::vector<RatedPuzzle> loadRatedList(const std::string& name, size_t stride) {
    std::vector<RatedPuzzle> rows;
    std::ifstream in(dataPath("rated/" + name));
    size_t index = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = tabFields(line);
        if (index++ % (stride == 0 ? 1 : stride) != 0) continue;
        if (fields.size() < 3 || fields[0].size() != 81) {
            rows.push_back({line, -1, "malformed row"});  // its "puzzle" is not 81 characters long
            continue;
        }
        rows.push_back({fields[0], tenthsOf(fields[fields.size() - 2]), fields.back()});
    }
    return rows;
}
