#include "calendar/date.h"
#include "forms/unit5.h"
#include "store/database.h"
#include "support/gui/dialogy.h"
#include "support/gui/zkusebniokno.h"
#include "support/selhavajicisoubory.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <optional>

namespace {

const QString nenalezeno = QStringLiteral(
    "jméno Xaver nebylo nalezeno v databázi. Pokud chcete připomínat svátek této osoby, musíte datum jejího "
    "svátku vložit sami (menu Osoba, položka Upravit údaje).");

tpopisosoby jana()
{
    tpopisosoby p;
    p.firstName = QStringLiteral("Jana");
    p.lastName = QStringLiteral("Nováková");
    p.birthDate = QStringLiteral("5.3.1975");
    p.nameDay = QStringLiteral("24.5.");
    p.town = QStringLiteral("Brno");
    p.remindBirthday = true;
    return p;
}

QByteArray bytes(const Record& z)
{
    return QByteArray(reinterpret_cast<const char*>(&z), sizeof z);
}

// Fills the person dialog, presses OK and answers the message boxes that
// follow (the name-day step's) with OK, recording their texts.
class tvyplnosobu {
public:
    explicit tvyplnosobu(std::function<void(TForm5&)> vypln)
        : m_dialog([this, vypln = std::move(vypln)](TForm5& dialog) {
            m_titulek = dialog.windowTitle();
            m_puvodni = dialog.details();
            vypln(dialog);
            m_zpravy.emplace();
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        })
    {
    }

    [[nodiscard]] bool probehlo() const { return m_dialog.probehlo() && !m_dialog.zavrenonasilim(); }
    [[nodiscard]] QString title() const { return m_titulek; }
    // What the dialog showed when it opened.
    [[nodiscard]] const PersonDetails& puvodni() const { return m_puvodni; }
    // The text of a message box shown after OK, or empty.
    [[nodiscard]] QString message() const { return m_zpravy && m_zpravy->probehlo() ? m_zpravy->text() : QString(); }

private:
    QString m_titulek;
    PersonDetails m_puvodni;
    std::optional<tnazpravu> m_zpravy;
    tnadialogtypu<TForm5> m_dialog;
};

} // namespace

class tst_editosoby : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void novaosobactrln();
    void novadostavaposledniid();
    void novabezdatanarozeni();
    void novasvatekjednoudatum();
    void novasvateknenalezen();
    void novaskrytavpohledu();
    void zrusitnicnemeni_data();
    void zrusitnicnemeni();
    void upravaf2();
    void upravabezdatovehosouboru();
    void selhaniulozenivratiaktosobu();
};

void tst_editosoby::novaosobactrln()
{
    tzkusebniokno okno;
    QVERIFY(okno.spust());
    QCOMPARE(okno->novosoba1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));

    tvyplnosobu dialog([](TForm5& d) {
        d.jmenoedit->setText(QStringLiteral("Jana"));
        d.prijmeniedit->setText(QStringLiteral("Nováková"));
        d.datumedit->setText(QStringLiteral("5.3.1975"));
        d.svatekedit->setText(QStringLiteral("24.12."));
        d.mestoedit->setText(QStringLiteral("Český Krumlov"));
        d.emailedit->setText(QStringLiteral("jana@example.cz"));
        d.prnarozcheck->setChecked(true);
        d.prsvatcheck->setChecked(true);
    });
    QTest::keyClick(okno.okno().osobylist, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.title(), QStringLiteral("Nová osoba"));
    QCOMPARE(dialog.puvodni(), PersonDetails {});
    QCOMPARE(dialog.message(), QString());

    tpopisosoby ocekavana = jana();
    ocekavana.nameDay = QStringLiteral("24.12.");
    ocekavana.town = QStringLiteral("Český Krumlov");
    ocekavana.email = QStringLiteral("jana@example.cz");
    ocekavana.remindNameDay = true;
    QCOMPARE(obsahsouboru(dataFileName), bytes(vytvorzaznam(ocekavana, 1)));
    QCOMPARE(okno.polozky(), QStringList { QStringLiteral("Nováková Jana") });
    QCOMPARE(okno->aktosoba.record.id, 1);
    QCOMPARE(okno->aktualnipolozka(), 0);
    QCOMPARE(okno->datumedit->text(), QStringLiteral("5.3.1975"));
    QCOMPARE(okno->svatekedit->text(), QStringLiteral("24.12."));
}

void tst_editosoby::novadostavaposledniid()
{
    tzkusebniokno okno;
    zapisosoby({ person("Adam", "Zelený"), person("Petr", "Černý") });
    QVERIFY(okno.spust());

    tvyplnosobu dialog([](TForm5& d) { d.jmenoedit->setText(QStringLiteral("Eva")); });
    okno->novosoba1->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(okno.polozky(),
        (QStringList { QStringLiteral(" Eva"), QStringLiteral("Černý Petr"), QStringLiteral("Zelený Adam") }));
    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(3));
    QCOMPARE(records[2].id, 3);
    QCOMPARE(fieldText(records[2].firstName), QStringLiteral("Eva"));
    QCOMPARE(okno->aktosoba.record.id, 3);
    QCOMPARE(okno->idpolozky(okno->aktualnipolozka()), 3);
}

void tst_editosoby::novabezdatanarozeni()
{
    tzkusebniokno okno;
    QVERIFY(okno.spust());
    tvyplnosobu dialog([](TForm5& d) {
        d.jmenoedit->setText(QStringLiteral("Jan"));
        d.prnarozcheck->setChecked(true);
    });
    okno->novosoba1->trigger();
    QVERIFY(dialog.probehlo());
    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].birthDate, 0.0);
    QCOMPARE(records[0].remindBirthday, 0);
}

// Eva has one name day in svatky.txt: it is taken without asking.
void tst_editosoby::novasvatekjednoudatum()
{
    tzkusebniokno okno;
    okno.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(okno.spust());
    tvyplnosobu dialog([](TForm5& d) {
        d.jmenoedit->setText(QStringLiteral("Eva"));
        d.prsvatcheck->setChecked(true);
    });
    okno->novosoba1->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.message(), QString());

    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].nameDay, makeDate(1900, 12, 24));
    QCOMPARE(records[0].remindNameDay, 1);
    QCOMPARE(records[0].nameDayReminded, 0);
    QVERIFY(okno->prsvatmenu->isChecked());
}

void tst_editosoby::novasvateknenalezen()
{
    tzkusebniokno okno;
    okno.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    QVERIFY(okno.spust());
    tvyplnosobu dialog([](TForm5& d) {
        d.jmenoedit->setText(QStringLiteral("Xaver"));
        d.prsvatcheck->setChecked(true);
    });
    okno->novosoba1->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.message(), nenalezeno);

    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].nameDay, 0.0);
    QCOMPARE(records[0].remindNameDay, 0);
    QVERIFY(!okno->prsvatmenu->isChecked());
}

// The "Jen vybrané" view goes on showing the persons it showed, so a new
// person is stored but not listed; it is the current person all the same.
void tst_editosoby::novaskrytavpohledu()
{
    tzkusebniokno okno;
    zapisosoby({ person("Adam", "Zelený"), person("Petr", "Černý") });
    QVERIFY(okno.spust());
    okno->oznacpolozku(0);
    okno->jENVYBRAN1->trigger();
    QCOMPARE(okno.polozky(), QStringList { QStringLiteral("Černý Petr") });

    tvyplnosobu dialog([](TForm5& d) { d.jmenoedit->setText(QStringLiteral("Eva")); });
    okno->novosoba1->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(readAllRecords().size(), size_t(3));
    QCOMPARE(okno.polozky(), QStringList { QStringLiteral("Černý Petr") });
    QCOMPARE(okno->aktosoba.record.id, 3);
    QCOMPARE(fieldText(okno->aktosoba.record.firstName), QStringLiteral("Eva"));
}

void tst_editosoby::zrusitnicnemeni_data()
{
    QTest::addColumn<bool>("uprava");
    QTest::newRow("nová osoba") << false;
    QTest::newRow("upravit údaje") << true;
}

void tst_editosoby::zrusitnicnemeni()
{
    QFETCH(bool, uprava);
    tzkusebniokno okno;
    zapisosoby({ person("Adam", "Zelený"), jana() });
    QVERIFY(okno.spust());
    okno.klikni(1);
    const QByteArray file = obsahsouboru(dataFileName);
    const Person aktosoba = okno->aktosoba;
    const QStringList polozky = okno.polozky();

    tnadialogtypu<TForm5> dialog([](TForm5& d) {
        d.jmenoedit->setText(QStringLiteral("Jiný"));
        d.emailedit->setText(QStringLiteral("chybný"));
        QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
    });
    (uprava ? okno->Upravitdaje1 : okno->novosoba1)->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(obsahsouboru(dataFileName), file);
    QCOMPARE(bytes(okno->aktosoba.record), bytes(aktosoba.record));
    QCOMPARE(okno.polozky(), polozky);
    QCOMPARE(okno->aktualnipolozka(), 1);
}

void tst_editosoby::upravaf2()
{
    tzkusebniokno okno;
    tpopisosoby puvodni = jana();
    puvodni.nameDay = QStringLiteral("24.12.");
    puvodni.remindNameDay = true;
    zapisosoby({ person("Adam", "Zelený"), puvodni, person("Petr", "Černý") });
    QVERIFY(okno.spust());
    QCOMPARE(okno->Upravitdaje1->shortcut(), QKeySequence(Qt::Key_F2));
    okno.klikni(1);
    QCOMPARE(okno->aktosoba.record.id, 2);
    // Dismissed reminders have no control; editing keeps them, also when
    // they were written (by the reminder list) after the person was shown.
    {
        auto records = readAllRecords();
        records[1].birthdayReminded = 1;
        records[1].nameDayReminded = 1;
        zapissoubor(dataFileName,
            QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(records.size() * sizeof(Record))));
    }
    const QByteArray pred = obsahsouboru(dataFileName);

    tvyplnosobu dialog([](TForm5& d) { d.prijmeniedit->setText(QStringLiteral("Adamová")); });
    QTest::keyClick(okno.okno().osobylist, Qt::Key_F2);
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.title(), QStringLiteral("Upravit údaje"));
    QCOMPARE(dialog.puvodni().firstName, QStringLiteral("Jana"));
    QCOMPARE(dialog.puvodni().birthDate, QStringLiteral("5.3.1975"));
    QCOMPARE(dialog.puvodni().nameDay, QStringLiteral("24.12."));
    QCOMPARE(dialog.puvodni().town, QStringLiteral("Brno"));
    QVERIFY(dialog.puvodni().remindBirthday);
    QVERIFY(dialog.puvodni().remindNameDay);

    // Only the surname changed, in place.
    Record ocekavany;
    std::memcpy(&ocekavany, pred.constData() + sizeof(Record), sizeof ocekavany);
    setFieldText(u"Adamová", ocekavany.lastName);
    QByteArray po = pred;
    po.replace(sizeof(Record), sizeof(Record), bytes(ocekavany));
    QCOMPARE(obsahsouboru(dataFileName), po);

    QCOMPARE(okno.polozky(),
        (QStringList { QStringLiteral("Adamová Jana"), QStringLiteral("Černý Petr"), QStringLiteral("Zelený Adam") }));
    QCOMPARE(okno->aktosoba.record.id, 2);
    QCOMPARE(okno->idpolozky(okno->aktualnipolozka()), 2);
}

void tst_editosoby::upravabezdatovehosouboru()
{
    tzkusebniokno okno;
    QVERIFY(okno.spust());
    QVERIFY(okno->Upravitdaje1->isEnabled());
    tvyplnosobu dialog([](TForm5& d) { d.jmenoedit->setText(QStringLiteral("Jan")); });
    okno->Upravitdaje1->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.puvodni(), PersonDetails {});
    const auto records = readAllRecords();
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].id, 1);
    QCOMPARE(okno.polozky(), QStringList { QStringLiteral(" Jan") });
}

// A store that fails shows the error and leaves the file, the list and the
// current person as they were.
void tst_editosoby::selhaniulozenivratiaktosobu()
{
    tzkusebniokno okno;
    okno.folder().pridejdatovysoubor(QStringLiteral("svatky.txt"));
    zapisosoby({ jana() });
    QVERIFY(okno.spust());
    const QByteArray file = obsahsouboru(dataFileName);
    const Person aktosoba = okno->aktosoba;

    tselhavajicisoubory disk;
    disk.selhatprizapisu(1);
    tvyplnosobu dialog([](TForm5& d) {
        d.jmenoedit->setText(QStringLiteral("Eva"));
        d.prsvatcheck->setChecked(true);
    });
    okno->novosoba1->trigger();
    QVERIFY(dialog.probehlo());
    QCOMPARE(dialog.message(), QStringLiteral("Disk full."));
    QCOMPARE(obsahsouboru(dataFileName).left(file.size()), file);
    QCOMPARE(bytes(okno->aktosoba.record), bytes(aktosoba.record));
    QCOMPARE(okno.polozky(), QStringList { QStringLiteral("Nováková Jana") });
    // The name-day step had checked the menu item for Eva.
    QVERIFY(!okno->prsvatmenu->isChecked());
}

QTEST_MAIN(tst_editosoby)
#include "tst_editosoby.moc"
