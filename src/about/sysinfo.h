// SPDX-License-Identifier: GPL-3.0-or-later
// The System Info button of the about box: finds the system-information
// program through the registry and starts it. Plain C++; the registry and
// the starting of programs come in through the two interfaces below.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace about {

// A registry root handle as the system numbers them.
using RegistryRoot = std::uint32_t;
inline constexpr RegistryRoot kLocalMachine = 0x80000002u;

// An open key; 0 is no key.
using RegistryKey = std::uintptr_t;

// Value types.
inline constexpr std::uint32_t kRegSz = 1;        // text
inline constexpr std::uint32_t kRegExpandSz = 2;  // text with %VARIABLES%
inline constexpr std::uint32_t kRegDword = 4;     // 32-bit number, little-endian

// Result codes the registry calls return besides 0 (done).
inline constexpr long kRegNotFound = 2;
inline constexpr long kRegMoreData = 234;

// The three registry calls the about box needs, read-only.
class Registry {
public:
    virtual ~Registry() = default;
    // Opens `keyName` under `root` for reading. 0 when opened, `key` set.
    virtual long openKey(RegistryRoot root, const std::string& keyName, RegistryKey& key) = 0;
    // Reads the value `valueName` into `buffer` of `size` bytes. 0 when read,
    // with `type` and `size` (the bytes stored) set; a value longer than
    // `size` is refused with kRegMoreData.
    virtual long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                            unsigned char* buffer, std::uint32_t& size) = 0;
    virtual void closeKey(RegistryKey key) = 0;
};

// Starting the program that was found.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Whether `path` names an existing file that is neither hidden nor a
    // system file.
    virtual bool isPlainFile(const std::string& path) = 0;
    // Starts the program file `path` with no arguments, without a shell and
    // without waiting. False when it could not be started.
    virtual bool start(const std::string& path) = 0;
};

// Raised by GetKeyValue for a value it cannot turn into text (a value of
// zero bytes). It reaches StartSysInfo, which reports the program as
// unavailable.
class RegistryValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::uint32_t kValueBufferSize = 1024;

// Reads one value. True when the key opened and the value was read: a text
// value (type 1) goes to `keyVal` without its final zero byte, a number
// (type 4) as "&h" and eight hexadecimal digits, and a value of any other
// type leaves `keyVal` as it was. False, with `keyVal` emptied, when the key
// or the value is missing or the value is longer than 1024 bytes.
// Throws RegistryValueError for a value of zero bytes. An opened key is
// always closed again.
bool getKeyValue(Registry& registry, RegistryRoot keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

inline constexpr char kMsinfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kMsinfoValue[] = "PATH";
inline constexpr char kToolsLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kToolsLocationValue[] = "MSINFO";
inline constexpr char kMsinfoProgram[] = "\\MSINFO32.EXE";

inline constexpr char kSysInfoUnavailable[] = "System Information Is Unavailable At This Time";

// Starts the system-information program: the program the "PATH" value names
// (without testing that it exists), or else MSINFO32.EXE in the folder the
// "MSINFO" value names if that file is there. False when nothing was started,
// for whatever reason; the caller then shows kSysInfoUnavailable.
bool startSysInfo(Registry& registry, ProgramStarter& starter);

// The registry as answered on systems that have none: the "PATH" value of
// the first key names the first installed program of `candidates`, found by
// `find` (which gives an empty text for a program that is not installed);
// every other key is missing.
class DesktopRegistry : public Registry {
public:
    using Finder = std::function<std::string(const std::string& program)>;
    DesktopRegistry(std::vector<std::string> candidates, Finder find);

    long openKey(RegistryRoot root, const std::string& keyName, RegistryKey& key) override;
    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* buffer, std::uint32_t& size) override;
    void closeKey(RegistryKey key) override;

private:
    std::vector<std::string> candidates_;
    Finder find_;
    std::string found_;
};

// The desktop system-information programs looked for, in order.
const std::vector<std::string>& desktopSysInfoPrograms();

}  // namespace about
