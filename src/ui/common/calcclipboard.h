// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard for calculator text, used by every window that copies or
// pastes it. A copy carries the Windows-1252 reading as plain text (what
// TI-Link takes) and the bytes themselves under our own type, so that a
// paste back into a calculator box gives exactly the bytes copied, even
// where a Windows-1252 character is also a glyph of another calculator
// byte ("…" is 0x85 in Windows-1252 and a glyph of the calculator table).
#pragma once

#include <QString>
#include <optional>
#include <string>

class QLineEdit;
class QMimeData;

namespace barwright {

// The private type under which the raw bytes travel.
inline const QString kCalcBytesMimeType = QStringLiteral("application/x-barwright-calc-bytes");

// The clipboard contents for `bytes`.
QMimeData* calcMimeData(const std::string& bytes);

// Empties the clipboard and puts `bytes` on it. Does nothing when there is
// no clipboard to be had.
void copyCalcBytes(const std::string& bytes);

// Puts `bytes` on the desktop's primary selection (X11's middle-click
// paste), where there is one; elsewhere does nothing.
void publishCalcSelection(const std::string& bytes);

// What a paste or drop of `data` brings, as bytes: our own bytes when they
// are there, else the text read as glyphs. Nothing when a character has no
// calculator byte.
std::optional<std::string> calcBytesFrom(const QMimeData* data);

// Makes Paste (Ctrl+V, Shift+Insert, the context menu) in `box` take the
// raw bytes when the clipboard holds them, Backspace and Delete take a
// whole calculator character, and keeps the cursor from standing inside
// one; the box's validator still has its say.
void useCalcEditing(QLineEdit* box);

}  // namespace barwright
