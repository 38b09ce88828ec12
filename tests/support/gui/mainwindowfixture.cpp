#include "support/gui/mainwindowfixture.h"

#include "calendar/date.h"
#include "calendar/clock.h"
#include "store/database.h"
#include "store/filesystem.h"

#include <QApplication>
#include <QListView>
#include <QTest>

#include <stdexcept>

double testDate(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QStringList parts = text.split(u'.');
    if (parts.size() != 3)
        throw std::invalid_argument("a test date is d.m.yyyy or d.m.");
    const int year = parts[2].isEmpty() ? 1900 : parts[2].toInt();
    return makeDate(year, parts[1].toInt(), parts[0].toInt());
}

Record makeRecord(const PersonSpec& p, std::int32_t id)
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
    z.birthDate = testDate(p.birthDate);
    z.nameDay = testDate(p.nameDay);
    z.id = id;
    z.remindBirthday = p.remindBirthday ? 1 : 0;
    z.remindNameDay = p.remindNameDay ? 1 : 0;
    return z;
}

void writePersons(const std::vector<PersonSpec>& persons)
{
    QByteArray contents;
    std::int32_t id = 0;
    for (const PersonSpec& p : persons) {
        const Record z = makeRecord(p, ++id);
        contents.append(reinterpret_cast<const char*>(&z), sizeof z);
    }
    writeFileBytes(dataFileName, contents);
}

MainWindowFixture::MainWindowFixture(QDate today)
{
    setSystemDateSource([today] { return today; });
}

MainWindowFixture::~MainWindowFixture()
{
    if (m_window) {
        // A dialog a failed test left open would keep its own event loop running.
        while (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            if (QApplication::activeModalWidget() == modal)
                break;
        }
        m_window->close();
        m_window.reset();
    }
    setSystemDateSource({});
}

bool MainWindowFixture::start(const QStringList& arguments)
{
    m_window = std::make_unique<MainWindow>(arguments);
    m_window->show();
    return QTest::qWaitFor([this] { return m_window->isReady(); }, 5000);
}

bool MainWindowFixture::activate()
{
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

QStringList MainWindowFixture::entries() const
{
    QStringList texts;
    const QAbstractItemModel* model = m_window->personList->model();
    for (int i = 0; i < model->rowCount(); ++i)
        texts << model->index(i, 0).data().toString();
    return texts;
}

QList<int> MainWindowFixture::marked() const
{
    QList<int> lines;
    for (int i = 0; i < m_window->entryCount(); ++i)
        if (m_window->isMarked(i))
            lines << i;
    return lines;
}

void MainWindowFixture::click(int line)
{
    QListView* list = m_window->personList;
    const QModelIndex index = list->model()->index(line, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

PersonSpec person(const QString& name, const QString& lastName, const QString& birthDate, const QString& nameDay,
    bool remindBirthday, bool remindNameDay)
{
    PersonSpec p;
    p.firstName = name;
    p.lastName = lastName;
    p.birthDate = birthDate;
    p.nameDay = nameDay;
    p.remindBirthday = remindBirthday;
    p.remindNameDay = remindNameDay;
    return p;
}
