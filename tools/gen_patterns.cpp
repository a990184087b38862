// Writes the rows of the built-in system blocks as C++ source:
//   gen_patterns > src/systems/pattern_rows.cpp
#include <cstdio>
#include <exception>

#include "pattern_gen.h"

int main() {
    try {
        const std::string text = patterngen::generateSource();
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_patterns: %s\n", e.what());
        return 1;
    }
}
