// SPDX-License-Identifier: GPL-3.0-or-later
// A library under libtifiles' name with none of its calls, for
// cli_without_tifiles: the program must say it cannot use it.
extern "C" int barwrightTifilesStandin()
{
    return 0;
}
