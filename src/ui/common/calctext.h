// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where calculator bytes meet Qt strings.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <optional>
#include <string>

namespace barwright {

// Bytes -> the glyphs the calculator shows.
QString toGlyphs(const std::string& bytes);

// Typed or pasted text -> bytes; nothing when a character has no byte.
std::optional<std::string> fromGlyphs(const QString& text);

// Like fromGlyphs for text that has passed a CalcTextValidator: a character
// without a byte (which the validator never lets in) is dropped.
std::string glyphsToBytes(const QString& text);

// Bytes -> the Windows-1252 text that goes to the clipboard.
QString toClipboardText(const std::string& bytes);

// Accepts text only when every character has a calculator byte and the text
// is at most `maxBytes` bytes long (0: no limit). A glyph may take two
// UTF-16 units, so a box's own maxLength cannot count bytes. In a box (the
// validator's parent) that already holds a longer text, as one read from a
// file may be, edits that do not lengthen it are accepted.
//
// With RefuseDoubleQuotes, a double quote cannot come in either (one that
// the box holds already, from a file, stays and the rest may be edited).
// The box shows why an edit was refused through refusal(), for the last
// edit its inputRejected() signal announced.
class CalcTextValidator : public QValidator {
    Q_OBJECT
public:
    enum Quotes { AllowDoubleQuotes, RefuseDoubleQuotes };
    explicit CalcTextValidator(int maxBytes, QObject* parent = nullptr, Quotes quotes = AllowDoubleQuotes);
    State validate(QString& input, int& pos) const override;
    // The box is about to be given `text` (a text read from a file may be
    // longer than the limit): it is accepted, and from then on may only
    // be shortened.
    void expect(const QString& text);
    // Why the last text refused was refused, for the user: a double quote,
    // a character without a calculator byte (named); empty for a text
    // over the length limit.
    QString refusal() const { return refusal_; }

private:
    void remember(const QString& text);

    int maxBytes_;
    Quotes quotes_;
    std::string shown_;  // what the box holds before the edit, as bytes
    mutable QString refusal_;
};

// The first character of `text` that has no calculator byte (a whole
// surrogate pair, such as an emoji), or an empty string.
QString firstCharacterWithoutByte(const QString& text);

// Puts calculator glyphs into a box whose validator may be a
// CalcTextValidator: a text past the box's limit is shown whole and can be
// shortened from the first key on, never lengthened.
void setCalcText(QLineEdit* box, const QString& glyphs);

}  // namespace barwright
