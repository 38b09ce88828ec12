/*
 * Presses F1 and triggers the About action in a real main window, and compares what was noted
 * meanwhile. The dialog watchers stand ready before the key press or trigger, because an open
 * dialog would hold up the test until someone closes it. Between tests the list of addresses is
 * emptied and no top-level widget may remain.
 */
#include "help/aboutdialog.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

class tst_napoveda : public QObject
{
    Q_OBJECT

public slots:
    // The desktop's "open" for file addresses, caught instead of starting a viewer.
    void open(const QUrl& address) { m_otevreno << address; }

private slots:
    void init()
    {
        // The same object serves all the tests, so the list would otherwise carry over from one
        // row to the next.
        m_otevreno.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "otevri");
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Hidden top-level widgets are listed as well, so a window has to be destroyed, not merely
        // closed.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void napovedazaktualnislozky_data()
    {
        QTest::addColumn<bool>("souborexistuje");
        QTest::newRow("file there") << true;
        QTest::newRow("file missing, still no message") << false;
    }

    void napovedazaktualnislozky()
    {
        QFETCH(bool, souborexistuje);
        tzkusebniokno window;
        if (souborexistuje)
            window.folder().pridejdatovysoubor(QStringLiteral("rodokal.txt"));
        QVERIFY(window.spust());
        QVERIFY(window.aktivuj());
        // Should a dialog come up, it is closed here and the check at the end of the test fails,
        // instead of the key press never returning.
        tnadialog zadnadialog([](QWidget& w) { w.close(); });
        QTest::keyClick(&window.window(), Qt::Key_F1);
        QCOMPARE(m_otevreno,
            QList<QUrl> { QUrl::fromLocalFile(QDir(window.folder().cesta()).absoluteFilePath("rodokal.txt")) });
        QVERIFY(!zadnadialog.probehlo());
    }

    void oprogramu()
    {
        tzkusebniokno window;
        QVERIFY(window.spust());
        QString title, nazev, verze, button;
        bool obrazek = false;
        bool escnezavre = false;
        tnadialogtypu<AboutDialog> showBox([&](AboutDialog& box) {
            title = box.windowTitle();
            nazev = box.productNameLabel->text();
            verze = box.versionLabel->text();
            button = box.okButton->text();
            obrazek = !box.iconLabel->pixmap().isNull();
            QTest::keyClick(&box, Qt::Key_Escape);
            // Read straight after Esc: in this test the box has to be still open then.
            escnezavre = box.isVisible();
            // Return on the OK button is what closes the box, which is why it may not have been
            // closed by force.
            QTest::keyClick(box.okButton, Qt::Key_Return);
        });
        window->aboutAction->trigger();
        QVERIFY(showBox.probehlo());
        QVERIFY(!showBox.zavrenonasilim());
        QCOMPARE(title, QStringLiteral("O programu"));
        QCOMPARE(nazev, QStringLiteral("Rodokal"));
        QCOMPARE(verze, QStringLiteral("Verze 1.0"));
        QCOMPARE(button, QStringLiteral("OK"));
        QVERIFY(obrazek);
        QVERIFY(escnezavre);
        QVERIFY(window->aboutAction->shortcut().isEmpty());
    }

private:
    QList<QUrl> m_otevreno;
};

QTEST_MAIN(tst_napoveda)
#include "tst_napoveda.moc"
