// Reader for quoted-field text files: fields separated by commas or line
// ends, a field in double quotes running to the next double quote. The
// menu-set files, the master list and the command list are read with it.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace barwright {

class FieldReader {
public:
    // A field longer than this is no text the program writes; reading it
    // fails, which ends the reading as any other failed read does.
    static constexpr std::size_t kMaxFieldBytes = 4096;

    // Reads the stream as the fields need it: no more than a field's bound
    // past the field being read.
    explicit FieldReader(std::istream& in);
    // Reads `bytes` in place: they must outlive the reader.
    explicit FieldReader(std::string_view bytes);

    // Reads the next field into `field`. Returns false, leaving `field`
    // empty, at the end of the input or when the read fails; every later
    // call fails too.
    //
    // - Leading blanks are skipped. A field that then begins with a double
    //   quote runs to the next double quote; whatever stands between the
    //   closing quote and the next comma or line end is passed over.
    // - Any other field runs to the next comma or line end; its trailing
    //   blanks are dropped.
    // - A line end is CR LF, a lone CR or a lone LF. Two commas in a row and
    //   an empty line give empty fields; the line end after the last field
    //   of the input gives no extra field.
    // - A quoted field with no closing quote before the end of the input
    //   is a failed read.
    bool next(std::string& field);
    // The same, the field given as a view into the input (valid while the
    // reader lives); `field` is empty when the read fails.
    bool next(std::string_view& field);

private:
    bool readField(std::string_view& field);
    void skipBlanks();
    void skipBlanksInView();
    bool skipToDelimiter();
    void passDelimiter();
    void ensure(std::size_t n);
    void refill(std::size_t n);

    std::streambuf* buf_ = nullptr;  // none once the input is all in view
    std::string owned_;              // the stream's bytes from at_ on
    const char* at_ = nullptr;
    const char* end_ = nullptr;
    bool failed_ = false;
};

// The quote listers BufferFieldReader chooses between, declared here for
// the tests, which hold them to each other.
namespace quotelist {

// Lists the positions of the double quotes in the whole 64-byte words of
// data[at, end) into `quotes` after the `count` already there, moves `at`
// past those words and returns the new count. `quotes` must have room for
// the quotes and 4 places more.
std::size_t ListQuotesNarrow(const char* data, std::size_t& at, std::size_t end, std::size_t* quotes,
                             std::size_t count);
// The same with 32-byte compares and the processor's bit instructions:
// call it only where WideQuotesWork() says so.
std::size_t ListQuotesWide(const char* data, std::size_t& at, std::size_t end, std::size_t* quotes,
                           std::size_t count);
bool WideQuotesWork();

}  // namespace quotelist

// The same fields, read from bytes in memory with the quotes found ahead:
// the quotes of a block of bytes are listed in one pass, and a field that
// is quoted and followed at once by its comma or line end is read from that
// list, so one field's end is not waited for before the next is looked at.
// Anything else, from that field on, is read by a FieldReader.
class BufferFieldReader {
public:
    // The bytes must outlive the reader.
    explicit BufferFieldReader(std::string_view bytes);

    // As FieldReader::next on the same bytes, field for field.
    bool next(std::string_view& field);
    // Hands the fields next() would give to visit(field) in turn, until
    // visit returns false or no field is left.
    template <class Visit>
    void each(Visit&& visit);
    // Runs walk(take), where take(field) gives the fields next() would, in
    // turn, and returns false when none is left. While walk runs the
    // reader's place is held in `take`, which a caller that inlines it all
    // keeps in registers: written through a char pointer, the members could
    // be any of the bytes written, as far as the compiler knows, and would
    // be read back after every field.
    template <class Walk>
    void walk(Walk&& walk);

private:
    class Taker;
    friend class Taker;

    static constexpr std::size_t kBlock = 2048;  // bytes whose quotes are listed at a time

    void listQuotes();
    void listFor(std::size_t at);
    static bool quotedField(std::string_view bytes, const std::size_t* quotes, std::size_t count, std::size_t& at,
                            std::size_t& first, std::string_view& field);
    bool nextGeneral(std::string_view& field);
    bool nextOutOfLine(std::string_view& field);

    std::string_view bytes_;
    std::size_t at_ = 0;       // where the next field starts
    std::size_t listed_ = 0;   // the quotes before this are listed
    std::size_t first_ = 0;    // the first listed quote not yet used
    std::size_t count_ = 0;    // listed quotes
    // Room for a block in which every byte is a quote, one left from the
    // block before, and the slack that the listing writes past its count.
    std::array<std::size_t, kBlock + 1 + 8> quotes_;
    std::optional<FieldReader> general_;
};

// The field at `at` in `bytes` when it is quoted and followed at once by
// its comma or line end, its quotes being quotes[first] and quotes[first +
// 1] of the `count` listed: the field is given, and `at` and `first` moved
// past it. Otherwise nothing changes.
inline bool BufferFieldReader::quotedField(std::string_view bytes, const std::size_t* quotes, std::size_t count,
                                           std::size_t& at, std::size_t& first, std::string_view& field)
{
    if (count - first < 2 || quotes[first] != at)
        return false;
    const std::size_t close = quotes[first + 1];
    const std::size_t length = close - at - 1;
    if (length > FieldReader::kMaxFieldBytes)
        return false;
    const std::size_t after = close + 1;
    std::size_t next = after;
    if (after != bytes.size()) {
        const char c = bytes[after];
        if (c != ',' && c != '\n' && c != '\r')
            return false;  // something between the closing quote and the delimiter
        // CR LF is one line end.
        next = after + 1 + (c == '\r' && after + 1 < bytes.size() && bytes[after + 1] == '\n');
    }
    field = std::string_view(bytes.data() + at + 1, length);
    at = next;
    first += 2;
    return true;
}

// Lists quotes until the field at `at` has its two listed, or they would
// lie past the bound.
inline void BufferFieldReader::listFor(std::size_t at)
{
    while (count_ - first_ < 2 && listed_ < bytes_.size() && listed_ <= at + FieldReader::kMaxFieldBytes + 1)
        listQuotes();
}

inline bool BufferFieldReader::next(std::string_view& field)
{
    if (general_)
        return general_->next(field);
    listFor(at_);
    if (quotedField(bytes_, quotes_.data(), count_, at_, first_, field))
        return true;
    return nextGeneral(field);
}

// The reader's place while a walk runs. A field read from the listed
// quotes is read here; anything else (more quotes to list, or a field the
// general reader takes) goes through the reader, out of line.
class BufferFieldReader::Taker {
public:
    explicit Taker(BufferFieldReader& reader)
        : reader_(reader), bytes_(reader.bytes_), quotes_(reader.quotes_.data()), count_(reader.count_),
          at_(reader.at_), first_(reader.first_), general_(reader.general_.has_value())
    {
    }

    bool operator()(std::string_view& field)
    {
        if (!general_ && quotedField(bytes_, quotes_, count_, at_, first_, field))
            return true;
        // The field goes out of line through a copy: were its own address
        // to leave, it would have to live in memory on the fast path too.
        leave();
        std::string_view read;
        const bool ok = reader_.nextOutOfLine(read);
        field = read;
        count_ = reader_.count_;
        at_ = reader_.at_;
        first_ = reader_.first_;
        general_ = reader_.general_.has_value();
        return ok;
    }

    // Hands the place back to the reader.
    void leave()
    {
        reader_.at_ = at_;
        reader_.first_ = first_;
    }

private:
    BufferFieldReader& reader_;
    const std::string_view bytes_;
    const std::size_t* const quotes_;
    std::size_t count_;
    std::size_t at_;
    std::size_t first_;
    bool general_;
};

template <class Walk>
void BufferFieldReader::walk(Walk&& walk)
{
    Taker take(*this);
    walk(take);
    take.leave();
}

template <class Visit>
void BufferFieldReader::each(Visit&& visit)
{
    walk([&visit](Taker& take) {
        std::string_view field;
        while (take(field))
            if (!visit(field))
                return;
    });
}

}  // namespace barwright
