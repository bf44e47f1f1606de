// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the System Information program: when started it writes
// "<its own path>.started", so a test sees which program was started.
#include <windows.h>

#include <cstdio>
#include <string>

int main()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;
    const std::string marker = std::string(path) + ".started";
    std::FILE* f = std::fopen(marker.c_str(), "wb");
    if (!f)
        return 1;
    std::fputs(path, f);
    return std::fclose(f) == 0 ? 0 : 1;
}
