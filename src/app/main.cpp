#include "core/ui/program.h"

int main(int argc, char** argv) {
    return numaris::core::runProgram(argc, argv);
}
