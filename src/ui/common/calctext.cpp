// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/calctext.h"

#include <QLineEdit>

#include "core/text/calccharset.h"
#include "core/editor/editorstate.h"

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
    return fromU16(calcToGlyphs(bytes));
}

std::optional<std::string> fromGlyphs(const QString& text)
{
    return calcFromGlyphs(view(text));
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
    return fromU16(calcToWindows1252(bytes));
}

CalcTextValidator::CalcTextValidator(int maxBytes, QObject* parent, Quotes quotes)
    : QValidator(parent), maxBytes_(maxBytes), quotes_(quotes)
{
    // What the box holds before each edit: an edit is validated before the
    // box announces its new text.
    if (auto* box = qobject_cast<QLineEdit*>(parent)) {
        remember(box->text());
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { remember(text); });
    }
}

void CalcTextValidator::remember(const QString& text)
{
    shown_ = glyphsToBytes(text);
}

QString firstCharacterWithoutByte(const QString& text)
{
    const std::u16string units = text.toStdU16String();
    for (std::size_t k = 0; k < units.size();) {
        const CalcGlyphSpan span = calcGlyphAt(units, k);
        std::size_t end = span.end;
        // A surrogate pair without a byte is one character all the same.
        if (end - span.start == 1 && QChar::isHighSurrogate(units[span.start]) && end < units.size() &&
            QChar::isLowSurrogate(units[end]))
            ++end;
        if (!calcFromGlyphs(std::u16string_view(units).substr(span.start, end - span.start)))
            return QString::fromStdU16String(units.substr(span.start, end - span.start));
        k = end;
    }
    return {};
}

QValidator::State CalcTextValidator::validate(QString& input, int&) const
{
    const auto bytes = fromGlyphs(input);
    if (!bytes) {
        refusal_ = QString::fromUtf8(kNoCalculatorCharacter.data(), static_cast<qsizetype>(kNoCalculatorCharacter.size())) +
                   firstCharacterWithoutByte(input);
        return Invalid;
    }
    if (quotes_ == RefuseDoubleQuotes && addsDoubleQuote(shown_, *bytes)) {
        refusal_ = QString::fromUtf8(kNoDoubleQuotes.data(), static_cast<qsizetype>(kNoDoubleQuotes.size()));
        return Invalid;
    }
    if (maxBytes_ > 0 && bytes->size() > static_cast<std::size_t>(maxBytes_)) {
        // A text longer than the box allows can come from a file. It may be
        // edited down, never up: otherwise not even a deletion would pass.
        if (bytes->size() > shown_.size()) {
            refusal_.clear();
            return Invalid;
        }
    }
    return Acceptable;
}

void CalcTextValidator::expect(const QString& text)
{
    remember(text);
}

void setCalcText(QLineEdit* box, const QString& glyphs)
{
    // Told before the box validates the new text: a box whose own text did
    // not pass would take any later edit, longer ones included.
    for (auto* v : box->findChildren<CalcTextValidator*>(Qt::FindDirectChildrenOnly))
        if (v == box->validator())
            v->expect(glyphs);
    box->setText(glyphs);
}

}  // namespace barwright
