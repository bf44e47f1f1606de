// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the command line in-process and keeps what it said.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/commandline.h"

namespace barwright::test {

struct Outcome {
    std::optional<int> code;
    std::string out;
    std::string err;
};

inline Outcome run(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    Outcome r;
    r.code = runCommandLine(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

inline const std::string kWorked = std::string(EXAMPLES_DIR) + "/worked.dat";

}  // namespace barwright::test
