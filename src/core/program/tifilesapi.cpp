// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/program/tifilesapi.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace barwright {
namespace {

#ifdef _WIN32
// Windows links the library (the stand-in DLL beside the program).
const TifilesCalls* open()
{
    // Built once on the first call; aggregate initialisation is positional, so these nine
    // functions must stay in the same order as the fields of TifilesCalls.
    static const TifilesCalls calls{
        tifiles_ve_alloc_data,          tifiles_ve_create_with_data2,   tifiles_ve_free_data,
        tifiles_ve_delete,              tifiles_content_create_regular, tifiles_content_add_entry,
        tifiles_content_delete_regular, tifiles_file_write_regular,     tifiles_file_read_regular,
    };
    // Runs only once, because tifilesCalls keeps open()'s result in a function-local static.
    tifiles_library_init();
    return &calls;
}
#else
template <typename Function>
bool find(void* library, const char* name, Function& to)
{
    // dlsym gives an untyped pointer, and it is cast to the function-pointer type of the field
    // passed as `to`.
    to = reinterpret_cast<Function>(dlsym(library, name));
    return to != nullptr;
}

const TifilesCalls* open()
{
    // Kept open for the rest of the run, as a linked library would be.
    void* library = dlopen(BARWRIGHT_TIFILES_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    // tifilesCalls caches this null too, so a library that fails to load is not tried again during
    // the run.
    if (!library)
        return nullptr;
    static TifilesCalls calls;
    decltype(&tifiles_library_init) init = nullptr;
    // The && chain stops at the first missing symbol; the fields already filled stay in `calls`,
    // but the caller gets null.
    const bool found = find(library, "tifiles_library_init", init) &&
                       find(library, "tifiles_ve_alloc_data", calls.veAllocData) &&
                       find(library, "tifiles_ve_create_with_data2", calls.veCreateWithData2) &&
                       find(library, "tifiles_ve_free_data", calls.veFreeData) &&
                       find(library, "tifiles_ve_delete", calls.veDelete) &&
                       find(library, "tifiles_content_create_regular", calls.contentCreateRegular) &&
                       find(library, "tifiles_content_add_entry", calls.contentAddEntry) &&
                       find(library, "tifiles_content_delete_regular", calls.contentDeleteRegular) &&
                       find(library, "tifiles_file_write_regular", calls.fileWriteRegular) &&
                       find(library, "tifiles_file_read_regular", calls.fileReadRegular);
    if (!found)
        return nullptr;
    // The library is initialised only after all ten symbols have been found.
    init();
    return &calls;
}
#endif

}  // namespace

const TifilesCalls* tifilesCalls()
{
    // Initialised once, on the first call; every later call returns the same pointer or the same
    // null.
    static const TifilesCalls* const calls = open();
    return calls;
}

}  // namespace barwright
