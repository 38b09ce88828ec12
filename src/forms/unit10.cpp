/*
 * Builds the filter dialog and carries criteria between its controls and a FilterCriteria value.
 * The constructor creates and places the controls, fixes the tab order, connects the signals and
 * then loads default criteria through nastavkriteria, the same path the reset button takes. Number
 * fields accept free text; hodnotatextu turns that text into a number both when a field corrects
 * itself and when criteria() reads it, so the two agree. Each of the four comparison groups
 * switches its own number fields on and off.
 */
#include "forms/unit10.h"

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
int hodnotatextu(QStringView text, int minimum, int maximum)
{
    // Empty text, "12a" and a number too long for 64 bits all fail to convert and give the
    // minimum. In a field of -1 to 31, "" becomes -1 and "45" becomes 31.
    bool number = false;
    const qlonglong value = text.trimmed().toLongLong(&number);
    if (!number)
        return minimum;
    // The clamp works on 64 bits before the narrowing to int, so 5000000000 in a field of 0 to
    // 60000 becomes 60000 instead of wrapping to some other number.
    return static_cast<int>(std::clamp<qlonglong>(value, minimum, maximum));
}

// A spin edit that lets the user type freely and sets the text right on
// leaving the field (or on Enter), instead of refusing keystrokes.
class tcislopole final : public QSpinBox {
public:
    tcislopole(const char* name, int minimum, int maximum, int value, QWidget* rodic)
        : QSpinBox(rodic)
    {
        setObjectName(QString::fromLatin1(name));
        // The range has to come before the value: a new QSpinBox allows 0 to 99 and would turn a
        // starting value of -1 into 0.
        setRange(minimum, maximum);
        setValue(value);
    }

    // QSpinBox drops a keystroke whose result is Invalid. Reporting Intermediate lets the text
    // stand, and Qt then calls fixup when it interprets the field.
    QValidator::State validate(QString& text, int& position) const override
    {
        const QValidator::State state = QSpinBox::validate(text, position);
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    }

    // The result is the text of a number within the range, so it passes validation when Qt checks
    // it again.
    void fixup(QString& text) const override { text = textFromValue(hodnotatextu(text, minimum(), maximum())); }
};

// Reads the text and not QSpinBox::value(), which can still hold the earlier number while the
// typed text is not acceptable. "200" in a field that ends at 150 thus reads as 150 even before
// the focus leaves it.
int value(const QSpinBox* field)
{
    return hodnotatextu(field->cleanText(), field->minimum(), field->maximum());
}

// The buddy link makes the letter marked with & in the label move the focus to the field, so the
// field must be created before its label.
QLabel* popisek(const char* name, const QString& text, QWidget* field, QWidget* rodic)
{
    auto* label = new QLabel(text, rodic);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(field);
    return label;
}

// At least the given size, more where the text needs it.
void umisti(QWidget* w, int x, int y, int sirka = 0, int vyska = 0)
{
    // A size left at 0 means the size hint alone decides; otherwise the larger of the two wins for
    // width and height separately.
    const QSize potreba = w->sizeHint();
    w->setGeometry(x, y, std::max(sirka, potreba.width()), std::max(vyska, potreba.height()));
}

// A label left of its field, ending just before it.
void umistivlevo(QLabel* label, int x, const QWidget* field)
{
    // Reads the field's position, so the field must be placed first. With the field at 300 and x
    // at 258, a label 30 wide starts at 258, while one 50 wide moves left to 244 and still ends 6
    // pixels before the field.
    const int sirka = label->sizeHint().width();
    const int vlevo = std::min(x, field->x() - 6 - sirka);
    label->setGeometry(vlevo, field->y(), sirka, field->height());
}

void povol(bool povolit, std::initializer_list<QWidget*> ovladace)
{
    for (QWidget* w : ovladace)
        w->setEnabled(povolit);
}

} // namespace

tradioskupina::tradioskupina(const QString& title, std::initializer_list<QString> polozky, QWidget* parent)
    : QGroupBox(title, parent)
    , m_tlacitka(new QButtonGroup(this))
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(8, 4, 8, 4);
    sloupec->setSpacing(2);
    // The id is the item's position, and TForm10 casts it straight to an enum and back. Reordering
    // the titles passed in therefore changes what a choice means.
    int id = 0;
    for (const QString& text : polozky) {
        auto* tlacitko = new QRadioButton(text, this);
        m_tlacitka->addButton(tlacitko, id++);
        sloupec->addWidget(tlacitko);
    }
    sloupec->addStretch();
    // Choosing another item toggles the old button off and the new one on. Only the second is
    // passed on, so kliknuto comes once and polozka() already gives the new index.
    connect(m_tlacitka, &QButtonGroup::idToggled, this, [this](int, bool enabled) {
        if (enabled)
            emit kliknuto();
    });
}

int tradioskupina::polozka() const
{
    // Gives -1 while no button is checked; callers have to allow for it.
    return m_tlacitka->checkedId();
}

void tradioskupina::nastavpolozku(int polozka)
{
    // An index with no button leaves the choice as it was. Checking the button that is already
    // checked emits nothing, so kliknuto does not follow such a call.
    if (QAbstractButton* tlacitko = m_tlacitka->button(polozka))
        tlacitko->setChecked(true);
}

void tradioskupina::zamer()
{
    QAbstractButton* tlacitko = m_tlacitka->checkedButton();
    // With nothing chosen the first item takes the focus without being checked; a group without
    // items leaves the focus alone.
    if (!tlacitko)
        tlacitko = m_tlacitka->button(0);
    if (tlacitko)
        tlacitko->setFocus(Qt::OtherFocusReason);
}

TForm10::TForm10(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Nastavení filtru"));
    vytvorovladace();
    nastavporadi();
    // Needs the controls in place, since it measures them. The width grows past 799 when the
    // rightmost control would otherwise end less than 24 pixels from the edge.
    resize(std::max(799, childrenRect().right() + 24), 564);
    move(0, 28);

    connect(vekrgroup, &tradioskupina::kliknuto, this, &TForm10::vekrgroupClick);
    connect(celkemdnurgroup, &tradioskupina::kliknuto, this, &TForm10::celkemdnurgroupClick);
    connect(prestuprgroup, &tradioskupina::kliknuto, this, &TForm10::prestuprgroupClick);
    connect(datumrgroup, &tradioskupina::kliknuto, this, &TForm10::datumrgroupClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(vynulbuton, &QPushButton::clicked, this, &TForm10::vynulbutonClick);

    // No radio button is checked up to this point. Loading the defaults replaces the starting
    // values given at creation and brings the enabled state of the number fields in line with
    // their groups.
    nastavkriteria(FilterCriteria {});
}

void TForm10::vytvorovladace()
{
    const auto skupina = [this](const char* name, const QString& title, std::initializer_list<QString> polozky) {
        auto* g = new tradioskupina(title, polozky, this);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    // Item 0 is the "off" choice in each group; the handlers that enable number fields rely on
    // that by testing for an index above 0.
    const QString bez = QStringLiteral("Bez určení");
    const auto comparison = { bez, QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Přesně") };
    const auto pripominani = { bez, QStringLiteral("Připomínat"), QStringLiteral("Nepřipomínat") };

    // The form's places, pushed right where this font needs more room than they leave.
    const auto vpravood = [](std::initializer_list<const QWidget*> ovladace, int space) {
        // QRect::right() is the last column inside the widget, hence the + 1. A group at 26 that
        // is 100 wide ends at column 125, and a space of 20 gives 146, just the planned place of
        // the next group.
        int x = 0;
        for (const QWidget* w : ovladace)
            x = std::max(x, w->geometry().right() + 1 + space);
        return x;
    };

    pohlavirgroup
        = skupina("pohlavirgroup", QStringLiteral("Po&hlaví"), { bez, QStringLiteral("Muž"), QStringLiteral("Žena") });
    // The top row is laid out from left to right, each position worked out from widgets already
    // placed. Moving one of these calls ahead of its left neighbour would measure a geometry not
    // yet set.
    umisti(pohlavirgroup, 26, 24, 100, 105);
    vekrgroup = skupina("vekrgroup", QStringLiteral("&věk"), comparison);
    umisti(vekrgroup, std::max(146, vpravood({ pohlavirgroup }, 20)), 24, 100, 105);

    // The minimum of -1 is also what an emptied field reads as, so clearing an age part is the
    // same as entering -1.
    letspin = new tcislopole("letspin", -1, 150, -1, this);
    mesicuspin = new tcislopole("mesicuspin", -1, 12, -1, this);
    dnuspin = new tcislopole("dnuspin", -1, 31, -1, this);
    letstatic = popisek("letstatic", QStringLiteral("&Let"), letspin, this);
    mesicustatic = popisek("mesicustatic", QStringLiteral("&Měsíců"), mesicuspin, this);
    dnustatic = popisek("dnustatic", QStringLiteral("&Dnů"), dnuspin, this);
    // The widest of the three labels sets one common column for the fields. With vekrgroup ending
    // at 246, the column stays at 300 as long as that label is at most 40 wide: 246 + 8 + 40 + 6 =
    // 300.
    const int popisky
        = std::max({ letstatic->sizeHint().width(), mesicustatic->sizeHint().width(), dnustatic->sizeHint().width() });
    const int xveku = std::max(300, vpravood({ vekrgroup }, 8) + popisky + 6);
    umisti(letspin, xveku, 30, 50, 22);
    umisti(mesicuspin, xveku, 72, 50, 22);
    umisti(dnuspin, xveku, 105, 50, 22);
    umistivlevo(letstatic, 258, letspin);
    umistivlevo(mesicustatic, 258, mesicuspin);
    umistivlevo(dnustatic, 258, dnuspin);

    celkemdnurgroup = skupina("celkemdnurgroup", QStringLiteral("&Celkem dnů"), comparison);
    umisti(celkemdnurgroup, std::max(384, vpravood({ letspin, mesicuspin, dnuspin }, 20)), 24, 81, 105);
    // Unlike the age parts, this field starts at 0, so emptied text counts as 0 days and not as
    // -1.
    celkemdnuspin = new tcislopole("celkemdnuspin", 0, 60000, 0, this);
    celkemdnustatic = popisek("celkemdnustatic", QStringLiteral("Poč&et dnů"), celkemdnuspin, this);
    const int xdnu = std::max(481, vpravood({ celkemdnurgroup }, 8));
    umisti(celkemdnuspin, xdnu, 87, 65, 22);
    umisti(celkemdnustatic, xdnu, 52);

    prestuprgroup = skupina("prestuprgroup", QStringLiteral("Přest&upné roky"), comparison);
    umisti(prestuprgroup, std::max(570, vpravood({ celkemdnuspin, celkemdnustatic }, 16)), 24, 100, 105);
    prestupspin = new tcislopole("prestupspin", 0, 40, 0, this);
    prestupstatic = popisek("prestupstatic", QStringLiteral("Přes&tupných let"), prestupspin, this);
    // The label and the field have different planned places but share this lower limit. If the
    // group is 100 wide at 570, the limit is 678: the field keeps 691 and the label moves from 676
    // to 678.
    const int xprestupu = vpravood({ prestuprgroup }, 8);
    umisti(prestupspin, std::max(691, xprestupu), 87, 50, 22);
    umisti(prestupstatic, std::max(676, xprestupu), 52);

    datumrgroup = skupina("datumrgroup", QStringLiteral("Datum n&arození"), comparison);
    // From here on positions are fixed and only sizes grow with the font, apart from the labels
    // set by umistivlevo, which can shift left.
    umisti(datumrgroup, 24, 176, 105, 105);
    datumdenspin = new tcislopole("datumdenspin", -1, 31, 0, this);
    umisti(datumdenspin, 184, 176, 49, 22);
    datummesspin = new tcislopole("datummesspin", -1, 12, 0, this);
    umisti(datummesspin, 184, 213, 49, 22);
    datumrokspin = new tcislopole("datumrokspin", -1, 3000, 0, this);
    umisti(datumrokspin, 184, 256, 49, 22);
    datumdenstatic = popisek("datumdenstatic", QStringLiteral("&Den"), datumdenspin, this);
    umistivlevo(datumdenstatic, 144, datumdenspin);
    datummesstatic = popisek("datummesstatic", QStringLiteral("Měs&íc"), datummesspin, this);
    umistivlevo(datummesstatic, 144, datummesspin);
    datumrokstatic = popisek("datumrokstatic", QStringLiteral("&Rok"), datumrokspin, this);
    umistivlevo(datumrokstatic, 144, datumrokspin);

    denvtydnucombo = new QComboBox(this);
    denvtydnucombo->setObjectName(QStringLiteral("denvtydnucombo"));
    // The item's index is what criteria() stores as the weekday: 0 is off, 1 is Monday and 7 is
    // Sunday. Inserting or moving an item changes the stored number.
    denvtydnucombo->addItems(
        { QStringLiteral("bez určení"), QStringLiteral("Pondělí"), QStringLiteral("úterý"), QStringLiteral("středa"),
            QStringLiteral("čtvrtek"), QStringLiteral("pátek"), QStringLiteral("sobota"), QStringLiteral("neděle") });
    umisti(denvtydnucombo, 304, 216, 97);
    denvtydnustatic = popisek("denvtydnustatic", QStringLiteral("Den v t&ýdnu"), denvtydnucombo, this);
    umisti(denvtydnustatic, 312, 192);

    znamenicombo = new QComboBox(this);
    znamenicombo->setObjectName(QStringLiteral("znamenicombo"));
    // The signs stand in Czech alphabetical order, not in the order of the year: 1 is Beran, 2
    // Blíženci, 3 Býk. Code that evaluates zodiacSign has to number them the same way.
    znamenicombo->addItems(
        { bez, QStringLiteral("Beran"), QStringLiteral("Blíženci"), QStringLiteral("Býk"), QStringLiteral("Kozoroh"),
            QStringLiteral("Lev"), QStringLiteral("Panna"), QStringLiteral("Rak"), QStringLiteral("Ryby"),
            QStringLiteral("Střelec°"), QStringLiteral("Štír"), QStringLiteral("Váhy"), QStringLiteral("Vodnář") });
    umisti(znamenicombo, 504, 217, 145);
    znamenistatic = popisek("znamenistatic", QStringLiteral("&Znamení"), znamenicombo, this);
    umisti(znamenistatic, 544, 192);

    hljmenoedit = new QLineEdit(this);
    hljmenoedit->setObjectName(QStringLiteral("hljmenoedit"));
    umisti(hljmenoedit, 48, 360, 121, 21);
    hljmenostatic = popisek("hljmenostatic", QStringLiteral("&Jméno"), hljmenoedit, this);
    umisti(hljmenostatic, 88, 328);
    adredit = new QLineEdit(this);
    adredit->setObjectName(QStringLiteral("adredit"));
    umisti(adredit, 248, 360, 121, 21);
    adrstatic = popisek("adrstatic", QStringLiteral("&Adresa"), adredit, this);
    umisti(adrstatic, 288, 328);

    pripnarrgroup = skupina("pripnarrgroup", QStringLiteral("Narozenin&y"), pripominani);
    umisti(pripnarrgroup, 432, 312, 137, 105);
    pripsvatrgroup = skupina("pripsvatrgroup", QStringLiteral("Sv&átek"), pripominani);
    umisti(pripsvatrgroup, 600, 312, 137, 105);

    const auto tlacitko = [this](const char* name, const QString& text, int x) {
        auto* t = new QPushButton(text, this);
        t->setObjectName(QString::fromLatin1(name));
        umisti(t, x, 480, 75, 25);
        return t;
    };
    BitBtn1 = tlacitko("BitBtn1", QStringLiteral("&OK"), 192);
    // Makes Enter in a field that does not handle the key itself confirm the dialog.
    BitBtn1->setDefault(true);
    BitBtn2 = tlacitko("BitBtn2", QStringLiteral("Zrušit"), 344);
    vynulbuton = tlacitko("vynulbuton", QStringLiteral("V&ynulovat"), 480);
}

void TForm10::nastavporadi()
{
    // A flat list of the widgets that take the focus, in the order Tab is to visit them; it
    // follows the form's rows and not the order of creation.
    std::vector<QWidget*> order;
    const auto pridej = [&](QWidget* w) {
        // A group box does not take the focus itself, so its radio buttons stand in for it. Other
        // widgets fail the cast and go in as they are.
        if (auto* g = qobject_cast<tradioskupina*>(w)) {
            for (QRadioButton* r : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                order.push_back(r);
        } else {
            order.push_back(w);
        }
    };
    for (QWidget* w : std::initializer_list<QWidget*> { pohlavirgroup, vekrgroup, letspin, mesicuspin, dnuspin,
             celkemdnurgroup, celkemdnuspin, prestuprgroup, prestupspin, datumrgroup, datumdenspin, datummesspin,
             datumrokspin, denvtydnucombo, znamenicombo, hljmenoedit, adredit, pripnarrgroup, pripsvatrgroup, BitBtn1,
             BitBtn2, vynulbuton })
        pridej(w);
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs,
    // first to last.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

FilterCriteria TForm10::criteria() const
{
    FilterCriteria k;
    // A group with nothing checked gives -1, which has no enum value here; max turns it into item
    // 0. The other groups below are read the same way.
    k.sex = static_cast<SexChoice>(std::max(0, pohlavirgroup->polozka()));
    k.ageComparison = static_cast<Comparison>(std::max(0, vekrgroup->polozka()));
    // Number fields are read even while disabled. Whether they count is told by the comparison
    // stored beside them.
    k.years = value(letspin);
    k.months = value(mesicuspin);
    k.days = value(dnuspin);
    k.totalDaysComparison = static_cast<Comparison>(std::max(0, celkemdnurgroup->polozka()));
    k.totalDays = value(celkemdnuspin);
    k.leapYearsComparison = static_cast<Comparison>(std::max(0, prestuprgroup->polozka()));
    k.leapYears = value(prestupspin);
    k.birthDateComparison = static_cast<Comparison>(std::max(0, datumrgroup->polozka()));
    k.birthDateDay = value(datumdenspin);
    k.birthDateMonth = value(datummesspin);
    k.birthDateYear = value(datumrokspin);
    // The combo index is passed on as it is, so -1 for an empty choice reaches the criteria,
    // unlike the radio groups above.
    k.weekday = denvtydnucombo->currentIndex();
    k.zodiacSign = znamenicombo->currentIndex();
    k.searchedName = hljmenoedit->text();
    k.address = adredit->text();
    k.birthdayReminder = static_cast<ReminderChoice>(std::max(0, pripnarrgroup->polozka()));
    k.nameDayReminder = static_cast<ReminderChoice>(std::max(0, pripsvatrgroup->polozka()));
    return k;
}

void TForm10::nastavkriteria(const FilterCriteria& k)
{
    pohlavirgroup->nastavpolozku(static_cast<int>(k.sex));
    vekrgroup->nastavpolozku(static_cast<int>(k.ageComparison));
    // setValue brings a number outside the field's range to the nearest bound: 200 years would
    // show as 150, and criteria() would then return 150.
    letspin->setValue(k.years);
    mesicuspin->setValue(k.months);
    dnuspin->setValue(k.days);
    celkemdnurgroup->nastavpolozku(static_cast<int>(k.totalDaysComparison));
    celkemdnuspin->setValue(k.totalDays);
    prestuprgroup->nastavpolozku(static_cast<int>(k.leapYearsComparison));
    prestupspin->setValue(k.leapYears);
    datumrgroup->nastavpolozku(static_cast<int>(k.birthDateComparison));
    datumdenspin->setValue(k.birthDateDay);
    datummesspin->setValue(k.birthDateMonth);
    datumrokspin->setValue(k.birthDateYear);
    // An index of -1 leaves the combo without a chosen item.
    denvtydnucombo->setCurrentIndex(k.weekday);
    znamenicombo->setCurrentIndex(k.zodiacSign);
    hljmenoedit->setText(k.searchedName);
    adredit->setText(k.address);
    pripnarrgroup->nastavpolozku(static_cast<int>(k.birthdayReminder));
    pripsvatrgroup->nastavpolozku(static_cast<int>(k.nameDayReminder));
    // The groups signal only an actual change of item, so the enabled state is set here outright.
    // Where a signal has already done it, the second call changes nothing.
    vekrgroupClick();
    celkemdnurgroupClick();
    prestuprgroupClick();
    datumrgroupClick();
}

void TForm10::vekrgroupClick()
{
    // Above 0 excludes both item 0 and the -1 of a group with nothing chosen. The labels are
    // switched along with their fields.
    povol(vekrgroup->polozka() > 0, { letstatic, letspin, mesicustatic, mesicuspin, dnustatic, dnuspin });
}

void TForm10::celkemdnurgroupClick()
{
    povol(celkemdnurgroup->polozka() > 0, { celkemdnustatic, celkemdnuspin });
}

void TForm10::prestuprgroupClick()
{
    povol(prestuprgroup->polozka() > 0, { prestupstatic, prestupspin });
}

void TForm10::datumrgroupClick()
{
    povol(datumrgroup->polozka() > 0,
        { datumdenstatic, datumdenspin, datummesstatic, datummesspin, datumrokstatic, datumrokspin });
}

void TForm10::vynulbutonClick()
{
    // Goes through nastavkriteria, so the number fields are disabled again together with their
    // groups. The focus then returns to the first group, ready for a new entry.
    nastavkriteria(clearedCriteria());
    pohlavirgroup->zamer();
}

// accept() and reject() both end here, so the fields are settled on OK and on Cancel alike. A day
// typed as "45" then shows 31 the next time the dialog opens.
void TForm10::done(int result)
{
    // A field still being typed in counts as the filter will read it.
    for (QSpinBox* field :
        { letspin, mesicuspin, dnuspin, celkemdnuspin, prestupspin, datumdenspin, datummesspin, datumrokspin })
        field->interpretText();
    QDialog::done(result);
}
