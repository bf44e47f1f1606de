#include "app/commandline.h"

#include <cerrno>
#include <system_error>

#include "about/display.h"
#include "files/datfile.h"
#include "files/regularfile.h"
#include "generate/generators.h"
#include "generate/programfile.h"
#include "generate/programimport.h"
#include "palettes/wholefile.h"

namespace barwright {
namespace {

constexpr const char* kUsage =
    "usage: barwright [--print-program zentab|std|eqw FILE.dat] "
    "[--export-program zentab|std|eqw FILE.dat OUT.89p|OUT.9xp|OUT.v2p [--name NAME]] "
    "[--import-program FILE OUT.dat] [--help] [--version]";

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

// Flushes `out`; when anything written to it was lost, says why on `err`
// and gives exit status 1.
int finishOutput(std::ostream& out, std::ostream& err)
{
    out.flush();
    if (out)
        return 0;
    const int code = errno;
    err << "barwright: cannot write the output: "
        << (code != 0 ? std::generic_category().message(code) : std::string("the output was not written")) << "\n";
    return 1;
}

// A FILE.dat that is a device or a pipe is refused before it is opened.
bool refuseOddFile(const std::string& setFile, std::ostream& err)
{
    const std::string problem = NotARegularFile(setFile);
    if (problem.empty())
        return false;
    err << "barwright: cannot read " << setFile << ": " << problem << "\n";
    return true;
}

// --export-program KIND FILE.dat OUT [--name NAME]: arguments already
// counted. Refused arguments exit 2, a file that cannot be read or written 1.
int exportProgram(ToolbarKind kind, const std::vector<std::string>& args, std::ostream& err)
{
    const std::string& setFile = args[2];
    const std::string& outFile = args[3];
    const std::string name = args.size() == 6 ? args[5] : DefaultProgramName(setFile);
    if (!ModelForFileName(outFile)) {
        err << "barwright: " << outFile << ": " << kProgramFileExtensions << "\n";
        return 2;
    }
    if (!CalculatorProgramName(name)) {
        err << "barwright: \"" << name << "\" cannot name a program. " << kProgramNameRule << "\n";
        return 2;
    }
    if (refuseOddFile(setFile, err))
        return 1;
    MenuSet set;
    if (!ReadMenuSetFile(setFile, set)) {
        err << "barwright: cannot read " << setFile << "\n";
        return 1;
    }
    const ExportOutcome outcome = WriteProgramFile(outFile, name, ProgramLines(set, kind));
    if (outcome.status != ExportStatus::Written) {
        err << "barwright: " << outcome.message << "\n";
        return 1;
    }
    return 0;
}

// Whether `name` ends in ".dat", in any case.
bool namesDatFile(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return extension == ".dat";
}

// --import-program FILE OUT.dat: the kind read goes to `err`; a refused
// program or a file that cannot be written exits 1, a name for OUT that is
// no .dat file 2 (it may be the program file, named in the wrong order).
int importProgram(const std::string& programFile, const std::string& outFile, std::ostream& err)
{
    if (!namesDatFile(outFile)) {
        err << "barwright: " << outFile << ": the menu set is written to a file whose name ends in .dat\n";
        return 2;
    }
    const ImportedProgram imported = ImportProgramFile(programFile);
    if (!imported.Accepted) {
        err << "barwright: cannot import " << programFile << ": " << imported.Problem << "\n";
        return 1;
    }
    if (const std::string reason = WriteWholeFile(outFile, WriteMenuSet(imported.Set)); !reason.empty()) {
        err << "barwright: cannot write " << outFile << ": " << reason << "\n";
        return 1;
    }
    err << "barwright: " << programFile << ": " << KindCaption(imported.Kind) << " (" << KindOptionName(imported.Kind)
        << "), " << imported.Set.MenuCount << (imported.Set.MenuCount == 1 ? " menu" : " menus") << "\n";
    return 0;
}

}  // namespace

std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || args[0].rfind("--", 0) != 0)
        return std::nullopt;

    const std::string& option = args[0];
    errno = 0;  // so that a failed write tells its own reason
    if (option == "--help" && args.size() == 1) {
        out << kUsage << "\n\n"
            << "Without options, opens the toolbar menu editor.\n"
            << "  --print-program KIND FILE.dat  write the program of KIND for the menu set\n"
            << "                                 in FILE.dat to standard output:\n"
            << "                                 zentab (Zentab matrix), std (custom menu),\n"
            << "                                 eqw (EQW toolbar)\n"
            << "  --export-program KIND FILE.dat OUT [--name NAME]\n"
            << "                                 write that program as a program file to\n"
            << "                                 send with a link program; the extension of\n"
            << "                                 OUT picks the calculator: .89p (TI-89),\n"
            << "                                 .9xp (TI-92 Plus), .v2p (Voyage 200). NAME\n"
            << "                                 is the program's name on the calculator\n"
            << "                                 (default: from FILE.dat, else toolbar)\n"
            << "  --import-program FILE OUT.dat  read a toolbar program (a .89p, .9xp or .v2p\n"
            << "                                 program file, or a text file holding the\n"
            << "                                 program) back into a menu set, written to\n"
            << "                                 OUT.dat; the kind read is told on standard\n"
            << "                                 error\n"
            << "  --help                         show this help\n"
            << "  --version                      show the version\n";
        return finishOutput(out, err);
    }
    if (option == "--version" && args.size() == 1) {
        out << "barwright " << BARWRIGHT_VERSION << "\n";
        return finishOutput(out, err);
    }
    if (option == "--print-program" && args.size() == 3) {
        if (const auto kind = kindFromName(args[1])) {
            // A missing or unreadable file reads as the empty set; a device
            // or a pipe is refused.
            if (refuseOddFile(args[2], err))
                return 1;
            MenuSet set;
            ReadMenuSetFile(args[2], set);
            const std::string program = GenerateProgram(set, *kind);
            errno = 0;
            out.write(program.data(), static_cast<std::streamsize>(program.size()));
            return finishOutput(out, err);
        }
    }
    if (option == "--export-program" && (args.size() == 4 || (args.size() == 6 && args[4] == "--name"))) {
        if (const auto kind = kindFromName(args[1]))
            return exportProgram(*kind, args, err);
    }
    if (option == "--import-program" && args.size() == 3)
        return importProgram(args[1], args[2], err);
    err << kUsage << "\n";
    return 2;
}

std::optional<std::string> MissingDisplay(const std::function<std::string(const char*)>& env)
{
    if (about::DisplayFound(env))
        return std::nullopt;
    return std::string("barwright: the editor needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; "
                       "--print-program and --export-program work without one (see --help)\n");
}

}  // namespace barwright
