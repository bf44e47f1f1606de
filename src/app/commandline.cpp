#include "app/commandline.h"

#include "files/datfile.h"
#include "generate/generators.h"

namespace barwright {
namespace {

constexpr const char* kUsage = "usage: barwright [--print-program zentab|std|eqw FILE.dat] [--help] [--version]";

std::optional<ToolbarKind> kindFromName(const std::string& name)
{
    if (name == "zentab")
        return ToolbarKind::Zentab;
    if (name == "std")
        return ToolbarKind::Standard;
    if (name == "eqw")
        return ToolbarKind::Eqw;
    return std::nullopt;
}

}  // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || args[0].rfind("--", 0) != 0)
        return std::nullopt;

    const std::string& option = args[0];
    if (option == "--help" && args.size() == 1) {
        out << kUsage << "\n\n"
            << "Without options, opens the toolbar menu editor.\n"
            << "  --print-program KIND FILE.dat  write the program of KIND for the menu set\n"
            << "                                 in FILE.dat to standard output:\n"
            << "                                 zentab (Zentab matrix), std (custom menu),\n"
            << "                                 eqw (EQW toolbar)\n"
            << "  --help                         show this help\n"
            << "  --version                      show the version\n";
        return 0;
    }
    if (option == "--version" && args.size() == 1) {
        out << "barwright " << BARWRIGHT_VERSION << "\n";
        return 0;
    }
    if (option == "--print-program" && args.size() == 3) {
        if (const auto kind = kindFromName(args[1])) {
            // A missing or unreadable file reads as the empty set.
            MenuSet set;
            ReadMenuSetFile(args[2], set);
            const std::string program = GenerateProgram(set, *kind);
            out.write(program.data(), static_cast<std::streamsize>(program.size()));
            out.flush();
            return out ? 0 : 1;
        }
    }
    err << kUsage << "\n";
    return 2;
}

}  // namespace barwright
