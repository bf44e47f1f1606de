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
class CalcTextValidator : public QValidator {
    Q_OBJECT
public:
    explicit CalcTextValidator(int maxBytes, QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
    // The box is about to be given `text` (a text read from a file may be
    // longer than the limit): it is accepted, and from then on may only
    // be shortened.
    void expect(const QString& text);

private:
    int maxBytes_;
    std::size_t shownBytes_ = 0;
};

// Puts calculator glyphs into a box whose validator may be a
// CalcTextValidator: a text past the box's limit is shown whole and can be
// shortened from the first key on, never lengthened.
void SetCalcText(QLineEdit* box, const QString& glyphs);

}  // namespace barwright
