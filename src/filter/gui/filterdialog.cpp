/*
 * Shows the filter's criteria as controls and turns them back into a FilterCriteria. The
 * constructor builds and lays out the controls, fixes their tab order and fills in default
 * criteria. For each use the caller runs prepare(), then exec(), then criteria(), which can be
 * read after Cancel as well as after OK. Radio entries and combo items travel as plain indices, so
 * their order on screen must match the enums and tables the filter uses. Number fields accept free
 * typing; their text is brought into range when it is read or when the dialog closes.
 */
#include "filter/gui/filterdialog.h"
#include "widgets/buttonrow.h"

#include "filter/gui/radiogroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Shared by the fields whose minimum is -1, as tool tip and as accessible description.
const QString anyValueHint = QStringLiteral("-1 = libovolně");

// What a number field's text counts as: a whole number is brought into the
// range, anything else is the minimum.
int textValue(QStringView text, int minimum, int maximum)
{
    // Parsed as 64 bits so that a number too large for int is still clamped: with a range of -1 to
    // 150, "200" and "5000000000" both give 150. Empty text, letters, or digits beyond 64 bits
    // fail to parse and give the minimum, here -1.
    bool number = false;
    const qlonglong value = text.trimmed().toLongLong(&number);
    if (!number)
        return minimum;
    // The cast cannot lose anything, since the clamped value lies between two ints.
    return static_cast<int>(std::clamp<qlonglong>(value, minimum, maximum));
}

// A spin edit that lets the user type freely and sets the text right on
// leaving the field (or on Enter), instead of refusing keystrokes.
class NumberField final : public QSpinBox {
public:
    // The range must be set before the value: a new QSpinBox runs from 0 to 99 and would turn a
    // starting value of -1 into 0.
    NumberField(const char* name, int minimum, int maximum, int value, QWidget* parent)
        : QSpinBox(parent)
    {
        setObjectName(QString::fromLatin1(name));
        setRange(minimum, maximum);
        setValue(value);
    }

    // Reporting Intermediate instead of Invalid is what lets the keystroke through. The text is
    // then still not acceptable, so Qt calls fixup() when editing ends.
    QValidator::State validate(QString& text, int& position) const override
    {
        const QValidator::State state = QSpinBox::validate(text, position);
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    }

    // Writes back the number that textValue() reads from the text, so the corrected field and
    // value() below agree: "abc" in a field from 0 to 40 becomes "0".
    void fixup(QString& text) const override { text = textFromValue(textValue(text, minimum(), maximum())); }
};

// Reads the text rather than QSpinBox::value(), so that unfinished typing counts by the same rule
// as fixup().
int value(const QSpinBox* field)
{
    return textValue(field->cleanText(), field->minimum(), field->maximum());
}

// The buddy link makes the & letter in the caption move the focus to the field, which the caption
// itself cannot take.
QLabel* caption(const char* name, const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(field);
    return label;
}

// Labels left of their fields, one pair a line, the column no wider than its texts.
QGridLayout* fieldColumn(std::initializer_list<std::pair<QLabel*, QWidget*>> lines)
{
    auto* grid = new QGridLayout;
    int line = 0;
    for (const auto& [label, field] : lines) {
        grid->addWidget(label, line, 0, Qt::AlignRight);
        grid->addWidget(field, line, 1);
        ++line;
    }
    // The empty row after the last pair takes the spare height, so the pairs stay together at the
    // top.
    grid->setRowStretch(line, 1);
    return grid;
}

// As large as its contents want, so that the dialog opens showing them all;
// only a smaller screen makes it scroll.
class FittingScrollArea final : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* parent)
        : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }

    // QScrollArea limits its own hint to a size derived from the font, which could hide criteria
    // even on a large screen. This one passes on the full hint of the content and falls back to
    // the base only while no widget is set.
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

// A label above its field.
QVBoxLayout* labelAbove(QLabel* label, QWidget* field)
{
    // Equal stretches above and below centre the pair vertically beside its taller group.
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    column->addWidget(label);
    column->addWidget(field);
    column->addStretch(1);
    return column;
}

// Takes captions as well as fields, so that both are greyed out together.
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
    // The controls must exist before the tab order and the connections below, which use their
    // pointers.
    createControls();
    arrangeTabOrder();
    // All criteria in view where the screen has room (Qt would open a dialog
    // at two thirds of the screen at most); a smaller screen makes them scroll.
    resize(sizeHint());

    // These connections follow the user's choices while the dialog is open; setCriteria() calls
    // the same slots itself.
    connect(m_ageGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateAgeFields);
    connect(m_totalDaysGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateTotalDaysFields);
    connect(m_leapYearsGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateLeapYearFields);
    connect(m_birthDateGroup, &RadioGroup::entryChosen, this, &FilterDialog::updateBirthDateFields);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_resetButton, &QPushButton::clicked, this, &FilterDialog::resetControls);

    // Also brings the enabled state of the number fields into line. The defaults leave both combos
    // without a chosen item until prepare() selects one.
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
    // An entry's position is cast to Comparison in criteria(), so "Od" must stay at 1, "Do" at 2
    // and "Přesně" at 3. The list lives until the end of this function, which lets several groups
    // share it.
    const auto comparison = { unspecified, QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Přesně") };
    // Positions follow ReminderChoice: 1 reminds, 2 does not.
    const auto reminderOptions = { unspecified, QStringLiteral("Připomínat"), QStringLiteral("Nepřipomínat") };

    // Positions follow SexChoice, whose values the filter compares with the result of
    // sexOfFirstName().
    m_sexGroup = group(
        "pohlavirgroup", QStringLiteral("Po&hlaví"), { unspecified, QStringLiteral("Muž"), QStringLiteral("Žena") });
    m_ageGroup = group("vekrgroup", QStringLiteral("&věk"), comparison);
    // The minimum of -1 equals anyAge, so an age field left empty or filled with letters matches
    // any value instead of counting as zero.
    m_yearsSpin = new NumberField("letspin", -1, 150, -1, this);
    m_monthsSpin = new NumberField("mesicuspin", -1, 12, -1, this);
    m_daysSpin = new NumberField("dnuspin", -1, 31, -1, this);
    m_yearsLabel = caption("letstatic", QStringLiteral("&Let"), m_yearsSpin, this);
    m_monthsLabel = caption("mesicustatic", QStringLiteral("&Měsíců"), m_monthsSpin, this);
    m_daysLabel = caption("dnustatic", QStringLiteral("&Dnů"), m_daysSpin, this);
    m_totalDaysGroup = group("celkemdnurgroup", QStringLiteral("&Celkem dnů"), comparison);
    // Here the minimum is 0 and there is no "any" value: an emptied field asks for 0 days. Only
    // the group's first entry turns this criterion off.
    m_totalDaysSpin = new NumberField("celkemdnuspin", 0, 60000, 0, this);
    m_totalDaysLabel = caption("celkemdnustatic", QStringLiteral("Poč&et dnů"), m_totalDaysSpin, this);
    m_leapYearsGroup = group("prestuprgroup", QStringLiteral("Přest&upné roky"), comparison);
    m_leapYearsSpin = new NumberField("prestupspin", 0, 40, 0, this);
    m_leapYearsLabel = caption("prestupstatic", QStringLiteral("Přes&tupných let"), m_leapYearsSpin, this);

    m_birthDateGroup = group("datumrgroup", QStringLiteral("Datum n&arození"), comparison);
    // The date parts start at 0 but go down to -1. The filter treats both as "any", and
    // filterPersons() changes a 0 to -1 once it has run with this criterion on.
    m_birthDateDaySpin = new NumberField("datumdenspin", -1, 31, 0, this);
    m_birthDateMonthSpin = new NumberField("datummesspin", -1, 12, 0, this);
    m_birthDateYearSpin = new NumberField("datumrokspin", -1, 3000, 0, this);
    m_birthDateDayLabel = caption("datumdenstatic", QStringLiteral("De&n"), m_birthDateDaySpin, this);
    m_birthDateMonthLabel = caption("datummesstatic", QStringLiteral("Měs&íc"), m_birthDateMonthSpin, this);
    m_birthDateYearLabel = caption("datumrokstatic", QStringLiteral("&Rok"), m_birthDateYearSpin, this);
    // -1 is no value of its own but "any": a screen reader says so too.
    for (QSpinBox* field :
        { m_yearsSpin, m_monthsSpin, m_daysSpin, m_birthDateDaySpin, m_birthDateMonthSpin, m_birthDateYearSpin }) {
        field->setToolTip(anyValueHint);
        field->setAccessibleDescription(anyValueHint);
    }

    m_weekdayCombo = new QComboBox(this);
    m_weekdayCombo->setObjectName(QStringLiteral("denvtydnucombo"));
    // The item index is the criterion itself: 0 is off, 1 Monday, 7 Sunday. PersonFilter converts
    // it to the numbering of dayOfWeek(), where Sunday is 1, so item 7 becomes 7 % 7 + 1 = 1.
    m_weekdayCombo->addItems(
        { QStringLiteral("bez určení"), QStringLiteral("Pondělí"), QStringLiteral("úterý"), QStringLiteral("středa"),
            QStringLiteral("čtvrtek"), QStringLiteral("pátek"), QStringLiteral("sobota"), QStringLiteral("neděle") });
    m_weekdayLabel = caption("denvtydnustatic", QStringLiteral("Den v t&ýdnu"), m_weekdayCombo, this);
    m_zodiacCombo = new QComboBox(this);
    m_zodiacCombo->setObjectName(QStringLiteral("znamenicombo"));
    // Item n stands for entry n - 1 of zodiacComboSigns in the filter, so item 9 here is entry 8
    // there. Only the position is passed on, never the text; reordering one list without the other
    // would select the wrong sign.
    m_zodiacCombo->addItems({ unspecified, QStringLiteral("Beran"), QStringLiteral("Blíženci"), QStringLiteral("Býk"),
        QStringLiteral("Kozoroh"), QStringLiteral("Lev"), QStringLiteral("Panna"), QStringLiteral("Rak"),
        QStringLiteral("Ryby"), QStringLiteral("Střelec°"), QStringLiteral("Štír"), QStringLiteral("Váhy"),
        QStringLiteral("Vodnář") });
    m_zodiacLabel = caption("znamenistatic", QStringLiteral("&Znamení"), m_zodiacCombo, this);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("hljmenoedit"));
    m_nameLabel = caption("hljmenostatic", QStringLiteral("&Jméno"), m_nameEdit, this);
    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setObjectName(QStringLiteral("adredit"));
    m_addressLabel = caption("adrstatic", QStringLiteral("Adre&sa"), m_addressEdit, this);
    m_birthdayReminderGroup = group("pripnarrgroup", QStringLiteral("Narozen&iny"), reminderOptions);
    m_nameDayReminderGroup = group("pripsvatrgroup", QStringLiteral("Sv&átek"), reminderOptions);

    const auto button = [this](const char* name, const QString& text) {
        auto* t = new QPushButton(text, this);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    };
    m_okButton = button("BitBtn1", QStringLiteral("&OK"));
    // Enter presses this button unless another button has the focus.
    m_okButton->setDefault(true);
    m_cancelButton = button("BitBtn2", QStringLiteral("Zrušit"));
    m_resetButton = button("vynulbuton", QStringLiteral("V&ynulovat"));

    // The criteria in three columns of groups, each with its fields beside
    // it; on a screen too small for them they scroll, the buttons stay.
    auto* criteria = new QWidget;
    // Created without a parent because the scroll area takes ownership of it below. The controls
    // were created as children of the dialog; adding them to this widget's layout moves them under
    // it, so they scroll along.
    criteria->setObjectName(QStringLiteral("kriteria"));
    auto* grid = new QGridLayout(criteria);
    grid->setHorizontalSpacing(16);
    // The stretch at the end takes the spare width, which keeps the fields close to their group.
    const auto beside = [](QWidget* g, QLayout* fields) {
        auto* pair = new QHBoxLayout;
        pair->addWidget(g);
        pair->addLayout(fields);
        pair->addStretch(1);
        return pair;
    };
    grid->addWidget(m_sexGroup, 0, 0);
    grid->addLayout(beside(m_ageGroup,
                        fieldColumn({ { m_yearsLabel, m_yearsSpin }, { m_monthsLabel, m_monthsSpin },
                            { m_daysLabel, m_daysSpin } })),
        0, 1);
    grid->addLayout(beside(m_totalDaysGroup, labelAbove(m_totalDaysLabel, m_totalDaysSpin)), 0, 2);
    // Spans the first two columns, as the date group and its three fields need more width than the
    // sex group above.
    grid->addLayout(
        beside(m_birthDateGroup,
            fieldColumn({ { m_birthDateDayLabel, m_birthDateDaySpin }, { m_birthDateMonthLabel, m_birthDateMonthSpin },
                { m_birthDateYearLabel, m_birthDateYearSpin } })),
        1, 0, 1, 2);
    grid->addLayout(beside(m_leapYearsGroup, labelAbove(m_leapYearsLabel, m_leapYearsSpin)), 1, 2);
    auto* choices = new QGridLayout;
    choices->addWidget(m_weekdayLabel, 0, 0);
    choices->addWidget(m_weekdayCombo, 1, 0);
    choices->addWidget(m_zodiacLabel, 0, 1);
    choices->addWidget(m_zodiacCombo, 1, 1);
    choices->addWidget(m_nameLabel, 2, 0);
    choices->addWidget(m_nameEdit, 3, 0);
    choices->addWidget(m_addressLabel, 2, 1);
    choices->addWidget(m_addressEdit, 3, 1);
    choices->setRowStretch(4, 1);
    grid->addLayout(choices, 2, 0, 1, 2);
    auto* reminders = new QHBoxLayout;
    reminders->addWidget(m_birthdayReminderGroup);
    reminders->addWidget(m_nameDayReminderGroup);
    reminders->addStretch(1);
    grid->addLayout(reminders, 2, 2);
    // Column 3 and row 3 hold nothing; they absorb the spare room so that the groups do not drift
    // apart in a large window.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);

    auto* scroller = new FittingScrollArea(this);
    scroller->setObjectName(QStringLiteral("kriteriascroll"));
    // Called after the layout is filled, since QScrollArea expects the widget to have its layout
    // by then.
    scroller->setWidget(criteria);
    // Tab goes through the criteria, not to the area that holds them.
    scroller->setFocusPolicy(Qt::NoFocus);

    QHBoxLayout* buttons = centredButtons({ m_okButton, m_cancelButton, m_resetButton });

    auto* mainLayout = new QVBoxLayout(this);
    // The stretch factor gives extra height to the criteria, while the button row keeps its own.
    mainLayout->addWidget(scroller, 1);
    mainLayout->addLayout(buttons);
}

// Sets the order explicitly, independent of how the layouts place the controls: leap years come
// before the date of birth here, although the date stands to their left.
void FilterDialog::arrangeTabOrder()
{
    std::vector<QWidget*> order;
    const auto add = [&](QWidget* w) {
        // A radio group is replaced by its buttons, so that the chain links the buttons themselves
        // rather than the box around them.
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
    // Each call places the second widget right after the first, so the pairs must be linked from
    // front to back; another sequence would break links already made.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// To be called before each exec(), because the same dialog object is used again. An index of -1,
// the default at program start, becomes 0, the visible "unspecified" item; the filter treats both
// as off.
void FilterDialog::prepare(const FilterCriteria& criteria)
{
    setCriteria(criteria);
    for (QComboBox* combo : { m_weekdayCombo, m_zodiacCombo })
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
    m_sexGroup->focusChosen();
}

// Reads disabled fields too, so a number typed earlier survives while its comparison is off; the
// filter ignores it then.
FilterCriteria FilterDialog::criteria() const
{
    FilterCriteria chosen;
    // The lower bound turns a negative entry into 0, which is Any in the enums used here.
    chosen.sex = static_cast<SexChoice>(std::max(0, m_sexGroup->entry()));
    chosen.ageComparison = static_cast<Comparison>(std::max(0, m_ageGroup->entry()));
    chosen.years = value(m_yearsSpin);
    chosen.months = value(m_monthsSpin);
    chosen.days = value(m_daysSpin);
    chosen.totalDaysComparison = static_cast<Comparison>(std::max(0, m_totalDaysGroup->entry()));
    chosen.totalDays = value(m_totalDaysSpin);
    chosen.leapYearsComparison = static_cast<Comparison>(std::max(0, m_leapYearsGroup->entry()));
    chosen.leapYears = value(m_leapYearsSpin);
    chosen.birthDateComparison = static_cast<Comparison>(std::max(0, m_birthDateGroup->entry()));
    chosen.birthDateDay = value(m_birthDateDaySpin);
    chosen.birthDateMonth = value(m_birthDateMonthSpin);
    chosen.birthDateYear = value(m_birthDateYearSpin);
    chosen.weekday = m_weekdayCombo->currentIndex();
    chosen.zodiacSign = m_zodiacCombo->currentIndex();
    chosen.searchedName = m_nameEdit->text();
    chosen.address = m_addressEdit->text();
    chosen.birthdayReminder = static_cast<ReminderChoice>(std::max(0, m_birthdayReminderGroup->entry()));
    chosen.nameDayReminder = static_cast<ReminderChoice>(std::max(0, m_nameDayReminderGroup->entry()));
    return chosen;
}

// Copies the criteria into the controls. A number outside a field's range is clamped by
// setValue(), so criteria() may return a different one; an index of -1 leaves a combo blank.
void FilterDialog::setCriteria(const FilterCriteria& criteria)
{
    m_sexGroup->setEntry(static_cast<int>(criteria.sex));
    m_ageGroup->setEntry(static_cast<int>(criteria.ageComparison));
    m_yearsSpin->setValue(criteria.years);
    m_monthsSpin->setValue(criteria.months);
    m_daysSpin->setValue(criteria.days);
    m_totalDaysGroup->setEntry(static_cast<int>(criteria.totalDaysComparison));
    m_totalDaysSpin->setValue(criteria.totalDays);
    m_leapYearsGroup->setEntry(static_cast<int>(criteria.leapYearsComparison));
    m_leapYearsSpin->setValue(criteria.leapYears);
    m_birthDateGroup->setEntry(static_cast<int>(criteria.birthDateComparison));
    m_birthDateDaySpin->setValue(criteria.birthDateDay);
    m_birthDateMonthSpin->setValue(criteria.birthDateMonth);
    m_birthDateYearSpin->setValue(criteria.birthDateYear);
    m_weekdayCombo->setCurrentIndex(criteria.weekday);
    m_zodiacCombo->setCurrentIndex(criteria.zodiacSign);
    m_nameEdit->setText(criteria.searchedName);
    m_addressEdit->setText(criteria.address);
    m_birthdayReminderGroup->setEntry(static_cast<int>(criteria.birthdayReminder));
    m_nameDayReminderGroup->setEntry(static_cast<int>(criteria.nameDayReminder));
    // Called directly so that the enabled state matches the new entries without relying on a
    // signal from setEntry().
    updateAgeFields();
    updateTotalDaysFields();
    updateLeapYearFields();
    updateBirthDateFields();
}

// Entry 0 or a negative one disables the fields, 1 to 3 enable them. The numbers themselves are
// left alone. The three slots below work the same way.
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

// Changes the controls only and leaves the dialog open. Cancel does not bring the old criteria
// back, because FilterCommands reads the controls after either result.
void FilterDialog::resetControls()
{
    setCriteria(clearedCriteria());
    m_sexGroup->focusChosen();
}

// OK, Cancel and Escape all end here, since accept() and reject() both call done(). That makes it
// the one place to settle unfinished typing: "200" left in the years field becomes 150.
void FilterDialog::done(int result)
{
    // A field still being typed in counts as the filter will read it.
    for (QSpinBox* field : { m_yearsSpin, m_monthsSpin, m_daysSpin, m_totalDaysSpin, m_leapYearsSpin,
             m_birthDateDaySpin, m_birthDateMonthSpin, m_birthDateYearSpin })
        field->interpretText();
    // Comes last, as it hides the dialog and lets exec() return to the caller, which then reads
    // criteria().
    QDialog::done(result);
}
