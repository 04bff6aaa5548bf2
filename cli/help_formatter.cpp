#include "cli/help_formatter.h"

#include <QString>

#include "text/byte_width.h"

namespace cli {

namespace {

// One help line: the name, then the description from the column on, each of its lines
// indented alike; a name too wide for the column puts the description on the next line.
std::string helpLine(const std::string& name, const std::string& description, std::size_t column) {
    std::string line = "  " + name;
    if (description.empty()) return line + '\n';
    const std::size_t width = std::size_t(text::byteWidth(QString::fromStdString(line)));
    const std::string indent(column, ' ');
    line += width < column ? std::string(column - width, ' ') : '\n' + indent;
    for (const char c : description) {
        line += c;
        if (c == '\n') line += indent;
    }
    return line + '\n';
}

}  // namespace

std::string HelpFormatter::make_option(const CLI::Option* option, bool positional) const {
    return helpLine(make_option_name(option, positional) + make_option_opts(option),
                    make_option_desc(option), get_column_width());
}

std::string HelpFormatter::make_subcommand(const CLI::App* command) const {
    return helpLine(command->get_display_name(true), command->get_description(),
                    get_column_width());
}

}  // namespace cli
