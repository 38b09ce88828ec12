#!/usr/bin/env python3
"""Vytvoří svatky.txt - český občanský kalendář jmen (jmeniny a svátky).

Soubor má 372 řádků: 12 bloků po 31 řádcích (leden .. prosinec).
Řádek číslo (m-1)*31 + d (počítáno od 1) patří dni d v měsíci m.
Dny, které měsíc nemá (30. a 31. 2., 31. 4., 31. 6., 31. 9., 31. 11.),
a také 29. únor, jsou prázdné řádky.
Více jmen jednoho dne odděluje ", ".
Kódování Windows-1250, konce řádků CR LF (i za posledním řádkem).

Použití:  python3 make_svatky.py [výstupní_soubor]
          (bez argumentu zapíše svatky.txt vedle tohoto skriptu)
"""

import os
import sys

# Každý měsíc: seznam řetězců pro dny 1..n (n = počet dní, který měsíc má;
# u února 28). Chybějící dny do 31 se doplní prázdnými řádky.
KALENDAR = {
    1: """
Nový rok
Karina
Radmila
Diana
Dalimil
Tři králové
Vilma
Čestmír
Vladan
Břetislav
Bohdana
Pravoslav
Edita
Radovan
Alice
Ctirad
Drahoslav
Vladislav
Doubravka
Ilona
Běla
Slavomír
Zdeněk
Milena
Miloš
Zora
Ingrid
Otýlie
Zdislava
Robin
Marika
""",
    2: """
Hynek
Nela
Blažej
Jarmila
Dobromila
Vanda
Veronika
Milada
Apolena
Mojmír
Božena
Slavěna
Věnceslav
Valentýn
Jiřina
Ljuba
Miloslava
Gizela
Patrik
Oldřich
Lenka
Petr
Svatopluk
Matěj
Liliana
Dorota
Alexandr
Lumír
""",
    3: """
Bedřich
Anežka
Kamil
Stela
Kazimír
Miroslav
Tomáš
Gabriela
Františka
Viktorie
Anděla
Řehoř
Růžena
Rút, Matylda
Ida
Elena, Herbert
Vlastimil
Eduard
Josef
Světlana
Radek
Leona
Ivona
Gabriel
Marián
Emanuel
Dita
Soňa
Taťána
Arnošt
Kvido
""",
    4: """
Hugo
Erika
Richard
Ivana
Miroslava
Vendula
Heřman, Hermína
Ema
Dušan
Darja
Izabela
Julius
Aleš
Vincenc
Anastázie
Irena
Rudolf
Valérie
Rostislav
Marcela
Alexandra
Evženie
Vojtěch
Jiří
Marek
Oto
Jaroslav
Vlastislav
Robert
Blahoslav
""",
    5: """
Svátek práce
Zikmund
Alexej
Květoslav
Klaudie
Radoslav
Stanislav
Den vítězství
Ctibor
Blažena
Svatava
Pankrác
Servác
Bonifác
Žofie
Přemysl
Aneta
Nataša
Ivo
Zbyšek
Monika
Emil
Vladimír
Jana
Viola
Filip
Valdemar
Vilém
Maxmilián, Maxim
Ferdinand
Kamila
""",
    6: """
Laura
Jarmil
Tamara
Dalibor
Dobroslav
Norbert
Iveta, Slavoj
Medard
Stanislava
Gita
Bruno
Antonie
Antonín
Roland
Vít
Zbyněk
Adolf
Milan
Leoš
Květa
Alois
Pavla
Zdeňka
Jan
Ivan
Adriana
Ladislav
Lubomír
Petr, Pavel
Šárka
""",
    7: """
Jaroslava
Patricie
Radomír
Prokop
Den slovanských věrozvěstů Cyrila a Metoděje
Den upálení mistra Jana Husa
Bohuslava
Nora
Drahoslava
Libuše, Amálie
Olga
Bořek
Markéta
Karolína
Jindřich
Luboš
Martina
Drahomíra
Čeněk
Ilja
Vítězslav
Magdaléna
Libor
Kristýna
Jakub
Anna
Věroslav
Viktor
Marta
Bořivoj
Ignác
""",
    8: """
Oskar
Gustav
Miluše
Dominik
Kristián
Oldřiška
Lada
Soběslav
Roman
Vavřinec
Zuzana
Klára
Alena
Alan
Hana
Jáchym
Petra
Helena
Ludvík
Bernard
Johana
Bohuslav
Sandra
Bartoloměj
Radim
Luděk
Otakar
Augustýn
Evelína
Vladěna
Pavlína
""",
    9: """
Linda, Samuel
Adéla
Bronislav
Jindřiška
Boris
Boleslav
Regína
Mariana
Daniela
Irma
Denisa
Marie
Lubor
Radka
Jolana
Ludmila
Naděžda
Kryštof
Zita
Oleg
Matouš
Darina
Berta
Jaromír
Zlata
Andrea
Jonáš
Václav
Michal
Jeroným
""",
    10: """
Igor
Olívie, Oliver
Bohumil
František
Eliška
Hanuš
Justýna
Věra
Štefan, Sára
Marina
Andrej
Marcel
Renáta
Agáta
Tereza
Havel
Hedvika
Lukáš
Michaela
Vendelín
Brigita
Sabina
Teodor
Nina
Beáta
Erik
Šarlota, Zoe
Den vzniku samostatného československého státu
Silvie
Tadeáš
Štěpánka
""",
    11: """
Felix
Památka zesnulých
Hubert
Karel
Miriam
Liběna
Saskie
Bohumír
Bohdan
Evžen
Martin
Benedikt
Tibor
Sáva
Leopold
Otmar
Mahulena
Romana
Alžběta
Nikola
Albert
Cecílie
Klement
Emílie
Kateřina
Artur
Xenie
René
Zina
Ondřej
""",
    12: """
Iva
Blanka
Svatoslav
Barbora
Jitka
Mikuláš
Ambrož, Benjamín
Květoslava
Vratislav
Julie
Dana
Simona
Lucie
Lýdie
Radana, Radan
Albína
Daniel
Miloslav
Ester
Dagmar
Natálie
Šimon
Vlasta
Adam, Eva
1. svátek vánoční
Štěpán
Žaneta
Bohumila
Judita
David
Silvestr
""",
}

# Počet řádků s textem v každém měsíci (únor bez 29. dne).
DELKA = {1: 31, 2: 28, 3: 31, 4: 30, 5: 31, 6: 30,
         7: 31, 8: 31, 9: 30, 10: 31, 11: 30, 12: 31}


def radky():
    vysledek = []
    for mesic in range(1, 13):
        dny = [r.strip() for r in KALENDAR[mesic].strip("\n").split("\n")]
        if len(dny) != DELKA[mesic]:
            raise SystemExit("měsíc %d: %d dní místo %d"
                             % (mesic, len(dny), DELKA[mesic]))
        for den, text in enumerate(dny, 1):
            if not text:
                raise SystemExit("prázdný den %d.%d." % (den, mesic))
        vysledek.extend(dny)
        vysledek.extend([""] * (31 - len(dny)))
    assert len(vysledek) == 372
    return vysledek


def main():
    if len(sys.argv) > 1:
        cil = sys.argv[1]
    else:
        cil = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                           "svatky.txt")
    data = "".join(r + "\r\n" for r in radky()).encode("cp1250")
    with open(cil, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
