// SPDX-License-Identifier: GPL-3.0-or-later
/* Prints libticonv's TI-89 / TI-92 Plus character table (the installed
   library, on the machine that builds) as C source for the Windows build's
   libticonv, when Debian's libticonv source cannot be fetched. */
#include <stdio.h>
#include <ticonv.h>

int main(void)
{
    printf("/* libticonv's ti9x_charset, dumped from the build machine's library. */\n");
    printf("#define TICONV_EXPORTS\n#include <ticonv.h>\n");
    printf("const unsigned long ti9x_charset[256] = {\n");
    for (int i = 0; i < 256; ++i)
        printf("  0x%08lxUL,%s", (unsigned long)ti9x_charset[i], (i % 4 == 3) ? "\n" : "");
    printf("};\n");
    return 0;
}
