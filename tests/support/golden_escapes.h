// The escapes of the golden files in data/golden/, which keep each run's output on one
// tab-separated line.
#pragma once

#include <string>

/// Undoes the escapes: "\n" is a line end, "\\" a backslash (any other escaped character
/// stands for itself).
inline std::string unescapeGolden(const std::string& text) {
    std::string bytes;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\\' && k + 1 < text.size()) {
            bytes.push_back(text[k + 1] == 'n' ? '\n' : text[k + 1]);
            ++k;
        } else {
            bytes.push_back(text[k]);
        }
    }
    return bytes;
}
