#pragma once

#include <CLI/CLI.hpp>

namespace cli {

// CLI11's help pads the names by bytes, which puts the descriptions of Japanese names out of
// line on a terminal; this one pads by the places a fixed-pitch font gives them.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option* option, bool positional) const override;
    std::string make_subcommand(const CLI::App* command) const override;
};

}  // namespace cli
