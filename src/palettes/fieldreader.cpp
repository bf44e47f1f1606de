#include "palettes/fieldreader.h"

#include <exception>

namespace barwright {
namespace {
constexpr int kEof = std::char_traits<char>::eof();
}

FieldReader::FieldReader(std::istream& in) : buf_(in.rdbuf())
{
    if (!in.good() || buf_ == nullptr)
        failed_ = true;
}

int FieldReader::peek()
{
    return buf_->sgetc();
}

int FieldReader::get()
{
    return buf_->sbumpc();
}

// Consumes the line end whose first byte `first` was just read.
void FieldReader::skipLineEnd(int first)
{
    if (first == '\r' && peek() == '\n')
        get();
}

void FieldReader::skipToDelimiter()
{
    for (;;) {
        const int c = get();
        if (c == kEof || c == ',')
            return;
        if (c == '\r' || c == '\n') {
            skipLineEnd(c);
            return;
        }
    }
}

bool FieldReader::next(std::string& field)
{
    field.clear();
    if (failed_)
        return false;
    // A stream may throw on a read error (a folder opened as a file, a
    // device error): that is a failed read like any other.
    try {
        return readField(field);
    } catch (const std::exception&) {
        field.clear();
        failed_ = true;
        return false;
    }
}

bool FieldReader::readField(std::string& field)
{
    int c = peek();
    while (c == ' ') {
        get();
        c = peek();
    }
    if (c == kEof) {
        failed_ = true;
        return false;
    }

    if (c == '"') {
        get();
        for (;;) {
            c = get();
            if (c == '"')
                break;
            if (c == kEof || field.size() >= kMaxFieldBytes) {
                field.clear();
                failed_ = true;
                return false;
            }
            field += static_cast<char>(c);
        }
        skipToDelimiter();
        return true;
    }

    for (;;) {
        c = get();
        if (c == kEof || c == ',')
            break;
        if (c == '\r' || c == '\n') {
            skipLineEnd(c);
            break;
        }
        if (field.size() >= kMaxFieldBytes) {
            field.clear();
            failed_ = true;
            return false;
        }
        field += static_cast<char>(c);
    }
    while (!field.empty() && field.back() == ' ')
        field.pop_back();
    return true;
}

}  // namespace barwright
