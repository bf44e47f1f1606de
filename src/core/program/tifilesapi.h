// SPDX-License-Identifier: GPL-3.0-or-later
// libtifiles' C interface, included the one way it compiles as C++: its
// headers use the C99 keyword `restrict`.
#pragma once

#define restrict __restrict
extern "C" {
#include <tifiles.h>
}
#undef restrict

namespace barwright {

// The libtifiles calls Barwright makes. On Linux the library is opened the
// first time a program file is written or read, not at start-up: it brings
// libarchive, libxml2 and four more libraries with it, whose loading the
// main window's first frame would otherwise wait for.
struct TifilesCalls {
    decltype(&tifiles_ve_alloc_data) veAllocData;
    decltype(&tifiles_ve_create_with_data2) veCreateWithData2;
    decltype(&tifiles_ve_free_data) veFreeData;
    decltype(&tifiles_ve_delete) veDelete;
    decltype(&tifiles_content_create_regular) contentCreateRegular;
    decltype(&tifiles_content_add_entry) contentAddEntry;
    decltype(&tifiles_content_delete_regular) contentDeleteRegular;
    decltype(&tifiles_file_write_regular) fileWriteRegular;
    decltype(&tifiles_file_read_regular) fileReadRegular;
};

// The library, initialised once; null when it cannot be loaded (the
// caller reports the file as not written or not read, naming the library).
const TifilesCalls* tifilesCalls();

// The library's name in messages.
#if defined(BARWRIGHT_TIFILES_LIBRARY)
#define BARWRIGHT_TIFILES_NAME BARWRIGHT_TIFILES_LIBRARY
#else
#define BARWRIGHT_TIFILES_NAME "libtifiles2"
#endif

}  // namespace barwright
