#include "help/aboutdialog.h"
#include "support/gui/dialogcontrols.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

class TestHelp : public QObject {
    Q_OBJECT

public slots:
    // The desktop's "open" for file addresses, caught instead of starting a viewer.
    void open(const QUrl& address) { m_opened << address; }

private slots:
    void init()
    {
        m_opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(noWindowLeft());
    }

    void helpFromCurrentFolder_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("file there") << true;
        QTest::newRow("file missing, still no message") << false;
    }

    void helpFromCurrentFolder()
    {
        QFETCH(bool, fileExists);
        MainWindowFixture window;
        if (fileExists)
            window.folder().addDataFile(QStringLiteral("rodokal.txt"));
        QVERIFY(window.start());
        QVERIFY(window.activate());
        DialogAction noDialog([](QWidget& w) { w.close(); });
        QTest::keyClick(&window.window(), Qt::Key_F1);
        QCOMPARE(m_opened,
            QList<QUrl> { QUrl::fromLocalFile(QDir(window.folder().path()).absoluteFilePath("rodokal.txt")) });
        QVERIFY(!noDialog.ran());
    }

    void about()
    {
        MainWindowFixture window;
        QVERIFY(window.start());
        QString title, name, version, button;
        bool hasIcon = false;
        bool escKeepsOpen = false;
        DialogActionOf<AboutDialog> showBox([&](AboutDialog& box) {
            const AboutDialogControls c(box);
            title = box.windowTitle();
            name = c.productNameLabel->text();
            version = c.versionLabel->text();
            button = c.okButton->text();
            hasIcon = !c.iconLabel->pixmap().isNull();
            QTest::keyClick(&box, Qt::Key_Escape);
            escKeepsOpen = box.isVisible();
            QTest::keyClick(c.okButton, Qt::Key_Return);
        });
        window.action("Oprogramu1")->trigger();
        QVERIFY(showBox.ran());
        QVERIFY(!showBox.closedByForce());
        QCOMPARE(title, QStringLiteral("O programu"));
        QCOMPARE(name, QStringLiteral("Rodokal"));
        QCOMPARE(version, QStringLiteral("Verze 1.0"));
        QCOMPARE(button, QStringLiteral("OK"));
        QVERIFY(hasIcon);
        QVERIFY(escKeepsOpen);
        QVERIFY(window.action("Oprogramu1")->shortcut().isEmpty());
    }

private:
    QList<QUrl> m_opened;
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
