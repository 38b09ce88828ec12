/*
 * Prepares data for GUI tests and runs the main window on it under a fixed system date.
 * zapisosoby() turns person descriptions into records and writes them as one data file, which
 * should happen before spust() creates the window. The methods that activate, read or click use
 * m_okno without a check, so they need spust() first. The destructor closes open dialogs, then the
 * window, and finally clears the date source.
 */
#include "support/gui/zkusebniokno.h"

#include "calendar/date.h"
#include "calendar/clock.h"
#include "store/database.h"
#include "store/filesystem.h"

#include <QApplication>
#include <QListView>
#include <QTest>

#include <stdexcept>

double testovacidatum(const QString& text)
{
    if (text.isEmpty())
        return 0;
    // The trailing period matters: "24.12." splits into "24", "12" and "", which makes three parts
    // and the year 1900, while "24.12" has two parts and throws.
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3)
        throw std::invalid_argument("a test date is d.m.yyyy or d.m.");
    const int year = parts[2].isEmpty() ? 1900 : parts[2].toInt();
    return makeDate(year, parts[1].toInt(), parts[0].toInt());
}

Record vytvorzaznam(const tpopisosoby& p, std::int32_t id)
{
    Record z;
    setFieldText(p.firstName, z.firstName);
    setFieldText(p.lastName, z.lastName);
    setFieldText(p.street, z.street);
    setFieldText(p.town, z.town);
    setFieldText(p.postCode, z.postCode);
    setFieldText(p.phone, z.phone);
    setFieldText(p.mobile, z.mobile);
    setFieldText(p.email, z.email);
    z.birthDate = testovacidatum(p.birthDate);
    z.nameDay = testovacidatum(p.nameDay);
    z.id = id;
    z.remindBirthday = p.remindBirthday ? 1 : 0;
    z.remindNameDay = p.remindNameDay ? 1 : 0;
    return z;
}

void zapisosoby(const std::vector<tpopisosoby>& persons)
{
    QByteArray contents;
    std::int32_t id = 0;
    for (const tpopisosoby& p : persons) {
        // Incremented before use, so the first person gets id 1, not 0.
        const Record z = vytvorzaznam(p, ++id);
        // The record's bytes go in as they lie in memory, so the file is a plain row of records of
        // sizeof z bytes; three persons give 3 * sizeof z bytes.
        contents.append(reinterpret_cast<const char*>(&z), sizeof z);
    }
    zapissoubor(dataFileName, contents);
}

tzkusebniokno::tzkusebniokno(QDate today)
{
    setSystemDateSource([today] { return today; });
}

tzkusebniokno::~tzkusebniokno()
{
    if (m_okno) {
        // A dialog a failed test left open would keep its own event loop running.
        while (QWidget* modalni = QApplication::activeModalWidget()) {
            modalni->close();
            // close() can be refused; if the same dialog is still active, another try would loop
            // without end.
            if (QApplication::activeModalWidget() == modalni)
                break;
        }
        m_okno->close();
        m_okno.reset();
    }
    setSystemDateSource({});
}

bool tzkusebniokno::spust(const QStringList& arguments)
{
    m_okno = std::make_unique<MainWindow>(arguments);
    m_okno->show();
    // Waits for readiness alone, not for activation; a test that needs the active window calls
    // aktivuj() afterwards.
    return QTest::qWaitFor([this] { return m_okno->isReady(); }, 5000);
}

bool tzkusebniokno::aktivuj()
{
    m_okno->activateWindow();
    return QTest::qWaitForWindowActive(m_okno.get());
}

QStringList tzkusebniokno::entries() const
{
    QStringList texts;
    const QAbstractItemModel* model = m_okno->personList->model();
    for (int i = 0; i < model->rowCount(); ++i)
        texts << model->index(i, 0).data().toString();
    return texts;
}

QList<int> tzkusebniokno::marked() const
{
    QList<int> lines;
    for (int i = 0; i < m_okno->entryCount(); ++i)
        if (m_okno->isMarked(i))
            lines << i;
    return lines;
}

void tzkusebniokno::klikni(int line)
{
    QListView* list = m_okno->personList;
    const QModelIndex index = list->model()->index(line, 0);
    // Brings the entry into the viewport first, because the click point below is taken from its
    // visible rectangle.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

tpopisosoby person(const QString& name, const QString& lastName, const QString& birthDate, const QString& nameDay,
    bool remindBirthday, bool remindNameDay)
{
    tpopisosoby p;
    p.firstName = name;
    p.lastName = lastName;
    p.birthDate = birthDate;
    p.nameDay = nameDay;
    p.remindBirthday = remindBirthday;
    p.remindNameDay = remindNameDay;
    return p;
}
