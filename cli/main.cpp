/*
 * Runs the command line on the real files and standard streams.
 */
#include <iostream>

#include "cli/cli.h"
#include "store/posix_file_system.h"

int main(int argc, char* argv[]) {
    store::PosixFileSystem files;
    return cli::run(std::vector<std::string>(argv + 1, argv + argc), files, std::cout, std::cerr);
}
