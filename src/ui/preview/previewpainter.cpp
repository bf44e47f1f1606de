// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/previewpainter.h"

namespace barwright {

namespace {

// Owns an RGB32 image exactly the size of the calculator screen and paints it in only two colours.
// Every drawing call clips to the image, so a box or text run that lies partly off the screen is
// drawn only where it overlaps. take() moves the image out, so nothing should be drawn on the
// canvas after that.
class Canvas {
public:
    explicit Canvas(const CalcScreen& screen)
        : image_(screen.width, screen.height, QImage::Format_RGB32),
          light_(kCalcScreenColor.rgb()), dark_(kCalcPixelColor.rgb())
    {
        // Every pixel starts light, so only what is drawn dark later shows up as calculator
        // pixels.
        image_.fill(light_);
    }

    void fill(const PixelBox& box, bool dark)
    {
        const QRgb colour = dark ? dark_ : light_;
        // Clipping: a box with x = -3 and w = 5 on a 160-pixel-wide image gives x0 = 0 and x1 = 2,
        // so only columns 0 and 1 are filled.
        const int x0 = std::max(0, box.x), x1 = std::min(image_.width(), box.right());
        const int y0 = std::max(0, box.y), y1 = std::min(image_.height(), box.bottom());
        for (int y = y0; y < y1; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            // std::max(x0, x1) keeps the range from running backwards when the box lies wholly
            // right of the image or has no width, e.g. x0 = 160 and x1 = 150 fills nothing. A box
            // above or below the image already skips the loop.
            std::fill(line + x0, line + std::max(x0, x1), colour);
        }
    }

    // Draws four one-pixel dark lines along the box's inner edges: top row, bottom row, left
    // column, right column. The corners are painted twice, which changes nothing.
    void frame(const PixelBox& box)
    {
        fill({box.x, box.y, box.w, 1}, true);
        fill({box.x, box.bottom() - 1, box.w, 1}, true);
        fill({box.x, box.y, 1, box.h}, true);
        fill({box.right() - 1, box.y, 1, box.h}, true);
    }

    // Paints only the set pixels of each byte's glyph, so the background around the letters is
    // left as it was. Pass dark = false to draw light letters on a reversed (dark) background.
    void text(const TextRun& run, bool dark = true)
    {
        const QRgb colour = dark ? dark_ : light_;
        const int rows = calcFontHeight(run.font);
        int pen = run.x;
        for (char c : run.text) {
            const auto byte = static_cast<unsigned char>(c);
            const CalcGlyphBitmap& glyph = calcFontGlyph(run.font, byte);
            for (int y = 0; y < rows; ++y) {
                const int py = run.y + y;
                // Rows outside the image are skipped, but the pen still advances, so later glyphs
                // stay in their places.
                if (py < 0 || py >= image_.height())
                    continue;
                auto* line = reinterpret_cast<QRgb*>(image_.scanLine(py));
                for (int x = 0; x < glyph.width; ++x) {
                    const int px = pen + x;
                    if (px >= 0 && px < image_.width() && glyph.pixel(x, y))
                        line[px] = colour;
                }
            }
            // The pen moves by the font's advance, not by glyph.width, so spacing follows the
            // font.
            pen += calcGlyphAdvance(run.font, byte);
        }
    }

    // Moves the image out, which leaves image_ null.
    QImage take() { return std::move(image_); }

private:
    QImage image_;
    QRgb light_, dark_;
};

}  // namespace

// Drawing order matters: first the toolbar, then the status line, then the pull-down last, so that
// it covers whatever lies beneath it.
QImage paintToolbarPreview(const ToolbarPreview& preview)
{
    const CalcScreen& screen = preview.screen;
    Canvas canvas(screen);

    // The toolbar: tabs with their rules, the open tab in reverse (its
    // first column stays light, apart from the rule before it), the bottom
    // line across the screen.
    for (const PreviewTab& tab : preview.tabs) {
        // For a tab box at x = 0 with w = 20, the reverse fill covers columns 1 to 18. Column 0
        // stays light, and column 19 is the rule that is drawn dark below.
        if (tab.open)
            canvas.fill({tab.box.x + 1, tab.box.y, tab.box.w - 2, tab.box.h}, true);
        // The open tab's key and name are drawn light on its dark fill, and other tabs are drawn
        // dark.
        canvas.text(tab.key, !tab.open);
        canvas.text(tab.name, !tab.open);
        canvas.fill({tab.box.right() - 1, tab.box.y, 1, tab.box.h}, true);
    }
    // The "more" markers are drawn only when tabs are hidden on that side.
    if (preview.hiddenLeft > 0)
        canvas.text(preview.moreLeft);
    if (preview.hiddenRight > 0)
        canvas.text(preview.moreRight);
    // The toolbar's bottom line is the last row of the toolbar, at toolbarHeight - 1.
    canvas.fill({0, screen.toolbarHeight - 1, screen.width, 1}, true);

    // The status line.
    canvas.fill({0, screen.statusTop, screen.width, 1}, true);
    for (const TextRun& word : preview.status)
        canvas.text(word);

    // The pull-down over whatever lies below it.
    if (preview.pullDownOpen) {
        // Clearing the pull-down to light first hides the toolbar and status pixels under it
        // before the frame and rows are drawn.
        canvas.fill(preview.pullDown, false);
        canvas.frame(preview.pullDown);
        for (const PreviewRow& row : preview.rows) {
            // A highlighted row is filled dark, and its label and text are then drawn light on it.
            if (row.highlighted)
                canvas.fill(row.box, true);
            canvas.text(row.label, !row.highlighted);
            canvas.text(row.text, !row.highlighted);
        }
    }
    return canvas.take();
}

}  // namespace barwright
