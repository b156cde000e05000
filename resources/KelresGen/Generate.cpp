// Build-time generator: reads one language's string table and writes the C++ source of its resource
// library; any bad line stops the build with the file, line and reason.
#include "resources/KelresGen/StringTable.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tvl_kelres_gen <table.tsv> <output.cpp>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::stringstream content;
    content << in.rdbuf();
    std::vector<kelres::StringEntry> entries;
    std::vector<kelres::TableError> errors;
    if (!kelres::ParseStringTable(content.str(), entries, errors)) {
        for (const kelres::TableError& e : errors)
            std::cerr << argv[1] << ":" << e.line << ": " << e.message << "\n";
        return 1;
    }
    std::string source = kelres::GenerateLibrarySource(entries, argv[1]);
    // Write beside and rename, so an interrupted build never leaves half a source.
    std::string temp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << source;
        if (!out.flush()) {
            std::cerr << temp << ": cannot be written\n";
            return 1;
        }
    }
    if (std::rename(temp.c_str(), argv[2]) != 0) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
