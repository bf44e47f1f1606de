// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/program/programfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/program/tifilesapi.h"
#include "core/files/wholefile.h"

namespace barwright {
namespace {

constexpr std::size_t kMaxNameLength = 8;
constexpr std::size_t kMaxVariableBody = 0xFFFF;  // what the size word can count

// A file holding one variable: the 82-byte header libtifiles writes, four
// zero bytes, the variable's data, and a 2-byte checksum.
constexpr std::uintmax_t kFileBytesAroundData = 82 + 4 + 2;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

CalcModel libraryModel(CalculatorModel model)
{
    switch (model) {
    case CalculatorModel::Ti92Plus:
        return CALC_TI92P;
    case CalculatorModel::Voyage200:
        return CALC_V200;
    case CalculatorModel::Ti89:
    default:
        return CALC_TI89;
    }
}

// Writes one program variable into `path` with libtifiles.
bool writeVariable(const std::string& path, CalculatorModel model, const std::string& name, const std::string& data)
{
    const TifilesCalls* tifiles = tifilesCalls();
    if (!tifiles)
        return false;
    // libtifiles frees the data with the entry, so it must own it.
    auto* bytes = static_cast<uint8_t*>(tifiles->veAllocData(data.size()));
    if (!bytes)
        return false;
    std::memcpy(bytes, data.data(), data.size());
    VarEntry* entry = tifiles->veCreateWithData2(static_cast<uint32_t>(data.size()), bytes);
    if (!entry) {
        tifiles->veFreeData(bytes);
        return false;
    }
    std::memset(entry->folder, 0, sizeof entry->folder);
    std::memset(entry->name, 0, sizeof entry->name);
    std::snprintf(entry->folder, sizeof entry->folder, "%s", "main");
    std::snprintf(entry->name, sizeof entry->name, "%s", name.c_str());
    entry->type = 0x12;  // program
    entry->attr = 0;     // neither locked nor archived

    FileContent* content = tifiles->contentCreateRegular(libraryModel(model));
    if (!content) {
        tifiles->veDelete(entry);
        return false;
    }
    // A fixed comment rather than the library's dated one: the same program
    // gives the same file. The fields go out whole, so no byte of the old
    // text may stay behind the new.
    std::memset(content->comment, 0, sizeof content->comment);
    std::memset(content->default_folder, 0, sizeof content->default_folder);
    std::snprintf(content->comment, sizeof content->comment, "%s", "Barwright toolbar program");
    std::snprintf(content->default_folder, sizeof content->default_folder, "%s", "main");
    tifiles->contentAddEntry(content, entry);  // the content owns the entry now
    const int result = tifiles->fileWriteRegular(path.c_str(), content, nullptr);
    tifiles->contentDeleteRegular(content);
    if (result != 0)
        return false;
    // libtifiles does not report every short write; the size tells.
    std::error_code error;
    return std::filesystem::file_size(path, error) == kFileBytesAroundData + data.size() && !error;
}

ExportOutcome failed(ExportStatus status, std::string message)
{
    return ExportOutcome{status, std::move(message)};
}

}  // namespace

std::optional<CalculatorModel> modelForFileName(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    std::string extension;
    for (char c : fileName.substr(dot))
        extension += lower(c);
    for (CalculatorModel model : {CalculatorModel::Ti89, CalculatorModel::Ti92Plus, CalculatorModel::Voyage200}) {
        if (extension == extensionOf(model))
            return model;
    }
    return std::nullopt;
}

const char* extensionOf(CalculatorModel model)
{
    switch (model) {
    case CalculatorModel::Ti92Plus:
        return ".9xp";
    case CalculatorModel::Voyage200:
        return ".v2p";
    case CalculatorModel::Ti89:
    default:
        return ".89p";
    }
}

// The layout of a program variable in text form, the form the calculator
// keeps a program in until its first run tokenizes it:
//
//   size   2 bytes, big-endian: how many bytes follow
//   text   the program's lines, separated by single 0x0D bytes
//   0x00   the end of the text
//   0x00 0x01   the program editor's cursor position
//   0x19 0xE4 0xE5 0x00 0x00 0x08 0xDC   the tail that marks a program
//          not yet tokenized (0xDC is the program tag)
std::string textProgramVariable(const std::vector<std::string>& lines)
{
    static constexpr char kTail[] = {'\x00', '\x00', '\x01', '\x19', '\xE4', '\xE5', '\x00', '\x00', '\x08', '\xDC'};
    std::string body;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0)
            body += '\x0D';
        body += lines[k];
    }
    body.append(kTail, sizeof kTail);
    std::string data;
    data += static_cast<char>((body.size() >> 8) & 0xFF);
    data += static_cast<char>(body.size() & 0xFF);
    return data + body;
}

std::optional<std::string> calculatorProgramName(const std::string& typed)
{
    if (typed.empty() || typed.size() > kMaxNameLength || !isLetter(typed[0]))
        return std::nullopt;
    std::string name;
    for (char c : typed) {
        if (!isLetter(c) && !isDigit(c) && c != '_')
            return std::nullopt;
        name += lower(c);
    }
    return name;
}

std::string defaultProgramName(const std::string& setFileName)
{
    std::string base = setFileName;
    if (const std::size_t slash = base.find_last_of("/\\"); slash != std::string::npos)
        base.erase(0, slash + 1);
    base = base.substr(0, base.find('.'));
    std::string name;
    for (char c : base) {
        if (name.size() == kMaxNameLength)
            break;
        if (isLetter(c) || (!name.empty() && (isDigit(c) || c == '_')))
            name += lower(c);
    }
    return name.empty() ? std::string("toolbar") : name;
}

ExportOutcome writeProgramFile(const std::string& fileName, const std::string& name,
                               const std::vector<std::string>& lines)
{
    const std::optional<std::string> programName = calculatorProgramName(name);
    if (!programName)
        return failed(ExportStatus::BadName, "\"" + name + "\" cannot name a program. " + kProgramNameRule);
    const std::optional<CalculatorModel> model = modelForFileName(fileName);
    if (!model)
        return failed(ExportStatus::BadExtension, kProgramFileExtensions);
    for (const std::string& line : lines) {
        // A zero byte would end the program's text early on the calculator.
        if (line.find('\0') != std::string::npos)
            return failed(ExportStatus::NulByte,
                          "A menu text holds the character 0 (\xE2\x90\x80), which a calculator program cannot hold.");
    }
    const std::string data = textProgramVariable(lines);
    if (data.size() - 2 > kMaxVariableBody)
        return failed(ExportStatus::TooLarge, "The program (" + std::to_string(data.size()) +
                                                  " bytes) is too large for a calculator variable (at most " +
                                                  std::to_string(kMaxVariableBody + 2) + " bytes).");

    // Written beside the file under a short name of its own and put in its
    // place whole.
    const std::string reason =
        writeWholeFileBy(fileName, [&](const std::filesystem::path& temporary) -> std::string {
            if (!tifilesCalls())
                return "the library that writes calculator files (" BARWRIGHT_TIFILES_NAME ") cannot be loaded";
            if (!writeVariable(temporary.string(), *model, *programName, data))
                return "the file could not be written whole";
            return {};
        });
    if (!reason.empty())
        return failed(ExportStatus::CannotWrite, "Cannot write " + fileName + ": " + reason + ".");
    return {};
}

}  // namespace barwright
