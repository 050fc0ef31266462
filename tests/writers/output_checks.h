// Small helpers the tests of the output formats share: data files, lines, grids in each form.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/project_paths.h"

namespace outputchecks {

/// A file of data/ as bytes; empty when it is missing.
inline std::string dataFile(const std::string& name) {
    std::ifstream in(dataPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The words of `text`, split at blanks.
inline std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> list;
    std::istringstream in(text);
    for (std::string word; in >> word;) list.push_back(word);
    return list;
}

/// The lines of `text` without their line ends; a last piece without one is a line too.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> list;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        list.push_back(text.substr(start, end - start));
    if (start < text.size()) list.push_back(text.substr(start));
    return list;
}

/// A grid of 81 characters ('.' or '0' an empty cell) in nonet's own form: 81 fields
/// separated by ':'.
inline std::string fieldsOf(const std::string& grid) {
    std::string out;
    for (size_t cell = 0; cell < 81; ++cell) {
        if (cell > 0) out += ':';
        if (grid[cell] != '.' && grid[cell] != '0') out += grid[cell];
    }
    return out;
}

/// The digits of a grid in row order, its empty cells left out: "53761..." .
inline std::string givensOf(const std::string& grid) {
    std::string digits;
    for (size_t cell = 0; cell < 81; ++cell)
        if (grid[cell] >= '1' && grid[cell] <= '9') digits += grid[cell];
    return digits;
}

}  // namespace outputchecks
