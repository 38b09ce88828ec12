#!/usr/bin/env python3
"""Vytvoří selected.wav - krátký jemný dvoutónový zvuk pro označené záznamy.

22050 Hz, mono, 16 bitů, asi 0,25 s. Dva tóny (E6 a A6) se mírně překrývají,
každý s plynulým náběhem a doznívajícím útlumem, aby zvuk nepraskal.
Jen standardní knihovna Pythonu.

Použití:  python3 make_selected_wav.py [výstupní_soubor]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
DELKA = 0.25          # sekundy
HLASITOST = 0.35      # vůči plnému rozsahu

# (kmitočet Hz, začátek s, délka s)
TONY = [
    (1318.51, 0.000, 0.160),   # E6
    (1760.00, 0.080, 0.170),   # A6
]


def obalka(t, delka):
    """Rychlý kosinový náběh, potom exponenciální doznění a měkký konec."""
    nabeh = 0.008
    dobeh = 0.030
    if t < 0 or t >= delka:
        return 0.0
    a = 1.0
    if t < nabeh:
        a *= 0.5 - 0.5 * math.cos(math.pi * t / nabeh)
    a *= math.exp(-t * 9.0)
    if t > delka - dobeh:
        a *= 0.5 - 0.5 * math.cos(math.pi * (delka - t) / dobeh)
    return a


def vzorky():
    n = int(RATE * DELKA)
    vystup = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for f, zacatek, delka in TONY:
            tt = t - zacatek
            e = obalka(tt, delka)
            if e:
                # základní tón a slabá oktáva pro zvonivější barvu
                s += e * (math.sin(2 * math.pi * f * tt)
                          + 0.2 * math.sin(4 * math.pi * f * tt))
        s *= HLASITOST / 1.2
        # celkový krátký dojezd na úplném konci souboru
        zbyva = (n - 1 - i) / RATE
        if zbyva < 0.01:
            s *= zbyva / 0.01
        vystup.append(max(-32767, min(32767, int(round(s * 32767)))))
    return vystup


def main():
    if len(sys.argv) > 1:
        cil = sys.argv[1]
    else:
        cil = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                           "selected.wav")
    data = vzorky()
    with wave.open(cil, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(data), *data))


if __name__ == "__main__":
    main()
