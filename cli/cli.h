#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "store/file_system.h"

namespace cli {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kFailed = 1;  // the command did not do what it says
inline constexpr int kUsage = 2;   // the command line cannot be read

// Runs one command line (the arguments after the program name) on the files. Arguments and
// output are UTF-8; the data files stay CP932.
int run(const std::vector<std::string>& arguments, store::FileSystem& fs, std::ostream& out,
        std::ostream& err);

}  // namespace cli
