// SPDX-License-Identifier: GPL-3.0-or-later
// A palette list on screen: the entries of one of the six lists in the
// calculator's glyphs, laid out in the list's number of columns, and a
// user's selection (a click or the arrow keys) copying what the list's rule
// says to the clipboard. Filling the list, and the row Qt moves to after a
// refill, copy nothing.
#pragma once

#include <QListWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/palettes/palettelists.h"

namespace barwright {

// The font of calculator text in the palettes.
QFont paletteFont();

class PaletteListView : public QListWidget {
    Q_OBJECT

public:
    PaletteListView(PaletteList list, QWidget* parent);

    PaletteList list() const { return list_; }
    const std::vector<std::string>& entries() const { return entries_; }

    // Shows `entries` (calculator bytes), with no row selected.
    void setEntries(std::vector<std::string> entries);

    // What a selection of `row` copies; nothing when there is nothing to
    // copy. Set for lists whose entries live elsewhere (the custom list).
    void setCopyText(std::function<std::optional<std::string>(int row)> copyText);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void copyRow(int row);
    void layOutColumns();

    PaletteList list_;
    std::vector<std::string> entries_;
    std::function<std::optional<std::string>(int row)> copyText_;
    int widest_ = -1;  // the widest entry's text in pixels; -1: not measured
};

}  // namespace barwright
