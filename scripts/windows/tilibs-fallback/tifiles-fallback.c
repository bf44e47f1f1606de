// SPDX-License-Identifier: GPL-3.0-or-later
/* The part of libtifiles that Barwright calls, for a Windows build made
   where Debian's libtifiles source cannot be fetched (see build-deps.sh):
   one program variable written as a TI-89 / TI-92 Plus / Voyage 200 file,
   and such a file read back (the program import). Files of several
   variables (groups) are neither written nor read here.
   It is built against libtifiles' own headers, so the structures are the
   library's; scripts/windows/test.sh compares its files byte for byte with
   the ones the real library writes on Linux. */
#define TIFILES_EXPORTS
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <tifiles.h>

int tifiles_library_init(void) { return 1; }

void* tifiles_ve_alloc_data(size_t size) { return calloc(size + 1, 1); }

void tifiles_ve_free_data(void* data) { free(data); }

VarEntry* tifiles_ve_create_with_data2(uint32_t size, uint8_t* data)
{
    VarEntry* ve = calloc(1, sizeof *ve);
    if (ve) {
        ve->size = size;
        ve->data = data;
    }
    return ve;
}

void tifiles_ve_delete(VarEntry* ve)
{
    if (!ve)
        return;
    free(ve->data);
    free(ve);
}

FileContent* tifiles_content_create_regular(CalcModel model)
{
    FileContent* content = calloc(1, sizeof *content);
    if (!content)
        return NULL;
    content->model = model;
    content->model_dst = model;
    strcpy(content->default_folder, "main");
    strcpy(content->comment, "Single file");
    content->entries = calloc(1, sizeof(VarEntry*));
    if (!content->entries) {
        free(content);
        return NULL;
    }
    return content;
}

int tifiles_content_add_entry(FileContent* content, VarEntry* ve)
{
    VarEntry** entries = realloc(content->entries, (content->num_entries + 2) * sizeof(VarEntry*));
    if (!entries)
        return -1;
    content->entries = entries;
    entries[content->num_entries++] = ve;
    entries[content->num_entries] = NULL;
    return (int)content->num_entries;
}

int tifiles_content_delete_regular(FileContent* content)
{
    if (!content)
        return -1;
    for (unsigned int i = 0; i < content->num_entries; ++i)
        tifiles_ve_delete(content->entries[i]);
    free(content->entries);
    free(content);
    return 0;
}

static unsigned get16(const uint8_t* p) { return p[0] | (unsigned)p[1] << 8; }
static uint32_t get32(const uint8_t* p) { return get16(p) | (uint32_t)get16(p + 2) << 16; }
static void put16(uint8_t* p, unsigned v) { p[0] = (uint8_t)v; p[1] = (uint8_t)(v >> 8); }
static void put32(uint8_t* p, uint32_t v) { put16(p, v & 0xFFFF); put16(p + 2, v >> 16); }
/* At most `room` bytes of `text`, the rest of the field left zero. */
static void putText(uint8_t* p, const char* text, size_t room) { memcpy(p, text, strnlen(text, room)); }

/* One variable: an 82-byte header, four zero bytes, the data and the sum of
   the data's bytes. Grouped files are not written here. */
int tifiles_file_write_regular(const char* filename, FileContent* content, char** filename2)
{
    if (filename2)
        *filename2 = NULL;
    if (!filename || !content || content->num_entries != 1)
        return 512;
    const char* signature;
    switch (content->model) {
    case CALC_TI89: signature = "**TI89**"; break;
    case CALC_TI92P:
    case CALC_V200: signature = "**TI92P*"; break;
    default: return 512;
    }
    const VarEntry* ve = content->entries[0];
    uint8_t header[82] = {0};
    memcpy(header, signature, 8);
    header[8] = 1;
    putText(header + 0x0A, content->default_folder, 8);
    putText(header + 0x12, content->comment, 40);
    put16(header + 0x3A, 1);
    put32(header + 0x3C, 0x52);
    putText(header + 0x40, ve->name, 8);
    header[0x48] = ve->type;
    header[0x49] = ve->attr == ATTRB_ARCHIVED ? 3 : ve->attr == ATTRB_LOCKED ? 1 : 0;
    put32(header + 0x4C, 82 + 4 + ve->size + 2);
    header[0x50] = 0xA5;
    header[0x51] = 0x5A;
    unsigned sum = 0;
    for (uint32_t i = 0; i < ve->size; ++i)
        sum += ve->data[i];
    uint8_t tail[2];
    put16(tail, sum & 0xFFFF);
    static const uint8_t zeros[4] = {0};

    FILE* f = fopen(filename, "wb");
    if (!f)
        return 513;
    const int ok = fwrite(header, 1, sizeof header, f) == sizeof header && fwrite(zeros, 1, 4, f) == 4 &&
                   fwrite(ve->data, 1, ve->size, f) == ve->size && fwrite(tail, 1, 2, f) == 2;
    return (fclose(f) == 0 && ok) ? 0 : 514;
}

/* Back from what tifiles_file_write_regular writes: the signature, the
   header's fixed fields, a file size that is the file's size, the data and
   its sum. On failure the content is let go, as Barwright expects of the
   library's reader (it never deletes a content the read refused). */
int tifiles_file_read_regular(const char* filename, FileContent* content)
{
    if (!filename || !content)
        return 512;
    int error = 513;
    uint8_t* bytes = NULL;
    VarEntry* ve = NULL;
    FILE* f = fopen(filename, "rb");
    if (!f)
        goto refused;
    if (fseek(f, 0, SEEK_END) != 0)
        goto refused;
    const long length = ftell(f);
    if (length < 82 + 4 + 2 || length > 0x7FFFFFFF || fseek(f, 0, SEEK_SET) != 0)
        goto refused;
    bytes = malloc((size_t)length);
    if (!bytes || fread(bytes, 1, (size_t)length, f) != (size_t)length)
        goto refused;
    fclose(f);
    f = NULL;

    error = 514;
    CalcModel model;
    if (memcmp(bytes, "**TI89**", 8) == 0)
        model = CALC_TI89;
    else if (memcmp(bytes, "**TI92P*", 8) == 0)
        model = CALC_TI92P;
    else
        goto refused;
    if (bytes[8] != 1 || get16(bytes + 0x3A) != 1 || get32(bytes + 0x3C) != 0x52 ||
        get32(bytes + 0x4C) != (uint32_t)length || bytes[0x50] != 0xA5 || bytes[0x51] != 0x5A)
        goto refused;
    const uint32_t size = (uint32_t)length - 82 - 4 - 2;
    unsigned sum = 0;
    for (uint32_t i = 0; i < size; ++i)
        sum += bytes[86 + i];
    if (get16(bytes + length - 2) != (sum & 0xFFFF))
        goto refused;

    uint8_t* data = tifiles_ve_alloc_data(size);
    if (!data)
        goto refused;
    memcpy(data, bytes + 86, size);
    ve = tifiles_ve_create_with_data2(size, data);
    if (!ve) {
        tifiles_ve_free_data(data);
        goto refused;
    }
    content->model = model;
    content->model_dst = model;
    memset(content->default_folder, 0, sizeof content->default_folder);
    memcpy(content->default_folder, bytes + 0x0A, strnlen((const char*)bytes + 0x0A, 8));
    memset(content->comment, 0, sizeof content->comment);
    memcpy(content->comment, bytes + 0x12, strnlen((const char*)bytes + 0x12, 40));
    memcpy(ve->folder, content->default_folder, strlen(content->default_folder) + 1);
    memcpy(ve->name, bytes + 0x40, strnlen((const char*)bytes + 0x40, 8));
    ve->type = bytes[0x48];
    ve->attr = bytes[0x49] == 3 ? ATTRB_ARCHIVED : bytes[0x49] == 1 ? ATTRB_LOCKED : ATTRB_NONE;
    free(bytes);
    bytes = NULL;
    if (tifiles_content_add_entry(content, ve) < 0)
        goto refused;
    return 0;

refused:
    if (f)
        fclose(f);
    free(bytes);
    tifiles_ve_delete(ve);
    tifiles_content_delete_regular(content);
    return error;
}
