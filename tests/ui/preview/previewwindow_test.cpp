// SPDX-License-Identifier: GPL-3.0-or-later
// The "Toolbar Preview" window as the user sees it: the window is rendered
// to an image and the calculator screen read back from its pixels.
#include <QDir>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/preview/previewpainter.h"
#include "ui/preview/previewwindow.h"

using namespace barwright;

Q_DECLARE_METATYPE(barwright::CalcModel)

namespace {

// The calculator screen read back from the window: one flag per calculator
// pixel, dark or not.
struct Screen {
    int width = 0, height = 0;
    std::vector<bool> dark;
    bool sharp = true;  // every calculator pixel is one solid square

    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y * width + x)]; }

    // Runs of dark pixels along a row: each as (first, last) column.
    std::vector<std::pair<int, int>> darkRuns(int y) const
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < width; ++x)
            if (at(x, y) && (x == 0 || !at(x - 1, y)))
                runs.push_back({x, x});
            else if (at(x, y))
                runs.back().second = x;
        return runs;
    }

    int darkDown(int x, int y) const
    {
        int n = 0;
        while (y + n < height && at(x, y + n))
            ++n;
        return n;
    }
};

Screen readScreen(ToolbarPreviewWindow& window)
{
    CalcScreenView* view = window.screenView();
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int s = view->scale();
    const QRect rect = view->screenRect();
    Screen screen;
    screen.width = rect.width() / s;
    screen.height = rect.height() / s;
    screen.dark.resize(static_cast<std::size_t>(screen.width * screen.height));
    const QRgb dark = kCalcPixelColor.rgb(), light = kCalcScreenColor.rgb();
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const QRgb first = shot.pixel(rect.x() + x * s, rect.y() + y * s);
            screen.sharp = screen.sharp && (first == dark || first == light);
            for (int dy = 0; dy < s; ++dy)
                for (int dx = 0; dx < s; ++dx)
                    screen.sharp = screen.sharp && shot.pixel(rect.x() + x * s + dx, rect.y() + y * s + dy) == first;
            screen.dark[static_cast<std::size_t>(y * screen.width + x)] = first == dark;
        }
    return screen;
}

int tabWidth(const ToolbarPreviewWindow& window, int tab)
{
    return window.preview().tabs[static_cast<std::size_t>(tab)].box.w;
}

int screenWidth(CalcModel model) { return model == CalcModel::Ti89 ? 160 : 240; }
int screenHeight(CalcModel model) { return model == CalcModel::Ti89 ? 100 : 128; }
int barHeight(CalcModel model) { return model == CalcModel::Ti89 ? 16 : 18; }

MenuSet menus(int count, int items)
{
    MenuSet set;
    for (int m = 1; m <= count; ++m) {
        set.menus[m].title = "M" + std::to_string(m);  // eight such tabs fit either screen
        for (int i = 1; i <= items; ++i)
            set.menus[m].items[i] = "item " + std::to_string(m) + "." + std::to_string(i);
    }
    set.menuCount = count;
    return set;
}

void chooseModel(ToolbarPreviewWindow& window, CalcModel model)
{
    auto* button = window.findChild<QRadioButton*>(model == CalcModel::Ti89 ? "ti89" : "ti92Plus");
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    QVERIFY(button->isChecked());
}

}  // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        QVERIFY(QDir::setCurrent(dir_->path()));
    }
    void cleanup() { dir_.reset(); }

    void showsTabsThePullDownAndTheHighlightedRow_data()
    {
        QTest::addColumn<CalcModel>("model");
        QTest::addColumn<int>("menuCount");
        QTest::addColumn<int>("currentMenu");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("currentItem");
        QTest::addColumn<QList<int>>("emptyItems");  // of the current menu
        QTest::newRow("three menus, TI-89") << CalcModel::Ti89 << 3 << 2 << 6 << 1 << QList<int>{};
        QTest::newRow("last of eight, TI-92 Plus") << CalcModel::Ti92Plus << 8 << 8 << 10 << 10 << QList<int>{};
        QTest::newRow("gaps before the current item") << CalcModel::Ti89 << 4 << 1 << 10 << 6 << QList<int>{2, 3, 7, 8, 9, 10};
        QTest::newRow("first of eight, ten rows, TI-92 Plus") << CalcModel::Ti92Plus << 8 << 1 << 10 << 4 << QList<int>{};
        QTest::newRow("current item empty, first row lit") << CalcModel::Ti89 << 2 << 2 << 2 << 3 << QList<int>{};
    }

    void showsTabsThePullDownAndTheHighlightedRow()
    {
        QFETCH(CalcModel, model);
        QFETCH(int, menuCount);
        QFETCH(int, currentMenu);
        QFETCH(int, items);
        QFETCH(int, currentItem);
        QFETCH(QList<int>, emptyItems);
        MenuSet set = menus(menuCount, items);
        for (int i : emptyItems)
            set.menus[currentMenu].items[i].clear();
        // The rows the calculator lists, and where the current item is among them.
        int rows = 0, litRow = 0;
        for (int i = 1; i <= 10; ++i)
            if (!set.menus[currentMenu].items[i].empty()) {
                if (i == currentItem)
                    litRow = rows;
                ++rows;
            }
        QVERIFY(rows <= (model == CalcModel::Ti89 ? 8 : 11));  // every row on screen: no scrolling here

        ToolbarPreviewWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        chooseModel(window, model);
        window.showSet(set, ToolbarKind::Standard, currentMenu, currentItem);
        const Screen screen = readScreen(window);
        QVERIFY(screen.sharp);
        QCOMPARE(screen.width, screenWidth(model));
        QCOMPARE(screen.height, screenHeight(model));

        // Along the blank row above the bar's bottom line, each tab ends in a
        // dark rule; the open tab is dark from its second column to its rule.
        const int bar = barHeight(model);
        QVERIFY(screen.darkRuns(bar - 1) == (std::vector<std::pair<int, int>>{{0, screen.width - 1}}));
        const auto runs = screen.darkRuns(bar - 2);
        QCOMPARE(int(runs.size()), menuCount);
        int openTab = -1;
        for (int k = 0; k < int(runs.size()); ++k) {
            const auto& tab = window.preview().tabs[static_cast<std::size_t>(k)];
            QCOMPARE(runs[k].second, tab.box.right() - 1);
            if (runs[k].first < runs[k].second) {
                QCOMPARE(openTab, -1);
                openTab = k;
            }
        }
        QCOMPARE(openTab, currentMenu - 1);

        // The pull-down hangs from the open tab's left edge: a frame around
        // one 9-pixel row per item.
        const int left = openTab == 0 ? 0 : runs[openTab - 1].second + 1;
        const int height = rows * 9 + 2;
        QCOMPARE(screen.darkDown(left, bar - 1), height);
        int right = left + 1;  // one past the frame's right column, found along its bottom
        while (right < screen.width && screen.at(right, bar + height - 2))
            ++right;
        QVERIFY(right - left > tabWidth(window, openTab));
        QCOMPARE(screen.darkDown(right - 1, bar - 1), height);
        // Exactly one row is lit: dark over most of its width.
        std::vector<int> lit;
        for (int r = 0; r < rows; ++r) {
            int darkCount = 0;
            for (int y = bar + r * 9; y < bar + r * 9 + 9; ++y)
                for (int x = left + 1; x < right - 1; ++x)
                    darkCount += screen.at(x, y);
            if (darkCount * 2 > 9 * (right - left - 2))
                lit.push_back(r);
        }
        QCOMPARE(lit, std::vector<int>{litRow});
    }

    // The model choice redraws the same set on the other screen.
    void modelChoiceRedrawsOnTheOtherScreen()
    {
        ToolbarPreviewWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showSet(menus(3, 2), ToolbarKind::Eqw, 1, 1);
        for (CalcModel model : {CalcModel::Ti92Plus, CalcModel::Ti89, CalcModel::Ti92Plus}) {
            chooseModel(window, model);
            window.resize(window.sizeHint());
            QCoreApplication::processEvents();
            const Screen screen = readScreen(window);
            QVERIFY(screen.sharp);
            QCOMPARE(screen.width, screenWidth(model));
            QCOMPARE(screen.height, screenHeight(model));
            QCOMPARE(int(screen.darkRuns(barHeight(model) - 2).size()), 3);
            QVERIFY(window.screenView()->scale() >= 2);
        }
    }

    // Every change shown at once: an edit, a change of kind, a menu emptied.
    void followsEveryChange()
    {
        ToolbarPreviewWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MenuSet set = menus(2, 3);
        set.menus[1].items[1] = "a text of twenty one";
        window.showSet(set, ToolbarKind::Zentab, 1, 1);
        const QImage whole = window.screenView()->image();
        window.showSet(set, ToolbarKind::Standard, 1, 1);  // cut to 18 characters
        const QImage cut = window.screenView()->image();
        QVERIFY(cut != whole);
        set.menus[1].items[2] = "changed";
        window.showSet(set, ToolbarKind::Standard, 1, 1);
        QVERIFY(window.screenView()->image() != cut);

        set.menus[1].items = {};
        window.showSet(set, ToolbarKind::Standard, 1, 1);
        const Screen screen = readScreen(window);
        // Nothing hangs below the bar: only the status line is dark below it.
        for (int y = barHeight(CalcModel::Ti89); y < 93; ++y)
            QCOMPARE(int(screen.darkRuns(y).size()), 0);
    }

    // Hidden, the window takes no set; shown, it asks for one.
    void asksForTheSetWhenShown()
    {
        ToolbarPreviewWindow window;
        QSignalSpy asked(&window, &ToolbarPreviewWindow::setRequested);
        window.showSet(menus(3, 1), ToolbarKind::Standard, 1, 1);
        QCOMPARE(asked.count(), 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(int(readScreen(window).darkRuns(14).size()), 0);  // nothing shown yet
        window.showSet(menus(3, 1), ToolbarKind::Standard, 1, 1);
        QCOMPARE(int(readScreen(window).darkRuns(14).size()), 3);

        // Shown again with nothing offered meanwhile: still current, no question.
        window.hide();
        window.show();
        QCOMPARE(asked.count(), 1);
        // Offered while hidden: asks again.
        window.hide();
        window.showSet(menus(5, 1), ToolbarKind::Standard, 1, 1);
        window.show();
        QCOMPARE(asked.count(), 2);
    }

    // A larger window draws larger whole-number pixels.
    void scalesByWholeNumbers()
    {
        ToolbarPreviewWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showSet(menus(2, 2), ToolbarKind::Standard, 1, 1);
        QCOMPARE(window.windowTitle(), QString("Toolbar Preview"));
        int previous = 0;
        for (int width : {400, 700, 1000}) {
            window.resize(width, width * 3 / 4);
            QCoreApplication::processEvents();
            const int scale = window.screenView()->scale();
            QVERIFY(scale > previous);
            previous = scale;
            const Screen screen = readScreen(window);
            QVERIFY(screen.sharp);
            QCOMPARE(screen.width, 160);
        }
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(PreviewWindowTest)
#include "previewwindow_test.moc"
