/*
 * Runs the switch for starting at login against real files in a throwaway folder and compares the
 * desktop entry it writes byte for byte. Each test first builds a ConfigFolders, which redirects
 * the environment, then calls the autostart functions and reads the result back from disk. Further
 * environment guards or a failing disk are stacked on top of it where a case needs them, and
 * unwind in reverse order at the end of the test.
 */
#include "desktop/autostart.h"
#include "environmentvariable.h"
#include "base/fileerror.h"
#include "support/failingfilesystem.h"
#include "support/workingdirectory.h"

#include <QtTest>

namespace {

// The whole entry expected for the command "rodokal", and also the starting content to which
// switchedOffByTheDesktop appends lines. Other commands change the Exec line, so execQuoted
// compares that line alone.
const QByteArray entryRunningRodokal = "[Desktop Entry]\n"
                                       "Type=Application\n"
                                       "Version=1.4\n"
                                       "Name=Rodokal\n"
                                       "Comment=Reminds you of coming birthdays and name days after you log in\n"
                                       "Comment[cs]=Po přihlášení připomene blížící se narozeniny a svátky\n"
                                       "Exec=rodokal /p\n"
                                       "Icon=cz.rodokal.Rodokal\n"
                                       "Terminal=false\n"
                                       "NoDisplay=true\n"
                                       "X-GNOME-Autostart-enabled=true\n";

// HOME and XDG_CONFIG_HOME inside a fresh working directory.
class ConfigFolders {
public:
    ConfigFolders()
        : m_root(QDir::currentPath())
        , m_home("HOME", QFile::encodeName(m_root + QStringLiteral("/home")))
        , m_configHome("XDG_CONFIG_HOME", QFile::encodeName(m_root + QStringLiteral("/config")))
    {
    }
    [[nodiscard]] QString root() const { return m_root; }
    // Spelled out by hand instead of asking autostartFilePath(), so a wrong path there cannot hide
    // itself. It holds only while XDG_CONFIG_HOME has the value set here; entryFollowsConfigHome
    // changes it and builds its own path.
    [[nodiscard]] QString entryPath() const
    {
        return m_root + QStringLiteral("/config/autostart/cz.rodokal.Rodokal.desktop");
    }

private:
    // The order of these members matters: the directory must be entered before m_root reads the
    // current path, and m_root must exist before the two variables are built from it. Destruction
    // runs backwards, so the environment is restored before the directory object goes.
    WorkingDirectory m_directory;
    QString m_root;
    EnvironmentVariable m_home;
    EnvironmentVariable m_configHome;
};

// Gives the first Exec line without its line break, or an empty array when there is none, which
// then fails the comparison in execQuoted.
QByteArray execLine(const QByteArray& entry)
{
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return line;
    }
    return {};
}

// desktop-file-validate reports warnings with status 0, yet desktops skip
// entries for less: any output is a failure.
QString validationProblems(const QString& file)
{
    QProcess validator;
    // Warnings may go to either stream; merged, one read catches both.
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral(DESKTOP_FILE_VALIDATE), { file });
    if (!validator.waitForFinished(-1))
        return QStringLiteral("desktop-file-validate did not run");
    const QString output = QString::fromUtf8(validator.readAll());
    // A failing status without any text would otherwise return an empty string, which the caller
    // takes as success.
    if (validator.exitCode() != 0 && output.isEmpty())
        return QStringLiteral("desktop-file-validate failed");
    return output;
}

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT

private slots:
    void switchedOnAndOff()
    {
        ConfigFolders folders;
        QVERIFY(!autostartEnabled());

        setAutostartEnabled(true, QStringLiteral("rodokal"));
        QVERIFY(autostartEnabled());
        QCOMPARE(fileBytes(folders.entryPath()), entryRunningRodokal);
        // Listing hidden files too shows that writing left no temporary file beside the entry.
        QCOMPARE(QDir(folders.root() + QStringLiteral("/config/autostart")).entryList(QDir::Files | QDir::Hidden),
            QStringList { QStringLiteral("cz.rodokal.Rodokal.desktop") });

        setAutostartEnabled(false);
        QVERIFY(!autostartEnabled());
        QVERIFY(!QFile::exists(folders.entryPath()));
        // Switching off what is already off must succeed quietly, with no file to remove.
        setAutostartEnabled(false);
        QVERIFY(!autostartEnabled());
    }

    void entryFollowsConfigHome_data()
    {
        QTest::addColumn<QByteArray>("configHome"); // null: unset
        QTest::addColumn<QString>("expected"); // under the test's folder

        QTest::newRow("XDG_CONFIG_HOME set")
            << QByteArray("ROOT/elsewhere") << QStringLiteral("elsewhere/autostart/cz.rodokal.Rodokal.desktop");
        QTest::newRow("XDG_CONFIG_HOME unset")
            << QByteArray() << QStringLiteral("home/.config/autostart/cz.rodokal.Rodokal.desktop");
        // The current directory is the test's folder, so a relative "config" that was wrongly
        // accepted would put the entry under config/autostart and not under home/.config.
        QTest::newRow("relative XDG_CONFIG_HOME ignored")
            << QByteArray("config") << QStringLiteral("home/.config/autostart/cz.rodokal.Rodokal.desktop");
    }
    void entryFollowsConfigHome()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        ConfigFolders folders;
        // Overrides the value set by ConfigFolders and, being destroyed first, hands it back
        // before that object restores the original. A null value is passed on untouched so that
        // the variable is unset rather than set to empty text.
        EnvironmentVariable variable("XDG_CONFIG_HOME",
            configHome.isNull() ? configHome : configHome.replace("ROOT", QFile::encodeName(folders.root())));

        setAutostartEnabled(true, QStringLiteral("rodokal"));
        QCOMPARE(autostartFilePath(), folders.root() + u'/' + expected);
        QCOMPARE(fileBytes(folders.root() + u'/' + expected), entryRunningRodokal);
    }

    void switchedOffByTheDesktop_data()
    {
        QTest::addColumn<QByteArray>("added");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("as written") << QByteArray() << true;
        QTest::newRow("Hidden") << QByteArray("Hidden=true\n") << false;
        QTest::newRow("Hidden false") << QByteArray("Hidden=false\n") << true;
        QTest::newRow("GNOME switch off") << QByteArray("X-GNOME-Autostart-enabled=false\n") << false;
    }
    void switchedOffByTheDesktop()
    {
        QFETCH(QByteArray, added);
        QFETCH(bool, enabled);
        ConfigFolders folders;
        setAutostartEnabled(true, QStringLiteral("rodokal"));
        // Appending leaves earlier keys in place: in the GNOME row the switch appears twice, true
        // and then false, and the later one is expected to count.
        writeFileBytes(folders.entryPath(), entryRunningRodokal + added);

        QCOMPARE(autostartEnabled(), enabled);
        // Switching on again must overcome whatever the desktop had added.
        setAutostartEnabled(true, QStringLiteral("rodokal"));
        QVERIFY(autostartEnabled());
    }

    void execQuoted_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("name on PATH") << QStringLiteral("rodokal") << QByteArray("Exec=rodokal /p");
        QTest::newRow("plain path") << QStringLiteral("/opt/rodokal-1.0/bin/rodokal")
                                    << QByteArray("Exec=/opt/rodokal-1.0/bin/rodokal /p");
        QTest::newRow("space") << QStringLiteral("/home/jan/Moje programy/bin/rodokal")
                               << QByteArray("Exec=\"/home/jan/Moje programy/bin/rodokal\" /p");
        QTest::newRow("dollar and quote") << QStringLiteral("/home/a$b/\"x\"/rodokal")
                                          << QByteArray("Exec=\"/home/a\\\\$b/\\\\\"x\\\\\"/rodokal\" /p");
        // Two layers of escaping multiply here: quoting the argument turns one backslash into two,
        // and the escaping of string values in a desktop entry doubles those to four in the file.
        // The dollar sign and quotes above get one backslash from the first layer and so end up
        // with two.
        QTest::newRow("backslash") << QStringLiteral("/srv/a\\b/rodokal")
                                   << QByteArray("Exec=\"/srv/a\\\\\\\\b/rodokal\" /p");
        // A single percent sign would start a field code in Exec, so it is doubled; it does not
        // call for quotes.
        QTest::newRow("percent") << QStringLiteral("/srv/100%/rodokal") << QByteArray("Exec=/srv/100%%/rodokal /p");
        QTest::newRow("accented letters")
            << QStringLiteral("/home/jiří/bin/rodokal") << QByteArray("Exec=/home/jiří/bin/rodokal /p");
    }
    void execQuoted()
    {
        QFETCH(QString, executable);
        QFETCH(QByteArray, expected);
        ConfigFolders folders;

        setAutostartEnabled(true, executable);
        QCOMPARE(execLine(fileBytes(folders.entryPath())), expected);
#ifdef DESKTOP_FILE_VALIDATE
        QCOMPARE(validationProblems(folders.entryPath()), QString());
#endif
    }

    void commandForTheRunningProgram_data()
    {
        QTest::addColumn<QString>("program"); // under the test's folder
        QTest::addColumn<QString>("expected"); // ROOT: the test's folder

        QTest::newRow("found on PATH") << QStringLiteral("bin/rodokal") << QStringLiteral("rodokal");
        QTest::newRow("PATH finds another rodokal")
            << QStringLiteral("prefix/bin/rodokal") << QStringLiteral("ROOT/prefix/bin/rodokal");
        QTest::newRow("not on PATH") << QStringLiteral("prefix/bin/rodokal-test")
                                     << QStringLiteral("ROOT/prefix/bin/rodokal-test");
    }
    void commandForTheRunningProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        ConfigFolders folders;
        // All three programs exist in every row, so the rows differ only in which one is asked
        // about. They are made executable because a PATH search passes over files that are not.
        for (const QString& name : { QStringLiteral("bin/rodokal"), QStringLiteral("prefix/bin/rodokal"),
                 QStringLiteral("prefix/bin/rodokal-test") }) {
            const QString path = folders.root() + u'/' + name;
            QDir().mkpath(QFileInfo(path).absolutePath());
            writeFileBytes(path, "#!/bin/sh\n");
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH holds this one folder, so a copy installed on the machine cannot affect the
        // outcome. For prefix/bin/rodokal the search finds bin/rodokal, a different file, and the
        // full path is expected.
        EnvironmentVariable path("PATH", QFile::encodeName(folders.root() + QStringLiteral("/bin")));

        QCOMPARE(autostartCommand(folders.root() + u'/' + program),
            expected.replace(QStringLiteral("ROOT"), folders.root()));
    }

    void failedWriteKeepsTheOldEntry()
    {
        ConfigFolders folders;
        setAutostartEnabled(true, QStringLiteral("rodokal"));
        // Set up only after the first entry is written, so the failure hits the replacement and
        // there is an old entry to keep.
        FailingFileSystem disk;
        disk.failAtWrite(1);

        try {
            setAutostartEnabled(true, QStringLiteral("/opt/rodokal/bin/rodokal"));
            QFAIL("a full disk went unnoticed");
        } catch (const FileError& error) {
            QCOMPARE(error.message(),
                QStringLiteral("Připomínání po přihlášení nelze zapnout, soubor „%1“ nelze zapsat: disk je plný")
                    .arg(folders.entryPath()));
        }
        QCOMPARE(fileBytes(folders.entryPath()), entryRunningRodokal);
        QVERIFY(!QFile::exists(folders.entryPath() + QStringLiteral(".tmp")));
    }

    void folderThatCannotBeMade()
    {
        ConfigFolders folders;
        // A plain file where the folder belongs makes creating config/autostart fail whatever the
        // user's permissions, even for root.
        writeFileBytes(folders.root() + QStringLiteral("/config"), "a file in the way");

        QVERIFY_THROWS_EXCEPTION(FileError, setAutostartEnabled(true, QStringLiteral("rodokal")));
        QVERIFY(!autostartEnabled());
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
