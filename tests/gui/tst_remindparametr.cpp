#include "store/database.h"
#include "store/settings.h"
#include "support/gui/zkusebniokno.h"

#include <QProcess>
#include <QtTest>

// The real program started with "/p" in a folder with nothing to remind.
class tst_remindparametr : public QObject {
    Q_OBJECT

private slots:
    void nicneniakonci_data();
    void nicneniakonci();
};

namespace {

} // namespace

void tst_remindparametr::nicneniakonci_data()
{
    QTest::addColumn<bool>("sosobami");
    QTest::newRow("no data file") << false;
    // Reminders off: nothing to remind on any day the test may run.
    QTest::newRow("persons without reminders") << true;
}

void tst_remindparametr::nicneniakonci()
{
    QFETCH(bool, sosobami);
    const tpracovnislozka folder;
    folder.pridejdatovysoubor(QStringLiteral("svatky.txt"));
    if (sosobami)
        zapisosoby({ person("Eva", "Malá", "16.12.1983", "24.12."), person("Jan", "Novák", "1.1.1970", "24.6.") });
    const QByteArray pred = obsahsouboru(dataFileName);

    QProcess program;
    program.setWorkingDirectory(folder.cesta());
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(prostredi);
    program.start(QStringLiteral(RODOKAL_EXECUTABLE), { QStringLiteral("/p") });
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // A window left open would keep the program running until the limit.
    const bool skoncil = program.waitForFinished(60000);
    if (!skoncil) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(skoncil);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(obsahsouboru(dataFileName), pred);
    QVERIFY(!QFile::exists(settingsFileName));
}

QTEST_MAIN(tst_remindparametr)
#include "tst_remindparametr.moc"
