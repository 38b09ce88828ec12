#include "editing/udaje.h"

#include "tools/datumtext.h"

namespace {

std::optional<double> ctinarozeni(QStringView text)
{
    if (text.isEmpty())
        return 0.0;
    return ctidatum(text);
}

} // namespace

std::optional<double> ctisvatek(QStringView text)
{
    if (text.endsWith(u'.'))
        return ctidatum(text.toString() + QStringLiteral("1900"));
    return ctidatum(text);
}

QString svatektext(double svatek)
{
    if (svatek == 0)
        return {};
    const QString text = datumtext(svatek);
    return text.left(text.lastIndexOf(u'.') + 1);
}

tudajeosoby udajezzaznamu(const tzaznam& zaznam)
{
    tudajeosoby u;
    u.jmeno = poletext(zaznam.jmeno);
    u.prijmeni = poletext(zaznam.prijmeni);
    u.datum = zaznam.datum == 0 ? QString() : datumtext(zaznam.datum);
    u.svatek = svatektext(zaznam.svatek);
    u.ulice = poletext(zaznam.ulice);
    u.mesto = poletext(zaznam.mesto);
    u.psc = poletext(zaznam.psc);
    u.telefon = poletext(zaznam.telefon);
    u.mobil = poletext(zaznam.mobil);
    u.email = poletext(zaznam.email);
    u.prnaroz = zaznam.prnaroz != 0;
    u.prsvat = zaznam.prsvat != 0;
    return u;
}

void udajedozaznamu(const tudajeosoby& udaje, tzaznam& zaznam)
{
    textpole(udaje.jmeno, zaznam.jmeno);
    textpole(udaje.prijmeni, zaznam.prijmeni);
    zaznam.datum = ctinarozeni(udaje.datum).value_or(0);
    zaznam.svatek = udaje.svatek.isEmpty() ? 0 : ctisvatek(udaje.svatek).value_or(0);
    textpole(udaje.ulice, zaznam.ulice);
    textpole(udaje.mesto, zaznam.mesto);
    textpole(udaje.psc, zaznam.psc);
    textpole(udaje.telefon, zaznam.telefon);
    textpole(udaje.mobil, zaznam.mobil);
    textpole(udaje.email, zaznam.email);
    // Without a date there is nothing to remind, whatever the check box says.
    zaznam.prnaroz = !udaje.datum.isEmpty() && udaje.prnaroz ? 1 : 0;
    zaznam.prsvat = !udaje.svatek.isEmpty() && udaje.prsvat ? 1 : 0;
}

bool hledatsvatek(const tudajeosoby& udaje)
{
    return udaje.svatek.isEmpty() && udaje.prsvat;
}
