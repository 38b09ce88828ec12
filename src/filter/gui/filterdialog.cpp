#include "filter/gui/filterdialog.h"

#include "filter/gui/radiogroup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <vector>

namespace {

// What a number field's text counts as: a whole number is brought into the
// range, anything else is the minimum.
int textValue(QStringView text, int minimum, int maximum)
{
    bool number = false;
    const qlonglong value = text.trimmed().toLongLong(&number);
    if (!number)
        return minimum;
    return static_cast<int>(std::clamp<qlonglong>(value, minimum, maximum));
}

// A spin edit that lets the user type freely and sets the text right on
// leaving the field (or on Enter), instead of refusing keystrokes.
class NumberField final : public QSpinBox {
public:
    NumberField(const char* name, int minimum, int maximum, int value, QWidget* parent)
        : QSpinBox(parent)
    {
        setObjectName(QString::fromLatin1(name));
        setRange(minimum, maximum);
        setValue(value);
    }

    QValidator::State validate(QString& text, int& position) const override
    {
        const QValidator::State state = QSpinBox::validate(text, position);
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    }

    void fixup(QString& text) const override { text = textFromValue(textValue(text, minimum(), maximum())); }
};

int value(const QSpinBox* field)
{
    return textValue(field->cleanText(), field->minimum(), field->maximum());
}

QLabel* caption(const char* name, const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(field);
    return label;
}

// At least the given size, more where the text needs it.
void place(QWidget* w, int x, int y, int width = 0, int height = 0)
{
    const QSize needed = w->sizeHint();
    w->setGeometry(x, y, std::max(width, needed.width()), std::max(height, needed.height()));
}

// A label left of its field, ending just before it.
void placeLeftOf(QLabel* label, int x, const QWidget* field)
{
    const int width = label->sizeHint().width();
    const int left = std::min(x, field->x() - 6 - width);
    label->setGeometry(left, field->y(), width, field->height());
}

void enableWidgets(bool enable, std::initializer_list<QWidget*> controls)
{
    for (QWidget* w : controls)
        w->setEnabled(enable);
}

} // namespace

FilterDialog::FilterDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Nastavení filtru"));
    createControls();
    arrangeTabOrder();
    resize(std::max(799, childrenRect().right() + 24), 564);
    move(0, 28);

    connect(m_ageGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateAgeFields);
    connect(m_totalDaysGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateTotalDaysFields);
    connect(m_leapYearsGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateLeapYearFields);
    connect(m_birthDateGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateBirthDateFields);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_resetButton, &QPushButton::clicked, this, &FilterDialog::resetControls);

    setCriteria(FilterCriteria {});
}

void FilterDialog::createControls()
{
    const auto group = [this](const char* name, const QString& title, std::initializer_list<QString> entries) {
        auto* g = new RadioGroup(title, entries, this);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    const QString unspecified = QStringLiteral("Bez určení");
    const auto comparison = { unspecified, QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Přesně") };
    const auto reminderOptions = { unspecified, QStringLiteral("Připomínat"), QStringLiteral("Nepřipomínat") };

    // The form's places, pushed right where this font needs more room than they leave.
    const auto rightOf = [](std::initializer_list<const QWidget*> controls, int space) {
        int x = 0;
        for (const QWidget* w : controls)
            x = std::max(x, w->geometry().right() + 1 + space);
        return x;
    };

    m_sexGroup = group(
        "pohlavirgroup", QStringLiteral("Po&hlaví"), { unspecified, QStringLiteral("Muž"), QStringLiteral("Žena") });
    place(m_sexGroup, 26, 24, 100, 105);
    m_ageGroup = group("vekrgroup", QStringLiteral("&věk"), comparison);
    place(m_ageGroup, std::max(146, rightOf({ m_sexGroup }, 20)), 24, 100, 105);

    m_yearsSpin = new NumberField("letspin", -1, 150, -1, this);
    m_monthsSpin = new NumberField("mesicuspin", -1, 12, -1, this);
    m_daysSpin = new NumberField("dnuspin", -1, 31, -1, this);
    m_yearsLabel = caption("letstatic", QStringLiteral("&Let"), m_yearsSpin, this);
    m_monthsLabel = caption("mesicustatic", QStringLiteral("&Měsíců"), m_monthsSpin, this);
    m_daysLabel = caption("dnustatic", QStringLiteral("&Dnů"), m_daysSpin, this);
    const int labelWidth = std::max(
        { m_yearsLabel->sizeHint().width(), m_monthsLabel->sizeHint().width(), m_daysLabel->sizeHint().width() });
    const int ageX = std::max(300, rightOf({ m_ageGroup }, 8) + labelWidth + 6);
    place(m_yearsSpin, ageX, 30, 50, 22);
    place(m_monthsSpin, ageX, 72, 50, 22);
    place(m_daysSpin, ageX, 105, 50, 22);
    placeLeftOf(m_yearsLabel, 258, m_yearsSpin);
    placeLeftOf(m_monthsLabel, 258, m_monthsSpin);
    placeLeftOf(m_daysLabel, 258, m_daysSpin);

    m_totalDaysGroup = group("celkemdnurgroup", QStringLiteral("&Celkem dnů"), comparison);
    place(m_totalDaysGroup, std::max(384, rightOf({ m_yearsSpin, m_monthsSpin, m_daysSpin }, 20)), 24, 81, 105);
    m_totalDaysSpin = new NumberField("celkemdnuspin", 0, 60000, 0, this);
    m_totalDaysLabel = caption("celkemdnustatic", QStringLiteral("Poč&et dnů"), m_totalDaysSpin, this);
    const int totalDaysX = std::max(481, rightOf({ m_totalDaysGroup }, 8));
    place(m_totalDaysSpin, totalDaysX, 87, 65, 22);
    place(m_totalDaysLabel, totalDaysX, 52);

    m_leapYearsGroup = group("prestuprgroup", QStringLiteral("Přest&upné roky"), comparison);
    place(m_leapYearsGroup, std::max(570, rightOf({ m_totalDaysSpin, m_totalDaysLabel }, 16)), 24, 100, 105);
    m_leapYearsSpin = new NumberField("prestupspin", 0, 40, 0, this);
    m_leapYearsLabel = caption("prestupstatic", QStringLiteral("Přes&tupných let"), m_leapYearsSpin, this);
    const int leapYearsX = rightOf({ m_leapYearsGroup }, 8);
    place(m_leapYearsSpin, std::max(691, leapYearsX), 87, 50, 22);
    place(m_leapYearsLabel, std::max(676, leapYearsX), 52);

    m_birthDateGroup = group("datumrgroup", QStringLiteral("Datum n&arození"), comparison);
    place(m_birthDateGroup, 24, 176, 105, 105);
    m_birthDateDaySpin = new NumberField("datumdenspin", -1, 31, 0, this);
    place(m_birthDateDaySpin, 184, 176, 49, 22);
    m_birthDateMonthSpin = new NumberField("datummesspin", -1, 12, 0, this);
    place(m_birthDateMonthSpin, 184, 213, 49, 22);
    m_birthDateYearSpin = new NumberField("datumrokspin", -1, 3000, 0, this);
    place(m_birthDateYearSpin, 184, 256, 49, 22);
    m_birthDateDayLabel = caption("datumdenstatic", QStringLiteral("&Den"), m_birthDateDaySpin, this);
    placeLeftOf(m_birthDateDayLabel, 144, m_birthDateDaySpin);
    m_birthDateMonthLabel = caption("datummesstatic", QStringLiteral("Měs&íc"), m_birthDateMonthSpin, this);
    placeLeftOf(m_birthDateMonthLabel, 144, m_birthDateMonthSpin);
    m_birthDateYearLabel = caption("datumrokstatic", QStringLiteral("&Rok"), m_birthDateYearSpin, this);
    placeLeftOf(m_birthDateYearLabel, 144, m_birthDateYearSpin);

    m_weekdayCombo = new QComboBox(this);
    m_weekdayCombo->setObjectName(QStringLiteral("denvtydnucombo"));
    m_weekdayCombo->addItems(
        { QStringLiteral("bez určení"), QStringLiteral("Pondělí"), QStringLiteral("úterý"), QStringLiteral("středa"),
            QStringLiteral("čtvrtek"), QStringLiteral("pátek"), QStringLiteral("sobota"), QStringLiteral("neděle") });
    place(m_weekdayCombo, 304, 216, 97);
    m_weekdayLabel = caption("denvtydnustatic", QStringLiteral("Den v t&ýdnu"), m_weekdayCombo, this);
    place(m_weekdayLabel, 312, 192);

    m_zodiacCombo = new QComboBox(this);
    m_zodiacCombo->setObjectName(QStringLiteral("znamenicombo"));
    m_zodiacCombo->addItems({ unspecified, QStringLiteral("Beran"), QStringLiteral("Blíženci"), QStringLiteral("Býk"),
        QStringLiteral("Kozoroh"), QStringLiteral("Lev"), QStringLiteral("Panna"), QStringLiteral("Rak"),
        QStringLiteral("Ryby"), QStringLiteral("Střelec°"), QStringLiteral("Štír"), QStringLiteral("Váhy"),
        QStringLiteral("Vodnář") });
    place(m_zodiacCombo, 504, 217, 145);
    m_zodiacLabel = caption("znamenistatic", QStringLiteral("&Znamení"), m_zodiacCombo, this);
    place(m_zodiacLabel, 544, 192);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("hljmenoedit"));
    place(m_nameEdit, 48, 360, 121, 21);
    m_nameLabel = caption("hljmenostatic", QStringLiteral("&Jméno"), m_nameEdit, this);
    place(m_nameLabel, 88, 328);
    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setObjectName(QStringLiteral("adredit"));
    place(m_addressEdit, 248, 360, 121, 21);
    m_addressLabel = caption("adrstatic", QStringLiteral("&Adresa"), m_addressEdit, this);
    place(m_addressLabel, 288, 328);

    m_birthdayReminderGroup = group("pripnarrgroup", QStringLiteral("Narozenin&y"), reminderOptions);
    place(m_birthdayReminderGroup, 432, 312, 137, 105);
    m_nameDayReminderGroup = group("pripsvatrgroup", QStringLiteral("Sv&átek"), reminderOptions);
    place(m_nameDayReminderGroup, 600, 312, 137, 105);

    const auto button = [this](const char* name, const QString& text, int x) {
        auto* t = new QPushButton(text, this);
        t->setObjectName(QString::fromLatin1(name));
        place(t, x, 480, 75, 25);
        return t;
    };
    m_okButton = button("BitBtn1", QStringLiteral("&OK"), 192);
    m_okButton->setDefault(true);
    m_cancelButton = button("BitBtn2", QStringLiteral("Zrušit"), 344);
    m_resetButton = button("vynulbuton", QStringLiteral("V&ynulovat"), 480);
}

void FilterDialog::arrangeTabOrder()
{
    std::vector<QWidget*> order;
    const auto add = [&](QWidget* w) {
        if (auto* g = qobject_cast<RadioGroup*>(w)) {
            for (QRadioButton* r : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                order.push_back(r);
        } else {
            order.push_back(w);
        }
    };
    for (QWidget* w : std::initializer_list<QWidget*> { m_sexGroup, m_ageGroup, m_yearsSpin, m_monthsSpin, m_daysSpin,
             m_totalDaysGroup, m_totalDaysSpin, m_leapYearsGroup, m_leapYearsSpin, m_birthDateGroup, m_birthDateDaySpin,
             m_birthDateMonthSpin, m_birthDateYearSpin, m_weekdayCombo, m_zodiacCombo, m_nameEdit, m_addressEdit,
             m_birthdayReminderGroup, m_nameDayReminderGroup, m_okButton, m_cancelButton, m_resetButton })
        add(w);
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FilterDialog::prepare(const FilterCriteria& criteria)
{
    setCriteria(criteria);
    for (QComboBox* combo : { m_weekdayCombo, m_zodiacCombo })
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
    m_sexGroup->focusChosen();
}

FilterCriteria FilterDialog::criteria() const
{
    FilterCriteria k;
    k.sex = static_cast<SexChoice>(std::max(0, m_sexGroup->entry()));
    k.ageComparison = static_cast<Comparison>(std::max(0, m_ageGroup->entry()));
    k.years = value(m_yearsSpin);
    k.months = value(m_monthsSpin);
    k.days = value(m_daysSpin);
    k.totalDaysComparison = static_cast<Comparison>(std::max(0, m_totalDaysGroup->entry()));
    k.totalDays = value(m_totalDaysSpin);
    k.leapYearsComparison = static_cast<Comparison>(std::max(0, m_leapYearsGroup->entry()));
    k.leapYears = value(m_leapYearsSpin);
    k.birthDateComparison = static_cast<Comparison>(std::max(0, m_birthDateGroup->entry()));
    k.birthDateDay = value(m_birthDateDaySpin);
    k.birthDateMonth = value(m_birthDateMonthSpin);
    k.birthDateYear = value(m_birthDateYearSpin);
    k.weekday = m_weekdayCombo->currentIndex();
    k.zodiacSign = m_zodiacCombo->currentIndex();
    k.searchedName = m_nameEdit->text();
    k.address = m_addressEdit->text();
    k.birthdayReminder = static_cast<ReminderChoice>(std::max(0, m_birthdayReminderGroup->entry()));
    k.nameDayReminder = static_cast<ReminderChoice>(std::max(0, m_nameDayReminderGroup->entry()));
    return k;
}

void FilterDialog::setCriteria(const FilterCriteria& k)
{
    m_sexGroup->setEntry(static_cast<int>(k.sex));
    m_ageGroup->setEntry(static_cast<int>(k.ageComparison));
    m_yearsSpin->setValue(k.years);
    m_monthsSpin->setValue(k.months);
    m_daysSpin->setValue(k.days);
    m_totalDaysGroup->setEntry(static_cast<int>(k.totalDaysComparison));
    m_totalDaysSpin->setValue(k.totalDays);
    m_leapYearsGroup->setEntry(static_cast<int>(k.leapYearsComparison));
    m_leapYearsSpin->setValue(k.leapYears);
    m_birthDateGroup->setEntry(static_cast<int>(k.birthDateComparison));
    m_birthDateDaySpin->setValue(k.birthDateDay);
    m_birthDateMonthSpin->setValue(k.birthDateMonth);
    m_birthDateYearSpin->setValue(k.birthDateYear);
    m_weekdayCombo->setCurrentIndex(k.weekday);
    m_zodiacCombo->setCurrentIndex(k.zodiacSign);
    m_nameEdit->setText(k.searchedName);
    m_addressEdit->setText(k.address);
    m_birthdayReminderGroup->setEntry(static_cast<int>(k.birthdayReminder));
    m_nameDayReminderGroup->setEntry(static_cast<int>(k.nameDayReminder));
    updateAgeFields();
    updateTotalDaysFields();
    updateLeapYearFields();
    updateBirthDateFields();
}

void FilterDialog::updateAgeFields()
{
    enableWidgets(
        m_ageGroup->entry() > 0, { m_yearsLabel, m_yearsSpin, m_monthsLabel, m_monthsSpin, m_daysLabel, m_daysSpin });
}

void FilterDialog::updateTotalDaysFields()
{
    enableWidgets(m_totalDaysGroup->entry() > 0, { m_totalDaysLabel, m_totalDaysSpin });
}

void FilterDialog::updateLeapYearFields()
{
    enableWidgets(m_leapYearsGroup->entry() > 0, { m_leapYearsLabel, m_leapYearsSpin });
}

void FilterDialog::updateBirthDateFields()
{
    enableWidgets(m_birthDateGroup->entry() > 0,
        { m_birthDateDayLabel, m_birthDateDaySpin, m_birthDateMonthLabel, m_birthDateMonthSpin, m_birthDateYearLabel,
            m_birthDateYearSpin });
}

void FilterDialog::resetControls()
{
    setCriteria(clearedCriteria());
    m_sexGroup->focusChosen();
}

void FilterDialog::done(int result)
{
    // A field still being typed in counts as the filter will read it.
    for (QSpinBox* field : { m_yearsSpin, m_monthsSpin, m_daysSpin, m_totalDaysSpin, m_leapYearsSpin,
             m_birthDateDaySpin, m_birthDateMonthSpin, m_birthDateYearSpin })
        field->interpretText();
    QDialog::done(result);
}
