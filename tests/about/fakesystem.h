// SPDX-License-Identifier: GPL-3.0-or-later
// A registry and a program starter held in memory, for the about box's tests.
#pragma once

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "about/sysinfo.h"

namespace abouttest {

// A registry value as stored: its type and its raw bytes, including any final zero added with
// withZero.
struct Value {
    std::uint32_t type;
    std::string bytes;
};

// Keys under HKEY_LOCAL_MACHINE, each with its values.
using Keys = std::map<std::string, std::map<std::string, Value>>;

// Keys are found only under kLocalMachine. A handle is a 1-based index into names_, so 0 stays
// free to mean no key. openKeys counts handles not yet closed, and the tests expect it to be back
// at 0.
class FakeRegistry : public about::Registry {
public:
    explicit FakeRegistry(Keys keys) : keys_(std::move(keys)) {}

    long openKey(about::RegistryRoot root, const std::string& keyName, about::RegistryKey& key) override
    {
        // The handle is cleared first, so a failed open hands back no handle.
        key = 0;
        // Every attempt is noted, even one with the wrong root or an unknown key; the StartSysInfo
        // tests read this list.
        openAttempts.push_back(keyName);
        const auto found = keys_.find(keyName);
        if (root != about::kLocalMachine || found == keys_.end())
            return about::kRegNotFound;
        names_.push_back(keyName);
        // The first open gives handle 1 and the second gives 2. Opening the same key twice gives
        // two different handles, each of which must be closed.
        key = names_.size();
        ++openKeys;
        return 0;
    }

    long queryValue(about::RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* buffer, std::uint32_t& size) override
    {
        // at() throws for a handle that was never given out.
        const std::string& keyName = names_.at(key - 1);
        queried.push_back(keyName + "|" + valueName);
        const auto& values = keys_.at(keyName);
        const auto found = values.find(valueName);
        if (found == values.end())
            return about::kRegNotFound;
        const std::string& bytes = found->second.bytes;
        // If the value does not fit the buffer, the call returns kRegMoreData and leaves type and
        // size unchanged. E.g. 1025 bytes against a 1024-byte buffer.
        if (bytes.size() > size)
            return about::kRegMoreData;
        std::memcpy(buffer, bytes.data(), bytes.size());
        type = found->second.type;
        size = static_cast<std::uint32_t>(bytes.size());
        return 0;
    }

    // Only counts down; the handle itself is not checked.
    void closeKey(about::RegistryKey) override { --openKeys; }

    int openKeys = 0;                       // opened and not yet closed
    std::vector<std::string> openAttempts;  // every key asked for
    std::vector<std::string> queried;  // "key|value" in the order read

private:
    Keys keys_;
    std::vector<std::string> names_;
};

class FakeStarter : public about::ProgramStarter {
public:
    // The set stands both for the files that exist and for the programs that can be started.
    explicit FakeStarter(std::set<std::string> files) : files_(std::move(files)) {}

    bool isPlainFile(const std::string& path) override { return files_.count(path) != 0; }
    // Every request is noted, including ones that fail, so the tests can tell "tried and failed"
    // from "never tried".
    bool start(const std::string& path) override
    {
        attempts.push_back(path);
        return files_.count(path) != 0;
    }

    std::vector<std::string> attempts;  // every program it was asked to start

private:
    std::set<std::string> files_;
};

// Appends the terminating zero that stored registry text carries, e.g. "ab" becomes three bytes.
inline std::string withZero(std::string text)
{
    text.push_back('\0');
    return text;
}

}  // namespace abouttest
