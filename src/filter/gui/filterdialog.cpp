#include "filter/gui/filterdialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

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

RadioGroup::RadioGroup(const QString& title, std::initializer_list<QString> entries, QWidget* parent)
    : QGroupBox(title, parent)
    , m_buttons(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);
    int id = 0;
    for (const QString& text : entries) {
        auto* button = new QRadioButton(text, this);
        m_buttons->addButton(button, id++);
        column->addWidget(button);
    }
    column->addStretch();
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool enabled) {
        if (enabled)
            emit entryChosen();
    });
}

int RadioGroup::entry() const
{
    return m_buttons->checkedId();
}

void RadioGroup::setEntry(int entry)
{
    if (QAbstractButton* button = m_buttons->button(entry))
        button->setChecked(true);
}

void RadioGroup::focusChosen()
{
    QAbstractButton* button = m_buttons->checkedButton();
    if (!button)
        button = m_buttons->button(0);
    if (button)
        button->setFocus(Qt::OtherFocusReason);
}

FilterDialog::FilterDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Nastavení filtru"));
    createControls();
    arrangeTabOrder();
    resize(std::max(799, childrenRect().right() + 24), 564);
    move(0, 28);

    connect(ageGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateAgeFields);
    connect(totalDaysGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateTotalDaysFields);
    connect(leapYearsGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateLeapYearFields);
    connect(birthDateGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateBirthDateFields);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(resetButton, &QPushButton::clicked, this, &FilterDialog::resetControls);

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

    sexGroup
        = group("pohlavirgroup", QStringLiteral("Po&hlaví"), { unspecified, QStringLiteral("Muž"), QStringLiteral("Žena") });
    place(sexGroup, 26, 24, 100, 105);
    ageGroup = group("vekrgroup", QStringLiteral("&věk"), comparison);
    place(ageGroup, std::max(146, rightOf({ sexGroup }, 20)), 24, 100, 105);

    yearsSpin = new NumberField("letspin", -1, 150, -1, this);
    monthsSpin = new NumberField("mesicuspin", -1, 12, -1, this);
    daysSpin = new NumberField("dnuspin", -1, 31, -1, this);
    yearsLabel = caption("letstatic", QStringLiteral("&Let"), yearsSpin, this);
    monthsLabel = caption("mesicustatic", QStringLiteral("&Měsíců"), monthsSpin, this);
    daysLabel = caption("dnustatic", QStringLiteral("&Dnů"), daysSpin, this);
    const int labelWidth
        = std::max({ yearsLabel->sizeHint().width(), monthsLabel->sizeHint().width(), daysLabel->sizeHint().width() });
    const int ageX = std::max(300, rightOf({ ageGroup }, 8) + labelWidth + 6);
    place(yearsSpin, ageX, 30, 50, 22);
    place(monthsSpin, ageX, 72, 50, 22);
    place(daysSpin, ageX, 105, 50, 22);
    placeLeftOf(yearsLabel, 258, yearsSpin);
    placeLeftOf(monthsLabel, 258, monthsSpin);
    placeLeftOf(daysLabel, 258, daysSpin);

    totalDaysGroup = group("celkemdnurgroup", QStringLiteral("&Celkem dnů"), comparison);
    place(totalDaysGroup, std::max(384, rightOf({ yearsSpin, monthsSpin, daysSpin }, 20)), 24, 81, 105);
    totalDaysSpin = new NumberField("celkemdnuspin", 0, 60000, 0, this);
    totalDaysLabel = caption("celkemdnustatic", QStringLiteral("Poč&et dnů"), totalDaysSpin, this);
    const int totalDaysX = std::max(481, rightOf({ totalDaysGroup }, 8));
    place(totalDaysSpin, totalDaysX, 87, 65, 22);
    place(totalDaysLabel, totalDaysX, 52);

    leapYearsGroup = group("prestuprgroup", QStringLiteral("Přest&upné roky"), comparison);
    place(leapYearsGroup, std::max(570, rightOf({ totalDaysSpin, totalDaysLabel }, 16)), 24, 100, 105);
    leapYearsSpin = new NumberField("prestupspin", 0, 40, 0, this);
    leapYearsLabel = caption("prestupstatic", QStringLiteral("Přes&tupných let"), leapYearsSpin, this);
    const int leapYearsX = rightOf({ leapYearsGroup }, 8);
    place(leapYearsSpin, std::max(691, leapYearsX), 87, 50, 22);
    place(leapYearsLabel, std::max(676, leapYearsX), 52);

    birthDateGroup = group("datumrgroup", QStringLiteral("Datum n&arození"), comparison);
    place(birthDateGroup, 24, 176, 105, 105);
    birthDateDaySpin = new NumberField("datumdenspin", -1, 31, 0, this);
    place(birthDateDaySpin, 184, 176, 49, 22);
    birthDateMonthSpin = new NumberField("datummesspin", -1, 12, 0, this);
    place(birthDateMonthSpin, 184, 213, 49, 22);
    birthDateYearSpin = new NumberField("datumrokspin", -1, 3000, 0, this);
    place(birthDateYearSpin, 184, 256, 49, 22);
    birthDateDayLabel = caption("datumdenstatic", QStringLiteral("&Den"), birthDateDaySpin, this);
    placeLeftOf(birthDateDayLabel, 144, birthDateDaySpin);
    birthDateMonthLabel = caption("datummesstatic", QStringLiteral("Měs&íc"), birthDateMonthSpin, this);
    placeLeftOf(birthDateMonthLabel, 144, birthDateMonthSpin);
    birthDateYearLabel = caption("datumrokstatic", QStringLiteral("&Rok"), birthDateYearSpin, this);
    placeLeftOf(birthDateYearLabel, 144, birthDateYearSpin);

    weekdayCombo = new QComboBox(this);
    weekdayCombo->setObjectName(QStringLiteral("denvtydnucombo"));
    weekdayCombo->addItems(
        { QStringLiteral("bez určení"), QStringLiteral("Pondělí"), QStringLiteral("úterý"), QStringLiteral("středa"),
            QStringLiteral("čtvrtek"), QStringLiteral("pátek"), QStringLiteral("sobota"), QStringLiteral("neděle") });
    place(weekdayCombo, 304, 216, 97);
    weekdayLabel = caption("denvtydnustatic", QStringLiteral("Den v t&ýdnu"), weekdayCombo, this);
    place(weekdayLabel, 312, 192);

    zodiacCombo = new QComboBox(this);
    zodiacCombo->setObjectName(QStringLiteral("znamenicombo"));
    zodiacCombo->addItems(
        { unspecified, QStringLiteral("Beran"), QStringLiteral("Blíženci"), QStringLiteral("Býk"), QStringLiteral("Kozoroh"),
            QStringLiteral("Lev"), QStringLiteral("Panna"), QStringLiteral("Rak"), QStringLiteral("Ryby"),
            QStringLiteral("Střelec°"), QStringLiteral("Štír"), QStringLiteral("Váhy"), QStringLiteral("Vodnář") });
    place(zodiacCombo, 504, 217, 145);
    zodiacLabel = caption("znamenistatic", QStringLiteral("&Znamení"), zodiacCombo, this);
    place(zodiacLabel, 544, 192);

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("hljmenoedit"));
    place(nameEdit, 48, 360, 121, 21);
    nameLabel = caption("hljmenostatic", QStringLiteral("&Jméno"), nameEdit, this);
    place(nameLabel, 88, 328);
    addressEdit = new QLineEdit(this);
    addressEdit->setObjectName(QStringLiteral("adredit"));
    place(addressEdit, 248, 360, 121, 21);
    addressLabel = caption("adrstatic", QStringLiteral("&Adresa"), addressEdit, this);
    place(addressLabel, 288, 328);

    birthdayReminderGroup = group("pripnarrgroup", QStringLiteral("Narozenin&y"), reminderOptions);
    place(birthdayReminderGroup, 432, 312, 137, 105);
    nameDayReminderGroup = group("pripsvatrgroup", QStringLiteral("Sv&átek"), reminderOptions);
    place(nameDayReminderGroup, 600, 312, 137, 105);

    const auto button = [this](const char* name, const QString& text, int x) {
        auto* t = new QPushButton(text, this);
        t->setObjectName(QString::fromLatin1(name));
        place(t, x, 480, 75, 25);
        return t;
    };
    okButton = button("BitBtn1", QStringLiteral("&OK"), 192);
    okButton->setDefault(true);
    cancelButton = button("BitBtn2", QStringLiteral("Zrušit"), 344);
    resetButton = button("vynulbuton", QStringLiteral("V&ynulovat"), 480);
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
    for (QWidget* w : std::initializer_list<QWidget*> { sexGroup, ageGroup, yearsSpin, monthsSpin, daysSpin,
             totalDaysGroup, totalDaysSpin, leapYearsGroup, leapYearsSpin, birthDateGroup, birthDateDaySpin, birthDateMonthSpin,
             birthDateYearSpin, weekdayCombo, zodiacCombo, nameEdit, addressEdit, birthdayReminderGroup, nameDayReminderGroup, okButton,
             cancelButton, resetButton })
        add(w);
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

FilterCriteria FilterDialog::criteria() const
{
    FilterCriteria k;
    k.sex = static_cast<SexChoice>(std::max(0, sexGroup->entry()));
    k.ageComparison = static_cast<Comparison>(std::max(0, ageGroup->entry()));
    k.years = value(yearsSpin);
    k.months = value(monthsSpin);
    k.days = value(daysSpin);
    k.totalDaysComparison = static_cast<Comparison>(std::max(0, totalDaysGroup->entry()));
    k.totalDays = value(totalDaysSpin);
    k.leapYearsComparison = static_cast<Comparison>(std::max(0, leapYearsGroup->entry()));
    k.leapYears = value(leapYearsSpin);
    k.birthDateComparison = static_cast<Comparison>(std::max(0, birthDateGroup->entry()));
    k.birthDateDay = value(birthDateDaySpin);
    k.birthDateMonth = value(birthDateMonthSpin);
    k.birthDateYear = value(birthDateYearSpin);
    k.weekday = weekdayCombo->currentIndex();
    k.zodiacSign = zodiacCombo->currentIndex();
    k.searchedName = nameEdit->text();
    k.address = addressEdit->text();
    k.birthdayReminder = static_cast<ReminderChoice>(std::max(0, birthdayReminderGroup->entry()));
    k.nameDayReminder = static_cast<ReminderChoice>(std::max(0, nameDayReminderGroup->entry()));
    return k;
}

void FilterDialog::setCriteria(const FilterCriteria& k)
{
    sexGroup->setEntry(static_cast<int>(k.sex));
    ageGroup->setEntry(static_cast<int>(k.ageComparison));
    yearsSpin->setValue(k.years);
    monthsSpin->setValue(k.months);
    daysSpin->setValue(k.days);
    totalDaysGroup->setEntry(static_cast<int>(k.totalDaysComparison));
    totalDaysSpin->setValue(k.totalDays);
    leapYearsGroup->setEntry(static_cast<int>(k.leapYearsComparison));
    leapYearsSpin->setValue(k.leapYears);
    birthDateGroup->setEntry(static_cast<int>(k.birthDateComparison));
    birthDateDaySpin->setValue(k.birthDateDay);
    birthDateMonthSpin->setValue(k.birthDateMonth);
    birthDateYearSpin->setValue(k.birthDateYear);
    weekdayCombo->setCurrentIndex(k.weekday);
    zodiacCombo->setCurrentIndex(k.zodiacSign);
    nameEdit->setText(k.searchedName);
    addressEdit->setText(k.address);
    birthdayReminderGroup->setEntry(static_cast<int>(k.birthdayReminder));
    nameDayReminderGroup->setEntry(static_cast<int>(k.nameDayReminder));
    updateAgeFields();
    updateTotalDaysFields();
    updateLeapYearFields();
    updateBirthDateFields();
}

void FilterDialog::updateAgeFields()
{
    enableWidgets(ageGroup->entry() > 0, { yearsLabel, yearsSpin, monthsLabel, monthsSpin, daysLabel, daysSpin });
}

void FilterDialog::updateTotalDaysFields()
{
    enableWidgets(totalDaysGroup->entry() > 0, { totalDaysLabel, totalDaysSpin });
}

void FilterDialog::updateLeapYearFields()
{
    enableWidgets(leapYearsGroup->entry() > 0, { leapYearsLabel, leapYearsSpin });
}

void FilterDialog::updateBirthDateFields()
{
    enableWidgets(birthDateGroup->entry() > 0,
        { birthDateDayLabel, birthDateDaySpin, birthDateMonthLabel, birthDateMonthSpin, birthDateYearLabel, birthDateYearSpin });
}

void FilterDialog::resetControls()
{
    setCriteria(clearedCriteria());
    sexGroup->focusChosen();
}

void FilterDialog::done(int result)
{
    // A field still being typed in counts as the filter will read it.
    for (QSpinBox* field :
        { yearsSpin, monthsSpin, daysSpin, totalDaysSpin, leapYearsSpin, birthDateDaySpin, birthDateMonthSpin, birthDateYearSpin })
        field->interpretText();
    QDialog::done(result);
}
