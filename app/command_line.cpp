// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <string_view>

#include "app/help/program_info.h"
#include "phasomat_version.h"

namespace {

// Follows the usage line and the program description, which RunInformationOption prints first.
constexpr std::string_view kHelp =
    "Ohne Option öffnet sich das Fenster des Rechners.\n"
    "\n"
    "  -h, --help     diese Hilfe zeigen und beenden\n"
    "      --version  die Version zeigen und beenden\n"
    "\n"
    "Im Fenster zeigt F1 alle Tastenkürzel (Menü „Hilfe“).\n";

void PrintVersion(std::FILE* out) {
    std::fprintf(
        out,
        "phasomat %s\n"
        "Lizenz GPLv3+: GNU GPL Version 3 oder später <https://gnu.org/licenses/gpl.html>.\n"
        "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
        "Es gibt keinerlei Garantie, soweit gesetzlich zulässig.\n",
        kPhasomatVersion);
}

}  // namespace

// Starts after the program name and lets the first known option win: "--help --version" prints
// only the help. Other arguments are skipped, so "-platform xcb --version" still prints the
// version.
std::optional<int> RunInformationOption(int argc, const char* const* argv, std::FILE* out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--version") {
            PrintVersion(out);
            return 0;
        }
        if (option == "--help" || option == "-h") {
            // A string_view promises no terminating zero, so its length goes along as the
            // precision, which printf expects as an int.
            std::fprintf(out, "Aufruf: phasomat [OPTION]\n%s.\n%.*s", kProgramDescription,
                         static_cast<int>(kHelp.size()), kHelp.data());
            return 0;
        }
    }
    return std::nullopt;
}
