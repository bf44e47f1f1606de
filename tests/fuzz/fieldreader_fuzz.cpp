// SPDX-License-Identifier: GPL-3.0-or-later
// The field reader on any bytes: its bounds, its end, and the same fields
// whether the stream hands out everything at once or a few bytes a read,
// or the bytes are read in memory.
#include <sstream>
#include <vector>

#include "fuzzinput.h"
#include "core/files/fieldreader.h"

using namespace barwright;

namespace {

std::vector<std::string> readAll(std::istream& in)
{
    FieldReader reader(in);
    std::vector<std::string> fields;
    std::string field;
    while (reader.next(field)) {
        fuzz::check(field.size() <= FieldReader::kMaxFieldBytes, "field past the bound");
        fields.push_back(field);
    }
    fuzz::check(field.empty(), "a failed read left a field");
    fuzz::check(!reader.next(field) && field.empty(), "a read after the end succeeded");
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::istringstream whole(bytes);
    const std::vector<std::string> fields = readAll(whole);

    fuzz::PieceBuf buf(bytes, 1 + data[0] % 64);
    std::istream pieces(&buf);
    fuzz::check(readAll(pieces) == fields, "reading in pieces differs from reading whole");

    std::vector<std::string> inMemory;
    FieldReader memory{std::string_view(bytes)};
    std::string_view view;
    while (memory.next(view))
        inMemory.emplace_back(view);
    fuzz::check(!memory.next(view) && view.empty(), "a read from memory after the end succeeded");
    fuzz::check(inMemory == fields, "reading from memory differs from reading a stream");

    // From memory into strings, a few at a time: those past a failed read
    // keep what they held.
    const std::size_t group = 1 + data[0] % 16;
    FieldReader grouped{std::string_view(bytes)};
    std::vector<std::string> inGroups;
    std::vector<std::string> texts(group);
    std::vector<std::string*> targets;
    for (std::string& text : texts)
        targets.push_back(&text);
    for (std::size_t read = group; read == group;) {
        for (std::string& text : texts)
            text = "held";
        read = grouped.next(targets);
        inGroups.insert(inGroups.end(), texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(read));
        for (std::size_t k = read; k < group; ++k)
            fuzz::check(texts[k] == "held", "a string past a failed read changed");
    }
    fuzz::check(inGroups == fields, "reading strings from memory differs from reading a stream");

    // Fields never hold more than the input.
    std::size_t total = 0;
    for (const std::string& f : fields)
        total += f.size();
    fuzz::check(total <= bytes.size(), "fields hold more bytes than the input");
    return 0;
}
