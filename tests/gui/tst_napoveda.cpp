#include "forms/unit7.h"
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
        m_otevreno.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "otevri");
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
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
        tzkusebniokno okno;
        if (souborexistuje)
            okno.folder().pridejdatovysoubor(QStringLiteral("rodokal.txt"));
        QVERIFY(okno.spust());
        QVERIFY(okno.aktivuj());
        tnadialog zadnadialog([](QWidget& w) { w.close(); });
        QTest::keyClick(&okno.okno(), Qt::Key_F1);
        QCOMPARE(m_otevreno,
            QList<QUrl> { QUrl::fromLocalFile(QDir(okno.folder().cesta()).absoluteFilePath("rodokal.txt")) });
        QVERIFY(!zadnadialog.probehlo());
    }

    void oprogramu()
    {
        tzkusebniokno okno;
        QVERIFY(okno.spust());
        QString title, nazev, verze, tlacitko;
        bool obrazek = false;
        bool escnezavre = false;
        tnadialogtypu<TAboutBox> ukaz([&](TAboutBox& box) {
            title = box.windowTitle();
            nazev = box.ProductName->text();
            verze = box.Version->text();
            tlacitko = box.OKButton->text();
            obrazek = !box.ProgramIcon->pixmap().isNull();
            QTest::keyClick(&box, Qt::Key_Escape);
            escnezavre = box.isVisible();
            QTest::keyClick(box.OKButton, Qt::Key_Return);
        });
        okno->Oprogramu1->trigger();
        QVERIFY(ukaz.probehlo());
        QVERIFY(!ukaz.zavrenonasilim());
        QCOMPARE(title, QStringLiteral("O programu"));
        QCOMPARE(nazev, QStringLiteral("Rodokal"));
        QCOMPARE(verze, QStringLiteral("Verze 1.0"));
        QCOMPARE(tlacitko, QStringLiteral("OK"));
        QVERIFY(obrazek);
        QVERIFY(escnezavre);
        QVERIFY(okno->Oprogramu1->shortcut().isEmpty());
    }

private:
    QList<QUrl> m_otevreno;
};

QTEST_MAIN(tst_napoveda)
#include "tst_napoveda.moc"
