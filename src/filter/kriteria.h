#pragma once

#include <QString>

// Every criterion of the filter dialog, as its controls hold them. The
// dialog reads its controls into this in one place and the filter evaluates
// nothing else, so the rules are testable without a window.

// The items of pohlavirgroup.
enum class tpohlavifiltru : int { bezurceni = 0, male = 1, female = 2 };

// The items of vekrgroup, celkemdnurgroup, prestuprgroup and datumrgroup:
// "Bez určení", "Od" (at least), "Do" (at most), "Přesně".
enum class tporovnani : int { bezurceni = 0, alespon = 1, nejvyse = 2, presne = 3 };

// The items of pripnarrgroup and pripsvatrgroup.
enum class tpripominani : int { bezurceni = 0, pripominat = 1, nepripominat = 2 };

// An age part that matches any value of the person's.
constexpr int libovolnyvek = -1;

// The values start as the dialog does at program start.
struct tkriteriafiltru {
    tpohlavifiltru sex = tpohlavifiltru::bezurceni;

    tporovnani vekvolba = tporovnani::bezurceni;
    int let = libovolnyvek;
    int mesicu = libovolnyvek;
    int dnu = libovolnyvek;

    tporovnani celkemdnuvolba = tporovnani::bezurceni;
    int celkemdnupocet = 0;

    tporovnani prestupvolba = tporovnani::bezurceni;
    int prestuppocet = 0;

    // A date part below 1 matches any value.
    tporovnani datumvolba = tporovnani::bezurceni;
    int datumden = 0;
    int datummes = 0;
    int datumrok = 0;

    // Combo item indices: -1 nothing chosen, 0 off.
    int denvtydnu = -1;
    int zodiacSign = -1;

    QString hljmeno;
    QString adresa;

    tpripominani pripnar = tpripominani::bezurceni;
    tpripominani pripsvat = tpripominani::bezurceni;

    bool operator==(const tkriteriafiltru&) const = default;
};

// What "V&ynulovat" leaves: every criterion off, the age and date parts -1,
// both combos on item 0.
[[nodiscard]] tkriteriafiltru vynulovanakriteria();
