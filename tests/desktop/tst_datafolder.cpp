/*
 * Checks how the program picks its data folder, fills it with the delivered files and reports
 * failures. The Folders fixture builds a tree of folders and points HOME and XDG_DATA_HOME into it
 * instead of at the real home folder. Own and installed contents differ, so the bytes alone tell a
 * test where a file came from. The data tables give folders relative to that tree or with ROOT as
 * a placeholder, and the test functions turn them into absolute paths. Those paths are compared as
 * text, which is why they go through QDir::cleanPath.
 */
#include "desktop/datafolder.h"
#include "environmentvariable.h"
#include "base/fileerror.h"
#include "support/failingfilesystem.h"
#include "support/workingdirectory.h"

#include <QtTest>

#include <functional>

namespace {

// The test's folders, all under a fresh working directory: "start" is where
// the program is started, "xdg-data" the user's XDG data folder, "home" the
// home folder and "prefix" an installation with bin/ and share/rodokal/.
class Folders {
public:
    Folders()
        : m_root(QDir::currentPath())
        , m_home("HOME", QFile::encodeName(at(QStringLiteral("home"))))
        , m_dataHome("XDG_DATA_HOME", QFile::encodeName(at(QStringLiteral("xdg-data"))))
    {
        // Neither xdg-data nor prefix/share/rodokal is made here. The first has to be created by
        // the code under test, and without the second the tree looks like one where nothing was
        // installed.
        QDir().mkpath(at(QStringLiteral("start")));
        QDir().mkpath(at(QStringLiteral("home")));
        QDir().mkpath(at(QStringLiteral("prefix/bin")));
    }

    // cleanPath folds dots and drops a trailing slash, so at(".") is the root itself and
    // at("start/../elsewhere/") gives the same text as at("elsewhere").
    [[nodiscard]] QString at(const QString& relative) const { return QDir::cleanPath(m_root + u'/' + relative); }
    [[nodiscard]] QString applicationDir() const { return at(QStringLiteral("prefix/bin")); }
    [[nodiscard]] QString installedDataDir() const { return at(QStringLiteral("prefix/share/rodokal")); }

    // Installed copies whose bytes tell them from the delivered files of the sources.
    void install(const QStringList& names) const
    {
        QDir().mkpath(installedDataDir());
        for (const QString& name : names)
            writeFileBytes(installedDataDir() + u'/' + name, installedBytes(name));
    }
    [[nodiscard]] static QByteArray installedBytes(const QString& name) { return "installed " + name.toUtf8(); }

    void put(const QString& folder, const QStringList& names) const
    {
        QDir().mkpath(at(folder));
        for (const QString& name : names)
            writeFileBytes(at(folder + u'/' + name), ownBytes(name));
    }
    [[nodiscard]] static QByteArray ownBytes(const QString& name) { return "the user's own " + name.toUtf8(); }

    // Sorted by name, so expected lists must be in that order too. Hidden files are included so
    // that a leftover temporary whose name begins with a dot is noticed, and a missing folder
    // gives an empty list.
    [[nodiscard]] QStringList filesIn(const QString& folder) const
    {
        return QDir(at(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    // Must stay the first member: members are constructed in this order, and the others take their
    // paths from the directory it enters. Destruction runs the other way round, so this one goes
    // last.
    WorkingDirectory m_directory;
    QString m_root;
    EnvironmentVariable m_home;
    EnvironmentVariable m_dataHome;
};

// Kept in alphabetical order because the tests compare it directly with the sorted result of
// filesIn().
const QStringList allDelivered { QStringLiteral("rodokal.txt"), QStringLiteral("selected.wav"),
    QStringLiteral("svatky.txt") };

QString sourceDataDir()
{
    return QDir::cleanPath(QStringLiteral(RODOKAL_DATA_DIR));
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QStringList>("startFiles");
        QTest::addColumn<QString>("explicitFolder");
        QTest::addColumn<QByteArray>("dataHome"); // "ROOT/" is the test's folder; null: unset
        QTest::addColumn<QString>("expected");

        const QByteArray xdg("ROOT/xdg-data");
        QTest::newRow("database.dat in the start folder")
            << QStringList { QStringLiteral("database.dat") } << QString() << xdg << QStringLiteral("start");
        QTest::newRow("svatky.txt in the start folder")
            << QStringList { QStringLiteral("svatky.txt") } << QString() << xdg << QStringLiteral("start");
        QTest::newRow("empty start folder") << QStringList() << QString() << xdg << QStringLiteral("xdg-data/rodokal");
        // Unlike database.dat and svatky.txt in the rows above, these two files do not make the
        // start folder the data folder, so the choice stays with the XDG folder.
        QTest::newRow("help and sound alone are no data")
            << QStringList { QStringLiteral("rodokal.txt"), QStringLiteral("selected.wav") } << QString() << xdg
            << QStringLiteral("xdg-data/rodokal");
        QTest::newRow("explicit folder wins over data")
            << QStringList { QStringLiteral("database.dat") } << QStringLiteral("mine") << xdg
            << QStringLiteral("start/mine");
        QTest::newRow("explicit folder taken from the start folder")
            << QStringList() << QStringLiteral("../elsewhere/") << xdg << QStringLiteral("elsewhere");
        QTest::newRow("explicit absolute folder")
            << QStringList() << QStringLiteral("ROOT/absolute") << xdg << QStringLiteral("absolute");
        QTest::newRow("XDG_DATA_HOME unset")
            << QStringList() << QString() << QByteArray() << QStringLiteral("home/.local/share/rodokal");
        // QByteArray("") is empty but not null, so choice() sets the variable to an empty value
        // instead of leaving it unset as in the row above. Both must fall back to .local/share
        // under HOME.
        QTest::newRow("XDG_DATA_HOME empty")
            << QStringList() << QString() << QByteArray("") << QStringLiteral("home/.local/share/rodokal");
        QTest::newRow("relative XDG_DATA_HOME ignored")
            << QStringList() << QString() << QByteArray("xdg-data") << QStringLiteral("home/.local/share/rodokal");
    }
    void choice()
    {
        QFETCH(QStringList, startFiles);
        QFETCH(QString, explicitFolder);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expected);
        Folders folders;
        folders.put(QStringLiteral("start"), startFiles);
        const QString root = folders.at(QStringLiteral("."));
        // Replaces the value set by Folders for this row. A null value must reach
        // EnvironmentVariable still null, since that stands for unset, so the placeholder is
        // filled in only for the others. Declared after folders, it is destroyed before it.
        EnvironmentVariable xdg(
            "XDG_DATA_HOME", dataHome.isNull() ? dataHome : dataHome.replace("ROOT", QFile::encodeName(root)));

        QCOMPARE(
            chooseDataFolder(folders.at(QStringLiteral("start")), explicitFolder.replace(QStringLiteral("ROOT"), root)),
            folders.at(expected));
    }

    // What main does before anything opens a file.
    void startUp_data()
    {
        QTest::addColumn<QStringList>("startFiles");
        QTest::addColumn<QString>("explicitFolder");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("expectedFiles");

        QTest::newRow("empty start folder")
            << QStringList() << QString() << QStringLiteral("xdg-data/rodokal") << allDelivered;
        // The list stays at database.dat alone: a start folder that already holds data gets no
        // delivered files added.
        QTest::newRow("start folder with data is used as it is")
            << QStringList { QStringLiteral("database.dat") } << QString() << QStringLiteral("start")
            << QStringList { QStringLiteral("database.dat") };
        QTest::newRow("new explicit folder is created and filled")
            << QStringList { QStringLiteral("database.dat") } << QStringLiteral("new/folder")
            << QStringLiteral("start/new/folder") << allDelivered;
        QTest::newRow("explicit folder with data is used as it is")
            << QStringList { QStringLiteral("database.dat") } << QStringLiteral(".") << QStringLiteral("start")
            << QStringList { QStringLiteral("database.dat") };
    }
    void startUp()
    {
        QFETCH(QStringList, startFiles);
        QFETCH(QString, explicitFolder);
        QFETCH(QString, expected);
        QFETCH(QStringList, expectedFiles);
        Folders folders;
        folders.install(allDelivered);
        folders.put(QStringLiteral("start"), startFiles);
        // startDataFolder() gets no start folder as a parameter, so the current directory has to
        // be the start folder before the call.
        QVERIFY(QDir::setCurrent(folders.at(QStringLiteral("start"))));

        QCOMPARE(startDataFolder(explicitFolder, folders.applicationDir()), folders.at(expected));
        // The folder is prepared, not entered.
        QCOMPARE(QDir::currentPath(), folders.at(QStringLiteral("start")));
        QCOMPARE(folders.filesIn(expected), expectedFiles);
        // The bytes show the origin: a name that was put into start must still hold the user's
        // bytes, any other must be the installed copy. For the empty start folder all three come
        // from the installation.
        for (const QString& name : expectedFiles) {
            const QByteArray bytes = fileBytes(folders.at(expected + u'/' + name));
            QCOMPARE(bytes, startFiles.contains(name) ? Folders::ownBytes(name) : Folders::installedBytes(name));
        }
        if (expected != QStringLiteral("start"))
            QCOMPARE(folders.filesIn(QStringLiteral("start")), startFiles);
    }

    void deliveredFilesFound_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("fromInstallation");

        QTest::newRow("installed beside bin") << allDelivered << true;
        // selected.wav is missing, so the whole installed folder is passed over for the source
        // folder; the two are not mixed.
        QTest::newRow("incomplete installation")
            << QStringList { QStringLiteral("svatky.txt"), QStringLiteral("rodokal.txt") } << false;
        QTest::newRow("binary in a build tree") << QStringList() << false;
    }
    void deliveredFilesFound()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, fromInstallation);
        Folders folders;
        // install() would create prefix/share/rodokal even for an empty list, and the build tree
        // row needs it to be absent.
        if (!installed.isEmpty())
            folders.install(installed);

        QCOMPARE(deliveredDataFolder(folders.applicationDir()),
            fromInstallation ? folders.installedDataDir() : sourceDataDir());
    }

    void existingFilesNeverOverwritten_data()
    {
        QTest::addColumn<QStringList>("present");

        QTest::newRow("none") << QStringList();
        QTest::newRow("own calendar") << QStringList { QStringLiteral("svatky.txt") };
        QTest::newRow("own help and sound")
            << QStringList { QStringLiteral("rodokal.txt"), QStringLiteral("selected.wav") };
        QTest::newRow("all") << allDelivered;
    }
    void existingFilesNeverOverwritten()
    {
        QFETCH(QStringList, present);
        Folders folders;
        // database.dat and rodokal.kfg are in the folder in each row, yet prepareDataFolder() must
        // still add the missing delivered files. startDataFolder() differs: startUp() expects it
        // to leave a folder with data as it was.
        folders.put(QStringLiteral("data"),
            present + QStringList { QStringLiteral("database.dat"), QStringLiteral("rodokal.kfg") });

        prepareDataFolder(folders.at(QStringLiteral("data")), sourceDataDir());

        QCOMPARE(folders.filesIn(QStringLiteral("data")),
            (QStringList { QStringLiteral("database.dat"), QStringLiteral("rodokal.kfg") } + allDelivered));
        for (const QString& name : folders.filesIn(QStringLiteral("data"))) {
            // For the row with an own svatky.txt this is true for svatky.txt, database.dat and
            // rodokal.kfg, while rodokal.txt and selected.wav must equal the copies in the source
            // folder.
            const bool own = present.contains(name) || !allDelivered.contains(name);
            QCOMPARE(fileBytes(folders.at(QStringLiteral("data/") + name)),
                own ? Folders::ownBytes(name) : fileBytes(sourceDataDir() + u'/' + name));
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("delivered"); // null: no delivered copy found
        QTest::addColumn<int>("failAtWrite");
        QTest::addColumn<QString>("expected"); // ROOT is the test's folder

        QTest::newRow("a file in the way") << QStringLiteral("blocker/data") << allDelivered << 0
                                           << QStringLiteral("Složku „ROOT/blocker/data“ nelze vytvořit.");
        QTest::newRow("no delivered copy") << QStringLiteral("data") << QStringList() << 0
                                           << QStringLiteral("Soubor svatky.txt chybí ve složce „ROOT/data“ a program "
                                                             "nenašel jeho dodanou kopii.");
        // svatky.txt is there but rodokal.txt and selected.wav are not, and the message names
        // rodokal.txt. Together with the rows around it, which name svatky.txt, this fixes the
        // order of the work: svatky.txt first, then rodokal.txt.
        QTest::newRow("delivered copy incomplete")
            << QStringLiteral("data") << QStringList { QStringLiteral("svatky.txt") } << 0
            << QStringLiteral("Dodávaný soubor „ROOT/prefix/share/rodokal/rodokal.txt“ nelze otevřít.");
        QTest::newRow("disk full") << QStringLiteral("data") << allDelivered << 1
                                   << QStringLiteral("Soubor „ROOT/data/svatky.txt“ nelze vytvořit: disk je plný");
    }
    void failures()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, delivered);
        QFETCH(int, failAtWrite);
        QFETCH(QString, expected);
        Folders folders;
        writeFileBytes(folders.at(QStringLiteral("blocker")), "a file");
        folders.install(delivered);
        // An empty list stands for no delivered copy found, so a null path is passed although
        // install() has just made an empty folder.
        const QString deliveredDir = delivered.isEmpty() ? QString() : folders.installedDataDir();
        FailingFileSystem disk;
        disk.failAtWrite(failAtWrite);

        QCOMPARE(fileErrorMessage([&] { prepareDataFolder(folders.at(folder), deliveredDir); }),
            expected.replace(QStringLiteral("ROOT"), folders.at(QStringLiteral("."))));
        // A copy that failed leaves neither a part of the file nor its temporary.
        if (failAtWrite)
            QCOMPARE(folders.filesIn(folder), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
