// SheetcastOpen: opens workbooks in the Calc that tools/sheetcast-calc.sh started on Sheetcast's pipe.
// Usage: SheetcastOpen <pipe> <workbook>...
#include "addons/Sheetcast/calc/CalcOpen.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: SheetcastOpen <pipe> <workbook>...\n");
        return 2;
    }
    std::vector<std::string> files(argv + 2, argv + argc);
    std::string why;
    // The office may still be starting: it is given a minute to answer.
    if (!tvl::sheetcast::OpenWorkbooks(argv[1], files, 60, &why)) {
        std::fprintf(stderr, "SheetcastOpen: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
