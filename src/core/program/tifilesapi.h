// SPDX-License-Identifier: GPL-3.0-or-later
// libtifiles' C interface, included the one way it compiles as C++: its
// headers use the C99 keyword `restrict`.
#pragma once

#define restrict __restrict
extern "C" {
#include <tifiles.h>
}
#undef restrict
