#include "ui/common/calctext.h"

#include <QLineEdit>

#include "core/text/calccharset.h"

namespace barwright {
namespace {

std::u16string_view view(const QString& s)
{
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

QString fromU16(const std::u16string& s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

QString toGlyphs(const std::string& bytes)
{
    return fromU16(CalcToGlyphs(bytes));
}

std::optional<std::string> fromGlyphs(const QString& text)
{
    return CalcFromGlyphs(view(text));
}

std::string glyphsToBytes(const QString& text)
{
    if (auto bytes = fromGlyphs(text))
        return *bytes;
    std::string out;
    for (qsizetype k = 0; k < text.size(); ++k) {
        // Keep surrogate pairs together so a two-unit glyph still converts.
        const qsizetype n = (text[k].isHighSurrogate() && k + 1 < text.size()) ? 2 : 1;
        if (auto b = fromGlyphs(text.mid(k, n)))
            out += *b;
        k += n - 1;
    }
    return out;
}

QString toClipboardText(const std::string& bytes)
{
    return fromU16(CalcToWindows1252(bytes));
}

CalcTextValidator::CalcTextValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes)
{
    // The length of what the box holds before each edit: an edit is
    // validated before the box announces its new text.
    if (auto* box = qobject_cast<QLineEdit*>(parent)) {
        shownBytes_ = glyphsToBytes(box->text()).size();
        connect(box, &QLineEdit::textChanged, this,
                [this](const QString& text) { shownBytes_ = glyphsToBytes(text).size(); });
    }
}

QValidator::State CalcTextValidator::validate(QString& input, int&) const
{
    const auto bytes = fromGlyphs(input);
    if (!bytes)
        return Invalid;
    if (maxBytes_ > 0 && bytes->size() > static_cast<std::size_t>(maxBytes_)) {
        // A text longer than the box allows can come from a file. It may be
        // edited down, never up: otherwise not even a deletion would pass.
        if (bytes->size() > shownBytes_)
            return Invalid;
    }
    return Acceptable;
}

void CalcTextValidator::expect(const QString& text)
{
    shownBytes_ = glyphsToBytes(text).size();
}

void SetCalcText(QLineEdit* box, const QString& glyphs)
{
    // Told before the box validates the new text: a box whose own text did
    // not pass would take any later edit, longer ones included.
    for (auto* v : box->findChildren<CalcTextValidator*>(Qt::FindDirectChildrenOnly))
        if (v == box->validator())
            v->expect(glyphs);
    box->setText(glyphs);
}

}  // namespace barwright
