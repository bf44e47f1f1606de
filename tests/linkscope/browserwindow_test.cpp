// SPDX-License-Identifier: GPL-3.0-or-later
// Linkscope's window over a browser component that loads nothing: the
// start-up, the captions, the toolbar, the address box, the menus and the
// layout, as the user sees and drives them.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "common/captions.h"
#include "about/aboutbox.h"
#include "linkscope/browserwindow.h"
#include "fakeengine.h"
#include "testendpoints.h"

using browsertest::FakeEngine;
using linkscope::BrowserWindow;

namespace {

const QString kStart = QStringLiteral("http://maker.test/ti/");

int twipsToPixels(int twips, int dpi)
{
    return (twips * dpi + 720) / 1440;
}

}  // namespace

class BrowserWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> work_;
    QPointer<BrowserWindow> window_;
    FakeEngine* engine_ = nullptr;
    QStringList captions_;  // every caption shown, in order

    QComboBox* address() { return window_->findChild<QComboBox*>(QStringLiteral("cboAddress")); }
    QTimer* timer() { return window_->findChild<QTimer*>(QStringLiteral("timTimer")); }
    QWidget* page() { return engine_->view(); }

    void clickToolbar(const char* key)
    {
        auto* toolbar = window_->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
        auto* action = toolbar->findChild<QAction*>(QString::fromLatin1(key));
        QVERIFY(action);
        QWidget* button = toolbar->widgetForAction(action);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void pressKey(QKeyCombination key)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.data();
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    // Opens a menu of the menu bar with the mouse and clicks one of its entries.
    void chooseMenu(const QString& menuName, const QString& entryName)
    {
        QMenuBar* bar = window_->menuBar();
        auto* menu = window_->findChild<QMenu*>(menuName);
        QVERIFY(menu);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        auto* entry = menu->findChild<QAction*>(entryName);
        QVERIFY(entry);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }

    // As a user does: a click into the box, then keys to whatever holds
    // the focus (the editable box itself, which hands them to its line).
    void typeIntoAddress(const QString& text)
    {
        QTest::mouseClick(address(), Qt::LeftButton, {}, address()->lineEdit()->geometry().center());
        QTRY_VERIFY(address()->hasFocus());
        pressKey(QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        pressKey(QKeyCombination(Qt::Key_Delete));
        QTest::keyClicks(QApplication::focusWidget(), text);
        QCOMPARE(address()->currentText(), text);
    }

    // Lets the start page finish loading and the busy watch settle.
    void finishStartUp()
    {
        engine_->finish(QStringLiteral("Start"), kStart);
        QTRY_VERIFY(!timer()->isActive());
        QCOMPARE(window_->windowTitle(), QStringLiteral("Start"));
        engine_->calls.clear();
        captions_.clear();
    }

private slots:
    void init()
    {
        work_ = std::make_unique<QTemporaryDir>();
        QVERIFY(work_->isValid());
        QVERIFY(QDir::setCurrent(work_->path()));
        auto engine = std::make_unique<FakeEngine>();
        engine_ = engine.get();
        window_ = new BrowserWindow(std::move(engine), browsertest::hostsPerSite());
        window_->setAttribute(Qt::WA_DeleteOnClose);
        captions_.clear();
        connect(window_, &QWidget::windowTitleChanged, this, [this](const QString& caption) { captions_ << caption; });
        window_->show();
        QApplication::setActiveWindow(window_);
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }

    void cleanup()
    {
        delete window_.data();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<about::AboutBox*>(widget))
                delete widget;
        QDir::setCurrent(QDir::tempPath());
        work_.reset();
    }

    void startsAtTheStartingAddress()
    {
        QCOMPARE(window_->startingAddress, kStart);
        QCOMPARE(address()->currentText(), kStart);
        QCOMPARE(address()->count(), 1);
        QCOMPARE(address()->itemText(0), kStart);
        QCOMPARE(engine_->calls, QStringList{QStringLiteral("Navigate ") + kStart});
        QVERIFY(timer()->isActive());
    }

    // The address line's label shows whole beside the box, in a font wider
    // than the one its place was drawn for.
    void theAddressLabelShowsWhole()
    {
        auto* label = window_->findChild<QLabel*>(QStringLiteral("lblAddress"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("&Address:"));
        QVERIFY(testcaptions::showsWholeCaption(label, QStringLiteral("Address:")));
        QVERIFY(label->geometry().right() < address()->geometry().left());
    }

    void startUpCaptions()
    {
        QCOMPARE(window_->windowTitle(), QString());
        QTRY_COMPARE(window_->windowTitle(), QStringLiteral("Working..."));
        engine_->finish(QStringLiteral("Barwright Home"), kStart + QStringLiteral("index.htm"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Linkscope - Barwright Home"));
        QCOMPARE(address()->currentText(), kStart + QStringLiteral("index.htm"));
        QTRY_VERIFY(!timer()->isActive());
        QCOMPARE(captions_, (QStringList{QStringLiteral("Working..."), QStringLiteral("Linkscope - Barwright Home"),
                                         QStringLiteral("Barwright Home")}));
        QCOMPARE(address()->count(), 1);
    }

    void toolbarButtons_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("call");
        QTest::newRow("Back") << "Back" << "GoBack";
        QTest::newRow("Forward") << "Forward" << "GoForward";
        QTest::newRow("Refresh") << "Refresh" << "Refresh";
        QTest::newRow("Home") << "Home" << "Navigate http://maker.test/ti/";
        QTest::newRow("Search") << "Search" << "Navigate http://maker.test";
    }

    // Every button starts the busy watch, which ends on the bare title.
    void toolbarButtons()
    {
        QFETCH(QString, key);
        QFETCH(QString, call);
        finishStartUp();
        engine_->title = QStringLiteral("Elsewhere");
        clickToolbar(key.toLatin1().constData());
        QCOMPARE(engine_->calls, QStringList{call});
        QVERIFY(timer()->isActive());
        if (engine_->loading) {
            QTRY_COMPARE(window_->windowTitle(), QStringLiteral("Working..."));
            engine_->finish(QStringLiteral("Arrived"), QStringLiteral("http://x.test/"));
            QTRY_VERIFY(!timer()->isActive());
            QCOMPARE(window_->windowTitle(), QStringLiteral("Arrived"));
        } else {
            QTRY_VERIFY(!timer()->isActive());
            QCOMPARE(window_->windowTitle(), QStringLiteral("Elsewhere"));
        }
    }

    void backWithNoHistoryStillRefreshesTheCaption()
    {
        finishStartUp();
        engine_->noHistory = true;
        engine_->title = QStringLiteral("Same Page");
        clickToolbar("Back");
        QVERIFY(timer()->isActive());
        QTRY_VERIFY(!timer()->isActive());
        QCOMPARE(window_->windowTitle(), QStringLiteral("Same Page"));
        QCOMPARE(captions_, QStringList{QStringLiteral("Same Page")});
    }

    void stopLeavesTheBareTitle()
    {
        finishStartUp();
        clickToolbar("Home");
        QTRY_COMPARE(window_->windowTitle(), QStringLiteral("Working..."));
        engine_->title = QStringLiteral("Half Loaded");
        engine_->url = QStringLiteral("http://maker.test/half");
        captions_.clear();
        clickToolbar("Stop");
        QVERIFY(!timer()->isActive());
        QCOMPARE(engine_->calls.last(), QStringLiteral("Stop"));
        QCOMPARE(captions_, (QStringList{QStringLiteral("Linkscope - Half Loaded"), QStringLiteral("Half Loaded")}));
        QCOMPARE(address()->currentText(), QStringLiteral("http://maker.test/half"));
        QCoreApplication::processEvents();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Half Loaded"));
    }

    void enterNavigatesToTheTextUnchanged_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("no scheme") << "ticalc.org";
        QTest::newRow("blanks kept") << "  maker.test/a b  ";
        QTest::newRow("query as typed") << "http://x.test/cgi?a=1&b=TI-89/92+Plus%20x";
        QTest::newRow("the starting address") << "http://maker.test/ti/";
        QTest::newRow("empty, refused at once") << "";
    }

    void enterNavigatesToTheTextUnchanged()
    {
        QFETCH(QString, typed);
        finishStartUp();
        engine_->refused.insert(QString());
        typeIntoAddress(typed);
        pressKey(QKeyCombination(Qt::Key_Return));
        QCOMPARE(engine_->calls, QStringList{QStringLiteral("Navigate ") + typed});
        QVERIFY(timer()->isActive());
        QCOMPARE(address()->count(), 1);
        QCOMPARE(address()->itemText(0), kStart);
        QCOMPARE(address()->currentText(), typed);
        QVERIFY(window_->isVisible());
    }

    void choosingTheListEntryNavigatesThere_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("loads") << false;
        QTest::newRow("refused at once") << true;
    }

    void choosingTheListEntryNavigatesThere()
    {
        QFETCH(bool, refused);
        finishStartUp();
        if (refused)
            engine_->refused.insert(kStart);
        typeIntoAddress(QStringLiteral("somewhere.test"));
        address()->showPopup();
        QAbstractItemView* list = address()->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 1);
        const QRect entry = list->visualRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
        QCOMPARE(engine_->calls, QStringList{QStringLiteral("Navigate ") + kStart});
        QCOMPARE(address()->currentText(), kStart);
        QCOMPARE(address()->count(), 1);
        QVERIFY(timer()->isActive());
        QVERIFY(window_->isVisible());
    }

    void menuLinks_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("navigated");
        QTest::newRow("F1 TI Calculators") << QKeyCombination(Qt::Key_F1)
                                           << "http://edu.test/student/coll/prd/product.html";
        QTest::newRow("F2 TI ORG") << QKeyCombination(Qt::Key_F2) << "http://community.test/";
        QTest::newRow("Ctrl+F3 TI Chat") << QKeyCombination(Qt::CTRL | Qt::Key_F3)
                                         << "http://maker.test/chatfiles/chatroom.asp";
        QTest::newRow("F5 EQW") << QKeyCombination(Qt::Key_F5) << "http://uni.test/~u/ti/eqw.htm";
        QTest::newRow("F6 Zentab") << QKeyCombination(Qt::Key_F6) << "http://maker.test/zentab/";
        QTest::newRow("F7 Master Program List") << QKeyCombination(Qt::Key_F7) << "http://uni.test/~u/ti/beta/MPL.htm";
        QTest::newRow("F8 TI Tip List") << QKeyCombination(Qt::Key_F8) << "http://uni.test/~u/ti/tips.pdf";
        QTest::newRow("F11 Math Club") << QKeyCombination(Qt::Key_F11) << "http://mathclub.test/mathclub/";
        QTest::newRow("F12 Barwright Update") << QKeyCombination(Qt::Key_F12)
                                              << "http://maker.test/zentab/downloads.htm";
    }

    // A link only navigates: no busy watch, so "Working..." never shows,
    // and the caption and address change when the load completes.
    void menuLinks()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, navigated);
        finishStartUp();
        pressKey(key);
        QCOMPARE(engine_->calls, QStringList{QStringLiteral("Navigate ") + navigated});
        QVERIFY(!timer()->isActive());
        QCoreApplication::processEvents();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Start"));
        QCOMPARE(address()->currentText(), kStart);
        engine_->finish(QStringLiteral("Linked"), navigated);
        QCoreApplication::processEvents();
        QCOMPARE(captions_, QStringList{QStringLiteral("Linkscope - Linked")});
        QCOMPARE(address()->currentText(), navigated);
    }

    void barwrightOnTheMenuBar()
    {
        finishStartUp();
        QMenuBar* bar = window_->menuBar();
        auto* action = window_->findChild<QAction*>(QStringLiteral("Barwright"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Barwright"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        QCOMPARE(engine_->calls, QStringList{QStringLiteral("Navigate http://maker.test/zentab/tbmaker.htm")});
        QVERIFY(!timer()->isActive());
    }

    void f9AndF10DoNothing()
    {
        finishStartUp();
        pressKey(Qt::Key_F9);
        pressKey(Qt::Key_F10);
        QCoreApplication::processEvents();
        QVERIFY(engine_->calls.isEmpty());
        QVERIFY(captions_.isEmpty());
    }

    void discussionBoardsCycle()
    {
        finishStartUp();
        for (int i = 0; i < 4; ++i)
            pressKey(Qt::Key_F3);
        QCOMPARE(engine_->calls,
                 (QStringList{
                     QStringLiteral("Navigate http://discuss.test/cgi-bin/discuss/sdbmessage.cgi?"
                                    "databasetoopen=calculators&topicarea=TI-89/92+Plus&do_2=1"),
                     QStringLiteral("Navigate http://boards.test/ftimath67664frm1"),
                     QStringLiteral("Navigate http://maker.test/zentab/zentab_toc.htm"),
                     QStringLiteral("Navigate http://discuss.test/cgi-bin/discuss/sdbmessage.cgi?"
                                    "databasetoopen=calculators&topicarea=TI-89/92+Plus&do_2=1"),
                 }));
    }

    void faqSitesCycle()
    {
        finishStartUp();
        for (int i = 0; i < 5; ++i)
            pressKey(Qt::Key_F4);
        QCOMPARE(engine_->calls, (QStringList{
                                     QStringLiteral("Navigate http://faq1.test/"),
                                     QStringLiteral("Navigate http://edu.test/student/hs/res/faqs.html"),
                                     QStringLiteral("Navigate http://faq2.test/faq/"),
                                     QStringLiteral("Navigate http://community.test/help/faq/"),
                                     QStringLiteral("Navigate http://faq1.test/"),
                                 }));
    }

    void quickLinksMenuShowsItsShortcuts()
    {
        auto* menu = window_->findChild<QMenu*>(QStringLiteral("tilinks"));
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Quick Links"));
        // Each link on a key of its own (where each leads, the key tests
        // above show); F9 and F10 carry nothing.
        QSet<QKeySequence> keys;
        for (QAction* action : menu->actions()) {
            QVERIFY(!action->text().isEmpty());
            QVERIFY2(!action->shortcut().isEmpty(), qPrintable(action->text()));
            QVERIFY2(!keys.contains(action->shortcut()), qPrintable(action->text()));
            keys.insert(action->shortcut());
        }
        QCOMPARE(keys.size(), 11);
        QVERIFY(!keys.contains(QKeySequence(Qt::Key_F9)) && !keys.contains(QKeySequence(Qt::Key_F10)));
        // The first and the two cycling entries as anchors.
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("TI Calculators"));
        QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(Qt::Key_F1));
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        QVERIFY(texts.contains(QStringLiteral("Toggle - 3 TI Discussion Boards")));
        QVERIFY(texts.contains(QStringLiteral("Toggle - 4 TI FAQ sites")));
    }

    void aboutShowsOneBox()
    {
        chooseMenu(QStringLiteral("HelpMenu"), QStringLiteral("AboutMenu"));
        chooseMenu(QStringLiteral("HelpMenu"), QStringLiteral("AboutMenu"));
        QList<about::AboutBox*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<about::AboutBox*>(widget); box && box->isVisible())
                boxes << box;
        QCOMPARE(boxes.size(), 1);
        about::AboutBox* box = boxes.first();
        QCOMPARE(box->windowTitle(), QStringLiteral("About Linkscope"));
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.0.3"));
#ifdef __linux__
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblDescription"))->text(),
                 QStringLiteral("Barwright for Linux was developed to enable the user to quickly navigate to all "
                                "the major TI sites. "));
#endif
        QVERIFY(window_->isVisible());
        // Both windows carry Linkscope's icon.
        const QImage icon = QIcon(QStringLiteral(":/icons/linkscope.svg")).pixmap(32, 32).toImage();
        QVERIFY(!icon.isNull());
        QCOMPARE(window_->windowIcon().pixmap(32, 32).toImage(), icon);
        QCOMPARE(box->windowIcon().pixmap(32, 32).toImage(), icon);
    }

    // File > Exit closes the browser window only; an open about box keeps the
    // program running until it is closed too.
    void exitLeavesTheAboutBoxOpen()
    {
        bool aboutOpenAfterExit = false;
        bool windowClosedByExit = false;
        bool quitWhileAboutOpen = false;
        QPointer<about::AboutBox> box;
        connect(qApp, &QCoreApplication::aboutToQuit, this, [&] { quitWhileAboutOpen = box && box->isVisible(); });

        QTimer::singleShot(0, this, [&] {
            chooseMenu(QStringLiteral("HelpMenu"), QStringLiteral("AboutMenu"));
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<about::AboutBox*>(widget))
                    box = found;
            QApplication::setActiveWindow(window_);
            chooseMenu(QStringLiteral("File"), QStringLiteral("Exit"));
            QTimer::singleShot(0, this, [&] {
                windowClosedByExit = window_.isNull() || !window_->isVisible();
                aboutOpenAfterExit = box && box->isVisible();
                if (box)
                    QTest::keyClick(box, Qt::Key_Escape);
            });
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
        watchdog.start(60000);

        const int code = QApplication::exec();
        disconnect(qApp, &QCoreApplication::aboutToQuit, this, nullptr);
        QCOMPARE(code, 0);
        QVERIFY(windowClosedByExit);
        QVERIFY(aboutOpenAfterExit);
        QVERIFY(!quitWhileAboutOpen);
    }

    void layoutFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design") << QSize(436, 400);
        QTest::newRow("large") << QSize(1280, 1000);
        QTest::newRow("wide and low") << QSize(1000, 120);
    }

    // The address box keeps 100 twips from the right edge; the page view
    // keeps its left and top, and 55 twips right and 100 twips below.
    void layoutFollowsTheWindow()
    {
        QFETCH(QSize, size);
        window_->resize(size);
        QWidget* client = window_->centralWidget();
        QTRY_COMPARE(client->width(), size.width());
        const int dpiX = window_->logicalDpiX();
        const int dpiY = window_->logicalDpiY();
        const QRect view = page()->geometry();
        const QRect box = address()->geometry();
        QVERIFY(qAbs(view.left() - twipsToPixels(45, dpiX)) <= 1);
        QVERIFY(qAbs(view.top() - twipsToPixels(975, dpiY)) <= 1);
        QVERIFY2(qAbs((client->width() - (view.left() + view.width())) - twipsToPixels(55, dpiX)) <= 1,
                 qPrintable(QStringLiteral("view %1 in %2").arg(view.width()).arg(client->width())));
        QVERIFY(qAbs((client->height() - (view.top() + view.height())) - twipsToPixels(100, dpiY)) <= 1);
        QVERIFY(qAbs((client->width() - (box.left() + box.width())) - twipsToPixels(100, dpiX)) <= 1);
    }

    void minimisedWindowIsNotLaidOut()
    {
        window_->resize(800, 600);
        QTRY_COMPARE(window_->centralWidget()->width(), 800);
        const QSize before = page()->size();
        window_->showMinimized();
        QTRY_VERIFY(window_->isMinimized());
        window_->resize(300, 200);
        QTRY_COMPARE(window_->centralWidget()->width(), 300);
        QCOMPARE(page()->size(), before);
    }
};

QTEST_MAIN(BrowserWindowTest)
#include "browserwindow_test.moc"
