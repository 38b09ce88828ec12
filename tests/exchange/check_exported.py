#!/usr/bin/env python3
"""Reads what our writers export with readers written by other people:
python3-icalendar (and dateutil for the recurrences) and python3-vobject.

Usage: check_exported.py EXCHANGESAMPLE  (the program that writes the samples)
"""
import datetime
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import icalendar
import vobject
from dateutil import rrule

SAMPLE_PROGRAM = None


def occurrences(event, count):
    start = event.decoded('DTSTART')
    rule = event['RRULE'].to_ical().decode()
    first = datetime.datetime(start.year, start.month, start.day)
    return [d.date() for d in rrule.rrulestr(rule, dtstart=first)[:count]]


class Exported(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        subprocess.run([SAMPLE_PROGRAM, cls.folder.name], check=True)
        cls.path = Path(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def calendar(self):
        return icalendar.Calendar.from_ical((self.path / 'sample.ics').read_bytes())

    def events(self):
        return {str(e['UID']): e for e in self.calendar().walk('VEVENT')}

    def test_calendar_header(self):
        calendar = self.calendar()
        self.assertEqual(str(calendar['PRODID']), '-//Rodokal//Rodokal 1.0//CS')
        self.assertEqual(str(calendar['VERSION']), '2.0')
        self.assertEqual(len(self.events()), 3)

    def test_lines_at_most_75_octets(self):
        for name in ('sample.ics', 'sample-40.vcf', 'sample-30.vcf'):
            data = (self.path / name).read_bytes()
            self.assertTrue(data.endswith(b'\r\n'), name)
            for line in data[:-2].split(b'\r\n'):
                self.assertLessEqual(len(line), 75, (name, line))
                line.decode('utf-8')

    def test_all_day_events(self):
        for uid, start, end in (('rodokal-1-narozeniny', datetime.date(1984, 2, 29), datetime.date(1984, 3, 1)),
                                ('rodokal-2-svatek', datetime.date(2024, 3, 7), datetime.date(2024, 3, 8)),
                                ('rodokal-3-narozeniny', datetime.date(1972, 12, 31), datetime.date(1973, 1, 1))):
            event = self.events()[uid]
            self.assertIs(type(event.decoded('DTSTART')), datetime.date, uid)
            self.assertEqual(event.decoded('DTSTART'), start, uid)
            self.assertEqual(event.decoded('DTEND'), end, uid)
            self.assertEqual(event['DTSTAMP'].dt, datetime.datetime(2024, 5, 1, 8, tzinfo=datetime.timezone.utc))

    def test_29_february_falls_on_28_february_in_common_years(self):
        event = self.events()['rodokal-1-narozeniny']
        self.assertEqual(event['RRULE']['FREQ'], ['YEARLY'])
        self.assertEqual(event['RRULE']['BYMONTH'], [2])
        self.assertEqual(event['RRULE']['BYMONTHDAY'], [-1])
        self.assertEqual(occurrences(event, 6), [datetime.date(1984, 2, 29), datetime.date(1985, 2, 28),
                                                 datetime.date(1986, 2, 28), datetime.date(1987, 2, 28),
                                                 datetime.date(1988, 2, 29), datetime.date(1989, 2, 28)])

    def test_yearly_on_the_day(self):
        event = self.events()['rodokal-3-narozeniny']
        self.assertEqual(dict(event['RRULE']), {'FREQ': ['YEARLY']})
        self.assertEqual(occurrences(event, 3), [datetime.date(1972, 12, 31), datetime.date(1973, 12, 31),
                                                 datetime.date(1974, 12, 31)])

    def test_alarms(self):
        for uid, before, text in (('rodokal-1-narozeniny', 3, 'Leona Přestupná má za 3 dny narozeniny'),
                                  ('rodokal-2-svatek', 0, 'Dnes má svátek Tomáš')):
            alarms = self.events()[uid].walk('VALARM')
            self.assertEqual(len(alarms), 1, uid)
            alarm = alarms[0]
            self.assertEqual(str(alarm['ACTION']), 'DISPLAY')
            self.assertEqual(str(alarm['DESCRIPTION']), text)
            self.assertEqual(alarm.decoded('TRIGGER'), datetime.timedelta(days=-before))
            self.assertIn(alarm['TRIGGER'].params.get('RELATED', 'START'), ('START',))
        self.assertEqual(self.events()['rodokal-3-narozeniny'].walk('VALARM'), [])

    def test_summary_text(self):
        self.assertEqual(str(self.events()['rodokal-3-narozeniny']['SUMMARY']),
                         'Narozeniny: Květoslava Šťastná z Ústí nad Labem, která si přeje dlouhý řádek; opravdu')

    def check_card(self, name, version):
        card = vobject.readOne((self.path / name).read_bytes().decode('utf-8'))
        self.assertEqual(card.version.value, version)
        self.assertEqual(card.fn.value, 'Jiří Dvořák')
        self.assertEqual(card.n.value.family, 'Dvořák; ml.')
        self.assertEqual(card.n.value.given, 'Jiří')
        self.assertEqual(card.n.value.additional, 'Jan, Pavel')
        self.assertEqual(card.n.value.prefix, 'Ing.')
        self.assertEqual(card.adr.value.street, 'Náměstí Míru 12, 2. patro')
        self.assertEqual(card.adr.value.city, 'Žďár nad Sázavou')
        self.assertEqual(card.adr.value.code, '591 01')
        self.assertEqual(card.adr.value.country, 'Česká republika')
        self.assertEqual(card.tel.value, '+420 603 123 456')
        self.assertEqual(card.tel.params['TYPE'], ['cell', 'voice'])
        self.assertEqual(card.bday.value, '--1224')
        self.assertEqual(card.note.value, 'Poznámka: první řádek\nDruhý řádek se středníkem; čárkou, zpětným '
                                          'lomítkem \\ a dost dlouhý na zalomení uprostřed vícebajtových znaků '
                                          'ěščřžýáíé')
        self.assertEqual(card.email.group, 'item1')
        self.assertEqual(card.email.value, 'jiri@example.cz')

    def test_vcard_30(self):
        self.check_card('sample-30.vcf', '3.0')

    def test_vcard_40(self):
        self.check_card('sample-40.vcf', '4.0')


if __name__ == '__main__':
    SAMPLE_PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=1)
