// SPDX-License-Identifier: GPL-3.0-or-later
/* Stands in for the iconv header that a Windows build of libticonv brings
   along (win-iconv), so that the core can be compiled for Windows here.
   Only the declarations libticonv's header needs; nothing is linked. */
#pragma once
#include <stddef.h>

typedef void* iconv_t;

#ifdef __cplusplus
extern "C" {
#endif
iconv_t iconv_open(const char* tocode, const char* fromcode);
size_t iconv(iconv_t cd, char** inbuf, size_t* inbytesleft, char** outbuf, size_t* outbytesleft);
int iconv_close(iconv_t cd);
#ifdef __cplusplus
}
#endif
