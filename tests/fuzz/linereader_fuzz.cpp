// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader on any bytes: lines hold no line end, stay within the
// bound, and come out the same whether read whole or a few bytes a read.
#include <sstream>
#include <vector>

#include "fuzzinput.h"
#include "core/files/linereader.h"

using namespace barwright;

namespace {

std::vector<std::string> readAll(std::istream& in)
{
    LineReader reader(in);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line)) {
        fuzz::check(line.size() <= LineReader::kMaxLineBytes, "line past the bound");
        fuzz::check(line.find_first_of("\r\n") == std::string::npos, "a line holds a line end");
        lines.push_back(line);
    }
    fuzz::check(line.empty(), "a failed read left a line");
    fuzz::check(!reader.next(line), "a read after the end succeeded");
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::istringstream whole(bytes);
    const std::vector<std::string> lines = readAll(whole);

    fuzz::PieceBuf buf(bytes, 1 + data[0] % 64);
    std::istream pieces(&buf);
    fuzz::check(readAll(pieces) == lines, "reading in pieces differs from reading whole");

    // An input without line ends and within the bound is one line, itself.
    if (!bytes.empty() && bytes.size() <= LineReader::kMaxLineBytes &&
        bytes.find_first_of("\r\n") == std::string::npos)
        fuzz::check(lines.size() == 1 && lines[0] == bytes, "a single line did not come back whole");
    return 0;
}
