// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "about/display.h"
#include "core/files/datfile.h"
#include "core/files/regularfile.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"
#include "core/program/programimport.h"
#include "core/files/wholefile.h"

namespace barwright {
namespace {

// Printed after every refused argument list and at the head of --help, so it has to match the
// options runCommandLine accepts.
constexpr const char* kUsage =
    "usage: barwright [FILE.dat] [--print-program zentab|std|eqw FILE.dat] "
    "[--export-program zentab|std|eqw FILE.dat OUT.89p|OUT.9xp|OUT.v2p [--name NAME]] "
    "[--import-program FILE OUT.dat] [--help] [--version]";

// Only these three exact words are kinds; any other spelling, including "Zentab", gives nothing,
// which checkArguments reports as an unknown program kind.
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
    // Flushing first makes a write error from buffered output show up in the stream's state before
    // that state is checked.
    out.flush();
    if (out)
        return 0;
    // errno is read right after the flush; runCommandLine sets it to zero before writing, so a
    // nonzero value belongs to this output, and zero falls back to a plain message.
    const int code = errno;
    err << "barwright: cannot write the output: "
        << (code != 0 ? std::generic_category().message(code) : std::string("the output was not written")) << "\n";
    return 1;
}

// Arguments that are no command: what was wrong, then the usage line.
int refuseArguments(std::ostream& err, const std::string& what)
{
    err << "barwright: " << what << "\n" << kUsage << "\n";
    // Exit status 2 marks wrong arguments, kept apart from 1, which marks files that could not be
    // read or written.
    return 2;
}

// Why a FILE.dat that could not be read was not: the system's reason.
std::string readFailure(const std::string& setFile)
{
    // The file is opened again only to learn the system's reason. If it opens, the failure lay in
    // reading its contents and no errno applies. errno is cleared first so that an earlier value
    // is not reported.
    errno = 0;
    if (std::FILE* f = std::fopen(setFile.c_str(), "rb")) {
        std::fclose(f);
        return "the file could not be read";
    }
    return errno != 0 ? std::generic_category().message(errno) : std::string("the file could not be read");
}

// A FILE.dat that does not exist, or is a device or a pipe, is refused
// before it is opened: a mistyped name must not pass for an empty set.
bool refuseOddFile(const std::string& setFile, std::ostream& err)
{
    std::error_code error;
    // Only a definite "does not exist" is reported as missing; when the check itself fails, the
    // name goes on to the regular-file test, which reports the problem instead.
    if (!std::filesystem::exists(setFile, error) && !error) {
        err << "barwright: cannot read " << setFile << ": no such file\n";
        return true;
    }
    // An empty string from notARegularFile means the name is a regular file, so nothing is
    // refused.
    const std::string problem = notARegularFile(setFile);
    if (problem.empty())
        return false;
    err << "barwright: cannot read " << setFile << ": " << problem << "\n";
    return true;
}

// Reads FILE.dat for a command; false (the user told why) when it cannot.
bool readSet(const std::string& setFile, MenuSet& set, std::ostream& err)
{
    if (refuseOddFile(setFile, err))
        return false;
    // The odd-file check runs first, so readMenuSetFile is reached only for an existing regular
    // file; a mistyped name never reads as an empty set.
    if (!readMenuSetFile(setFile, set)) {
        err << "barwright: cannot read " << setFile << ": " << readFailure(setFile) << "\n";
        return false;
    }
    return true;
}

// Used in the "unknown program kind" message so that it names the accepted words.
const char* kKinds = "zentab, std or eqw";

// The word for what is missing after `option`, given the arguments there.
std::string missingAfter(const std::string& option, std::size_t given)
{
    static const char* const printNeeds[] = {"KIND (zentab, std or eqw)", "FILE.dat"};
    static const char* const exportNeeds[] = {"KIND (zentab, std or eqw)", "FILE.dat", "OUT.89p, OUT.9xp or OUT.v2p"};
    // `given` counts the arguments after the option, and checkArguments calls this only when fewer
    // than needed are given, so it stays 0–1 for printing and 0–2 for export. Example:
    // "--export-program zentab a.dat" has size 3, so `given` is 2 and the message asks for the OUT
    // file.
    const char* what = option == "--print-program" ? printNeeds[given] : exportNeeds[given];
    return option + " needs " + what;
}

// --export-program KIND FILE.dat OUT [--name NAME]: arguments already
// checked. Refused names exit 2, a file that cannot be read or written 1.
int exportProgram(ToolbarKind kind, const std::vector<std::string>& args, std::ostream& err)
{
    const std::string& setFile = args[2];
    const std::string& outFile = args[3];
    // Six arguments only when "--name NAME" follows, as checkArguments allows; otherwise the name
    // is derived from the set file.
    const std::string name = args.size() == 6 ? args[5] : defaultProgramName(setFile);
    // The output name and the program name are both checked before the set is read, so a bad
    // extension or name exits 2 without opening FILE.dat.
    if (!modelForFileName(outFile)) {
        err << "barwright: " << outFile << ": " << kProgramFileExtensions << "\n";
        return 2;
    }
    if (!calculatorProgramName(name)) {
        err << "barwright: \"" << name << "\" cannot name a program. " << kProgramNameRule << "\n";
        return 2;
    }
    MenuSet set;
    if (!readSet(setFile, set, err))
        return 1;
    // The program lines for `kind` are built from the whole set; any outcome other than Written
    // carries its own message for the user.
    const ExportOutcome outcome = writeProgramFile(outFile, name, programLines(set, kind));
    if (outcome.status != ExportStatus::Written) {
        err << "barwright: " << outcome.message << "\n";
        return 1;
    }
    return 0;
}

// Whether `name` ends in ".dat", in any case.
bool namesDatFile(const std::string& name)
{
    // A name shorter than four characters cannot end in ".dat". Only ASCII capitals are lowered,
    // so "SET.DAT" gives ".dat" and is accepted.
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
int importProgram(const std::vector<std::string>& args, std::ostream& err)
{
    // The size counts the option itself: size 1 means FILE is missing and size 2 means OUT.dat is
    // missing.
    if (args.size() < 3)
        return refuseArguments(err, args.size() == 1 ? "--import-program needs FILE" : "--import-program needs OUT.dat");
    if (args.size() > 3)
        return refuseArguments(err, "unexpected argument: " + args[3]);
    const std::string& programFile = args[1];
    const std::string& outFile = args[2];
    // OUT is checked before FILE is read, so arguments given in the wrong order exit 2 before
    // anything is written over.
    if (!namesDatFile(outFile)) {
        err << "barwright: " << outFile << ": the menu set is written to a file whose name ends in .dat\n";
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::exists(programFile, ec)) {
        err << "barwright: cannot read " << programFile << ": no such file\n";
        return 1;
    }
    const ImportedProgram imported = importProgramFile(programFile);
    if (!imported.accepted) {
        err << "barwright: cannot import " << programFile << ": " << imported.problem << "\n";
        return 1;
    }
    // The set is written only once the import is accepted; an empty reason from writeWholeFile
    // means the file was written.
    if (const std::string reason = writeWholeFile(outFile, writeMenuSet(imported.set)); !reason.empty()) {
        err << "barwright: cannot write " << outFile << ": " << reason << "\n";
        return 1;
    }
    // The summary goes to standard error, leaving standard output empty. Example: one menu reads
    // "1 menu", three read "3 menus".
    err << "barwright: " << programFile << ": " << kindCaption(imported.kind) << " (" << kindOptionName(imported.kind)
        << "), " << imported.set.menuCount << (imported.set.menuCount == 1 ? " menu" : " menus") << "\n";
    return 0;
}

// The arguments of --print-program and --export-program: exit code 2 with
// what was wrong, or nothing when they are right.
std::optional<int> checkArguments(const std::vector<std::string>& args, std::ostream& err)
{
    const std::string& option = args[0];
    const bool exporting = option == "--export-program";
    const std::size_t needed = exporting ? 4 : 3;
    // The kind is checked before the count, so "--print-program foo" reports an unknown kind
    // rather than a missing FILE.dat.
    if (args.size() >= 2 && !kindFromName(args[1]))
        return refuseArguments(err, "unknown program kind: " + args[1] + " (use " + kKinds + ")");
    if (args.size() < needed)
        return refuseArguments(err, missingAfter(option, args.size() - 1));
    // Exactly the needed count is accepted. Only --export-program takes more, and then only
    // "--name" followed by exactly one NAME, which is six arguments in all.
    if (args.size() == needed)
        return std::nullopt;
    const std::string& extra = args[needed];
    if (exporting && extra == "--name") {
        if (args.size() == needed + 1)
            return refuseArguments(err, "--name needs NAME");
        if (args.size() == needed + 2)
            return std::nullopt;
        return refuseArguments(err, "unexpected argument: " + args[needed + 2]);
    }
    // After an export's arguments, a further word starting with "--" is reported as an unknown
    // option; anything else is reported as an unexpected argument.
    if (exporting && extra.rfind("--", 0) == 0)
        return refuseArguments(err, "unknown option: " + extra);
    return refuseArguments(err, "unexpected argument: " + extra);
}

}  // namespace

std::optional<int> runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Nothing is handled, and no exit code is given, when there are no arguments or the first one
    // is no "--" option.
    if (args.empty() || args[0].rfind("--", 0) != 0)
        return std::nullopt;

    const std::string& option = args[0];
    errno = 0;  // so that a failed write tells its own reason
    // --help and --version take nothing after them.
    if ((option == "--help" || option == "--version") && args.size() > 1)
        return refuseArguments(err, "unexpected argument: " + args[1]);
    if (option == "--help") {
        out << kUsage << "\n\n"
            << "Without options, opens the toolbar menu editor; barwright FILE.dat opens\n"
            << "it with that menu set, and the set's folder as the working folder.\n"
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
    if (option == "--version") {
        out << "barwright " << BARWRIGHT_VERSION << "\n";
        return finishOutput(out, err);
    }
    if (option == "--import-program")
        return importProgram(args, err);
    // Any other "--" word in first place is refused here, so the code below sees only the two
    // program commands.
    if (option != "--print-program" && option != "--export-program")
        return refuseArguments(err, "unknown option: " + option);
    // A returned value is the exit code of a refusal; past this point args[1] is a known kind,
    // which is why the dereference below holds.
    if (const auto refused = checkArguments(args, err))
        return refused;
    const ToolbarKind kind = *kindFromName(args[1]);
    if (option == "--export-program")
        return exportProgram(kind, args, err);
    MenuSet set;
    if (!readSet(args[2], set, err))
        return 1;
    const std::string program = buildProgram(set, kind);
    // Reading the set and building the program may have set errno, so it is cleared again to let
    // finishOutput report only a failed write.
    errno = 0;
    out.write(program.data(), static_cast<std::streamsize>(program.size()));
    return finishOutput(out, err);
}

// The first argument that is not empty and does not start with '-' is the set file, so "barwright
// -x a.dat" gives a.dat; nothing is returned when every argument is an option.
std::optional<std::string> setFileToOpen(const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
        if (!arg.empty() && arg[0] != '-')
            return arg;
    return std::nullopt;
}

// `env` is handed to displayFound for the lookup; a message is returned only when no display is
// found.
std::optional<std::string> missingDisplay(const std::function<std::string(const char*)>& env)
{
    if (about::displayFound(env))
        return std::nullopt;
    return std::string("barwright: the editor needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set; "
                       "--print-program and --export-program work without one (see --help)\n");
}

}  // namespace barwright
