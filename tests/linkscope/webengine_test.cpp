// SPDX-License-Identifier: GPL-3.0-or-later
// Linkscope's window on the real engine, against pages this test serves on
// 127.0.0.1: the caption and the address box after a load and after stop,
// and the addresses it refuses to follow.
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineLoadingInfo>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QtTest>
#include <memory>

#include "linkscope/browserwindow.h"
#include "linkscope/webengine.h"

#ifndef _WIN32
#include <unistd.h>
#endif

using linkscope::BrowserWindow;
using linkscope::Site;
using linkscope::WebEngineBrowser;

namespace {

constexpr int kLoadTimeout = 30000;  // a generous bound for a slow shared machine

QByteArray page(const QByteArray& title, const QByteArray& body = {})
{
    return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

// A one-page PDF document with nothing on its page.
QByteArray emptyPdf()
{
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// Serves a few fixed pages; "/slow" is answered never.
class PageServer : public QObject {
public:
    PageServer()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }

    bool listen() { return server_.listen(QHostAddress::LocalHost); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

    QStringList requested;

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        requested << QString::fromLatin1(path);
        pending_.remove(socket);
        if (path == "/slow")
            return;  // held open, never answered
        QByteArray status = "200 OK";
        QByteArray type = "text/html";
        QByteArray body;
        if (path == "/~u/ti/tips.pdf") {
            type = "application/pdf";
            body = emptyPdf();
        } else if (path == "/ti/")
            body = page("Start Page", "<a id='next' href='/second.htm'>next</a>");
        else if (path == "/second.htm")
            body = page("Second Page");
        else if (path == "/links.htm")
            body = page("Links Page",
                        "<a id='file' href='file:///etc/hostname'>file</a>"
                        "<a id='mail' href='mailto:someone@example.org'>mail</a>"
                        "<a id='odd' href='calc-unknown:thing'>odd</a>"
                        "<a id='popup' href='/popup.htm' target='_blank'>popup</a>"
                        "<a id='next' href='/second.htm'>next</a>"
                        "<button id='opener' onclick=\"window.open('/opened.htm')\">open</button>");
        else {
            status = "404 Not Found";
            body = page("Missing");
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

// Stands in for the desktop's handler of other schemes.
class ExternalOpens : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url.toString(); }

public:
    QStringList opened;
};

}  // namespace

class WebEngineTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<PageServer> server_;
    QPointer<BrowserWindow> window_;
    WebEngineBrowser* engine_ = nullptr;

    QComboBox* address() { return window_->findChild<QComboBox*>(QStringLiteral("cboAddress")); }
    QTimer* timer() { return window_->findChild<QTimer*>(QStringLiteral("timTimer")); }

    void enterAddress(const QString& text)
    {
        QLineEdit* edit = address()->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void clickLink(const QString& id)
    {
        engine_->page()->runJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(id));
    }

    // Waits for the load the window started to settle: the busy watch off.
    void settle() { QTRY_VERIFY_WITH_TIMEOUT(!timer()->isActive() && !engine_->busy(), kLoadTimeout); }

private slots:
    void init()
    {
        work_ = std::make_unique<QTemporaryDir>();
        QVERIFY(work_->isValid());
        QVERIFY(QDir::setCurrent(work_->path()));
        server_ = std::make_unique<PageServer>();
        QVERIFY(server_->listen());

        linkscope::Endpoints endpoints;
        for (std::string& site : endpoints)
            site = server_->base().toStdString();
        endpoints[static_cast<std::size_t>(Site::UniversityPages)] = server_->base().toStdString() + "/~u/";

        auto engine = std::make_unique<WebEngineBrowser>();
        engine_ = engine.get();
        window_ = new BrowserWindow(std::move(engine), endpoints);
        window_->resize(800, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void cleanup()
    {
        delete window_.data();
        server_.reset();
        QDir::setCurrent(QDir::tempPath());
        work_.reset();
    }

    void startPageThenStop()
    {
        // Start-up: the busy watch ends on the page's bare title.
        QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(), QStringLiteral("Start Page"), kLoadTimeout);
        settle();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Start Page"));
        QCOMPARE(address()->currentText(), server_->base() + QStringLiteral("/ti/"));
        QCOMPARE(address()->count(), 1);

        // A page that never comes, typed without a scheme, then stop.
        bool loadEnded = false;
        connect(engine_->page(), &QWebEnginePage::loadingChanged, this, [&](const QWebEngineLoadingInfo& info) {
            if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                loadEnded = true;
        });
        const QString slow = server_->base().mid(int(qstrlen("http://"))) + QStringLiteral("/slow");
        enterAddress(slow);
        QCOMPARE(address()->currentText(), slow);
        QTRY_VERIFY_WITH_TIMEOUT(server_->requested.contains(QStringLiteral("/slow")), kLoadTimeout);
        QCOMPARE(window_->windowTitle(), QStringLiteral("Working..."));

        auto* toolbar = window_->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
        QWidget* stop = toolbar->widgetForAction(toolbar->findChild<QAction*>(QStringLiteral("Stop")));
        QTest::mouseClick(stop, Qt::LeftButton);
        const QString bare = engine_->locationName();
        QCOMPARE(window_->windowTitle(), bare);
        QVERIFY(!timer()->isActive());
        QVERIFY(!engine_->busy());

        // The engine's own report of the halted load arrives later and
        // changes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(loadEnded, kLoadTimeout);
        disconnect(engine_->page(), &QWebEnginePage::loadingChanged, this, nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(window_->windowTitle(), bare);
        QVERIFY(!window_->windowTitle().startsWith(QStringLiteral("Linkscope - ")));
    }

    void tipListOpensAsAPage();

    void followsOnlyWebAddresses()
    {
        QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(), QStringLiteral("Start Page"), kLoadTimeout);
        enterAddress(server_->base() + QStringLiteral("/links.htm"));
        QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(), QStringLiteral("Links Page"), kLoadTimeout);
        settle();
        const int windows = QApplication::topLevelWidgets().size();
        // What the desktop would be asked to open instead.
        ExternalOpens external;
        for (const char* scheme : {"file", "mailto", "calc-unknown"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &external, "open");

        // Typed: a file is not loaded.
        enterAddress(QStringLiteral("file:///etc/hostname"));
        QVERIFY(!engine_->busy());
        // Clicked: files, mail and unknown schemes go nowhere, pop-ups open
        // nothing. Then a web link on the same page, which the page follows
        // after all of them.
        for (const char* id : {"file", "mail", "odd", "popup", "opener", "next"})
            clickLink(QString::fromLatin1(id));
        // The page's own link leaves the busy watch off: the completed load
        // alone sets the caption.
        QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(), QStringLiteral("Linkscope - Second Page"), kLoadTimeout);
        settle();
        for (const char* scheme : {"file", "mailto", "calc-unknown"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));

        QVERIFY2(external.opened.isEmpty(), qPrintable(external.opened.join(QLatin1Char(' '))));
        QCOMPARE(engine_->locationUrl(), server_->base() + QStringLiteral("/second.htm"));
        QStringList visited;
        for (const QWebEngineHistoryItem& item : engine_->page()->history()->items())
            visited << item.url().path();
        QCOMPARE(visited, (QStringList{QStringLiteral("/ti/"), QStringLiteral("/links.htm"),
                                       QStringLiteral("/second.htm")}));
        QVERIFY(!server_->requested.contains(QStringLiteral("/popup.htm")));
        QVERIFY(!server_->requested.contains(QStringLiteral("/opened.htm")));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }
};

// The tip list is a PDF document: it opens in the engine's own viewer, as a
// page, rather than as a file to save.
void WebEngineTest::tipListOpensAsAPage()
{
    QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(), QStringLiteral("Start Page"), kLoadTimeout);
    settle();
    // Should a save window come up instead, it is closed so that the test
    // fails rather than waits.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(100);

    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window_.data(), Qt::Key_F8);
    const QString pdf = server_->base() + QStringLiteral("/~u/ti/tips.pdf");
    QTRY_COMPARE_WITH_TIMEOUT(address()->currentText(), pdf, kLoadTimeout);
    QCOMPARE(engine_->locationUrl(), pdf);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Linkscope - ") + engine_->locationName());
}

int main(int argc, char** argv)
{
#ifndef _WIN32
    // The engine refuses to run as root inside its sandbox.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    }
#endif
    QApplication app(argc, argv);
    WebEngineTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "webengine_test.moc"
