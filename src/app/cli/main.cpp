// kavozr-cli: the engine and the order logic without a window.

#include <cstring>
#include <iostream>
#include <string>

namespace {

void zeigeHilfe(std::ostream& out) {
    out << "Kavo ZR command-line tool\n"
           "usage: kavozr-cli <command> [options]\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        zeigeHilfe(std::cout);
        return argc < 2 ? 2 : 0;
    }
    std::cerr << "unknown command: " << argv[1] << "\n";
    zeigeHilfe(std::cerr);
    return 2;
}
