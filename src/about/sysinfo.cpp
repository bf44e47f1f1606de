// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/sysinfo.h"

#include <array>

namespace about {

namespace {

// Closes an opened key on every way out, the thrown error included.
class OpenKey {
public:
    // Holds the registry by reference, so the registry must outlive the key. key_ stays 0 until
    // openKey writes it through handle().
    explicit OpenKey(Registry& registry) : registry_(registry) {}
    ~OpenKey()
    {
        if (key_ != 0)
            registry_.closeKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    RegistryKey& handle() { return key_; }

private:
    Registry& registry_;
    RegistryKey key_ = 0;
};

// Bytes are written from the last to the first, so a little-endian number comes out most
// significant first: 78 56 34 12 reads "&h12345678", two digits per byte.
std::string hexFromLittleEndian(const unsigned char* bytes, std::uint32_t size)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "&h";
    for (std::uint32_t i = size; i-- > 0;) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace

bool getKeyValue(Registry& registry, RegistryRoot keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal)
{
    OpenKey key(registry);
    if (registry.openKey(keyRoot, keyName, key.handle()) != 0) {
        // A failed open may leave a value in the handle; clearing it keeps the destructor from
        // closing a key that was never opened.
        key.handle() = 0;
        keyVal.clear();
        return false;
    }

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t size = kValueBufferSize;
    std::uint32_t type = 0;
    // The size check guards the copy below against a registry that reports more bytes than the
    // buffer holds.
    if (registry.queryValue(key.handle(), subKeyRef, type, buffer.data(), size) != 0 ||
        size > kValueBufferSize) {
        keyVal.clear();
        return false;
    }

    // The value's last byte is dropped when it is the terminating zero; a
    // value of no bytes has no last byte to look at.
    if (size == 0)
        throw RegistryValueError("registry value of zero bytes");
    std::string text(reinterpret_cast<const char*>(buffer.data()), size);
    // Only one trailing zero is dropped, so a value stored with two keeps one.
    if (text.back() == '\0')
        text.pop_back();

    if (type == kRegSz)
        keyVal = text;
    else if (type == kRegDword)
        keyVal = hexFromLittleEndian(buffer.data(), size);
    return true;
}

bool startSysInfo(Registry& registry, ProgramStarter& starter)
{
    // Any exception, RegistryValueError included, ends in false, so the button shows its message
    // rather than the error leaving the slot.
    try {
        std::string path;
        if (getKeyValue(registry, kLocalMachine, kMsinfoKey, kMsinfoValue, path))
            return starter.start(path);
        if (getKeyValue(registry, kLocalMachine, kToolsLocationKey, kToolsLocationValue, path)) {
            // kMsinfoProgram starts with a backslash, so the folder value is expected without one
            // at its end.
            const std::string program = path + kMsinfoProgram;
            if (starter.isPlainFile(program))
                return starter.start(program);
        }
        return false;
    } catch (...) {
        return false;
    }
}

// ---- the registry of systems that have none ----

namespace {
// Any non-zero number will do here, since 0 means "no key" to OpenKey's destructor.
constexpr RegistryKey kMsinfoHandle = 1;
}

DesktopRegistry::DesktopRegistry(std::vector<std::string> candidates, Finder find)
    : candidates_(std::move(candidates)), find_(std::move(find))
{
}

long DesktopRegistry::openKey(RegistryRoot root, const std::string& keyName, RegistryKey& key)
{
    key = 0;
    if (root != kLocalMachine || keyName != kMsinfoKey)
        return kRegNotFound;
    // The candidates are searched afresh at each open, in their order. Clearing first keeps an
    // earlier find from answering a search that finds nothing.
    found_.clear();
    for (const std::string& program : candidates_) {
        found_ = find_(program);
        if (!found_.empty())
            break;
    }
    if (found_.empty())
        return kRegNotFound;
    key = kMsinfoHandle;
    return 0;
}

long DesktopRegistry::queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                                 unsigned char* buffer, std::uint32_t& size)
{
    if (key != kMsinfoHandle || valueName != kMsinfoValue)
        return kRegNotFound;
    // Stored as a text value is: with its terminating zero.
    const std::uint32_t needed = static_cast<std::uint32_t>(found_.size()) + 1;
    // As the registry does, a buffer that is too small is refused whole rather than filled in
    // part.
    if (needed > size)
        return kRegMoreData;
    for (std::size_t i = 0; i < found_.size(); ++i)
        buffer[i] = static_cast<unsigned char>(found_[i]);
    buffer[found_.size()] = 0;
    type = kRegSz;
    size = needed;
    return 0;
}

// Nothing was opened, so there is nothing to release.
void DesktopRegistry::closeKey(RegistryKey) {}

const std::vector<std::string>& desktopSysInfoPrograms()
{
    static const std::vector<std::string> programs = {
        "kinfocenter",           // KDE
        "gnome-system-monitor",  // GNOME
        "hardinfo2",
        "hardinfo",
        "mate-system-monitor",
        "xfce4-taskmanager",
        "lxtask",
    };
    return programs;
}

}  // namespace about
